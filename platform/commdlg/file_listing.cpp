// Folder listings and path handling for the file chooser.
#include "platform/commdlg/file_listing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/crt/host_path.h"

namespace platform::commdlg {
namespace {

// Finds what the file chooser shows and turns typed text into paths. list_folder reads a folder
// and sifts its files through matches_patterns, which splits the list and hands each pattern to
// matches. The path functions work on text and reach the disk only through crt::host_path, while
// crt::program_name turns host names back into the program's form. Disk errors end in a shorter
// listing or in false, because the std::error_code overloads report them without throwing.
char fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool matches(const char* name, const char* pattern)
{
    // Iterative wildcard match: remember the last '*' to back up to.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        // Tested before the literal case, or a '*' in the name would use up the one in the
        // pattern. After a failed try the star swallows one more character: with "a.b.txt" and
        // "*.txt" the first dot matches, b fails against t, and matching starts again at b.
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' || (*pattern && fold(*pattern) == fold(*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

bool less_folded(const std::string& a, const std::string& b)
{
    // Folding is to upper case, so '_' (95) sorts after the letters (Z is 90).
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return fold(x) < fold(y); });
}

std::string with_slashes(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace

bool matches_patterns(const std::string& name, const std::string& patterns)
{
    std::size_t start = 0;
    // The <= gives an empty last piece its turn and still ends: for "*.txt;*.doc", 11 characters
    // long, start goes 0, 6, 12.
    while (start <= patterns.size()) {
        const std::size_t end = std::min(patterns.find(';', start), patterns.size());
        std::string pattern = patterns.substr(start, end - start);
        pattern.erase(0, pattern.find_first_not_of(' '));
        // For a blank pattern npos + 1 wraps to 0, so the string stays empty and is skipped below.
        pattern.erase(pattern.find_last_not_of(' ') + 1);
        // "*.*" means every file, with or without a dot, as on the original platform.
        if (!pattern.empty() && (pattern == "*.*" || matches(name.c_str(), pattern.c_str())))
            return true;
        start = end + 1;
    }
    return false;
}

FolderListing list_folder(const std::string& folder, const std::string& patterns)
{
    namespace fs = std::filesystem;
    FolderListing listing;
    std::error_code error;
    const fs::path path(folder);
    listing.has_parent = path.has_relative_path() && path.relative_path() != fs::path(".");
    for (fs::directory_iterator it(crt::host_path(folder.c_str()), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = crt::program_name(it->path().filename().string());
        if (name.empty() || name[0] == '.')
            continue;
        // Kept apart from error, so an entry whose kind can't be read is left out without ending
        // the listing.
        std::error_code kind_error;
        if (it->is_directory(kind_error))
            listing.folders.push_back(name);
        else if (it->is_regular_file(kind_error) && matches_patterns(name, patterns))
            listing.files.push_back(name);
    }
    std::sort(listing.folders.begin(), listing.folders.end(), less_folded);
    std::sort(listing.files.begin(), listing.files.end(), less_folded);
    return listing;
}

std::string resolve_path(const std::string& folder, const std::string& typed)
{
    namespace fs = std::filesystem;
    const std::string path = with_slashes(typed);
    fs::path full = !path.empty() && path[0] == '/' ? fs::path(path) : fs::path(folder) / path;
    // Works on the text alone: "..\saves\" typed in /data/maps becomes /data/saves/, and the loop
    // below drops the last slash.
    full = full.lexically_normal();
    std::string result = crt::program_name(crt::host_path(full.string().c_str()));
    // Keep no trailing separator except for the root.
    while (result.size() > 1 && result.back() == '/')
        result.pop_back();
    return result;
}

std::string parent_folder(const std::string& path)
{
    // A path ending in '/' would give itself without the slash, not its parent; resolve_path
    // strips that slash beforehand.
    const std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? "/" : parent;
}

std::string file_name_of(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::string join_path(const std::string& folder, const std::string& name)
{
    return (std::filesystem::path(folder) / name).lexically_normal().string();
}

bool is_folder(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(crt::host_path(path.c_str()), error);
}

bool is_file(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(crt::host_path(path.c_str()), error);
}

}  // namespace platform::commdlg
