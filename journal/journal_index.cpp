// The journal's index. A file is read again when the listing shows it with
// another size or time of last change, and also while that time is less than
// a few seconds older than the newest change in the folder: a second change
// within the file system's tick of the clock would not show in the listing.
// Each line and part holds the local time of its reading's moment and the
// page's picture folder; a fingerprint of what the code renders now (the
// picture folder included) keeps an index rendered otherwise from being used,
// and a line whose local time offset has changed since is read again.
#include "journal/journal_index.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "journal/journal_folder.h"
#include "journal/journal_page.h"
#include "platform/api.h"
#include "runner/module_variables.h"

using namespace platform;

namespace {

constexpr std::int64_t SettlingTime = 3000000000;  // in nanoseconds

std::vector<IndexedFile> files;
// The working folder and the fingerprint the files were indexed under.
std::string indexed_folder;
std::string indexed_fingerprint;
// 1 once the index file was read for that folder and fingerprint.
int index_read = 0;
const ModuleReset forget_files([] {
    files.clear();
    indexed_folder.clear();
    indexed_fingerprint.clear();
});
const StartValues start_values(index_read);

// The lines and parts the code renders now for two sample files.
std::string rendering_fingerprint(const std::string& pictures)
{
    KeptReading sample;
    sample.moment = 1797521400;
    sample.title = "A <sample> & \"its\" title";
    sample.count = 2;
    sample.positions[0] = KeptPosition{1, 0, 0, 0, 0, "Upright \x01 meaning"};
    sample.positions[1] = KeptPosition{78, 1, 1, 0, 0, "Reversed\nmeaning"};
    sample.notes = "Notes\r\n<b>";
    return list_line(sample) + "\n" + reading_part(sample, pictures) + unreadable_part("sample.txt");
}

bool is_kept_file(const char* name)
{
    const std::size_t length = std::strlen(name);
    if (name[0] == '.' || length < 4) return false;
    const char* tail = name + length - 4;
    return tail[0] == '.' && (tail[1] | 0x20) == 't' && (tail[2] | 0x20) == 'x' && (tail[3] | 0x20) == 't';
}

// Reads and renders the file as the listing found it.
IndexedFile indexed(const FindData& found, std::int64_t newest, const std::string& pictures)
{
    IndexedFile file;
    file.name = found.name;
    file.size = found.size;
    file.modified = found.modified;
    file.settled = found.modified <= newest - SettlingTime ? 1 : 0;
    KeptReading reading;
    file.readable = read_kept_reading(file.name, reading) ? 1 : 0;
    if (!file.readable) {
        file.line = "(unreadable) " + file.name;
        file.part = unreadable_part(file.name);
        return file;
    }
    file.moment = reading.moment;
    file.local_offset = local_time_offset(reading.moment);
    file.count = reading.count;
    for (int i = 0; i < reading.count; ++i) {
        file.cards[i] = static_cast<unsigned char>(reading.positions[i].card);
        file.reversed[i] = static_cast<unsigned char>(reading.positions[i].reversed);
    }
    file.line = list_line(reading);
    file.part = reading_part(reading, pictures);
    return file;
}

std::string read_whole(const char* path)
{
    std::string bytes;
    const int handle = file_open(path, OPEN_READ);
    if (handle == -1) return bytes;
    const long length = file_length(handle);
    if (length > 0) {
        bytes.resize(static_cast<std::size_t>(length));
        if (file_read(handle, bytes.data(), static_cast<unsigned>(length)) != length) bytes.clear();
    }
    file_close(handle);
    return bytes;
}

// The index file's files, those whose dates were written in another local
// time offset marked to be read again.
void read_index_file()
{
    index_read = 1;
    if (!parse_journal_index(read_whole(JOURNAL_INDEX), indexed_fingerprint, read_whole(JOURNAL_PAGE), files)) return;
    for (IndexedFile& file : files)
        if (file.readable && file.local_offset != local_time_offset(file.moment)) file.settled = 0;
}

// Sorting key of a file name: its stem, then its suffix (none counts as 1).
std::pair<std::string_view, int> name_key(const std::string& name)
{
    const std::string_view stem(name.data(), std::min<std::size_t>(name.size(), 15));
    int suffix = 1;
    if (name.size() > 16 && name[15] == '-') suffix = std::atoi(name.c_str() + 16);
    return {stem, suffix};
}

void sort_newest_first(std::vector<IndexedFile>& list)
{
    std::vector<std::pair<std::pair<std::string_view, int>, std::size_t>> keys;
    keys.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) keys.emplace_back(name_key(list[i].name), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<IndexedFile> sorted;
    sorted.reserve(list.size());
    for (const auto& key : keys) sorted.push_back(std::move(list[key.second]));
    list = std::move(sorted);
}

}  // namespace

const std::vector<IndexedFile>& journal_index()
{
    char folder[1000] = "";
    get_working_folder(folder, sizeof folder);
    const std::string pictures = picture_folder();
    const std::string fingerprint = rendering_fingerprint(pictures);
    if (folder != indexed_folder || fingerprint != indexed_fingerprint) {
        files.clear();
        indexed_folder = folder;
        indexed_fingerprint = fingerprint;
        index_read = 0;
    }
    if (!index_read) read_index_file();

    std::vector<FindData> listed;
    listed.reserve(files.size() + 16);
    std::int64_t newest = 0;
    FindData found;
    const std::string pattern = journal_path("*");
    const long search = find_first(pattern.c_str(), &found);
    if (search >= 0) {
        do {
            newest = std::max(newest, found.modified);
            if (is_kept_file(found.name)) listed.push_back(found);
        } while (find_next(search, &found) == 0);
        find_close(search);
    }

    std::unordered_map<std::string_view, std::size_t> known;
    known.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) known.emplace(files[i].name, i);
    std::vector<IndexedFile> fresh;
    fresh.reserve(listed.size());
    for (const FindData& file : listed) {
        const auto was = known.find(file.name);
        if (was != known.end()) {
            IndexedFile& old = files[was->second];
            known.erase(was);
            if (old.settled && old.size == file.size && old.modified == file.modified) {
                fresh.push_back(std::move(old));
                continue;
            }
        }
        fresh.push_back(indexed(file, newest, pictures));
    }
    sort_newest_first(fresh);
    files = std::move(fresh);
    return files;
}

void save_journal_index(const std::string& page, std::size_t parts_start)
{
    const std::string bytes = compose_journal_index(indexed_fingerprint, page, parts_start, files);
    file_replace(JOURNAL_INDEX, bytes.data(), static_cast<unsigned>(bytes.size()), OPEN_BINARY);
}
