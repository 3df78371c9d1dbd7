// Path translation: folder separators, letter case and the code page as the
// program expects.
#include "platform/crt/host_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "platform/portable/western_text.h"

namespace platform::crt {
namespace {

bool exists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// The entry of folder whose name, in the program's code page, equals name
// (in that code page too) without regard to case; the smallest such name in
// byte order, so the choice is the same on every run.
std::string case_variant(const std::string& folder, const std::string& name)
{
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
    if (!dir) return {};
    std::string best;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string candidate = entry->d_name;
        if (portable::same_western_name_ignoring_case(program_name(candidate), name) &&
            (best.empty() || candidate < best))
            best = candidate;
    }
    return best;
}

std::vector<std::string> split_components(const std::string& path)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

}  // namespace

std::string program_name(const std::string& host) { return portable::western_from_utf8(host); }

std::string host_path(const char* path)
{
    if (!path) return {};
    const std::string written = path;
    const bool absolute = !written.empty() && (written[0] == '/' || written[0] == '\\');
    std::string result = absolute ? "/" : "";
    bool folderExists = true;  // once a component is missing, nothing below it can be found
    for (const std::string& part : split_components(written)) {
        const std::string folder = result;
        if (!result.empty() && result.back() != '/') result += '/';
        const std::size_t nameStart = result.size();
        result += portable::utf8_from_western(part);
        if (folderExists && part != "." && part != ".." && !exists(result)) {
            const std::string variant = case_variant(folder, part);
            if (!variant.empty()) result.replace(nameStart, std::string::npos, variant);
            else folderExists = false;
        }
    }
    if (result.empty() && !written.empty()) result = absolute ? "/" : ".";
    return result;
}

}  // namespace platform::crt
