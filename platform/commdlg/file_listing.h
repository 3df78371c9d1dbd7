// What the file chooser shows and how it reads a typed name: the folders and
// matching files of a folder, patterns matched without regard to case, and
// typed names resolved against the folder on show. Works on absolute paths in
// the program's code page (each name as the program shows it) and never
// changes the working folder.
#pragma once

#include <string>
#include <vector>

namespace platform::commdlg {

// True when name matches one of the patterns ('*' and '?', any letter case),
// which are separated by ';'.
bool matches_patterns(const std::string& name, const std::string& patterns);

struct FolderListing {
    bool has_parent = false;
    std::vector<std::string> folders;  // sub-folder names, sorted without regard to case
    std::vector<std::string> files;    // matching regular files, sorted likewise
};
// Lists a folder; hidden entries (starting with '.') are left out.
FolderListing list_folder(const std::string& folder, const std::string& patterns);

// A typed name or path (with '\' or '/' between folders, relative to folder
// unless absolute) as an absolute path, each component found without regard
// to case where it exists.
std::string resolve_path(const std::string& folder, const std::string& typed);
std::string parent_folder(const std::string& path);
std::string file_name_of(const std::string& path);
std::string join_path(const std::string& folder, const std::string& name);
bool is_folder(const std::string& path);
bool is_file(const std::string& path);

}  // namespace platform::commdlg
