// The reading as a web page, TAROT.HTM: the spread's title, then for every
// position the card's picture, the position's meaning and the card's name and
// meaning, then the maker's links.
#include "cards/html_report.h"

#include <cstring>

#include "cards/card_catalogue.h"
#include "platform/api.h"
#include "runner/addresses.h"
#include "runner/dialog_runner.h"
#include "runner/text_helpers.h"
#include "runner/version.h"
#include "settings/settings_file.h"
#include "spreads/spread_file.h"
#include "spreads/spread_variables.h"

using namespace platform;

namespace {

const char REPORT_FILE[] = "TAROT.HTM";
// The report is written here first and put in REPORT_FILE's place only when
// it is whole, so a failed write never leaves half a page behind.
const char REPORT_DRAFT_FILE[] = "TAROT.HTM.new";
constexpr int SETTING_SIZE = 1000;

int report = -1;             // the draft being written
bool report_failed = false;  // a write of the draft failed

void put(const char* text)
{
    if (swrite(report, text) != static_cast<int>(std::strlen(text)))
        report_failed = true;
}

// The entity that stands for c on the page, or nullptr when c is written as
// itself. Only '&' and '"' matter inside a quoted attribute; in the page's
// text '<' and '>' would start markup too.
const char* entity_of(char c, bool in_attribute)
{
    switch (c) {
    case '&': return "&amp;";
    case '"': return "&quot;";
    case '<': return in_attribute ? nullptr : "&lt;";
    case '>': return in_attribute ? nullptr : "&gt;";
    default: return nullptr;
    }
}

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
        const char* entity = entity_of(*text, in_attribute);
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

void html_module(const int cards[15], const int /*upsidedown*/[15])
{
    // Without a reading there is nothing to report.
    if (!reading_on_show(cards)) {
        unable_to_comply();
        return;
    }

    // 1. and 2. A read-only report is replaced all the same; the draft starts empty.
    file_make_writable(REPORT_FILE);
    file_make_writable(REPORT_DRAFT_FILE);
    report = file_open(REPORT_DRAFT_FILE, OPEN_WRITE | OPEN_CREATE | OPEN_TRUNCATE | OPEN_TEXT);
    if (report == -1) {
        unable_to_comply();
        return;
    }

    // 3. and 4. Every piece, then the draft takes the report's place.
    report_failed = false;
    write_pieces(cards);
    const bool closed = file_close(report) == 0;
    report = -1;
    if (report_failed || !closed || file_rename(REPORT_DRAFT_FILE, REPORT_FILE) != 0) {
        file_delete(REPORT_DRAFT_FILE);
        unable_to_comply();
        return;
    }

    // 5.
    MessageBoxA(hWnd_sim_dialog, "The file 'Tarot.htm' has been created, and contains infomation about this reading",
                "Tarot.htm created...", MB_OK);
}
