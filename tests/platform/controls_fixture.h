// A dialog of standard controls for the control tests: built from a template
// on the headless display, it records every WM_COMMAND it receives, and
// pump() lets the dialog handle the input the test has given.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/api.h"
#include "platform/testing/harness.h"

namespace controls_fixture {

struct Command {
    int id;
    int code;
    bool operator==(const Command&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Command& c)
    {
        return out << "{id " << c.id << ", code " << c.code << "}";
    }
};

inline std::vector<Command>& commands()
{
    static std::vector<Command> list;
    return list;
}

// Checks of the button being clicked, as seen when its BN_CLICKED arrives.
inline std::vector<platform::UINT>& checks_seen()
{
    static std::vector<platform::UINT> list;
    return list;
}

inline platform::BOOL recording_proc(platform::HWND dialog, platform::UINT message, platform::WPARAM wParam,
                                     platform::LPARAM)
{
    using namespace platform;
    if (message == WM_COMMAND) {
        commands().push_back({LOWORD(wParam), HIWORD(wParam)});
        checks_seen().push_back(IsDlgButtonChecked(dialog, LOWORD(wParam)));
        return TRUE;
    }
    return message == WM_INITDIALOG;
}

class ControlsTest : public ::testing::Test {
protected:
    // Opens the dialog (client 300 x 244 pixels) with the controls, in dialog
    // units of "MS Sans Serif" 8 (1.5 pixels across, 1.625 down).
    platform::HWND open(std::vector<platform::DialogControlTemplate> controls)
    {
        using namespace platform;
        m_bundle.dialogs = {DialogTemplate{100, 10, 10, 200, 150, WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT,
                                           "Controls", "MS Sans Serif", 8, 0, std::move(controls)}};
        dialog = CreateDialogParamA(make_instance(m_bundle), 100, nullptr, recording_proc, 0);
        pump();
        commands().clear();
        checks_seen().clear();
        return dialog;
    }

    // Handles everything queued, as a dialog loop would.
    void pump()
    {
        using namespace platform;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!IsDialogMessageA(dialog, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
    }

    platform::HWND item(int id) const { return platform::GetDlgItem(dialog, id); }
    platform::testing::Ui& ui() { return harness.ui(); }
    std::string text_of(int id) const
    {
        char buffer[512] = {};
        platform::GetDlgItemTextA(dialog, id, buffer, sizeof buffer);
        return buffer;
    }
    // Screen coordinates of a point given in a control's client area.
    platform::POINT on(int id, int x, int y) const
    {
        platform::POINT p{x, y};
        platform::ClientToScreen(item(id), &p);
        return p;
    }

    platform::testing::Harness harness;
    platform::HWND dialog = nullptr;

private:
    platform::ResourceBundle m_bundle;
};

}  // namespace controls_fixture
