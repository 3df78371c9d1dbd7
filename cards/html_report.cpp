// The reading as a web page, TAROT.HTM: the spread's title, then for every
// position the card's picture, the position's meaning and the card's name and
// meaning, then the maker's links.
#include "cards/html_report.h"

#include <string>

#include "cards/card_catalogue.h"
#include "platform/api.h"
#include "runner/addresses.h"
#include "runner/dialog_runner.h"
#include "runner/module_variables.h"
#include "runner/text_helpers.h"
#include "runner/version.h"
#include "settings/settings_file.h"
#include "spreads/spread_file.h"
#include "spreads/spread_variables.h"

using namespace platform;

namespace {

constexpr int SETTING_SIZE = 1000;

// The whole page, composed before the file is touched: it then replaces the
// old report in one step, so a failed write never leaves half a page behind.
std::string report;
// Forgotten each time the program's world starts anew.
const ModuleReset forget_report([] { report.clear(); });

void put(const char* text) { report += text; }

// Writes a text taken from a file or the catalogue so that it shows as
// written and can never become markup or script in the reader's browser.
void put_escaped(const char* text, bool in_attribute)
{
    char buffer[1000];
    int length = 0;
    for (; *text != '\0'; text++) {
        if (length > static_cast<int>(sizeof buffer) - 8) {
            buffer[length] = '\0';
            put(buffer);
            length = 0;
        }
        const char* entity = html_entity_of(*text, in_attribute);
        if (entity == nullptr) {
            buffer[length] = *text;
            length++;
            continue;
        }
        for (; *entity != '\0'; entity++) {
            buffer[length] = *entity;
            length++;
        }
    }
    buffer[length] = '\0';
    put(buffer);
}

void put_text(const char* text) { put_escaped(text, false); }
void put_attribute(const char* text) { put_escaped(text, true); }

// A link's address or text from the settings file; fallback when the file does not set it.
const char* link_setting(const char* label, const char* fallback, char* value)
{
    GetFromIniFile(label, value, SETTING_SIZE);
    return value[0] != '\0' ? value : fallback;
}

void unable_to_comply() { MessageBoxA(nullptr, "unable to comply!", "", MB_OK); }

// A reading is on show once a spread file has been run and its cards drawn.
bool reading_on_show(const int cards[15]) { return cards[0] >= 1 && SpreadFilename[0] != '\0'; }

void write_pieces(const int cards[15])
{
    put("<HTML><HEAD><TITLE>Quorvale Zarkane V");
    put(ZARKANE_VERSION);
    put("</TITLE></HEAD><BODY BACKGROUND=\"");
    put_attribute(CardDir);
    put("quorval2.gif\" ><font face=\"nosferatu\"><font size=4><FONT  COLOR=\"#004080\"><B><BIG>F</BIG></B></FONT>"
        "ollowing are your chosen cards, their divinatory interpretation, and the meaning of their positions in the ");
    put_text(title);
    put(" formation:<BR><BR>");

    const int positions = position_count();
    for (int i = 0; i < positions; i++) {
        put("<IMG ALIGN=LEFT SRC=\"");
        put_attribute(CardDir);
        put(int_to_char(cards[i]));
        put(".jpg\">");
        put("<U>");
        put_text(get_card_pm(i));
        put("</U><BR>");
        put("<BR><U>");
        put_text(get_card_title(cards[i]).c_str());
        put("</U><BR>");
        put_text(get_card_desc(cards[i]).c_str());
        put("<BR><BR><BR><BR><BR><BR><BR>");
    }

    char value[SETTING_SIZE];
    put("<Center><A HREF=\"");
    put_attribute(link_setting("HomePage=", HomePageDefault, value));
    put("\"><IMG SRC=\"");
    put_attribute(CardDir);
    put("quorvals.gif\" WIDTH=142 HEIGHT=20></A><BR><BR></B>");
    put("<A HREF=\"");
    put_attribute(link_setting("SpreadPage=", SpreadPageDefault, value));
    put("\">Visit the Quorvale Tarot Spread Page</A><BR><BR></B>");
    put("<A HREF=\"");
    put_attribute(link_setting("MoreFacesPage=", MoreFacesPageDefault, value));
    put("\">");
    put_text(link_setting("MoreFacesText=", MoreFacesTextDefault, value));
    put("</A></Center><BR><BR></B></BODY></HTML>");
}

}  // namespace

// The entity that stands for c on the page, or nullptr when c is written as
// itself. Only '&' and '"' matter inside a quoted attribute; in the page's
// text '<' and '>' would start markup too.
const char* html_entity_of(char c, bool in_attribute)
{
    switch (c) {
    case '&': return "&amp;";
    case '"': return "&quot;";
    case '<': return in_attribute ? nullptr : "&lt;";
    case '>': return in_attribute ? nullptr : "&gt;";
    default: return nullptr;
    }
}

void html_module(const int cards[15], const int /*upsidedown*/[15])
{
    // Without a reading there is nothing to report.
    if (!reading_on_show(cards)) {
        unable_to_comply();
        return;
    }

    // 3. Every piece, in order.
    report.clear();
    write_pieces(cards);

    // 1., 2. and 4. A read-only report is replaced all the same. The page
    // takes the old report's place whole, in text mode: a report that is a
    // symbolic link keeps it and its target receives the page, the file keeps
    // its mode, and on any failure the old report stays as it was.
    file_make_writable(REPORT_FILE);
    const bool written = file_replace(REPORT_FILE, report.data(), static_cast<unsigned>(report.size()), OPEN_TEXT) == 0;
    report.clear();
    if (!written) {
        unable_to_comply();
        return;
    }

    // 5.
    MessageBoxA(hWnd_sim_dialog, "The file 'Tarot.htm' has been created, and contains infomation about this reading",
                "Tarot.htm created...", MB_OK);
}
