// The journal file's lines: the spread file's own labels for what a reading
// shares with a spread (title, NumCards, cardN x/y, horizontalN, cardmeaningN
// ended by '*'), so a kept reading can stand in for its spread, and the
// journal's own labels for the rest. Notes keep any bytes on one line through
// four escapes: \\ \n \r \0.
#include "journal/journal_file.h"

#include <cstdio>
#include <cstring>
#include <map>

#include "platform/clock.h"

namespace {

// The value goes in as it stands, so a line end inside it would split the field when read back.
// Notes are therefore escaped first, while a meaning may span lines because read_fields reads it
// up to its '*'.
void add_line(std::string& text, const char* label, const std::string& value)
{
    text += label;
    text += '=';
    text += value;
    text += '\n';
}

std::string position_label(const char* stem, int i, const char* tail)
{
    return stem + std::to_string(i) + tail;
}

// The backslash is escaped as well, so a typed backslash followed by the letter n is stored as
// three characters and comes back as typed, not as a line end.
std::string escape_notes(const std::string& notes)
{
    std::string escaped;
    escaped.reserve(notes.size());
    for (const char c : notes) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\0': escaped += "\\0"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

// Undoes escape_notes. On false, notes holds whatever was decoded before the bad escape, so the
// caller must not use it.
bool unescape_notes(const std::string& escaped, std::string& notes)
{
    notes.clear();
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\') {
            notes += escaped[i];
            continue;
        }
        // Steps onto the character after the backslash; a text that ends in a single backslash has
        // none and is refused.
        if (++i == escaped.size()) return false;
        switch (escaped[i]) {
        case '\\': notes += '\\'; break;
        case 'n': notes += '\n'; break;
        case 'r': notes += '\r'; break;
        case '0': notes += '\0'; break;
        default: return false;
        }
    }
    return true;
}

// True when line starts "cardmeaning", digits, "=".
bool starts_meaning(const char* line, const char* end)
{
    const char MEANING[] = "cardmeaning";
    // sizeof counts the closing zero byte, hence the - 1, which leaves the 11 letters to compare.
    const std::size_t stem = sizeof MEANING - 1;
    // The length test comes first: it keeps strncmp inside the text and leaves at least one
    // character after the stem to look at.
    if (static_cast<std::size_t>(end - line) <= stem || std::strncmp(line, MEANING, stem) != 0) return false;
    const char* c = line + stem;
    if (c == end || *c < '0' || *c > '9') return false;
    while (c != end && *c >= '0' && *c <= '9') c++;
    return c != end && *c == '=';
}

// Every field of the text by its label (up to and including '='): a field
// starts a line; a meaning runs to its first '*', line ends included, and the
// rest of that line is not read. The first field of a label wins.
using Fields = std::map<std::string, std::string>;

// Splits the text in one pass: "card0=5" is stored as "5" under "card0=". Empty lines are skipped;
// another line without '=' or a meaning without its '*' fails the whole text.
bool read_fields(const std::string& text, Fields& fields)
{
    const char* line = text.data();
    const char* end = text.data() + text.size();
    while (line < end) {
        const char* lf = static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
        const char* line_end = lf != nullptr ? lf : end;
        const char* equals = static_cast<const char*>(std::memchr(line, '=', static_cast<std::size_t>(line_end - line)));
        // Tested before the plain case, since a meaning's line has an '=' too and would otherwise
        // be cut at its first line end.
        if (starts_meaning(line, end)) {
            // The search cannot come back null, because starts_meaning has just found the '='
            // after the digits.
            const char* value = static_cast<const char*>(std::memchr(line, '=', static_cast<std::size_t>(end - line))) + 1;
            const char* star = static_cast<const char*>(std::memchr(value, '*', static_cast<std::size_t>(end - value)));
            if (star == nullptr) return false;
            fields.emplace(std::string(line, value), std::string(value, star));
            // The line end found earlier may lie inside the meaning, so it is looked for again
            // from the '*'. Otherwise the meaning's later lines would be read as fields.
            lf = static_cast<const char*>(std::memchr(star, '\n', static_cast<std::size_t>(end - star)));
        } else if (equals != nullptr) {
            // Only the first '=' divides the line, so "title=A=B" gives the value "A=B". emplace
            // leaves an entry already there unchanged.
            fields.emplace(std::string(line, equals + 1), std::string(equals + 1, line_end));
        } else if (line_end != line) {
            return false;
        }
        if (lf == nullptr) break;
        line = lf + 1;
    }
    return true;
}

// A decimal number of at most 18 digits, a '-' before it where allowed.
bool whole_number(const std::string& text, bool negative_allowed, std::int64_t& number)
{
    std::size_t i = 0;
    const bool negative = negative_allowed && !text.empty() && text[0] == '-';
    if (negative) i = 1;
    // An empty text or a '-' alone has no digits and is refused. Eighteen digits stay below the
    // 64-bit limit of about 9.2e18, so the sum below cannot overflow.
    if (text.size() == i || text.size() - i > 18) return false;
    number = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        number = number * 10 + (text[i] - '0');
    }
    if (negative) number = -number;
    return true;
}

// A '-' is accepted only where the range reaches below zero. The number may already be overwritten
// when the range test fails, so only the returned value tells whether it counts.
bool number_field(const Fields& fields, const std::string& label, std::int64_t low, std::int64_t high,
                  std::int64_t& number)
{
    const auto found = fields.find(label);
    return found != fields.end() && whole_number(found->second, low < 0, number) && low <= number && number <= high;
}

// Reads into a 64-bit number first, so the range is checked before the cast and value stays
// untouched on failure.
bool int_field(const Fields& fields, const std::string& label, int low, int high, int& value)
{
    std::int64_t number = 0;
    if (!number_field(fields, label, low, high, number)) return false;
    value = static_cast<int>(number);
    return true;
}

bool text_field(const Fields& fields, const std::string& label, std::string& value)
{
    const auto found = fields.find(label);
    if (found == fields.end()) return false;
    value = found->second;
    return true;
}

// Civil date of a day count since 1970-01-01 (Howard Hinnant's days-to-civil algorithm).
void civil_from_days(std::int64_t days, int& year, int& month, int& day)
{
    // Moves the count's start to 1 March of year 0, so the leap day falls at the end of a year.
    // Day 0 becomes 719468, which gives era 4, doe 135080, yoe 369, doy 306 and mp 10: 1 January
    // 1970.
    days += 719468;
    // An era is 400 years, or 146097 days. Division drops towards zero, so negative counts are
    // shifted first to round down and keep doe from 0 to 146096.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March as 0 to February as 11; five months from March on have 153 days.
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the year that began in March, so they belong to the next calendar
    // year.
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

struct Civil {
    int year, month, day, hour, minute, second;
};

Civil civil_of(std::int64_t moment)
{
    std::int64_t days = moment / 86400;
    std::int64_t rest = moment % 86400;
    // Division of a negative moment leaves a negative rest. For -1 the rest becomes 86399 and the
    // day -1, which is 23:59:59 on 31 December 1969.
    if (rest < 0) {
        rest += 86400;
        days -= 1;
    }
    Civil c{};
    civil_from_days(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(rest / 3600);
    c.minute = static_cast<int>(rest / 60 % 60);
    c.second = static_cast<int>(rest % 60);
    return c;
}

}  // namespace

std::string moment_text(std::int64_t moment, bool seconds)
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The offset is added before the split into date and time, so the date follows it: 3600
    // seconds turn 23:30 into 00:30 of the next day.
    const Civil c = civil_of(moment + platform::local_time_offset(moment));
    char text[64];
    if (seconds)
        std::snprintf(text, sizeof text, "%d %s %d %02d:%02d:%02d", c.day, months[c.month - 1], c.year, c.hour,
                      c.minute, c.second);
    else
        std::snprintf(text, sizeof text, "%d %s %d %02d:%02d", c.day, months[c.month - 1], c.year, c.hour, c.minute);
    return text;
}

std::string list_line(const KeptReading& reading) { return moment_text(reading.moment, false) + "  " + reading.title; }

std::string moment_stem(std::int64_t moment)
{
    const Civil c = civil_of(moment);
    char text[64];
    // The zeros in front keep each field at its width, which is what makes the names' text order
    // their time order.
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
    return text;
}

std::string compose_kept_reading(const KeptReading& reading)
{
    std::string text;
    add_line(text, "journal", reading.card_of_the_day ? "card of the day" : "reading");
    add_line(text, "moment", std::to_string(reading.moment));
    // parse_kept_reading does not read this line; the moment above alone sets the time.
    add_line(text, "date", moment_text(reading.moment, true));
    add_line(text, "title", reading.title);
    add_line(text, "spread", reading.spread_file);
    add_line(text, "NumCards", std::to_string(reading.count));
    for (int i = 0; i < reading.count; ++i) {
        const KeptPosition& p = reading.positions[i];
        add_line(text, position_label("card", i, "").c_str(), std::to_string(p.card));
        add_line(text, position_label("reversed", i, "").c_str(), std::to_string(p.reversed));
        add_line(text, position_label("horizontal", i, "").c_str(), std::to_string(p.sideways));
        add_line(text, position_label("card", i, "x").c_str(), std::to_string(p.x));
        add_line(text, position_label("card", i, "y").c_str(), std::to_string(p.y));
        // The '*' ends the meaning for read_fields, so one inside the meaning would cut it short
        // there.
        add_line(text, position_label("cardmeaning", i, "").c_str(), p.meaning + "*");
    }
    add_line(text, "notes", escape_notes(reading.notes));
    return text;
}

// Fields are looked up by label, so their order does not matter and labels not asked for are
// ignored. The reading is filled as the checks go on, so a failure leaves it half changed.
bool parse_kept_reading(const std::string& text, KeptReading& reading)
{
    // The program never writes a zero byte (notes escape it); the spread
    // reader, which reads a kept reading's meanings, would stop at one.
    if (text.find('\0') != std::string::npos) return false;
    Fields fields;
    if (!read_fields(text, fields)) return false;
    std::string kind;
    if (!text_field(fields, "journal=", kind)) return false;
    if (kind != "reading" && kind != "card of the day") return false;
    reading.card_of_the_day = kind == "card of the day";
    if (!number_field(fields, "moment=", 0, 253402300799, reading.moment)) return false;
    if (!text_field(fields, "title=", reading.title) || !text_field(fields, "spread=", reading.spread_file))
        return false;
    // This bound must be checked before the loop, as count then limits the index into positions.
    if (!int_field(fields, "NumCards=", 1, MAX_POSITIONS, reading.count)) return false;
    if (reading.card_of_the_day && reading.count != 1) return false;
    for (int i = 0; i < reading.count; ++i) {
        KeptPosition& p = reading.positions[i];
        // The '=' is part of the label, which keeps "card1=" apart from "card10=" and "card1x=".
        if (!int_field(fields, position_label("card", i, "="), 1, 78, p.card) ||
            !int_field(fields, position_label("reversed", i, "="), 0, 1, p.reversed) ||
            !int_field(fields, position_label("horizontal", i, "="), 0, 1, p.sideways) ||
            !int_field(fields, position_label("card", i, "x="), -32768, 32767, p.x) ||
            !int_field(fields, position_label("card", i, "y="), -32768, 32767, p.y) ||
            !text_field(fields, position_label("cardmeaning", i, "="), p.meaning))
            return false;
    }
    std::string notes;
    if (!text_field(fields, "notes=", notes)) return false;
    return unescape_notes(notes, reading.notes);
}
