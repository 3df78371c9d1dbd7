// The deck's catalogue: the name and divinatory meaning of each of the 78 cards.
#include "cards/card_catalogue.h"

namespace {

const int NumMajorArcana = 22;
const int CardsInSuit = 14;
const int NumCardsInDeck = 78;

const char* const MajorArcanaNames[NumMajorArcana] = {
    "The Fool.",
    "The Magician or Juggler.",
    "High Priestess.",
    "The Empress.",
    "The Emperor.",
    "Hierophant or Pope.",
    "The Lovers.",
    "The Chariot.",
    "Strength.",
    "The Hermit.",
    "The Wheel of Fortune.",
    "Justice.",
    "The Hanged Man.",
    "Death.",
    "Temperance.",
    "The Devil.",
    "The Tower.",
    "The Star.",
    "The Moon.",
    "The Sun.",
    "Judgment.",
    "The World.",
};

const char* const RankWords[CardsInSuit] = {
    "Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
    "Eight", "Nine", "Ten", "Page", "Knight", "Queen", "King",
};

const char* const SuitWords[4] = {"Cups", "Pentacles", "Swords", "Wands"};

// Indexed by card number - 1: the major arcana, then Cups, Pentacles, Swords
// and Wands, each from Ace to King. Most sentences are separated by two
// blanks, a few by one; the texts are shown and written exactly as they stand.
const char* const CardMeanings[NumCardsInDeck] = {
    // 1 The Fool.
    "Folly.  Thoughtlessness.  Extravagance.  Lack of discipline. Delirium.  Frenzy.  Unrestrained excess.",
    // 2 The Magician or Juggler.
    "Self confidence.  Will power. Skill.  Initiative.  Creativity.  Originality.  Flexibility.  Dexterity.  Craft.",
    // 3 High Priestess.
    "Wisdom.  Serenity.  Serene knowledge.  Judgment.  Learning.  Sagacity.  Common sense.  Understanding.",
    // 4 The Empress.
    "Action.  Development.  Progress.  Fruitfulness.  Fertility.",
    // 5 The Emperor.
    "Realization.  Accomplishment.  Worldly power.  Wealth.  Stability.  Authority.  Indomitable spirit.  Endurance.",
    // 6 Hierophant or Pope.
    "Mercy.  Kindness.  Goodness.  Good advice.  Inspiration.  Alliance.  Humility.  Compassion.  Servitude.",
    // 7 The Lovers.
    "Love.  Beauty.  Attraction.  Perfection.  Harmony.  Unanimity.",
    // 8 The Chariot.
    "War.  Vengence.  Difficulty.  Trouble.  Victory.  Triumph.  Conquest.",
    // 9 Strength.
    "Courage.  Fortitude.  Energy.  Determination.  Resolution.  Defiance.",
    // 10 The Hermit.
    "Prudence.  Withdrawal.  Circumspection.  Caution.  Solicitude.",
    // 11 The Wheel of Fortune.
    "Destiny.  Fortune.  Luck.  Future.  Felicity.  Fate.  Godsend.  Inevitability.  Necessity.  Probability.",
    // 12 Justice.
    "Equity.  Justice.  Fairness.  Reasonableness.  Proper balance.  Rightness.  Virtue.  Honor.  Virginity.",
    // 13 The Hanged Man.
    "Sacrifice.  Surrender.  Abandonment.  Renunciation.  Transition.",
    // 14 Death.
    "Sudden change.  Death.  End.  Destruction.  Loss.  Failure.",
    // 15 Temperance.
    "Patience.  Accommodation.  Moderation.  Frugality.  Reflection.  Temperance.  Friendship.  Compatibility.",
    // 16 The Devil.
    "Violence.  Ravage.  Fatality.  Fate.  Bondage.  Disaster.",
    // 17 The Tower.
    "Disruption.  Adversity.  Calamity.  Misery.  Deception.  Unexpected event.  Ruin.  Termination.  Bankruptcy.  Setback.",
    // 18 The Star.
    "Hope.  Satisfaction.  Bright Prospects.  Destiny.  Insight.",
    // 19 The Moon.
    "Caution.  Danger.  Scandal.  Error.  Disillusionment.  Deception.",
    // 20 The Sun.
    "Triumph.  Success.  Happiness.  Accomplishment.  Contentment.",
    // 21 Judgment.
    "Determination.  Decision.  Result.  Outcome.  Development.",
    // 22 The World.
    "Completion.  Perfection.  Synthesis.  Ultimate change.  Success.",
    // 23 Ace Of Cups
    "House of the false heart, mutation, instability, revolution",
    // 24 Two Of Cups
    "Love, passion, friendship, unity, concord",
    // 25 Three Of Cups
    "The conclusion of any matter in perfection and merriment. Victory, fulfillment, healing.",
    // 26 Four Of Cups
    "Weariness, disgust, aversion",
    // 27 Five Of Cups
    "News, alliances, ancestry, false projects",
    // 28 Six Of Cups
    "The future, renewal, that which will soon come to pass",
    // 29 Seven Of Cups
    "Images of the spirit, of the natural forces",
    // 30 Eight Of Cups
    "Leaving an enterprise or previous concern, loss of happiness, the decline of things",
    // 31 Nine Of Cups
    "Mistakes, imperfection, worries for the future",
    // 32 Ten Of Cups
    "Contentment, repose of the entire heart. Perfection of human love and friendship",
    // 33 Page Of Cups
    "A studious youth, news, message, reflection, meditation and business",
    // 34 Knight Of Cups
    "Arrival, approach, as of a messenger.  Advances, invitation, incitement",
    // 35 Queen Of Cups
    "Good, fair woman, honest, devoted.  She is loving intelligence with the gift of vision.  Success, happiness, pleasure, wisdom, virtue, a perfect spouse and a good mother",
    // 36 King Of Cups
    "Fair man, man of business, law or divinity, art and science, and creative intelligence",
    // 37 Ace Of Pentacles
    "Prosperity, a firm beginning in worldly matters, gold, comfort and security, a gift that bears fruit, contentment",
    // 38 Two Of Pentacles
    "Changing fortunes kept in balance, the juggling of duties, lightness of heart, news in writing, the need to adapt",
    // 39 Three Of Pentacles
    "Skill, trade, the mastery of a craft, work recognised and rewarded, cooperation in building, renown",
    // 40 Four Of Pentacles
    "Possessions held close, thrift, saving, the safety of what is owned, inheritance, a leaning towards avarice",
    // 41 Five Of Pentacles
    "Hardship, want, poverty, worry over money, loneliness in trouble, companions who share a misfortune",
    // 42 Six Of Pentacles
    "Generosity, charity, gifts given and received, wealth shared fairly, present prosperity, kindness repaid",
    // 43 Seven Of Pentacles
    "Patience, slow growth, a pause to weigh the harvest, money and business, effort that has yet to ripen",
    // 44 Eight Of Pentacles
    "Diligence, employment, an apprentice at the bench, craftsmanship, skill gained by steady labour, a commission",
    // 45 Nine Of Pentacles
    "Comfort, accomplishment, prudence, safety, discernment, the quiet enjoyment of plenty that was well earned",
    // 46 Ten Of Pentacles
    "Riches, family, the house and its ancestry, inheritance, lasting foundations, wealth handed down the generations",
    // 47 Page Of Pentacles
    "A diligent youth, study, scholarship, application, careful management, news of money",
    // 48 Knight Of Pentacles
    "Usefulness, method, responsibility, honesty, a patient and dependable man, slow but certain progress",
    // 49 Queen Of Pentacles
    "Generosity, abundance, security, a warm and practical woman, care for the home, wealth wisely used",
    // 50 King Of Pentacles
    "Business sense, worldly success, a steady man of substance, mastery of money and affairs, reliability",
    // 51 Ace Of Swords
    "Triumph, force, conquest, a clear mind and a strong will, justice, the power to cut through confusion",
    // 52 Two Of Swords
    "Balance under tension, a truce, stalemate, friendship in difficulty, a choice put off, courage held in check",
    // 53 Three Of Swords
    "Sorrow, heartbreak, separation, removal, disruption, grief that clears the way",
    // 54 Four Of Swords
    "Rest, retreat, solitude, recovery, quiet repose, a pause after conflict",
    // 55 Five Of Swords
    "Defeat, loss, dishonour, victory won at too high a price, degradation, an empty triumph",
    // 56 Six Of Swords
    "Passage, a journey over water, moving away from trouble, an envoy, an easier road ahead",
    // 57 Seven Of Swords
    "A plan, an attempt, a design, stealth, schemes that cannot be trusted, hope fulfilled in part, quarrels",
    // 58 Eight Of Swords
    "Restriction, bad news, crisis, blame, confinement more of the mind than of the body, illness",
    // 59 Nine Of Swords
    "Despair, sleeplessness, anxiety, suspicion, doubt, grief, the burden of worry",
    // 60 Ten Of Swords
    "Ruin, pain, affliction, the end of a cycle, desolation, the worst is over",
    // 61 Page Of Swords
    "Watchfulness, vigilance, a spy, secret dealings, a sharp and curious youth, close examination",
    // 62 Knight Of Swords
    "Skill, bravery, swift action, a soldier, headlong defence, enmity, wrath, war",
    // 63 Queen Of Swords
    "Sorrow borne alone, privation, absence, a clear-minded woman, keen perception, independence",
    // 64 King Of Swords
    "Judgment, authority, command, the power of decision, law, a man of the courts or the council, intellect",
    // 65 Ace Of Wands
    "Creation, beginning, invention, enterprise, the source of an undertaking, birth, inspiration",
    // 66 Two Of Wands
    "Dominion, ambition, riches gained by effort, the world in one's hand, plans for the future, boldness",
    // 67 Three Of Wands
    "Enterprise, trade, commerce, help from afar, foresight, established strength, partnership offered",
    // 68 Four Of Wands
    "Harmony, celebration, country life, a haven of rest, prosperity, peace after labour, a home",
    // 69 Five Of Wands
    "Strife, competition, struggle, rivalry, quarrels over gain, the contest of daily life",
    // 70 Six Of Wands
    "Victory, good news, triumph, hope fulfilled, recognition, a leader followed",
    // 71 Seven Of Wands
    "Valour, standing firm, holding one's ground against many, argument, success in competition",
    // 72 Eight Of Wands
    "Speed, haste, swift progress, messages, love that strikes quickly, motion towards an end, activity",
    // 73 Nine Of Wands
    "Strength in reserve, resilience, defence, a pause in battle, suspicion, readiness to resist",
    // 74 Ten Of Wands
    "Burden, oppression, too heavy a load, success that weighs on the one who holds it, duty that overwhelms",
    // 75 Page Of Wands
    "A faithful youth, a messenger, news, eagerness, a lover, enthusiasm, a stranger of good will",
    // 76 Knight Of Wands
    "Departure, absence, flight, a move of home, travel abroad, haste, a restless and ardent man",
    // 77 Queen Of Wands
    "A warm and loving woman of the country, honour, good sense in business, warmth, self-assurance",
    // 78 King Of Wands
    "An honest man of the country, conscientious, a leader, vision, enterprise, an inheritance, marriage",
};

}  // namespace

std::string get_card_title(int CardNumber)
{
    if (CardNumber < 1 || CardNumber > NumCardsInDeck)
        return std::string();
    if (CardNumber <= NumMajorArcana)
        return MajorArcanaNames[CardNumber - 1];
    const int suit = (CardNumber - NumMajorArcana - 1) / CardsInSuit;
    const int rank = (CardNumber - NumMajorArcana - 1) % CardsInSuit;
    return std::string(RankWords[rank]) + " Of " + SuitWords[suit];
}

std::string get_card_desc(int CardNumber)
{
    if (CardNumber < 1 || CardNumber > NumCardsInDeck)
        return std::string();
    return CardMeanings[CardNumber - 1];
}
