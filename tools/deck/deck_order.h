// The 78 faces in deck order: which suit and rank or which major arcanum a
// picture number shows, and the short words printed on it.
#pragma once

#include <string>

namespace deck {

enum class Suit { cups, pentacles, swords, wands };

constexpr int card_count = 78;
constexpr int major_count = 22;

struct FaceId {
    bool major = false;
    int major_index = 0;  // 0 (the Fool) .. 21 (the World)
    Suit suit = Suit::cups;
    int rank = 0;  // 0 = Ace .. 9 = Ten, 10 = Page, 11 = Knight, 12 = Queen, 13 = King
};

// Card numbers run 1 to 78: the majors, then Cups, Pentacles, Swords, Wands, Ace to King.
FaceId face_of_card(int card);
// The numeral of a major arcanum: "0" for the Fool, then "I" to "XXI".
std::string roman_numeral(int major_index);
// The short name printed on a major arcanum's foot band.
std::string major_short_name(int major_index);
// "Ace", "Two" .. "King".
std::string rank_word(int rank);
// "Cups", "Pentacles", "Swords", "Wands".
std::string suit_word(Suit suit);

}  // namespace deck
