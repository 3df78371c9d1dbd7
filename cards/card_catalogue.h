// The card catalogue: each card number's name and divinatory meaning.
#pragma once

#include <string>

// The card's name: "The Fool." to "The World." for 1 to 22, then
// "<Rank> Of <Suit>" for 23 to 78; the empty text for any other number.
std::string get_card_title(int CardNumber);

// The card's meaning text for 1 to 78; the empty text for any other number.
std::string get_card_desc(int CardNumber);
