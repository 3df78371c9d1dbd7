// A small dialog for the accessible model's tests: a menu bar, a labelled
// field, a check box, a group box holding a list, a default and a disabled
// button. It records the commands it receives and the model's events while
// the test runs; pump() handles what actions queued, as a dialog loop would.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/access/accessible_model.h"
#include "platform/api.h"
#include "platform/testing/harness.h"
#include "tests/platform/controls_fixture.h"

namespace model_fixture {

using platform::access::Event;
using platform::access::EventKind;
using platform::access::Node;

constexpr int Field = 20;
constexpr int Keep = 21;
constexpr int Spreads = 22;
constexpr int Off = 23;
constexpr int OpenCommand = 10;
constexpr int GreyCommand = 11;

// The commands a dialog received, recorded as the controls' tests record them.
using controls_fixture::Command;
using controls_fixture::commands;

inline platform::BOOL recording_proc(platform::HWND, platform::UINT message, platform::WPARAM wParam, platform::LPARAM)
{
    if (message == platform::WM_COMMAND) {
        commands().push_back({platform::LOWORD(wParam), platform::HIWORD(wParam)});
        return platform::TRUE;
    }
    return message == platform::WM_INITDIALOG;
}

// Public, as the tables of cases reach it.
class ModelTest : public ::testing::Test {
public:
    ModelTest()
    {
        using namespace platform;
        constexpr DWORD Tab = WS_TABSTOP;
        m_bundle.dialogs = {DialogTemplate{
            100, 10, 10, 200, 130, WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT, "Model", "MS Sans Serif", 8, 1,
            {
                {"STATIC", "Title:", -1, 5, 6, 40, 10, SS_LEFT},
                {"EDIT", "Three", Field, 50, 4, 100, 12, WS_BORDER | Tab},
                {"BUTTON", "&Keep", Keep, 5, 22, 60, 10, BS_AUTOCHECKBOX | Tab},
                {"BUTTON", "Spreads", -1, 5, 36, 150, 60, BS_GROUPBOX},
                {"LISTBOX", "", Spreads, 10, 46, 100, 40, LBS_NOTIFY | WS_BORDER | Tab},
                {"BUTTON", "&Open", IDOK, 5, 104, 50, 14, BS_DEFPUSHBUTTON | Tab},
                {"BUTTON", "Off", Off, 60, 104, 50, 14, WS_DISABLED | Tab},
            }}};
        m_bundle.menus = {MenuTemplate{
            1, {{"&File", {{"&Open\tCtrl+O", OpenCommand, false}, {nullptr, 0, false}, {"&Grey", GreyCommand, true}}}}}};
        dialog = CreateDialogParamA(make_instance(m_bundle), 100, nullptr, recording_proc, 0);
        for (const char* line : {"Three", "Celtic Cross"})
            SendDlgItemMessageA(dialog, Spreads, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
        pump();
        commands().clear();
        access::set_listener([this](const Event& e) { events.push_back(e); });
    }

    void pump()
    {
        using namespace platform;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!IsDialogMessageA(dialog, &msg)) DispatchMessageA(&msg);
        }
    }

    platform::HWND item(int id) const { return platform::GetDlgItem(dialog, id); }
    Node node(int id) const { return {item(id)}; }
    Node menu_item(int menu, int item) const { return {dialog, Node::Part::MenuItem, menu, item}; }
    Node list_line(int line) const { return {item(Spreads), Node::Part::ListItem, -1, line}; }

    platform::testing::Harness harness;
    platform::HWND dialog = nullptr;
    std::vector<Event> events;

private:
    platform::ResourceBundle m_bundle;
};

}  // namespace model_fixture

namespace platform::access {

inline std::ostream& operator<<(std::ostream& out, const Node& n)
{
    return out << "{window " << n.window << ", part " << static_cast<int>(n.part) << " " << n.menu << " " << n.item
               << "}";
}

inline std::ostream& operator<<(std::ostream& out, const Event& e)
{
    return out << "{kind " << static_cast<int>(e.kind) << ", " << e.node << "}";
}

inline bool operator==(const Event& a, const Event& b) { return a.kind == b.kind && a.node == b.node; }

}  // namespace platform::access
