/*
 * Checks how labelled values are found in text and in an open file, and how bytes in such a file
 * are replaced, removed or pushed apart. One table of searches drives both the string functions
 * and the file functions; for the file its text gets CR LF line ends, and the expected values stay
 * the same. The file tests share a fixture that writes store.ini, opens it for reading and writing
 * and remembers the handle. Where a test compares the bytes on disk, it closes the handle first
 * and then reads the file again.
 */
#include "settings/label_value_store.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crt.h"
#include "settings/working_folder.h"

using namespace platform;

namespace {
// One search: the value expected behind label, up to the end character or, where that is missing,
// up to the end of the text.
struct Lookup {
    const char* text;  // lines ended by LF; the file holds them with CR LF
    const char* label;
    const char* end;
    const char* value;
};

// A label also matches as the tail of a longer one ("Cursor="), and the first of two equal labels
// wins. "cardcard1=5" gives nothing for "card1=": the partial match "card" breaks at the second c,
// and that c does not begin a new match.
const Lookup lookups[] = {
    {"PlaySounds=1\n", "PlaySounds=", "\n", "1"},
    {"DefaultStartUpSpread=\nImageDir=x\n", "DefaultStartUpSpread=", "\n", ""},
    {"ColourRefRGB=50249\n", "Version=", "\n", ""},
    {"a=1\nb=last line", "b=", "\n", "last line"},
    {"ShowStarButtonCursor=1\n", "Cursor=", "\n", "1"},
    {"card10x=5\ncard1x=7\n", "card1x=", "\n", "7"},
    {"cardcard1=5\n", "card1=", "\n", ""},
    {"x=1\nx=2\n", "x=", "\n", "1"},
    {"cardmeaning2=Past*\n", "cardmeaning2=", "*", "Past"},
    {"cardmeaning2=*\n", "cardmeaning2=", "*", ""},
    {"cardmeaning0=A*B*\n", "cardmeaning0=", "*", "A"},
    {"cardmeaning1=one\ntwo*\n", "cardmeaning1=", "*", "one\ntwo"},
    {"cardmeaning1=no end", "cardmeaning1=", "*", "no end"},
};

// Puts a CR before each LF, so "a=1\n" becomes "a=1\r\n"; a last line without LF stays open.
std::string with_crlf(const std::string& text)
{
    std::string bytes;
    for (char c : text) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}
}  // namespace

TEST(LabelValueText, LookupsFollowTheMatchingRule)
{
    for (const auto& c : lookups)
        EXPECT_STREQ(get_variable_of_label_with_end_char_of_string(c.text, c.label, c.end), c.value)
            << c.text << " / " << c.label;
    EXPECT_STREQ(get_variable_of_label_of_string("a=1\nb=2\n", "b="), "2");
}

TEST(LabelValueText, PositionIsTheLabelsLastCharacter)
{
    // "a=1\n" fills positions 0 to 3, so "b=" stands at 4 and 5 and its value begins at 6.
    EXPECT_EQ(get_label_end_pos_of_string("a=1\nb=2\n", 0, "b="), 5);
    EXPECT_EQ(get_label_end_pos_of_string("a=1\nb=2\n", 0, "c="), -1);
    EXPECT_STREQ(get_variable_of_label_pos_of_string("a=1\nb=2\n", 5, "\n"), "2");
}

TEST(LabelValueText, ValuesStopAt999Characters)
{
    const std::string text = "x=" + std::string(1500, 'v') + "\n";
    EXPECT_EQ(std::string(get_variable_of_label_of_string(text.c_str(), "x=")), std::string(999, 'v'));
}

class LabelValueFile : public InWorkingFolder {
protected:
    // Remembers the latest handle only, so a test that opens several files closes each one before
    // the next call.
    int open_with(const std::string& bytes)
    {
        write_bytes("store.ini", bytes);
        m_handle = file_open("store.ini", OPEN_READWRITE);
        return m_handle;
    }
    void TearDown() override
    {
        file_close(m_handle);
        InWorkingFolder::TearDown();
    }
    int m_handle = -1;
};

TEST_F(LabelValueFile, LookupsSkipCrBytes)
{
    for (const auto& c : lookups) {
        const int handle = open_with(with_crlf(c.text));
        ASSERT_NE(handle, -1);
        // -1 means that the label is absent and is no position to read from, so the expected empty
        // value is supplied here.
        const int position = get_label_end_pos(handle, 0, c.label);
        const char* value = position == -1 ? "" : get_variable_of_label_pos(handle, position, c.end);
        EXPECT_STREQ(value, c.value) << c.text << " / " << c.label;
        // This form takes no end character and reads to the line end, so the cases ending in "*"
        // do not apply to it.
        if (c.end[0] == '\n') {
            EXPECT_STREQ(get_variable_of_label(handle, c.label), c.value) << c.text << " / " << c.label;
        }
        file_close(handle);
    }
}

TEST_F(LabelValueFile, PositionCountsEveryByte)
{
    const int handle = open_with("a=1\r\nb=2\r\n");
    // The CR counts here although lookups skip it: "a=1\r\n" fills bytes 0 to 4 and the label 5
    // and 6. The result 7 is the byte after the label, while the string form gives the label's
    // last character.
    EXPECT_EQ(get_label_end_pos(handle, 0, "b="), 7);
    EXPECT_EQ(get_label_end_pos(handle, 8, "b="), -1);
}

TEST_F(LabelValueFile, ValuesStopAt999Characters)
{
    const int handle = open_with("x=" + std::string(1500, 'v') + "\r\n");
    EXPECT_EQ(std::string(get_variable_of_label(handle, "x=")), std::string(999, 'v'));
}

TEST_F(LabelValueFile, ReplacementsKeepEveryLaterByte)
{
    // Against the created file's 50249, 255 is two characters shorter and 16777215 three longer,
    // so the rest of the file has to move in both directions.
    const struct {
        const char* before;
        const char* value;
        const char* after;
    } cases[] = {
        {"settings_as_created.ini", "255", "settings_colour_255.ini"},
        {"settings_as_created.ini", "16777215", "settings_colour_16777215.ini"},
        {"settings_long_tail.ini", "255", "settings_long_tail_colour_255.ini"},
        {"settings_long_tail.ini", "16777215", "settings_long_tail_colour_16777215.ini"},
    };
    for (const auto& c : cases) {
        const int handle = open_with(fixture(c.before));
        EXPECT_EQ(set_variable_of_label(handle, "ColourRefRGB=", c.value), 0);
        file_close(handle);
        EXPECT_EQ(read_bytes("store.ini"), fixture(c.after)) << c.before << " with " << c.value;
    }
}

TEST_F(LabelValueFile, ReplacedLineEndsInCrLfAndAbsentLabelIsAppended)
{
    // Only the line that is replaced gets CR LF; "B=2\n" keeps its bare LF. An absent label goes
    // to the end, after a line end has been added to an open last line.
    const struct {
        const char* before;
        const char* label;
        const char* value;
        const char* after;
    } cases[] = {
        {"PlaySounds=1\r\nB=2\r\n", "PlaySounds=", "0", "PlaySounds=0\r\nB=2\r\n"},
        {"A=1\nB=2\n", "A=", "xyz", "A=xyz\r\nB=2\n"},
        {"A=1\r\nB=2", "B=", "34", "A=1\r\nB=34\r\n"},
        {"A=50249\r\nB=2\r\n", "A=", "", "A=\r\nB=2\r\n"},
        {"A=1\r\nA=2\r\n", "A=", "9", "A=9\r\nA=2\r\n"},
        {"A=1\r\n", "ShowStartBanner=", "1", "A=1\r\nShowStartBanner=1\r\n"},
        {"A=1", "ShowStartBanner=", "0", "A=1\r\nShowStartBanner=0\r\n"},
        {"", "ShowStartBanner=", "1", "ShowStartBanner=1\r\n"},
    };
    for (const auto& c : cases) {
        const int handle = open_with(c.before);
        set_variable_of_label(handle, c.label, c.value);
        file_close(handle);
        EXPECT_EQ(read_bytes("store.ini"), c.after) << c.before << " / " << c.label;
    }
}

TEST_F(LabelValueFile, RemoveAndGapMoveEveryFollowingByte)
{
    std::string tail;
    // The letters repeat every 26 bytes, so a tail shifted by a few bytes no longer compares
    // equal.
    for (int i = 0; i < 2600; i++)
        tail += static_cast<char>('a' + i % 26);
    const std::string head = "0123456789";

    int handle = open_with(head + "XYZ" + tail);
    remove_from_file(handle, 10, 3);
    file_close(handle);
    EXPECT_EQ(read_bytes("store.ini"), head + tail);

    handle = open_with(head + tail);
    // A negative count opens a gap: 10 + 3 + 2600 bytes, with the tail now starting at 13. What
    // the three gap bytes hold is left unchecked.
    remove_from_file(handle, 10, -3);
    file_close(handle);
    const std::string grown = read_bytes("store.ini");
    ASSERT_EQ(grown.size(), head.size() + 3 + tail.size());
    EXPECT_EQ(grown.substr(0, 10), head);
    EXPECT_EQ(grown.substr(13), tail);
}
