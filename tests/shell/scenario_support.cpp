// Helpers shared by the shell's scenario tests.
#include "scenario_support.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "resources/dialog_ids.h"
#include "runner/dialog_runner.h"

namespace shell_test {

namespace {

void put(std::vector<char>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 24-bit picture file of one grey, its pixels straight after the headers.
std::vector<char> grey_picture(int width, int height, char grey)
{
    const int row = (width * 3 + 3) & ~3;
    std::vector<char> bytes;
    bytes.push_back('B');
    bytes.push_back('M');
    put(bytes, 54 + row * height, 4);
    put(bytes, 0, 4);
    put(bytes, 54, 4);
    put(bytes, 40, 4);
    put(bytes, width, 4);
    put(bytes, height, 4);
    put(bytes, 1, 2);
    put(bytes, 24, 2);
    put(bytes, 0, 4);
    put(bytes, row * height, 4);
    for (int i = 0; i < 4; ++i) put(bytes, 0, 4);
    bytes.resize(bytes.size() + static_cast<std::size_t>(row * height), grey);
    return bytes;
}

void write_file(const std::string& path, const std::vector<char>& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void write_card_picture(const std::string& path) { write_file(path, grey_picture(2, 2, static_cast<char>(0x80))); }

void write_deck(const std::string& folder, int width, int height)
{
    const std::vector<char> bytes = grey_picture(width, height, static_cast<char>(0x40));
    for (int card = 1; card <= 78; ++card) write_file(folder + "/" + std::to_string(card) + ".bmp", bytes);
}

bool main_window_waiting(platform::testing::Ui& ui)
{
    return ui.find_dialog(MAIN_WINDOW_DIALOG) != nullptr && FirstRun == 0 && hWnd_sim_dialog == ui.find_dialog(MAIN_WINDOW_DIALOG);
}

}  // namespace shell_test
