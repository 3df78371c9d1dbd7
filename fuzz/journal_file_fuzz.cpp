// The journal file reader on any file content, checked against a small model
// of its rules: a text-mode read of the file gives what parsing its text
// without CR gives, and a zero byte makes it unreadable; notes are read exactly when every backslash starts one of
// the four escapes, and then decode as the model decodes them; every value
// read lies in its range; and a reading that was read is written and read
// back unchanged.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "journal/journal_file.h"
#include "journal/journal_folder.h"
#include "platform/api.h"

namespace {

// The notes line's value as the model decodes it; false for a bad escape.
bool model_notes(const std::string& escaped, std::string& notes)
{
    static const std::string from = "\\nr0";
    static const std::string to = std::string("\\\n\r", 3) + std::string(1, '\0');
    notes.clear();
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\') {
            notes.push_back(escaped[i]);
            continue;
        }
        const std::size_t which = i + 1 < escaped.size() ? from.find(escaped[i + 1]) : std::string::npos;
        if (which == std::string::npos) return false;
        notes.push_back(to[which]);
        ++i;
    }
    return true;
}

// The first line that starts "notes=" outside every meaning, as the model
// finds fields: a meaning runs from its label to the first '*'.
bool model_notes_line(const std::string& text, std::string& value)
{
    for (std::size_t line = 0; line < text.size();) {
        std::size_t rest = line;
        if (text.compare(line, 11, "cardmeaning") == 0) {
            std::size_t at = line + 11;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') at++;
            if (at > line + 11 && at < text.size() && text[at] == '=') {
                const std::size_t star = text.find('*', at);
                if (star == std::string::npos) return false;
                rest = star;
            }
        } else if (text.compare(line, 6, "notes=") == 0) {
            const std::size_t lf = text.find('\n', line);
            value = text.substr(line + 6, lf == std::string::npos ? std::string::npos : lf - line - 6);
            return true;
        }
        const std::size_t lf = text.find('\n', rest);
        if (lf == std::string::npos) break;
        line = lf + 1;
    }
    return false;
}

bool same(const KeptReading& a, const KeptReading& b)
{
    if (a.card_of_the_day != b.card_of_the_day || a.moment != b.moment || a.title != b.title ||
        a.spread_file != b.spread_file || a.count != b.count || a.notes != b.notes)
        return false;
    for (int i = 0; i < a.count; ++i) {
        const KeptPosition& p = a.positions[i];
        const KeptPosition& q = b.positions[i];
        if (p.card != q.card || p.reversed != q.reversed || p.sideways != q.sideways || p.x != q.x || p.y != q.y ||
            p.meaning != q.meaning)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::enter_fresh_folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string content(reinterpret_cast<const char*>(data), size);
    // A text-mode read drops the CR bytes; a zero byte anywhere makes the file unreadable.
    std::string text;
    for (const char c : content)
        if (c != '\r') text += c;
    const bool has_zero = text.find('\0') != std::string::npos;
    KeptReading parsed;
    const bool read = parse_kept_reading(text, parsed);

    platform::folder_make(JOURNAL_FOLDER);
    fuzz::write_bytes("journal/in.txt", content);
    KeptReading from_file;
    FUZZ_CHECK(read_kept_reading("in.txt", from_file) == read, "the file reads otherwise than its text");
    FUZZ_CHECK(!(has_zero && read), "a zero byte was read");
    if (!read) return 0;
    FUZZ_CHECK(same(from_file, parsed), "the file reads another reading than its text");

    std::string line, notes;
    FUZZ_CHECK(model_notes_line(text, line) && model_notes(line, notes) && notes == parsed.notes, "the notes");
    FUZZ_CHECK(parsed.count >= 1 && parsed.count <= MAX_POSITIONS, "the count");
    for (int i = 0; i < parsed.count; ++i) {
        const KeptPosition& p = parsed.positions[i];
        FUZZ_CHECK(p.card >= 1 && p.card <= 78 && (p.reversed == 0 || p.reversed == 1) &&
                       (p.sideways == 0 || p.sideways == 1) && p.meaning.find('*') == std::string::npos,
                   "a position");
    }

    KeptReading again;
    FUZZ_CHECK(parse_kept_reading(compose_kept_reading(parsed), again) && same(again, parsed), "the round trip");
    return 0;
}
