// Deck order and the words printed on the faces.
#include "tools/deck/deck_order.h"

#include <array>

namespace deck {

// Turns a card number into a face and a face into the words printed on it. The split falls at 22:
// lower numbers and 22 itself become a zero-based major index, the rest a suit and a rank. Those
// values index the word tables directly and nothing here checks a range, so callers must keep
// cards within 1 to 78.
FaceId face_of_card(int card)
{
    FaceId id;
    if (card <= major_count) {
        id.major = true;
        id.major_index = card - 1;
        return id;
    }
    // Zero-based place among the minors, 14 to a suit: card 37 gives 14, so suit 1 (Pentacles) and
    // rank 0 (Ace).
    const int minor = card - major_count - 1;
    id.suit = static_cast<Suit>(minor / 14);
    id.rank = minor % 14;
    return id;
}

std::string roman_numeral(int major_index)
{
    if (major_index == 0) return "0";
    static constexpr std::array<std::pair<int, const char*>, 5> digits{
        {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}}};
    std::string numeral;
    int rest = major_index;
    // Largest value first, with IX and IV as entries of their own: 19 takes X, then IX.
    for (const auto& [value, letters] : digits) {
        while (rest >= value) {
            numeral += letters;
            rest -= value;
        }
    }
    return numeral;
}

std::string major_short_name(int major_index)
{
    static constexpr std::array<const char*, major_count> names{
        "The Fool",   "The Magician", "High Priestess", "The Empress",  "The Emperor", "Hierophant",
        "The Lovers", "The Chariot",  "Strength",       "The Hermit",   "Fortune",     "Justice",
        "Hanged Man", "Death",        "Temperance",     "The Devil",    "The Tower",   "The Star",
        "The Moon",   "The Sun",      "Judgment",       "The World"};
    return names[static_cast<std::size_t>(major_index)];
}

std::string rank_word(int rank)
{
    static constexpr std::array<const char*, 14> words{"Ace", "Two", "Three", "Four", "Five",   "Six",   "Seven",
                                                       "Eight", "Nine", "Ten", "Page", "Knight", "Queen", "King"};
    return words[static_cast<std::size_t>(rank)];
}

std::string suit_word(Suit suit)
{
    // Must stay in the order of the Suit enumerators, whose values are the indices.
    static constexpr std::array<const char*, 4> words{"Cups", "Pentacles", "Swords", "Wands"};
    return words[static_cast<std::size_t>(suit)];
}

}  // namespace deck
