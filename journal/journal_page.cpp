// The journal page: at its top the cards drawn most often and how often each
// came reversed, then every reading newest first with its date, title, notes
// and, for each position, the card's small picture, name, how it lies and the
// position's meaning. Every text from a file is escaped as in the report; the
// page reads on a phone and a desktop alike and prints.
#include "journal/journal_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cards/card_catalogue.h"
#include "cards/html_report.h"
#include "journal/journal_index.h"
#include "platform/api.h"
#include "runner/text_helpers.h"
#include "settings/settings_file.h"

using namespace platform;

namespace {

// The table's limit; a journal with fewer different cards gives fewer rows.
constexpr int MostDrawnShown = 10;

// The lines here end in a bare LF; write_journal_page passes them through on_disk before it
// measures or writes anything. The charset named here is how a browser reads the file's bytes,
// since put_escaped copies bytes above 0x7F as they come unless html_entity_of replaces them.
constexpr char PageHead[] =
    "<!DOCTYPE html>\n<html><head><meta charset=\"windows-1252\">\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
    "<title>Quorvale Zarkane - Journal of Readings</title>\n<style>\n"
    "body{font-family:sans-serif;margin:0 auto;padding:0.5em;max-width:60em;color:#000;background:#fff}\n"
    "h1{font-size:1.4em;color:#004080}\nh2{font-size:1.15em;margin:0.2em 0}\n"
    "table{border-collapse:collapse}\ntd,th{border:1px solid #999;padding:0.2em 0.5em;text-align:left}\n"
    ".reading{border-top:2px solid #004080;padding:0.5em 0;page-break-inside:avoid;break-inside:avoid}\n"
    ".date{color:#555}\n.notes{white-space:pre-wrap;font-style:italic}\n"
    ".position{display:flex;gap:0.6em;margin:0.4em 0;align-items:flex-start}\n"
    ".position img{width:35px;height:65px;flex:none;border:1px solid #999}\n"
    ".position img.reversed{transform:rotate(180deg)}\n"
    "@media print{body{max-width:none}a{color:#000}}\n"
    "</style></head><body>\n<h1>Journal of Readings</h1>\n";
constexpr char PageTail[] = "</body></html>\n";

// Appends the text so that it cannot be read as markup: html_entity_of has the first say on each
// character, and control characters other than LF, CR and tab become the replacement character.
// The comparison needs the cast to unsigned char: where char is signed, byte 0xE9 is -23 and would
// pass for a control character.
void put_escaped(std::string& page, const std::string& text, bool in_attribute)
{
    for (const char c : text) {
        const char* entity = html_entity_of(c, in_attribute);
        if (entity != nullptr)
            page += entity;
        else if (c == '\0' || (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\r' && c != '\t'))
            page += "&#xFFFD;";
        else
            page += c;
    }
}

void put_text(std::string& page, const std::string& text) { put_escaped(page, text, false); }

// The text as a text-mode write stores it: each LF as CR LF. The page is put
// together from such parts and written as it is.
std::string on_disk(const std::string& text)
{
    // To be applied once to each text: "a\nb" becomes "a\r\nb", and a second pass would make it
    // "a\r\r\nb".
    std::string stored;
    stored.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') stored += '\r';
        stored += c;
    }
    return stored;
}

// Counts from the card numbers kept in the index, so no reading is opened again for it.
void put_most_drawn(std::string& page, const std::vector<IndexedFile>& files)
{
    // Indexed by the card number itself, hence 79 slots for 1 to 78; file.cards must hold no
    // higher number.
    int drawn[79] = {};
    int reversed[79] = {};
    for (const IndexedFile& file : files) {
        for (int i = 0; i < file.count; ++i) {
            drawn[file.cards[i]]++;
            reversed[file.cards[i]] += file.reversed[i];
        }
    }
    std::vector<int> cards;
    for (int card = 1; card <= 78; ++card)
        if (drawn[card] > 0) cards.push_back(card);
    // Stable, so cards drawn equally often stay in the order of their numbers: with 5 and 12 both
    // drawn three times, 5 comes first, also where the list is cut.
    std::stable_sort(cards.begin(), cards.end(), [&](int a, int b) { return drawn[a] > drawn[b]; });
    if (cards.size() > MostDrawnShown) cards.resize(MostDrawnShown);
    // Leaves before the heading is written, so a journal without drawn cards shows no empty table.
    if (cards.empty()) return;
    page += "<h2>Cards drawn most often</h2>\n<table><tr><th>Card</th><th>Drawn</th><th>Reversed</th></tr>\n";
    for (const int card : cards) {
        page += "<tr><td>";
        put_text(page, get_card_title(card));
        page += "</td><td>" + std::to_string(drawn[card]) + "</td><td>" + std::to_string(reversed[card]) +
                "</td></tr>\n";
    }
    page += "</table>\n";
}

}  // namespace

// The page lies one folder below the working folder, so a relative directory gets "../" in front:
// "cards/" becomes "../cards/", while "/cards/" and "C:\cards\" stay. No separator is added at the
// end; reading_part puts the file name straight after it.
std::string picture_folder()
{
    const std::string dir = CardDir;
    const bool absolute = !dir.empty() && (dir[0] == '/' || dir[0] == '\\' || (dir.size() > 1 && dir[1] == ':'));
    return absolute ? dir : "../" + dir;
}

std::string unreadable_part(const std::string& name)
{
    std::string part = "<div class=\"reading\">\n<h2>(unreadable) ";
    put_text(part, name);
    part += "</h2>\n</div>\n";
    return on_disk(part);
}

// The result is kept in the index and used again in later pages. rendering_fingerprint renders a
// sample through this function, so a change in the markup makes old indexes unusable, but only if
// the sample reaches the changed branch.
std::string reading_part(const KeptReading& r, const std::string& pictures)
{
    std::string part = "<div class=\"reading\">\n<h2>";
    put_text(part, r.title);
    part += "</h2>\n<div class=\"date\">" + moment_text(r.moment, false) + "</div>\n";
    if (!r.notes.empty()) {
        part += "<p class=\"notes\">";
        put_text(part, r.notes);
        part += "</p>\n";
    }
    for (int i = 0; i < r.count; ++i) {
        const KeptPosition& p = r.positions[i];
        part += "<div class=\"position\"><img src=\"";
        put_escaped(part, pictures + std::to_string(p.card) + ".jpg", true);
        // Both strings begin with the quote that closes src; the class makes the style sheet turn
        // the picture by 180 degrees.
        part += p.reversed ? "\" class=\"reversed\" alt=\"\"><div><b>" : "\" alt=\"\"><div><b>";
        put_text(part, get_card_title(p.card));
        part += "</b> ";
        part += p.reversed ? "(reversed)" : "(upright)";
        part += "<br>";
        put_text(part, p.meaning);
        part += "</div></div>\n";
    }
    part += "</div>\n";
    return on_disk(part);
}

bool write_journal_page()
{
    // Must come before the page is replaced: the run's first look parses the index file together
    // with the page still on disk.
    const std::vector<IndexedFile>& files = journal_index();
    std::string top = PageHead;
    put_most_drawn(top, files);
    std::string page = on_disk(top);
    // Taken after on_disk, so the offset counts the added CRs and is a true byte position in the
    // file.
    const std::size_t parts_start = page.size();
    // Twice the tail's size is enough, since on_disk at most doubles a text.
    std::size_t size = parts_start + sizeof PageTail * 2;
    for (const IndexedFile& file : files) size += file.part.size();
    page.reserve(size);
    // The parts went through on_disk when they were rendered, so they are joined unchanged.
    for (const IndexedFile& file : files) page += file.part;
    page += on_disk(PageTail);
    // Binary, because the line ends are already CR LF.
    if (file_replace(JOURNAL_PAGE, page.data(), static_cast<unsigned>(page.size()), OPEN_BINARY) != 0) return false;
    save_journal_index(page, parts_start);
    return true;
}
