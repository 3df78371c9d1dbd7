// The file contract's checks: text and untranslated modes, open modes,
// resizing, letter case and '\' in paths, bad handles, file_replace and the
// directory search.
#include "file_contract/file_contract_checks.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/crt.h"

using namespace platform;
namespace fs = std::filesystem;

namespace file_contract {
namespace {

// Escapes CR, LF and NUL, so a failure about line ends stays on one line and shows which byte
// differed: the three characters a, CR, LF print as "a\r\n", quotes included.
std::string shown(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '\0') out += "\\0";
        else out += c;
    }
    return out + "\"";
}

// Integers and bools both arrive here by conversion, so a bool in a failure message prints as 1 or
// 0.
std::string shown(long long value) { return std::to_string(value); }

std::string shown(const std::vector<std::string>& names)
{
    std::string out = "{";
    // The opening brace alone makes the size 1, so the comma goes only before the second and later
    // names.
    for (const std::string& name : names) out += (out.size() > 1 ? ", " : "") + shown(name);
    return out + "}";
}

// The failures of one check as it goes.
class Findings {
public:
    // Notes a failure unless ok; answers ok, so a check can stop where going
    // on makes no sense.
    bool that(bool ok, const std::string& what)
    {
        if (!ok) m_failures.push_back(what);
        return ok;
    }
    // Both values need an == between them and a shown() overload for the message. A failed length
    // check reads "the length: got 9, wanted 10". Most checks ignore the answer and go on, so one
    // run can gather several failures.
    template <class Actual, class Expected>
    bool equal(const Actual& actual, const Expected& expected, const std::string& what)
    {
        if (actual == expected) return true;
        m_failures.push_back(what + ": got " + shown(actual) + ", wanted " + shown(expected));
        return false;
    }
    // Moves the list out, so it is the last call on a Findings. An early return through it still
    // hands over the failures noted so far.
    Failures take() { return std::move(m_failures); }

private:
    Failures m_failures;
};

// Reads to the end in small pieces, so reads cross CR bytes and buffer ends.
std::string read_through(int handle)
{
    // Reading begins at the handle's current position, so callers seek to the start first.
    std::string text;
    char buffer[3];
    // Both the end (0) and a failure (-1) stop the loop, so a failed read shows up as text that is
    // too short.
    for (int got; (got = file_read(handle, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    return text;
}

// The whole file read through the calls in the mode given.
std::string read_file(const char* path, int mode)
{
    const int file = file_open(path, OPEN_READ | mode);
    // The marker keeps a file that did not open from passing for an empty one in a comparison.
    if (file < 0) return "<missing>";
    std::string text;
    char buffer[64];
    for (int got; (got = file_read(file, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    file_close(file);
    return text;
}

using Names = std::vector<std::string>;

// The names a search lists; the search is closed once, and then no more.
Names search(Findings& f, const char* pattern)
{
    Names names;
    FindData data;
    const long s = find_first(pattern, &data);
    // A search that found nothing gave no handle, so there is nothing to close.
    if (s < 0) return names;
    // find_first has already filled data with the first match, so the name is taken before
    // find_next overwrites it. find_next answers 0 as long as there is another.
    do names.push_back(data.name);
    while (find_next(s, &data) == 0);
    f.equal(find_close(s), 0, std::string("find_close of the search for ") + pattern);
    // The first close must end the search for good; a second one with the same number has to be
    // refused. Both results land in the caller's findings.
    f.equal(find_close(s), -1, std::string("a second find_close of the search for ") + pattern);
    return names;
}

Failures text_mode_writes_lf_as_cr_lf()
{
    Findings f;
    const int h = file_open("t.txt", OPEN_WRITE | OPEN_CREATE | OPEN_TRUNCATE | OPEN_TEXT);
    if (!f.that(h >= 0, "a text file is created")) return f.take();
    f.equal(file_write(h, "a\nb\n\n", 5), 5, "a text-mode write counts the source characters");
    // Five characters went in and three of them are LF, each growing by a CR: 5 + 3 = 8 bytes. The
    // write's own answer stays 5.
    f.equal(file_tell(h), 8, "positions count the bytes on disk");
    f.equal(file_close(h), 0, "the file closes");
    f.equal(read_bytes("t.txt"), "a\r\nb\r\n\r\n", "each LF reaches the disk as CR LF");
    return f.take();
}

Failures text_mode_drops_every_cr_on_reading()
{
    Findings f;
    // Thirteen bytes, seven of them CR, leave six characters. A CR is dropped whether it stands
    // before an LF, before another CR, before a letter or at the end.
    write_bytes("t.txt", "a\r\nb\r\r\nc\rd\r\r\r");
    const int h = file_open("t.txt", OPEN_READ | OPEN_TEXT);
    if (!f.that(h >= 0, "the text file opens")) return f.take();
    // Zeroed, so the conversion to a string below ends at the first byte the read did not fill.
    char whole[32] = {};
    f.equal(file_read(h, whole, sizeof whole), 6, "one read of the whole text");
    // The text stays terminated: no raw bytes are left behind it.
    f.equal(std::string(whole), "a\nb\ncd", "the text read at once");
    f.equal(file_eof(h), 1, "the end after the whole text");

    // Byte by byte, a trailing run of CRs counts as the end already.
    file_seek(h, 0, SEEK_FROM_START);
    f.equal(read_through(h), "a\nb\ncd", "the text read in small pieces");
    file_seek(h, 10, SEEK_FROM_START);
    // Offset 9 holds 'd' and offsets 10 to 12 hold CRs, so bytes remain on disk although no
    // character is left to read.
    f.equal(file_eof(h), 1, "just after 'd' only CRs follow: the end");
    file_seek(h, 8, SEEK_FROM_START);
    // The CR at offset 8 will be dropped, but 'd' after it is still to come.
    f.equal(file_eof(h), 0, "before \"\\rd\": not the end");
    file_close(h);
    return f.take();
}

Failures untranslated_mode_keeps_bytes()
{
    Findings f;
    // Leaving the mode out must behave like OPEN_BINARY, so both go through the same steps; a
    // failed open skips only its own round.
    for (const int mode : {0, OPEN_BINARY}) {
        const std::string in = mode ? "OPEN_BINARY: " : "no mode: ";
        const int h = file_open("b.bin", OPEN_READWRITE | OPEN_CREATE | OPEN_TRUNCATE | mode);
        if (!f.that(h >= 0, in + "the file is created")) continue;
        f.equal(file_write(h, "a\nb\r\n", 5), 5, in + "the write");
        file_seek(h, 0, SEEK_FROM_START);
        f.equal(read_through(h), "a\nb\r\n", in + "the bytes read back");
        file_close(h);
        // Looked at past the calls under test as well: a translation on writing that was undone on
        // reading would pass the check above.
        f.equal(read_bytes("b.bin"), "a\nb\r\n", in + "the bytes on disk");
    }
    return f.take();
}

Failures open_modes()
{
    Findings f;
    f.equal(file_open("missing.txt", OPEN_READ), -1, "a missing file is not opened for reading");
    // OPEN_TRUNCATE alone does not imply creation.
    f.equal(file_open("missing.txt", OPEN_WRITE | OPEN_TRUNCATE), -1, "nor made without the create flag");

    write_bytes("old.txt", "0123456789");
    int h = file_open("old.txt", OPEN_WRITE | OPEN_TRUNCATE);
    if (!f.that(h >= 0, "an existing file opens for writing")) return f.take();
    char byte;
    f.equal(file_read(h, &byte, 1), -1, "a file opened for writing only is not read");
    file_close(h);
    // Nothing was written through the handle, so the open itself must have emptied the ten bytes.
    f.equal(read_bytes("old.txt"), "", "OPEN_TRUNCATE empties the file");

    write_bytes("old.txt", "0123456789");
    h = file_open("old.txt", OPEN_READWRITE);
    if (!f.that(h >= 0, "an existing file opens for reading and writing")) return f.take();
    // A seek answers the new position from the start: 10 - 3 = 7. The write there replaces '7',
    // which gives "0123456x89" and leaves the length at 10.
    f.equal(file_seek(h, -3, SEEK_FROM_END), 7, "a seek from the end");
    f.equal(file_write(h, "x", 1), 1, "a write there");
    f.equal(file_seek(h, 2, SEEK_FROM_START), 2, "a seek from the start");
    f.equal(file_seek(h, 1, SEEK_FROM_CURRENT), 3, "a seek from the current place");
    // The failing seek comes after the successful ones, so its -1 can't be mistaken for a
    // position.
    f.equal(file_seek(h, -4, SEEK_FROM_START), -1, "a seek before the start fails");
    f.equal(file_length(h), 10, "the length");
    file_close(h);
    f.equal(read_bytes("old.txt"), "0123456x89", "the byte written in place");
    return f.take();
}

Failures create_and_exclusive_create()
{
    Findings f;
    write_bytes("a.txt", "old");
    int h = file_create("a.txt");
    if (!f.that(h >= 0, "file_create opens an existing file")) return f.take();
    f.equal(file_length(h), 0, "file_create truncates");
    file_write(h, "new", 3);
    // The write left the position at 3, the end of the file; without going back the read would
    // find nothing.
    file_seek(h, 0, SEEK_FROM_START);
    char buffer[4] = {};
    f.equal(file_read(h, buffer, 3), 3, "a file made by file_create is readable");
    f.equal(std::string(buffer), "new", "and holds what was written");
    file_close(h);

    constexpr int exclusive = OPEN_READWRITE | OPEN_CREATE | OPEN_EXCLUSIVE;
    f.equal(file_open("a.txt", exclusive), -1, "an exclusive create of an existing file fails");
    // On a host whose file names are case-sensitive, a plain exclusive create would succeed here
    // and leave two files.
    f.equal(file_open("A.TXT", exclusive), -1, "a case-variant counts as existing");
    // A refused open must not have truncated the file on its way to failing.
    f.equal(read_bytes("a.txt"), "new", "the existing file stays as it was");
    h = file_open("b.txt", exclusive);
    f.that(h >= 0, "an exclusive create of a new file");
    file_close(h);
    f.that(fs::exists("b.txt"), "the exclusive create made the file");
    return f.take();
}

Failures resize_truncates_or_extends_with_zeros()
{
    Findings f;
    write_bytes("r.bin", "abcdef");
    const int h = file_open("r.bin", OPEN_READWRITE);
    if (!f.that(h >= 0, "the file opens")) return f.take();
    // Placed beyond the coming cut, so that the check can see that resizing to 2 does not pull the
    // position back from 5.
    file_seek(h, 5, SEEK_FROM_START);
    f.equal(file_resize(h, 2), 0, "cutting the file short");
    f.equal(file_length(h), 2, "the length after the cut");
    f.equal(file_tell(h), 5, "the position stays where it was");
    f.equal(file_resize(h, 5), 0, "extending the file");
    // The bytes read after the close also show that this refused call left the size at 5.
    f.equal(file_resize(h, -1), -1, "a negative size fails");
    file_close(h);
    // The explicit length keeps the zeros; built from the literal alone, the string would stop
    // after "ab".
    f.equal(read_bytes("r.bin"), std::string("ab\0\0\0", 5), "the extension is zeros");
    return f.take();
}

Failures backslash_paths_and_letter_case()
{
    Findings f;
    fs::create_directories("Images/Sub");
    write_bytes("Images/Sub/12.BMP", "pic");

    // The spellings mix slashes, letter case, a leading ".\" and a doubled separator. The two that
    // must fail leave out a folder or add a letter to its name, so a loose match is caught too.
    const struct {
        const char* path;
        bool found;
    } cases[] = {
        {"Images/Sub/12.BMP", true},        {"images\\sub\\12.bmp", true}, {"IMAGES\\SUB/12.Bmp", true},
        {".\\images\\\\sub\\12.bmp", true}, {"images\\12.bmp", false},     {"imagesx\\sub\\12.bmp", false},
    };
    for (const auto& c : cases) {
        const int h = file_open(c.path, OPEN_READ);
        f.equal(h >= 0, c.found, std::string("file_open finds ") + c.path);
        f.equal(file_exists(c.path), c.found, std::string("file_exists finds ") + c.path);
        if (h >= 0) file_close(h);
    }

    // Writing through another spelling rewrites the existing file...
    int h = file_open("images\\sub\\12.bmp", OPEN_WRITE | OPEN_CREATE | OPEN_TRUNCATE);
    if (!f.that(h >= 0, "a file opens for writing by another spelling")) return f.take();
    file_write(h, "new", 3);
    file_close(h);
    // Read by the exact spelling: had the open made a second file under the lower-case name, "pic"
    // would still be here.
    f.equal(read_bytes("Images/Sub/12.BMP"), "new", "the write reaches the existing file");
    // ...and a new file goes into the existing folder under the name as written.
    h = file_create("IMAGES\\sub\\New.txt");
    if (!f.that(h >= 0, "a new file is made by another spelling of its folder")) return f.take();
    file_close(h);
    f.that(fs::exists("Images/Sub/New.txt"), "the new file is in the existing folder, named as written");

    f.equal(file_delete("images\\SUB\\new.TXT"), 0, "a file is deleted by another spelling");
    f.that(!fs::exists("Images/Sub/New.txt"), "the deleted file is gone");
    f.equal(file_delete("images\\SUB\\new.TXT"), -1, "deleting a missing file fails");
    return f.take();
}

Failures bad_handles_fail()
{
    Findings f;
    char byte = 0;
    // A negative number and some that no open in this check has returned. Every call has to answer
    // -1.
    for (const int h : {-1, 0, 7, 1000}) {
        const std::string in = " of handle " + std::to_string(h);
        f.equal(file_read(h, &byte, 1), -1, "file_read" + in);
        f.equal(file_write(h, &byte, 1), -1, "file_write" + in);
        f.equal(file_seek(h, 0, SEEK_FROM_START), -1, "file_seek" + in);
        f.equal(file_tell(h), -1, "file_tell" + in);
        f.equal(file_eof(h), -1, "file_eof" + in);
        f.equal(file_length(h), -1, "file_length" + in);
        f.equal(file_resize(h, 0), -1, "file_resize" + in);
        f.equal(file_close(h), -1, "file_close" + in);
    }
    const int h = file_create("x.txt");
    if (!f.that(h >= 0, "a file is created")) return f.take();
    f.equal(file_close(h), 0, "its handle closes");
    // No file is opened between the two closes, so the number cannot have been handed out again.
    f.equal(file_close(h), -1, "a closed handle does not close again");
    f.equal(file_write(h, &byte, 1), -1, "nor write");
    f.equal(file_open(nullptr, OPEN_READ), -1, "no path opens nothing");
    f.equal(file_open(".", OPEN_READ), -1, "a folder is not a file");
    return f.take();
}

Failures pattern_search_ignores_case_and_sorts_by_upper_cased_name()
{
    Findings f;
    for (const char* name : {"celtic.zks", "Bravo.ZKS", "alpha.Zks", "_under.zks", "notes.txt", "README"})
        write_bytes(name, "12345");
    // The name matches *.ZKS, but searches list files only, so it must be missing from the lists
    // below.
    fs::create_directory("folder.zks");

    // By upper-cased name, '_' sorts after every letter.
    f.equal(search(f, "*.ZKS"), Names{"alpha.Zks", "Bravo.ZKS", "celtic.zks", "_under.zks"}, "*.ZKS");
    // Each '?' stands for one character: "alpha" and "Bravo" have five, "celtic" and "_under" six.
    f.equal(search(f, "?????.zks"), Names{"alpha.Zks", "Bravo.ZKS"}, "?????.zks");
    // Six files and not the folder; *.* also takes README, which has no dot.
    f.equal(search(f, "*.*").size(), std::size_t{6}, "the count of files *.* lists");
    f.equal(search(f, "readme"), Names{"README"}, "readme");
    f.that(search(f, "*.bmp").empty(), "*.bmp lists nothing");

    fs::create_directory("Deck");
    write_bytes("Deck/2.bmp", "");
    write_bytes("Deck/10.BMP", "");
    // Names are compared as text, not as numbers: '1' sorts before '2', so 10 comes first. They
    // are listed without their folder.
    f.equal(search(f, "deck\\*.bmp"), Names{"10.BMP", "2.bmp"}, "deck\\*.bmp");

    FindData data;
    f.that(find_first("CELTIC.*", &data) >= 0, "CELTIC.* finds a file");
    f.equal(std::string(data.name), "celtic.zks", "the name found, as on disk");
    f.equal(data.size, 5, "the size found");
    f.equal(find_next(12345, &data), -1, "an unknown search finds nothing");

    // The last change, in nanoseconds since 1970: now, then an hour earlier once set back.
    const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::system_clock::now().time_since_epoch()).count();
    // Kept aside because the second find_first fills the same data again.
    const long long written = data.modified;
    // One minute either way, in nanoseconds, leaves room for a slow run or a coarse file clock.
    f.that(written > now - 60000000000LL && written < now + 60000000000LL, "the last change found is now");
    fs::last_write_time("celtic.zks", fs::last_write_time("celtic.zks") - std::chrono::hours(1));
    const long again = find_first("CELTIC.*", &data);
    // Windows' C library reads the time back in whole seconds before it is
    // set back, so up to a second more may go.
    const long long back = written - data.modified;
    // An hour is 3600 seconds: a difference of 3600.4 seconds passes, 3599.9 or 3601 does not.
    f.that(back >= 3600000000000LL && back < 3601000000000LL, "the last change found after setting it back an hour");
    find_close(again);
    return f.take();
}

Failures working_folder()
{
    Findings f;
    char buffer[4096];
    if (!f.that(get_working_folder(buffer, sizeof buffer), "the working folder is answered")) return f.take();
    // Compared as paths rather than as text, so that the host's own separator makes no difference.
    f.that(fs::path(buffer) == fs::current_path(), std::string("the working folder, not ") + buffer);
    f.that(!get_working_folder(buffer, 2), "a buffer too small for it is refused");
    return f.take();
}

Failures text_files_and_replacements_keep_their_bytes()
{
    Findings f;
    const int file = file_open("text.txt", OPEN_WRITE | OPEN_CREATE | OPEN_TRUNCATE | OPEN_TEXT);
    // The write is tried only if the open succeeded. The text already holds one CR, which stays
    // and gains another before its LF: five characters become seven bytes.
    f.that(file >= 0 && file_write(file, "a\nb\r\n", 5) == 5, "a text-mode write counts the characters given");
    file_close(file);
    f.equal(read_file("text.txt", OPEN_BINARY), "a\r\nb\r\r\n",
            "each LF written in text mode reaches the disk as CR LF");
    f.equal(read_file("text.txt", OPEN_TEXT), "a\nb\n", "a text-mode read drops every CR");
    f.equal(read_file("TEXT.TXT", OPEN_BINARY), "a\r\nb\r\r\n", "a name is found in any letter case");

    f.equal(file_replace("spread.zks", "x\ny", 3, OPEN_TEXT), 0, "file_replace makes a new file");
    f.equal(file_replace("spread.zks", "z\n", 2, OPEN_TEXT), 0, "file_replace replaces a file");
    // Nothing of the longer first text "x\ny" may remain behind the new one.
    f.equal(read_file("spread.zks", OPEN_BINARY), "z\r\n", "file_replace writes the text-mode bytes");
    f.equal(file_open("folder-that-is-not-there/x.zks", OPEN_READ), -1, "a file in a missing folder is not opened");
    // The failure has to reach the caller as -1, since a replacement that was lost would otherwise
    // look saved.
    f.equal(file_replace("folder-that-is-not-there/x.zks", "x", 1, 0), -1, "file_replace reports a failed write");
    f.that(file_open(".", OPEN_READ) == -1 && file_open("NUL", OPEN_READ) == -1, "folders and devices are refused");
    return f.take();
}

// Windows itself would also match "c.zksx" by its short name C~1.ZKS.
Failures listings_match_long_names_and_leave_no_temporary()
{
    Findings f;
    // Goes through file_replace, unlike the other files, so that a temporary file matching the
    // pattern would show up in the list.
    f.equal(file_replace("spread.zks", "z\n", 2, OPEN_TEXT), 0, "file_replace makes a new file");
    for (const char* name : {"b.zks", "A.ZKS", "c.zksx"}) {
        const int file = file_create(name);
        file_close(file);
    }
    f.equal(search(f, "*.ZKS"), Names{"A.ZKS", "b.zks", "spread.zks"},
            "*.ZKS lists long names that match, sorted by their upper-cased names, and no leftover file");
    return f.take();
}

// The settings file stays open while the program runs; another copy (setup,
// say) must still be able to replace it.
Failures a_file_held_open_can_be_replaced()
{
    Findings f;
    f.equal(file_replace("qvzark.ini", "old\n", 4, OPEN_BINARY), 0, "file_replace makes a new file");
    const int held = file_open("qvzark.ini", OPEN_READWRITE);
    f.that(held >= 0, "the file opens for reading and writing");
    // Done while held is still open, which is the point of the check; closing it earlier would
    // prove nothing.
    f.equal(file_replace("qvzark.ini", "new\n", 4, OPEN_BINARY), 0, "a file held open is replaced");
    // Opens the file afresh by name, so this is what a later reader sees; what the older handle
    // reads is left open.
    f.equal(read_file("qvzark.ini", OPEN_BINARY), "new\n", "the replaced file holds the new bytes");
    file_close(held);
    return f.take();
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference and its
// entries may be kept. A new check runs only once it has an entry here.
const std::vector<Check>& checks()
{
    static const std::vector<Check> all = {
        {"TextModeWritesLfAsCrLfAndReportsSourceCount", text_mode_writes_lf_as_cr_lf},
        {"TextModeDropsEveryCrOnReading", text_mode_drops_every_cr_on_reading},
        {"UntranslatedModeKeepsBytes", untranslated_mode_keeps_bytes},
        {"OpenModes", open_modes},
        {"CreateAndExclusiveCreate", create_and_exclusive_create},
        {"ResizeTruncatesOrExtendsWithZeros", resize_truncates_or_extends_with_zeros},
        {"BackslashPathsAndLetterCase", backslash_paths_and_letter_case},
        {"BadHandlesFail", bad_handles_fail},
        {"PatternSearchIgnoresCaseAndSortsByUpperCasedName",
         pattern_search_ignores_case_and_sorts_by_upper_cased_name},
        {"WorkingFolder", working_folder},
        {"TextFilesAndReplacementsKeepTheirBytes", text_files_and_replacements_keep_their_bytes},
        {"ListingsMatchLongNamesAndLeaveNoTemporary", listings_match_long_names_and_leave_no_temporary},
        {"AFileHeldOpenCanBeReplaced", a_file_held_open_can_be_replaced},
    };
    return all;
}

void write_bytes(const std::string& path, const std::string& bytes)
{
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the next call opens the file. Any earlier contents are replaced, and binary mode
    // keeps CR and LF as given.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that can't be opened reads as an empty string, the same as an empty file; where the
    // difference matters, test for existence too.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace file_contract
