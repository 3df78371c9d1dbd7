// What the model says of the fixture's dialog, and how it hands out texts a
// user's files may fill: UTF-8, cut at the model's length, NUL bytes harmless.
#include <gtest/gtest.h>

#include <string>

#include "model_fixture.h"
#include "platform/access/out_text.h"

using namespace platform;
using namespace model_fixture;

// Checks the accessibility model's texts from two sides: the fixture's dialog, read through the
// access functions, and the bare conversion functions, which need no window. The dialog tests
// share the ModelTest fixture; the last one does without it. Expected values are exact, so a
// changed role name, state word or length limit fails here.
TEST_F(ModelTest, NamesFieldsByTheirLabelsAndListsByTheirGroupBox)
{
    // Two blanks of indentation stand for one level of the tree, and the order of siblings counts.
    // The items of the closed File menu lack "showing", while Grey and Off lack "enabled".
    EXPECT_EQ(access::tree_text(dialog),
              "frame \"Model\" {enabled visible showing active}\n"
              "  menu bar \"\" {enabled visible showing}\n"
              "    menu \"File\" mnemonic Alt+F {enabled visible showing focusable}\n"
              "      menu item \"Open\" mnemonic O shortcut Ctrl+O {enabled visible focusable}\n"
              "      separator \"\" {visible}\n"
              "      menu item \"Grey\" mnemonic G {visible focusable}\n"
              "  label \"Title:\" {enabled visible showing}\n"
              "  entry \"Title:\" text \"Three\" {enabled visible showing focusable focused editable}\n"
              "  check box \"Keep\" mnemonic Alt+K {enabled visible showing focusable checkable}\n"
              "  grouping \"Spreads\" {enabled visible showing}\n"
              "    list \"Spreads\" {enabled visible showing focusable}\n"
              "      list item \"Three\" {enabled visible showing selectable}\n"
              "      list item \"Celtic Cross\" {enabled visible showing selectable}\n"
              "  push button \"Open\" mnemonic Alt+O {enabled visible showing focusable default}\n"
              "  push button \"Off\" {visible showing focusable}\n");
}

TEST_F(ModelTest, CutsLongTextsAtACharactersEnd)
{
    // 0xE9 is "é", two bytes of UTF-8.
    const std::string long_text(1000000, '\xE9');
    SetDlgItemTextA(dialog, -1, long_text.c_str());
    const std::string label = access::name({GetDlgItem(dialog, -1)});
    EXPECT_EQ(label.size(), access::MAX_TEXT_BYTES);
    EXPECT_EQ(label.substr(0, 4), "\xC3\xA9\xC3\xA9");

    SetDlgItemTextA(dialog, Field, std::string(1000000, 'a').c_str());
    // Selects the very last character, far behind the cut. Both ends and the caret must come back
    // as 4096, so that no offset points past the text handed out.
    SendDlgItemMessageA(dialog, Field, EM_SETSEL, 999999, 1000000);
    int start = 0;
    int end = 0;
    access::selection(node(Field), start, end);
    EXPECT_EQ(access::text(node(Field)).size(), access::MAX_TEXT_BYTES);
    EXPECT_EQ(access::caret(node(Field)), 4096);
    EXPECT_EQ(start, 4096);
    EXPECT_EQ(end, 4096);
}

TEST(ModelTexts, GoOutAsUtf8WithNulBytesReplaced)
{
    // The explicit length 8 keeps the NUL and what follows it. The NUL becomes U+FFFD, and 0x80,
    // the euro sign in Windows-1252, becomes its three UTF-8 bytes.
    EXPECT_EQ(access::out_text(std::string("Ace\0of \x80", 8)), "Ace\xEF\xBF\xBDof \xE2\x82\xAC");
    // 1365 whole characters take 4095 bytes; one more would need 4098.
    EXPECT_EQ(access::out_length(std::string(5000, '\x80')), 1365);  // the euro sign is three bytes
    EXPECT_EQ(access::in_text("Caf\xC3\xA9"), "Caf\xE9");
}
