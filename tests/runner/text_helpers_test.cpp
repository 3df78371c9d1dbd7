/*
 * Checks the text helpers at their edges: joining strings, turning numbers into text and back,
 * comparing, and writing to a file. MakeString and int_to_char return buffers of their own that a
 * later call overwrites, so several tests compare pointers as well as contents. The last test
 * writes through a real file handle and reads the bytes back.
 */
#include "runner/text_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/crt.h"
#include "settings/working_folder.h"

using namespace platform;

TEST(MakeString, JoinsIntoItsOwnBufferWhichTheNextCallOverwrites)
{
    char* first = MakeString(nullptr, 0, 2, "Quorvale Zarkane V", "2.03");
    EXPECT_STREQ(first, "Quorvale Zarkane V2.03");
    char* second = MakeString(nullptr, 0, 3, "[Ini file for QV Zarkane V", "2.03", "]\n\n");
    EXPECT_EQ(first, second);
    EXPECT_STREQ(second, "[Ini file for QV Zarkane V2.03]\n\n");
}

TEST(MakeString, WritesIntoTheDestinationOnlyAndCutsToItsCapacity)
{
    // This text sits in the function's own buffer, and is checked again after the next call to
    // show that a call with a destination leaves that buffer alone.
    char* own = MakeString(nullptr, 0, 2, "kept", " here");
    char destination[8];
    EXPECT_EQ(MakeString(destination, sizeof destination, 2, "Quorvale Zarkane V", "2.03"), destination);
    EXPECT_STREQ(destination, "Quorval");
    EXPECT_STREQ(own, "kept here");

    // Three and four characters plus the terminator fill the eight bytes exactly, so nothing is
    // cut.
    char fits[8];
    EXPECT_STREQ(MakeString(fits, sizeof fits, 2, "abc", "defg"), "abcdefg");
}

TEST(MakeString, CutsItsOwnBufferAt9999Characters)
{
    // The two halves make 12000 characters, so the second is cut after 3999.
    const std::string half(6000, 'x');
    EXPECT_EQ(std::string(MakeString(nullptr, 0, 2, half.c_str(), half.c_str())), std::string(9999, 'x'));
}

TEST(IntToChar, WritesDecimalIntoOneBuffer)
{
    const struct {
        int value;
        const char* text;
    } cases[] = {{2030, "2030"}, {-5, "-5"}, {0, "0"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
    for (const auto& c : cases)
        EXPECT_STREQ(int_to_char(c.value), c.text) << c.value;

    char* first = int_to_char(16777215);
    // A shorter text after a longer one shows that the end is marked anew; otherwise the old
    // digits would follow the 7.
    char* second = int_to_char(7);
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "7");
}

TEST(CharToInt, ReadsLeadingDecimalDigitsAndSaturates)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},
        {"50249", 50249},
        {"1abc", 1},
        {" 7", 7},
        {"\t\r\n 3", 3},
        {"-12", -12},
        {"+8", 8},
        {"abc", 0},
        {"-", 0},
        {"01", 1},
        {"2147483647", INT_MAX},
        {"4294967295", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
    };
    // 4294967295 is the telling row: wrapped to 32 bits it would be -1, but the result has to stop
    // at INT_MAX.
    for (const auto& c : cases)
        EXPECT_EQ(char_to_int(c.text), c.value) << '"' << c.text << '"';
}

TEST(CompareStrings, ZeroOnlyForEqualTextsSignFromFirstUnsignedDifference)
{
    EXPECT_EQ(compare_strings("ZarkaneSetup", "ZarkaneSetup"), 0);
    EXPECT_EQ(compare_strings("", ""), 0);
    EXPECT_NE(compare_strings("ZarkaneSetup", "zarkanesetup"), 0);
    EXPECT_LT(compare_strings("1_card", "1_card_draw"), 0);
    EXPECT_GT(compare_strings("1_card_draw", "1_card"), 0);
    // As an unsigned byte 0xE9 is 233 and sorts after 'e', which is 101; as a signed char it would
    // be -23 and sort before it.
    EXPECT_GT(compare_strings("\xE9", "e"), 0);
}

class Swrite : public InWorkingFolder {};

TEST_F(Swrite, WritesLineEndsAsCrLfInTextMode)
{
    const int handle = file_open("out.txt", OPEN_WRITE | OPEN_CREATE | OPEN_TRUNCATE | OPEN_TEXT);
    ASSERT_NE(handle, -1);
    EXPECT_EQ(swrite(handle, ""), 0);
    // The result counts the three characters passed in, although four bytes reach the file.
    EXPECT_EQ(swrite(handle, "a\nb"), 3);
    file_close(handle);
    EXPECT_EQ(read_bytes("out.txt"), "a\r\nb");
    // The handle is closed by now, so the write has to fail with -1.
    EXPECT_EQ(swrite(handle, "x"), -1);
}
