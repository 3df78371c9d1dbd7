// Test support for the companion tools: a temporary folder removed at the
// end, shell commands with their output, and files as bytes.
#pragma once

#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tool_runs {

// Gives tests scratch space, shell commands and whole-file access for driving a tool as a separate
// process. A TemporaryFolder supplies the path, write_bytes fills files under it, quoted prepares
// such paths for the command that run hands to the shell, and read_bytes fetches what was written.
// The folder is deleted with the object, so it must outlive every use of its path.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        // mkdtemp writes the chosen name over the six X's, so this has to be a writable array.
        char name[] = "/tmp/zq-tools-XXXXXX";
        if (mkdtemp(name) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        m_path = name;
    }
    ~TemporaryFolder() { std::filesystem::remove_all(m_path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

struct CommandResult {
    int exit_code = -1;
    std::string output;  // standard output and standard error together
};

inline CommandResult run(const std::string& command)
{
    CommandResult result;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer;
    std::size_t count;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), count);
    const int status = pclose(pipe);
    // An exit with status 3 gives 3; a shell ended by a signal gives -1, like a pipe that never
    // opened.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

inline std::string read_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, just as an empty file does.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::filesystem::path deck_maker() { return std::filesystem::path(ZQ_BINARY_DIR) / "tools/deck/zarkane-deck"; }

}  // namespace tool_runs
