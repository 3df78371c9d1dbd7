// The card catalogue: names by the rule, the fixed texts exactly, and limits.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cards/card_catalogue.h"

// Pins the catalogue's two lookups, get_card_title and get_card_desc, with exact texts for chosen
// numbers and with general rules for the whole deck of 78. Numbers outside 1 to 78 must give an
// empty string from both.
TEST(CardCatalogue, NamesByNumber)
{
    // The cases sit on the borders between groups. From 23 on, each suit takes 14 numbers: 50 is
    // 27 past 23, one full suit and 13 more, hence the King of the second suit.
    const struct {
        int number;
        const char* name;
    } cases[] = {
        {1, "The Fool."},
        {22, "The World."},
        {23, "Ace Of Cups"},
        {36, "King Of Cups"},
        {37, "Ace Of Pentacles"},
        {50, "King Of Pentacles"},
        {51, "Ace Of Swords"},
        {65, "Ace Of Wands"},
        {78, "King Of Wands"},
        {0, ""},
        {-1, ""},
        {79, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(get_card_title(c.number), c.name) << "card " << c.number;
}

TEST(CardCatalogue, FixedMeaningsKeepEveryBlank)
{
    // Adjacent literals are joined with nothing between them, so a blank at the end of a piece
    // belongs to the expected text.
    const struct {
        int number;
        const char* meaning;
    } cases[] = {
        {1, "Folly.  Thoughtlessness.  Extravagance.  Lack of discipline. Delirium.  Frenzy.  "
            "Unrestrained excess."},
        {23, "House of the false heart, mutation, instability, revolution"},
        {35, "Good, fair woman, honest, devoted.  She is loving intelligence with the gift of "
             "vision.  Success, happiness, pleasure, wisdom, virtue, a perfect spouse and a good "
             "mother"},
        {36, "Fair man, man of business, law or divinity, art and science, and creative "
             "intelligence"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(get_card_desc(c.number), c.meaning) << "card " << c.number;
}

TEST(CardCatalogue, EveryCardHasAShortNameAndAMeaningWithinLimits)
{
    std::set<std::string> meanings;
    for (int number = 1; number <= 78; ++number) {
        const std::string name = get_card_title(number);
        const std::string meaning = get_card_desc(number);
        EXPECT_FALSE(name.empty()) << "card " << number;
        // This limit is inclusive, so 24 characters pass; the one for meanings is strict, so 849
        // is the longest allowed.
        EXPECT_LE(name.size(), 24u) << "card " << number;
        EXPECT_FALSE(meaning.empty()) << "card " << number;
        EXPECT_LT(meaning.size(), 850u) << "card " << number;
        // insert reports false for a text already in the set, so the higher number of a repeated
        // pair is the one named.
        EXPECT_TRUE(meanings.insert(meaning).second) << "card " << number << " repeats a meaning";
    }
}

TEST(CardCatalogue, NumbersOutsideTheDeckHaveNoMeaning)
{
    // The lowest int is written as a subtraction because 2147483648 alone does not fit an int.
    for (int number : {0, -1, 79, -2147483647 - 1, 2147483647})
        EXPECT_EQ(get_card_desc(number), "") << "card " << number;
}
