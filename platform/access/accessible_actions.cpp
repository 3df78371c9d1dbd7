// What can be done to an object through the model: a button's click, a check
// box's toggle, a menu item's command, the focus, a list's selection. Each
// is queued as the input it stands for, so the program meets it in its own
// loop, as it meets a click.
#include "platform/access/model_support.h"
#include "platform/commdlg/picture_controls.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/window.h"

namespace platform::access {
namespace {

// Greyed, hidden and disabled objects (those under a message box) do nothing.
bool usable(const Node& node)
{
    const States s = states(node);
    const win::Window* w = window_of(node);
    return s.enabled && w && IsWindowVisible(w->handle);
}

int control_id(HWND hwnd) { return GetDlgCtrlID(hwnd); }

}  // namespace

std::vector<std::string> actions(const Node& node)
{
    if (!exists(node)) return {};
    switch (role(node)) {
    case Role::PushButton:
    case Role::MenuItem:
        return {"click"};
    case Role::CheckBox:
        return {"toggle"};
    default:
        return {};
    }
}

bool perform(const Node& node, int action)
{
    if (action < 0 || action >= static_cast<int>(actions(node).size()) || !usable(node)) return false;
    if (node.part == Node::Part::MenuItem)
        return PostMessageA(node.window, WM_COMMAND, MAKEWPARAM(menu_item_of(node)->id, 0), 0) != FALSE;
    return PostMessageA(node.window, BM_CLICK, 0, 0) != FALSE;
}

bool grab_focus(const Node& node)
{
    if (node.part != Node::Part::Window || !states(node).focusable || !usable(node)) return false;
    SetFocus(node.window);
    return GetFocus() == node.window;
}

std::vector<int> selected_items(const Node& node)
{
    const win::Window* w = node.part == Node::Part::Window ? window_of(node) : nullptr;
    const int line = w ? selected_line(*w) : -1;
    return line >= 0 ? std::vector<int>{line} : std::vector<int>{};
}

bool select_item(const Node& node, int item)
{
    const win::Window* w = node.part == Node::Part::Window ? window_of(node) : nullptr;
    if (!w || item < 0 || item >= item_count(*w) || !usable(node)) return false;
    const HWND hwnd = w->handle;
    const HWND parent = w->parent;
    const auto sender = reinterpret_cast<LPARAM>(hwnd);
    if (window_role(*w) == Role::List) {
        SendMessageA(hwnd, LB_SETCURSEL, static_cast<WPARAM>(item), 0);
        if (w->style & LBS_NOTIFY) PostMessageA(parent, WM_COMMAND, MAKEWPARAM(control_id(hwnd), LBN_SELCHANGE), sender);
        return true;
    }
    SendMessageA(hwnd, commdlg::CW_SETSELECTION, static_cast<WPARAM>(item), 0);
    PostMessageA(parent, WM_COMMAND, MAKEWPARAM(control_id(hwnd), BN_CLICKED), sender);
    return true;
}

}  // namespace platform::access
