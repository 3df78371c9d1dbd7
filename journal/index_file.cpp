// The index file, binary-safe: a first line naming the format, the
// fingerprint, the page's size, where its parts start and its check, the
// count of files, then for each file one line of numbers (the lengths of its
// name, list line and page part among them) followed by its name and list
// line, and last the check of every byte before it in 16 hex digits.
// Anything out of place rejects the whole file.
#include "journal/index_file.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Writes a list of indexed files as one string and reads it back against the fingerprint and page
// the caller holds now. Reading moves a single cursor forward through small take functions, each
// of which returns false at the first thing out of place, and that false passes straight up to the
// caller. The page parts are not stored here, only their lengths, and are cut out of the page
// again on reading. Writer and reader must therefore keep the same order of fields and the same
// separators.
constexpr char FirstLine[] = "Quorvale Zarkane journal index 2\n";
constexpr std::int64_t Largest = INT64_MAX;

// A check of the bytes, so that any damage shows: eight bytes at a time, each
// step a multiply and a shift.
std::uint64_t check_of(const char* bytes, std::size_t size)
{
    // Starting from the size sets apart inputs of different lengths. Each step is one-to-one, so
    // with equal lengths a change confined to one word always changes the result.
    std::uint64_t check = 0x9E3779B97F4A7C15u ^ size;
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word = 0;
        // The copy allows any alignment and keeps the machine's byte order, so an index from a
        // machine of the other order fails its check.
        std::memcpy(&word, bytes + at, 8);
        check = (check ^ word) * 0x100000001B3u;
        check ^= check >> 29;
    }
    // The last 0 to 7 bytes go in singly: 20 bytes make two words and four single steps.
    for (; at < size; ++at) {
        check = (check ^ static_cast<unsigned char>(bytes[at])) * 0x100000001B3u;
        check ^= check >> 29;
    }
    return check;
}

void put_number(std::string& out, std::int64_t number, char after)
{
    out += std::to_string(number);
    out += after;
}

std::string check_line(const char* bytes, std::size_t size)
{
    // 16 digits, the LF and the closing zero take 18 of the 20 bytes; the reader relies on the 17
    // visible ones.
    char line[20];
    std::snprintf(line, sizeof line, "%016" PRIx64 "\n", check_of(bytes, size));
    return line;
}

// Where the reading has got to in the bytes.
struct Cursor {
    const std::string& bytes;
    // Stays at or below bytes.size(); take_text's subtraction would wrap otherwise.
    std::size_t at;
};

// A decimal number within [low, high] followed by the character after.
bool take_number(Cursor& c, std::int64_t low, std::int64_t high, char after, std::int64_t& number)
{
    const bool negative = c.at < c.bytes.size() && c.bytes[c.at] == '-';
    if (negative) c.at++;
    const std::size_t first = c.at;
    number = 0;
    while (c.at < c.bytes.size() && c.bytes[c.at] >= '0' && c.bytes[c.at] <= '9') {
        const int digit = c.bytes[c.at++] - '0';
        // Tests before multiplying, so nothing overflows: after 922337203685477580 a 7 still fits,
        // giving INT64_MAX, and an 8 is refused. The lowest value is thus -Largest, and the
        // negation below cannot overflow.
        if (number > (Largest - digit) / 10) return false;
        number = number * 10 + digit;
    }
    // Refuses a lone minus sign or an empty number. The cursor may already have moved on failure,
    // so a caller must give up rather than try again.
    if (c.at == first || c.at >= c.bytes.size() || c.bytes[c.at] != after) return false;
    c.at++;
    if (negative) number = -number;
    return low <= number && number <= high;
}

bool take_int(Cursor& c, int low, int high, char after, int& value)
{
    std::int64_t number = 0;
    if (!take_number(c, low, high, after, number)) return false;
    value = static_cast<int>(number);
    return true;
}

bool take_text(Cursor& c, std::int64_t length, std::string& text)
{
    // Compares with what remains instead of adding to the position, which could wrap for a huge
    // length.
    if (static_cast<std::uint64_t>(length) > c.bytes.size() - c.at) return false;
    text.assign(c.bytes, c.at, static_cast<std::size_t>(length));
    c.at += static_cast<std::size_t>(length);
    return true;
}

// One file's line and texts; its part's length in part_length.
bool take_file(Cursor& c, IndexedFile& file, std::int64_t& part_length)
{
    std::int64_t name_length = 0, line_length = 0;
    // The order of the tests matters: readable is read before it serves as the lower bound of
    // count. A readable file has 1 to MAX_POSITIONS cards, an unreadable one exactly 0.
    if (!take_number(c, 1, 259, ' ', name_length) || !take_number(c, 0, Largest, ' ', file.size) ||
        !take_number(c, -Largest, Largest, ' ', file.modified) || !take_int(c, 0, 1, ' ', file.settled) ||
        !take_int(c, 0, 1, ' ', file.readable) || !take_number(c, 0, Largest, ' ', file.moment) ||
        !take_number(c, -Largest, Largest, ' ', file.local_offset) ||
        !take_int(c, file.readable, file.readable ? MAX_POSITIONS : 0, ' ', file.count))
        return false;
    for (int i = 0; i < file.count; ++i) {
        int card = 0, reversed = 0;
        if (!take_int(c, 1, 78, ' ', card) || !take_int(c, 0, 1, ' ', reversed)) return false;
        file.cards[i] = static_cast<unsigned char>(card);
        file.reversed[i] = static_cast<unsigned char>(reversed);
    }
    // Both lengths come before the texts, so a name or list line may itself hold spaces or line
    // ends.
    return take_number(c, 0, Largest, ' ', line_length) && take_number(c, 0, Largest, '\n', part_length) &&
           take_text(c, name_length, file.name) && take_text(c, line_length, file.line) && c.at < c.bytes.size() &&
           c.bytes[c.at++] == '\n';
}

bool take_all(Cursor& c, const std::string& fingerprint, const std::string& page, std::vector<IndexedFile>& files)
{
    const std::size_t first = sizeof FirstLine - 1;
    if (c.bytes.compare(0, first, FirstLine) != 0) return false;
    c.at = first;
    std::int64_t length = 0, page_size = 0, parts_start = 0, count = 0;
    std::string seen, page_check;
    if (!take_number(c, 0, Largest, '\n', length) || !take_text(c, length, seen) || seen != fingerprint ||
        c.at >= c.bytes.size() || c.bytes[c.at++] != '\n' || !take_number(c, 0, Largest, ' ', page_size) ||
        !take_number(c, 0, page_size, ' ', parts_start) || !take_text(c, 17, page_check) ||
        !take_number(c, 0, Largest, '\n', count))
        return false;
    // The size is compared first, so the page is only hashed when it can match. From here on
    // parts_start is known to lie within the page.
    if (static_cast<std::uint64_t>(page_size) != page.size() || page_check != check_line(page.data(), page.size()))
        return false;
    std::size_t part_at = static_cast<std::size_t>(parts_start);
    // The count is not used to reserve memory: one that is too large simply runs out of bytes in
    // take_file.
    for (std::int64_t i = 0; i < count; ++i) {
        IndexedFile file;
        std::int64_t part_length = 0;
        // part_at never passes the page's end, so the subtraction cannot wrap. With parts starting
        // at 200, lengths 300 and 400 give 200 to 499 and 500 to 899.
        if (!take_file(c, file, part_length) || static_cast<std::uint64_t>(part_length) > page.size() - part_at)
            return false;
        file.part.assign(page, part_at, static_cast<std::size_t>(part_length));
        part_at += static_cast<std::size_t>(part_length);
        files.push_back(std::move(file));
    }
    // Compares everything that remains, so extra bytes after the check are refused too. It comes
    // last, when files is already filled.
    return c.bytes.compare(c.at, std::string::npos, check_line(c.bytes.data(), c.at)) == 0;
}

}  // namespace

std::string compose_journal_index(const std::string& fingerprint, const std::string& page, std::size_t parts_start,
                                  const std::vector<IndexedFile>& files)
{
    // Only an estimate to save reallocations; a longer result still grows as needed.
    std::size_t size = sizeof FirstLine + fingerprint.size() + 100;
    for (const IndexedFile& file : files) size += 200 + file.name.size() + file.line.size();
    std::string out;
    out.reserve(size);
    out += FirstLine;
    put_number(out, static_cast<std::int64_t>(fingerprint.size()), '\n');
    out += fingerprint;
    out += '\n';
    put_number(out, static_cast<std::int64_t>(page.size()), ' ');
    put_number(out, static_cast<std::int64_t>(parts_start), ' ');
    // Brings its own LF, which ends the page's line.
    out += check_line(page.data(), page.size());
    put_number(out, static_cast<std::int64_t>(files.size()), '\n');
    for (const IndexedFile& file : files) {
        put_number(out, static_cast<std::int64_t>(file.name.size()), ' ');
        put_number(out, file.size, ' ');
        put_number(out, file.modified, ' ');
        put_number(out, file.settled, ' ');
        put_number(out, file.readable, ' ');
        put_number(out, file.moment, ' ');
        put_number(out, file.local_offset, ' ');
        put_number(out, file.count, ' ');
        for (int i = 0; i < file.count; ++i) {
            put_number(out, file.cards[i], ' ');
            put_number(out, file.reversed[i], ' ');
        }
        put_number(out, static_cast<std::int64_t>(file.line.size()), ' ');
        // Only the length is kept, so the parts must lie in the page back to back from
        // parts_start, in the order of files.
        put_number(out, static_cast<std::int64_t>(file.part.size()), '\n');
        out += file.name;
        out += file.line;
        out += '\n';
    }
    // The check is computed in full before it is appended, so it does not cover itself.
    out += check_line(out.data(), out.size());
    return out;
}

bool parse_journal_index(const std::string& bytes, const std::string& fingerprint, const std::string& page,
                         std::vector<IndexedFile>& files)
{
    files.clear();
    Cursor cursor{bytes, 0};
    if (take_all(cursor, fingerprint, page, files)) return true;
    // Drops entries taken before the failure, so false always comes with an empty list.
    files.clear();
    return false;
}
