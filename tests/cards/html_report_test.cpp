// The reading report TAROT.HTM: its exact bytes, the escaping of texts from
// files, the settings that name its links, and the failures that leave the
// old report alone.
#include "cards/html_report.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cards/shuffle.h"
#include "platform/api.h"
#include "program_world.h"
#include "runner/dialog_runner.h"
#include "runner/text_helpers.h"
#include "settings/settings_file.h"
#include "spreads/spread_file.h"
#include "spreads/spread_variables.h"

using namespace platform;
using platform::testing::Ui;
namespace fs = std::filesystem;

namespace {

// Drives html_module through the globals it works with. The Report fixture resets them,
// read_spread writes and loads a spread file and sets the cards, and report runs the module while
// a prepared step reads and closes its message box. The tests then compare TAROT.HTM with a stored
// page or search it for fragments. Files are handled in binary mode, so line ends count too.
std::string read_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the code under test opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string fixture(const char* name) { return read_bytes(fs::path(ZQ_FIXTURES) / name); }

struct Box {
    std::string caption;
    std::string text;
};

// Compared letter by letter with the box's text, spelling included.
const char Created[] = "The file 'Tarot.htm' has been created, and contains infomation about this reading";

// A reading of the given cards laid out from a spread file in the working folder.
class Report : public ::testing::Test {
protected:
    Report()
    {
        // These globals outlast a single test, so each one starts by setting them afresh.
        IniFileHandle = -1;
        std::strcpy(CardDir, "images\\");
        SpreadFilename[0] = '\0';
        for (int i = 0; i < 15; i++) {
            // Gives all 15 slots a known upright card, 60 to 74, so that positions a test does not
            // name still hold a card of the deck.
            ran_cards_used[i] = 60 + i;
            ran_upsidedown[i] = 0;
        }
    }
    // Runs after a failed expectation too, so settings opened by GetIniData do not reach into the
    // next test.
    ~Report() override { TerminateIniFile(); }

    void read_spread(const std::string& bytes, const std::vector<int>& cards, const std::vector<int>& reversed = {})
    {
        write_bytes("READING.ZKS", bytes);
        // The global name must be set as well as the file loaded: an empty SpreadFilename counts
        // as no spread read.
        MakeString(SpreadFilename, sizeof SpreadFilename, 1, "READING.ZKS");
        get_spread_data(SpreadFilename);
        // Only the leading slots are replaced. With cards {12}, slot 0 becomes 12 and slot 1 keeps
        // 61, or whatever an earlier case of the same test left there.
        for (std::size_t i = 0; i < cards.size(); i++) ran_cards_used[i] = cards[i];
        for (std::size_t i = 0; i < reversed.size(); i++) ran_upsidedown[i] = reversed[i];
    }

    // Runs the report and answers the one message box it shows.
    Box report()
    {
        // Being static, the box can be filled by a lambda without captures, and it stays valid
        // however late the step runs.
        static Box box;
        // Clears the last result, so a box that was never read cannot pass for a new one.
        box = {};
        // The step is registered before html_module is called, because the message box holds that
        // call until Enter closes it.
        h.when([](Ui& ui) { return !ui.top_windows().empty(); },
               [](Ui& ui) {
                   const HWND shown = ui.top_windows().front();
                   box = {ui.caption(shown), ui.message_text(shown)};
                   ui.key(VK_RETURN);
               },
               "the report's message box");
        html_module(ran_cards_used, ran_upsidedown);
        return box;
    }

    ProgramWorld h;
};

}  // namespace

TEST_F(Report, WritesEveryPositionExactlyAndSaysSo)
{
    struct Case {
        const char* spread;
        std::vector<int> cards;
        std::vector<int> reversed;
        const char* expected;
    };
    // The second reading holds a two-line meaning and a reversed card, shown upright with no note.
    const Case cases[] = {
        {"report_one_card.zks", {12}, {0}, "report_one_card.htm"},
        {"report_three_cards.zks", {1, 35, 23}, {0, 1, 0}, "report_three_cards.htm"},
    };
    for (const Case& c : cases) {
        // Both cases share one fixture object and one folder, so the second report also has to
        // replace the first one's page completely.
        read_spread(fixture(c.spread), c.cards, c.reversed);
        const Box box = report();
        EXPECT_EQ(box.caption, "Tarot.htm created...") << c.spread;
        EXPECT_EQ(box.text, Created) << c.spread;
        EXPECT_EQ(read_bytes("TAROT.HTM"), fixture(c.expected)) << c.spread;
    }
}

TEST_F(Report, AReportKeptReadOnlyStaysAsItIsAndTheFailureIsSaid)
{
    write_bytes("TAROT.HTM", "an old reading");
    // Takes away every write permission, so the old text can only survive if the module respects
    // the file's read-only state.
    fs::permissions("TAROT.HTM", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    read_spread(fixture("report_one_card.zks"), {12});
    EXPECT_EQ(report().text, "unable to comply!");
    EXPECT_EQ(read_bytes("TAROT.HTM"), "an old reading");
}

TEST_F(Report, TextsFromFilesNeverBecomeMarkup)
{
    // Once the C++ escapes are resolved, the folder's name holds quotes, an ampersand and a final
    // backslash. It ends up inside attributes, where a bare quote would close the value early.
    std::strcpy(CardDir, "my \"cards\" & co\\");
    read_spread("title=<script>alert(\"a & b\")</script>\r\ncardmeaning0=<b>bold</b> & \"quoted\"*\r\nNumCards=1\r\n",
                {12});
    report();
    const std::string page = read_bytes("TAROT.HTM");
    // Searching without the closing bracket would also find a script tag that has attributes.
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    // The checks above would also pass if the texts were dropped; these show that title, meaning
    // and both folder links are present in escaped form.
    for (const char* expected : {"in the &lt;script&gt;alert(&quot;a &amp; b&quot;)&lt;/script&gt; formation",
                                 "<U>&lt;b&gt;bold&lt;/b&gt; &amp; &quot;quoted&quot;</U>",
                                 "BACKGROUND=\"my &quot;cards&quot; &amp; co\\quorval2.gif\"",
                                 "SRC=\"my &quot;cards&quot; &amp; co\\12.jpg\""})
        EXPECT_NE(page.find(expected), std::string::npos) << expected;
}

TEST_F(Report, LinksComeFromTheSettingsFileWhenItNamesThem)
{
    write_bytes("qvzark.ini",
                "Version=2030\r\nImageDir=pics/\r\nHomePage=https://home.example/\r\n"
                "MoreFacesPage=https://faces.example/?a=1&b=2\r\nMoreFacesText=More <faces>\r\n");
    // Must come after the file is written and before the report, which takes its links from the
    // settings loaded here.
    GetIniData();
    read_spread(fixture("report_one_card.zks"), {12});
    report();
    const std::string page = read_bytes("TAROT.HTM");
    // The file has no key for the spread page, so the middle string shows the built-in link
    // staying in place beside the replaced ones. The ampersand in the last address must come out
    // escaped.
    for (const char* expected :
         {"<Center><A HREF=\"https://home.example/\"><IMG SRC=\"pics/quorvals.gif\"",
          "<A HREF=\"http://www.quorvale.example/zarkane/spreads/\">Visit the Quorvale Tarot Spread Page</A>",
          "<A HREF=\"https://faces.example/?a=1&amp;b=2\">More &lt;faces&gt;</A></Center>"})
        EXPECT_NE(page.find(expected), std::string::npos) << expected;
}

TEST_F(Report, WithoutAReadingWritesNothing)
{
    struct Case {
        int firstCard;
        bool spreadRead;
    };
    // After a cancelled picker, before any run, and with cards but no spread file.
    const Case cases[] = {{-1, true}, {0, false}, {-1, false}, {12, false}};
    // A reading needs both parts: -1 and 0 are refused even with a spread, and card 12 is refused
    // without one.
    for (const Case& c : cases) {
        read_spread(fixture("report_one_card.zks"), {c.firstCard});
        // The spread was loaded just before, so emptying its name is all that sets these cases
        // apart.
        if (!c.spreadRead) SpreadFilename[0] = '\0';
        write_bytes("TAROT.HTM", "the last reading");
        const Box box = report();
        // The failure box has an empty caption, unlike the one shown on success.
        EXPECT_EQ(box.caption, "") << c.firstCard;
        EXPECT_EQ(box.text, "unable to comply!") << c.firstCard;
        EXPECT_EQ(read_bytes("TAROT.HTM"), "the last reading") << c.firstCard;
    }
}

TEST_F(Report, AReportThatCannotBeReplacedIsLeftAndSaysSo)
{
    // A folder holds the report's name.
    fs::create_directory("TAROT.HTM");
    // With a file inside, the folder can be neither removed by a plain delete nor replaced by a
    // rename.
    write_bytes("TAROT.HTM/kept", "kept");
    read_spread(fixture("report_three_cards.zks"), {1, 35, 23});
    const Box box = report();
    EXPECT_EQ(box.text, "unable to comply!");
    EXPECT_EQ(read_bytes("TAROT.HTM/kept"), "kept");
}
