// The house's order, read from the sources: the program's folders include only
// their own headers and those of the folders below them, the program sees the
// layer only through its public headers, the layer never includes the program,
// and each host library's headers are included only in the layer's folder that
// speaks to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders from the bottom up, as the build links them.
std::vector<std::string> folder_order()
{
    std::vector<std::string> order;
    std::stringstream list(ZQ_FOLDER_ORDER);
    for (std::string folder; std::getline(list, folder, ',');) order.push_back(folder);
    return order;
}

// Host libraries' headers and the only folder of the layer that may include them.
struct HostHeaders {
    std::regex names;
    std::string folder;
};
const std::vector<HostHeaders>& host_headers()
{
    static const std::vector<HostHeaders> table = {
        {std::regex(R"((windows|mmsystem|commdlg|io|shellapi|shlobj|oleacc|ole2|objbase)\.h)", std::regex::icase),
         "platform/win32/"},
        {std::regex(R"(SDL.*|X11/.*|wayland-.*)"), "platform/backend/sdl/"},
        {std::regex(R"(atk/.*|atk-bridge\.h|glib.*|gio/.*|dbus/.*)"), "platform/backend/sdl/atk/"},
    };
    return table;
}

// A header of the C++ standard library: <vector>, <cstdio>; no C or host header.
bool standard_header(const std::string& name)
{
    return name.find('.') == std::string::npos && name.find('/') == std::string::npos;
}

int rank_of(const std::vector<std::string>& order, const std::string& folder)
{
    const auto found = std::find(order.begin(), order.end(), folder);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

// What is wrong with one include of a file in FOLDER (its path below the
// source root is FILE); empty when it keeps the order.
std::string include_fault(const fs::path& root, const std::vector<std::string>& order, const std::string& folder,
                          const std::string& file, bool quoted, const std::string& name)
{
    const std::string head = name.substr(0, name.find('/'));
    if (folder == "platform") {
        if (quoted) {
            if (name.find('/') != std::string::npos && head != "platform")
                return "the layer includes \"" + name + "\" of the program";
            return "";
        }
        for (const HostHeaders& host : host_headers()) {
            if (std::regex_match(name, host.names) && file.rfind(host.folder, 0) != 0)
                return "<" + name + "> is the host's, included only in " + host.folder;
        }
        return "";
    }
    if (!quoted) return standard_header(name) ? "" : "<" + name + "> is not the standard library's: the program reaches the host only through platform/include/";
    if (name.find('/') == std::string::npos) return "";
    const int rank = rank_of(order, head);
    if (rank < 0) return "\"" + name + "\" is outside the program's folders";
    if (rank > rank_of(order, folder)) return "\"" + name + "\" is in " + head + ", above " + folder;
    if (head == "platform" && !fs::exists(root / "platform" / "include" / name))
        return "\"" + name + "\" is inside the layer: the program sees only platform/include/";
    return "";
}

// Every include of the folders' sources that breaks the order, as
// "FILE:LINE: what is wrong".
std::vector<std::string> house_faults(const fs::path& root, const std::vector<std::string>& order)
{
    static const std::regex include_line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> faults;
    for (const std::string& folder : order) {
        if (!fs::is_directory(root / folder)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& path : files) {
            const std::string file = fs::relative(path, root).generic_string();
            std::ifstream in(path);
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                std::smatch match;
                if (!std::regex_search(line, match, include_line)) continue;
                const std::string fault = include_fault(root, order, folder, file, match[1] == "\"", match[2]);
                if (!fault.empty()) faults.push_back(file + ":" + std::to_string(number) + ": " + fault);
            }
        }
    }
    return faults;
}

TEST(House, EveryIncludeOfTheProgramAndTheLayerKeepsTheOrder)
{
    const std::vector<std::string> order = folder_order();
    ASSERT_EQ(order.front(), "platform");
    for (const std::string& fault : house_faults(ZQ_SOURCE_DIR, order)) ADD_FAILURE() << fault;
}

// A source tree of one file beside the layer's public api.h, in a folder of
// its own that goes with the test.
class OneFileTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::temp_directory_path() / (std::string("zq-house-") + test->name() + "-" +
                                              std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    }
    void TearDown() override { fs::remove_all(m_root); }

    // The tree of case INDEX: the public header and FILE holding TEXT.
    fs::path tree(int index, const std::string& file, const std::string& text)
    {
        const fs::path root = m_root / std::to_string(index);
        fs::create_directories(root / "platform" / "include" / "platform");
        std::ofstream(root / "platform" / "include" / "platform" / "api.h") << "\n";
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
        return root;
    }
    fs::path m_root;
};

TEST_F(OneFileTree, EachWayOfBreakingTheOrderIsNamedWithItsFileAndLine)
{
    struct Case {
        const char* file;
        const char* text;
        const char* fault;  // empty: the include keeps the order
    };
    const Case cases[] = {
        {"cards/deal.cpp", "// a reading\n#include \"spreads/spread_file.h\"\n", ""},
        {"spreads/run.cpp", "\n\n#include \"shell/main_window.h\"\n",
         "spreads/run.cpp:3: \"shell/main_window.h\" is in shell, above spreads"},
        {"cards/deal.cpp", "#include \"platform/api.h\"\n#include <vector>\n", ""},
        {"cards/deal.cpp", "#include \"platform/win/window_manager.h\"\n",
         "cards/deal.cpp:1: \"platform/win/window_manager.h\" is inside the layer: the program sees only "
         "platform/include/"},
        {"cards/deal.cpp", "#include <SDL.h>\n",
         "cards/deal.cpp:1: <SDL.h> is not the standard library's: the program reaches the host only through "
         "platform/include/"},
        {"cards/deal.cpp", "  #  include \"tests/helpers.h\"\n", "cards/deal.cpp:1: \"tests/helpers.h\" is outside the program's folders"},
        {"platform/gdi/fill.cpp", "#include \"runner/dialog_runner.h\"\n",
         "platform/gdi/fill.cpp:1: the layer includes \"runner/dialog_runner.h\" of the program"},
        {"platform/gdi/fill.cpp", "#include <windows.h>\n",
         "platform/gdi/fill.cpp:1: <windows.h> is the host's, included only in platform/win32/"},
        {"platform/win32/files.cpp", "#include <windows.h>\n#include <io.h>\n", ""},
        {"platform/win/queue.cpp", "#include <SDL.h>\n",
         "platform/win/queue.cpp:1: <SDL.h> is the host's, included only in platform/backend/sdl/"},
        {"platform/backend/sdl/present.cpp", "#include <SDL.h>\n#include <X11/Xlib.h>\n", ""},
        {"platform/backend/sdl/atk/text.cpp", "#include <atk/atk.h>\n#include <glib-object.h>\n", ""},
        {"platform/backend/sdl/sdl_backend.cpp", "\n#include <glib.h>\n",
         "platform/backend/sdl/sdl_backend.cpp:2: <glib.h> is the host's, included only in platform/backend/sdl/atk/"},
    };
    const std::vector<std::string> order = {"platform", "resources", "runner", "spreads", "cards", "shell"};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<std::string> faults = house_faults(tree(index++, c.file, c.text), order);
        if (c.fault[0] == '\0') {
            EXPECT_TRUE(faults.empty()) << faults.front();
        } else {
            EXPECT_EQ(faults, std::vector<std::string>{c.fault});
        }
    }
}

}  // namespace
