// The journal's index: the page and the dialog's list written from it are
// those written from the files alone, whatever changed beside it (a file
// changed, added or removed by hand, in the same run or the next; an index
// file or page missing, damaged or changed), and the kept files stay as they
// were. The index file's reader takes nothing from a damaged file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "journal/index_file.h"
#include "journal/journal_file.h"
#include "journal/journal_folder.h"
#include "journal/journal_index.h"
#include "journal/journal_page.h"
#include "program_world.h"
#include "settings/settings_file.h"
#include "shell/scenario_support.h"

namespace fs = std::filesystem;
using shell_test::file_bytes;

namespace {

// Keeps a reading of two cards, card and card + 1, so card may be 77 at most if both are to stay
// within the range the reader takes. The stream is a temporary that closes at the end of its
// statement, so the bytes are in the file before the caller goes on to change it or its time.
void write_kept(const std::string& name, std::int64_t moment, const std::string& title, int card,
                const std::string& notes)
{
    KeptReading reading;
    reading.moment = moment;
    reading.title = title;
    reading.spread_file = "TWO.ZKS";
    reading.count = 2;
    reading.positions[0] = KeptPosition{card, 1, 0, 100, 100, "Where you stand"};
    reading.positions[1] = KeptPosition{card + 1, 0, 1, 300, 100, "What lies <ahead>"};
    reading.notes = notes;
    fs::create_directory("journal");
    std::ofstream(journal_path(name), std::ios::binary) << compose_kept_reading(reading);
}

// The page and the list's lines as the program writes them now.
struct Seen {
    std::string page;
    std::vector<std::string> lines;
};

// The page is read from disk after it is written, and the list is asked for second, in the same
// run. Both therefore come from the same state of the folder and of the program's memory.
Seen look()
{
    write_journal_page();
    Seen seen{file_bytes(JOURNAL_PAGE), {}};
    for (const JournalEntry& entry : list_journal()) seen.lines.push_back(entry.line);
    return seen;
}

// A new run of the program with the image folder it has now.
void next_run()
{
    // The reset puts the program's variables back, so the folder is copied out first and put back
    // after it. The case that changes CardDir before a new run depends on this.
    const std::string pictures = CardDir;
    reset_module_variables();
    std::strcpy(CardDir, pictures.c_str());
}

// What a run that never saw the journal writes: no index file, nothing in memory.
Seen from_the_files_alone()
{
    // Removing a file that is not there is no error, and an empty folder of that name goes as
    // well. The page of the earlier look stays where it is.
    fs::remove(JOURNAL_INDEX);
    next_run();
    return look();
}

// Name and bytes together make a file that was added, lost or altered show up as an unequal map.
std::map<std::string, std::string> kept_files()
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator("journal"))
        if (entry.path().extension() == ".txt") files[entry.path().filename().string()] = file_bytes(entry.path());
    return files;
}

// Changes the first match only. If the text is not found, replace throws, so a case cannot pass
// without having changed anything. Writing the file also gives it a new modification time, which a
// caller that wants the old one must set back.
void replace_in_file(const std::string& path, const std::string& from, const std::string& to)
{
    std::string bytes = file_bytes(path);
    bytes.replace(bytes.find(from), from.size(), to);
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

TEST(JournalIndex, ThePageAndListFromTheIndexAreThoseFromTheFilesWhateverChangedBeside)
{
    // The older file was last changed long ago, the newer one just now.
    const std::string older = "journal/20261217-153000.txt";
    const std::string newer = "journal/20261218-090000.txt";
    // Each change is made after the page and index have been written twice. The flag tells whether
    // the program's memory is then cleared, so that what it knows of the files can come from the
    // disk alone, or is kept as in a run that goes on.
    const struct Case {
        const char* what;
        std::function<void()> change;
        bool in_the_next_run;
    } cases[] = {
        {"a note changed by hand to one of the same size within the tick of the clock that the listing showed",
         [&] {
             // The time is taken before the write and put back after it. As "first" and "FIRST"
             // are equally long, neither size nor time gives the change away, and only the content
             // differs.
             const fs::file_time_type listed = fs::last_write_time(newer);
             replace_in_file(newer, "notes=first", "notes=FIRST");
             fs::last_write_time(newer, listed);
         },
         false},
        {"the same, found by the next run",
         [&] {
             const fs::file_time_type listed = fs::last_write_time(newer);
             replace_in_file(newer, "notes=first", "notes=FIRST");
             fs::last_write_time(newer, listed);
         },
         true},
        {"a title changed by hand", [&] { replace_in_file(older, "title=Older", "title=Changed by hand"); }, true},
        {"a file added by hand", [] { write_kept("20261220-120000.txt", 1797768000, "Added", 40, ""); }, false},
        {"a file removed by hand", [&] { fs::remove(older); }, false},
        {"a file removed by hand before the next run", [&] { fs::remove(older); }, true},
        {"a file made unreadable by hand", [&] { replace_in_file(older, "card0=", "card0=x"); }, true},
        {"the index file missing", [] { fs::remove(JOURNAL_INDEX); }, true},
        {"the index file cut short",
         [] { fs::resize_file(JOURNAL_INDEX, fs::file_size(JOURNAL_INDEX) / 2); }, true},
        {"a byte of the index file changed", [] { replace_in_file(JOURNAL_INDEX, "Older", "Elder"); }, true},
        {"the index file a folder",
         [] {
             // The file has to go first, as a folder cannot be made under a name that a file
             // holds.
             fs::remove(JOURNAL_INDEX);
             fs::create_directory(JOURNAL_INDEX);
         },
         true},
        {"the page changed by hand", [] { replace_in_file(JOURNAL_PAGE, "Older", "Elder"); }, true},
        {"the page missing", [] { fs::remove(JOURNAL_PAGE); }, true},
        {"another image folder", [] { std::strcpy(CardDir, "/other/pictures/"); }, false},
        {"another image folder in the next run", [] { std::strcpy(CardDir, "/other/pictures/"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew in each turn of the loop and before the files below, which are written by
        // relative path.
        ProgramWorld world;
        write_kept("20261217-153000.txt", 1797521400, "Older", 5, "");
        write_kept("20261218-090000.txt", 1797584400, "Newer <&>", 20, "first\r\nlines <b>");
        // A moment that is not a number makes this file unreadable, so each case also has a file
        // of that kind to list and to leave as it is.
        std::ofstream("journal/20261219-000000.txt", std::ios::binary) << "journal=reading\r\nmoment=x\r\n";
        // Only the older file is put back by a day; the newer one keeps the time of its writing, a
        // moment before the looks.
        fs::last_write_time(older, fs::file_time_type::clock::now() - std::chrono::hours(24));
        // The page and index as a keep leaves them: the second look finds the
        // first one's page newer than the older file by far.
        ASSERT_TRUE(write_journal_page());
        ASSERT_TRUE(write_journal_page());
        c.change();
        // Taken after the change by hand and before the program looks again, so that a difference
        // found below is the program's own doing.
        const std::map<std::string, std::string> kept = kept_files();
        if (c.in_the_next_run) next_run();
        // This look must come before from_the_files_alone, which removes the index that is being
        // tested.
        const Seen seen = look();
        EXPECT_EQ(kept_files(), kept);
        const Seen expected = from_the_files_alone();
        EXPECT_EQ(seen.page, expected.page);
        EXPECT_EQ(seen.lines, expected.lines);
    }
}

TEST(JournalIndex, TheIndexFileIsReadBackWholeAndADamagedOneNotAtAll)
{
    // This entry sets fields of each kind so that a lost or swapped one shows. The modification
    // time is odd and above 2^53, so it would not survive being held in a double. The offset of
    // -18000 seconds turns 15:30 into the 10:30 of the line.
    IndexedFile reading;
    reading.name = "20261217-153000.txt";
    reading.size = 321;
    reading.modified = 1797521400123456789;
    reading.settled = 1;
    reading.readable = 1;
    reading.moment = 1797521400;
    reading.local_offset = -18000;
    reading.count = 2;
    reading.cards[0] = 78;
    reading.reversed[0] = 1;
    reading.cards[1] = 1;
    reading.line = "17 Dec 2026 10:30  The Celtic Cross";
    // The NUL is added as a single character, since a literal with a NUL inside would end there.
    // With mixed line ends around it, neither a line end nor a NUL can serve as the end of a part.
    reading.part = std::string("<div>\r\nits part\n\r") + '\0' + "</div>\r\n";
    // The fields not set here keep their defaults and must come back so; the negative time checks
    // that the sign is kept.
    IndexedFile unreadable;
    unreadable.name = "notes.TXT";
    unreadable.modified = -5;
    unreadable.line = "(unreadable) notes.TXT";
    unreadable.part = "<h2>(unreadable) notes.TXT</h2>\r\n";
    // The 4 passed below is the length of "head", where the first part starts. That part is 26
    // bytes long, so the second one starts at 30.
    const std::string page = "head" + reading.part + unreadable.part + "tail";
    const std::string bytes = compose_journal_index("fingerprint", page, 4, {reading, unreadable});

    std::vector<IndexedFile> read;
    ASSERT_TRUE(parse_journal_index(bytes, "fingerprint", page, read));
    ASSERT_EQ(read.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const IndexedFile& written = i == 0 ? reading : unreadable;
        EXPECT_EQ(read[i].name, written.name);
        EXPECT_EQ(read[i].size, written.size);
        EXPECT_EQ(read[i].modified, written.modified);
        EXPECT_EQ(read[i].settled, written.settled);
        EXPECT_EQ(read[i].readable, written.readable);
        EXPECT_EQ(read[i].moment, written.moment);
        EXPECT_EQ(read[i].local_offset, written.local_offset);
        EXPECT_EQ(read[i].count, written.count);
        // The whole arrays are compared, the places past count included.
        EXPECT_EQ(0, std::memcmp(read[i].cards, written.cards, sizeof read[i].cards));
        EXPECT_EQ(0, std::memcmp(read[i].reversed, written.reversed, sizeof read[i].reversed));
        EXPECT_EQ(read[i].line, written.line);
        EXPECT_EQ(read[i].part, written.part);
    }

    EXPECT_FALSE(parse_journal_index(bytes, "another fingerprint", page, read));
    // The vector still held the two entries of the good read, so this shows that a refusal empties
    // it.
    EXPECT_TRUE(read.empty());
    std::string changed_page = page;
    // Byte 10 is the line feed after the first part's opening tag, so the page keeps its length
    // and differs in one bit.
    changed_page[10] ^= 1;
    EXPECT_FALSE(parse_journal_index(bytes, "fingerprint", changed_page, read));
    // Tries each shorter length, from no bytes at all to one byte short of the whole.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(parse_journal_index(bytes.substr(0, size), "fingerprint", page, read)) << "cut at " << size;
    // Flips one bit of one byte at a time, on a fresh copy, so the length stays right and each
    // place in the file is shown to be checked.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        damaged[at] ^= 0x10;
        EXPECT_FALSE(parse_journal_index(damaged, "fingerprint", page, read)) << "changed at " << at;
        EXPECT_TRUE(read.empty());
    }
}
