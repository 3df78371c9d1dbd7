// A journal file's text: any notes come back byte for byte, and a file with a
// field missing, out of range or wrongly escaped is not read.
#include "journal/journal_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both parsing tests start from this reading, and only its notes vary. The meaning runs over a
// line break into text shaped like a notes field, so a reader that ended the meaning at the line
// break would take that text for the notes.
KeptReading one_card_reading(const std::string& notes)
{
    KeptReading reading;
    reading.moment = 1797521400;
    reading.title = "The Celtic Cross";
    reading.spread_file = "CELTIC.ZKS";
    reading.count = 1;
    reading.positions[0] = KeptPosition{78, 1, 1, -5, 300, "What covers you\nnotes=not a field"};
    reading.notes = notes;
    return reading;
}

// The text as read back in text mode: its CR bytes dropped.
std::string as_read(std::string text)
{
    // The note "lone\rCR" passes through here too, so it comes back only if the writer stores its
    // CR as something other than the bare byte.
    std::erase(text, '\r');
    return text;
}

}  // namespace

TEST(JournalFile, NotesOfAnyBytesComeBackAsTyped)
{
    // The length 8 keeps the NUL and the four letters after it; without it the string would end at
    // "NUL".
    const std::vector<std::string> notes = {
        "", "a\nb", std::string("NUL\0here", 8), "lone\rCR", "back\\slash\\n", std::string(100000, 'x') + "*<&>"};
    for (const std::string& typed : notes) {
        KeptReading read;
        ASSERT_TRUE(parse_kept_reading(as_read(compose_kept_reading(one_card_reading(typed))), read));
        EXPECT_EQ(read.notes, typed);
        EXPECT_EQ(read.positions[0].meaning, "What covers you\nnotes=not a field");
        EXPECT_EQ(read.positions[0].x, -5);
        EXPECT_EQ(read.positions[0].card, 78);
        EXPECT_EQ(read.title, "The Celtic Cross");
    }
}

TEST(JournalFile, AMalformedFileIsNotRead)
{
    const std::string good = compose_kept_reading(one_card_reading("fine"));
    struct Case {
        std::string from, to;
    };
    const std::vector<Case> cases = {
        {"journal=reading", "journal=diary"}, {"moment=1797521400", "moment=17975x"},
        {"NumCards=1", "NumCards=16"},        {"card0=78", "card0=79"},
        {"reversed0=1", "reversed0=2"},       {"cardmeaning0=What covers you", "cardmeaning0=What covers you no star"},
        {"notes=fine", "notes=fine\\q"},      {"title=The Celtic Cross\n", ""},
        {"notes=fine", "notes=fine\\"},       {"horizontal0=1\n", "horizontal0=1\nno label here\n"},
    };
    KeptReading read;
    // The unchanged text must parse first, so that each refusal below comes from the one change
    // made to it.
    ASSERT_TRUE(parse_kept_reading(good, read));
    for (const Case& c : cases) {
        std::string text = good;
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        // A meaning ends at its star, so this case takes the stars out and leaves the meaning
        // without an end.
        if (c.from.rfind("cardmeaning0", 0) == 0) std::erase(text, '*');
        EXPECT_FALSE(parse_kept_reading(text, read)) << c.to;
    }
}

TEST(JournalFile, MomentsAreWrittenForPeopleAndForSorting)
{
    // The moment lies 55800 seconds into its UTC day, which is 15:30.
    EXPECT_EQ(moment_text(1797521400, false), "17 Dec 2026 15:30");
    EXPECT_EQ(moment_text(1797521405, true), "17 Dec 2026 15:30:05");
    EXPECT_EQ(moment_stem(1797521405), "20261217-153005");
    EXPECT_EQ(moment_stem(951782400), "20000229-000000");
}
