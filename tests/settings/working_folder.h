// Test support: each test runs in a fresh temporary working folder, and files
// are read and written as raw bytes.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// SetUp makes the folder and moves into it, and TearDown goes back and deletes it, so a relative
// path used between the two lands in that folder, while fixture reads from the ZQ_FIXTURES
// directory. The streams are binary, so line ends such as CR LF survive unchanged. A file that
// cannot be opened reads as an empty string.
inline std::string read_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string fixture(const char* name)
{
    return read_bytes(std::filesystem::path(ZQ_FIXTURES) / name);
}

class InWorkingFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this must be a writable array.
        char name[] = "/tmp/zq-stored-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        m_folder = name;
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
    }
    void TearDown() override
    {
        // Leave the folder before deleting it, or the process would be left without a valid
        // current directory.
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_folder);
    }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_previous;
};
