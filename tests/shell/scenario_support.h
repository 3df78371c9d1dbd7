// The program's scenario tests: card pictures for the image folder, the
// moment the main window waits, and the fixture that runs the program with
// steps acting on its main window, its designer and its boxes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/types.h"
#include "program_world.h"

namespace shell_test {

using platform::testing::Ui;

// Writes a small 24-bit picture; the start-up check only needs it to exist.
void write_card_picture(const std::string& path);
// Pictures of cards 1 to 78 in the folder, width x height each.
void write_deck(const std::string& folder, int width, int height);

// True once the main window has finished its start and waits for input.
bool main_window_waiting(Ui& ui);
// A point of the main window's client area on the screen.
platform::POINT client_to_screen(Ui& ui, int x, int y);
// A child's place in its parent's client area, and its size.
platform::RECT child_rect(platform::HWND child);
// The whole file, or "missing".
std::string file_bytes(const std::string& path);

// The program run with a card picture in place; steps act once the main
// window waits in its own loop, well after the previous action's fades. Each
// step keeps the test's line that asked for it, where a step left unrun is
// reported.
class ProgramScenario : public ::testing::Test {
protected:
    using Where = platform::testing::Driver::Where;

    ProgramScenario();

    // A step once the main window waits again, well after the last action.
    void next(std::function<void(Ui&)> step, std::string what = "the main window", Where where = Where::here());
    void choose(int command, Where where = Where::here());
    // Puts the text into an edit field of dialog as typed.
    static void type_into(Ui& ui, platform::HWND dialog, int control, const std::string& text);
    // Answers the message box with this caption, keeping its text.
    void answer_box(const std::string& caption, int button, std::string* text = nullptr,
                    Where where = Where::here());
    // Spread > Run opens the picker; Cancel leaves the window idle.
    void cancel_picker(Where where = Where::here());
    // Spread > New with the three fields filled in, OK and the help box closed.
    void new_spread(const std::string& spreadTitle, const std::string& name, const std::string& count,
                    std::string* help = nullptr, Where where = Where::here());
    // Spread > Edit on the first spread listed, its help box closed.
    void edit_first_spread(Where where = Where::here());
    // A press at (x, y) of the main window's client area, the pointer moved by
    // (dx, dy) in two steps, and the release there in a step of its own.
    void drag(int x, int y, int dx, int dy, Where where = Where::here());
    // File > Exit, answering the save question when it comes; the program's exit code.
    int run(int saveAnswer = 0, Where where = Where::here());

    ProgramWorld h;
    std::int64_t m_last_action_ms = 0;
};

}  // namespace shell_test
