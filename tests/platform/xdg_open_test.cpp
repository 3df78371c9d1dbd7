// Handing a file to the desktop: xdg-open gets the path as one argument, no
// shell reads it, and its failure or absence is reported.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/backend/xdg_open.h"

namespace fs = std::filesystem;
using platform::backend::xdg_open;

namespace {

class FakeXdgOpen : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/zq-xdg-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        m_folder = name;
        m_path = ::getenv("PATH") ? ::getenv("PATH") : "";
        ::setenv("PATH", m_folder.c_str(), 1);
    }
    void TearDown() override
    {
        ::setenv("PATH", m_path.c_str(), 1);
        fs::remove_all(m_folder);
    }
    // An xdg-open that writes its arguments to "got" and exits with code.
    void install(int code)
    {
        const fs::path script = m_folder / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << (m_folder / "got").string() << "'\nexit "
                              << code << "\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    std::string got() const
    {
        std::ifstream in(m_folder / "got");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path m_folder;
    std::string m_path;
    const std::function<void(int)> m_wait = [](int ms) { ::usleep(static_cast<useconds_t>(ms) * 1000); };
};

TEST_F(FakeXdgOpen, ThePathIsOneArgumentAndTheAnswerIsXdgOpensExit)
{
    const std::string page = "/tmp/a page; $(touch /tmp/zq-xdg-injected) 'quoted'.htm";
    install(0);
    EXPECT_TRUE(xdg_open(page, m_wait));
    EXPECT_EQ(got(), page + "|");
    EXPECT_FALSE(fs::exists("/tmp/zq-xdg-injected"));

    install(3);  // xdg-open's "no program for this file"
    EXPECT_FALSE(xdg_open(page, m_wait));
}

TEST_F(FakeXdgOpen, NoXdgOpenOnThePathIsAFailure)
{
    EXPECT_FALSE(xdg_open("/tmp/page.htm", m_wait));
}

}  // namespace
