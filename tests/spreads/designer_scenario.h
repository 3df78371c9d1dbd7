// The main window run for the designer's scenario tests: steps that act once
// the main window waits, and the way into the designer through its dialog.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "program_world.h"
#include "platform/types.h"

namespace spreads_test {

using platform::testing::Ui;

// A point of the main window's client area on the screen.
platform::POINT client_to_screen(Ui& ui, int x, int y);
// A child's place in its parent's client area, and its size.
platform::RECT child_rect(platform::HWND child);
// The whole file, or "missing".
std::string file_bytes(const std::string& path);

class Designer : public ::testing::Test {
protected:
    Designer();

    // A step once the main window waits again, well after the last action.
    void next(std::function<void(Ui&)> step, std::string what = "the main window");
    void choose(int command);
    // Puts the text into an edit field of dialog as typed.
    static void type_into(Ui& ui, platform::HWND dialog, int control, const std::string& text);
    // Answers the message box with this caption, keeping its text.
    void answer_box(const std::string& caption, int button, std::string* text = nullptr);
    // Spread > New with the three fields filled in, OK and the help box closed.
    void new_spread(const std::string& spreadTitle, const std::string& name, const std::string& count,
                    std::string* help = nullptr);
    // Spread > Edit on the first spread listed, its help box closed.
    void edit_first_spread();
    // A press at (x, y) of the main window's client area, the pointer moved by
    // (dx, dy) in two steps, and the release there in a step of its own.
    void drag(int x, int y, int dx, int dy);
    // File > Exit, answering the save question when it comes; the program's exit code.
    int run(int saveAnswer = 0);

    ProgramWorld h;
    static inline std::int64_t s_last_action_ms = 0;
};

}  // namespace spreads_test
