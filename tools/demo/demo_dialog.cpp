// The demo dialog's procedure and message loop. The loop notes every key that
// reaches the dialog, so the key codes the layer delivers can be seen (and
// checked from outside); the picture is drawn straight onto the dialog and
// renewed after each of its paints.
#include "tools/demo/demo_dialog.h"

#include <cctype>
#include <cstdarg>
#include <string>

#include "platform/api.h"
#include "tools/demo/demo_resources.h"

namespace demo {
namespace {

using namespace platform;

// Shared by the functions here, so one demo can run at a time. run_demo fills it and clears it at
// the end; the log belongs to the caller and is not closed here.
struct DemoState {
    HWND dialog = nullptr;
    std::FILE* log = nullptr;
};
DemoState state;

void report(const char* format, ...)
{
    // Without a log each report does nothing, so callers need no check of their own.
    if (!state.log) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(state.log, format, args);
    va_end(args);
    std::fputc('\n', state.log);
    // Flushed line by line, so a program watching the log sees each event as it happens.
    std::fflush(state.log);
}

void draw_picture(HWND dialog)
{
    HDC dc = GetDC(dialog);
    if (!dc) return;
    const RECT square{PICTURE_LEFT, PICTURE_TOP, PICTURE_LEFT + PICTURE_SIZE, PICTURE_TOP + PICTURE_SIZE};
    HBRUSH red = CreateSolidBrush(RGB(192, 0, 0));
    FillRect(dc, &square, red);

    // A five-pointed star drawn in one stroke: the winding rule fills its
    // centre, which the alternate rule would leave empty.
    const int cx = PICTURE_LEFT + PICTURE_SIZE / 2;
    const int cy = PICTURE_TOP + PICTURE_SIZE / 2 + 4;
    // The list visits every second tip, so the edges cross and enclose the centre twice. That is
    // why the fill mode matters.
    const POINT star[] = {{cx, cy - 36}, {cx + 22, cy + 30}, {cx - 34, cy - 12}, {cx + 34, cy - 12}, {cx - 22, cy + 30}};
    HBRUSH yellow = CreateSolidBrush(RGB(255, 220, 0));
    HGDIOBJ oldBrush = SelectObject(dc, yellow);
    SetPolyFillMode(dc, WINDING);
    Polygon(dc, star, 5);
    // The old brush goes back before the yellow one is deleted, since a brush must not be deleted
    // while selected. The red one was only passed to FillRect and never selected.
    SelectObject(dc, oldBrush);

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    TextOutA(dc, PICTURE_LEFT + 4, PICTURE_TOP + PICTURE_SIZE - 18, "Demo", 4);
    ReleaseDC(dialog, dc);
    DeleteObject(red);
    DeleteObject(yellow);
}

void update_count(HWND dialog)
{
    const LRESULT count = SendDlgItemMessageA(dialog, ID_LIST, LB_GETCOUNT, 0, 0);
    SetDlgItemTextA(dialog, ID_COUNT, ("Items: " + std::to_string(count)).c_str());
}

void add_item(HWND dialog)
{
    // Longer input is cut to 255 characters and the closing zero.
    char text[256] = {};
    GetDlgItemTextA(dialog, ID_NAME, text, sizeof text);
    std::string item = text;
    if (item.empty()) {
        report("add nothing");
        return;
    }
    if (IsDlgButtonChecked(dialog, ID_UPPERCASE) == BST_CHECKED)
        for (char& c : item) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    SendDlgItemMessageA(dialog, ID_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    SetDlgItemTextA(dialog, ID_NAME, "");
    update_count(dialog);
    report("added %s", item.c_str());
}

void ask_about_items(HWND dialog)
{
    const LRESULT count = SendDlgItemMessageA(dialog, ID_LIST, LB_GETCOUNT, 0, 0);
    const std::string text = "The list holds " + std::to_string(count) + " item(s).\nKeep them?";
    const int answer = MessageBoxA(dialog, text.c_str(), "Demo", MB_YESNO | MB_ICONQUESTION);
    report("message %s", answer == IDYES ? "yes" : "no");
    // Only an explicit No empties the list, and the count label then has to be refreshed.
    if (answer == IDNO) {
        SendDlgItemMessageA(dialog, ID_LIST, LB_RESETCONTENT, 0, 0);
        update_count(dialog);
    }
}

void close_demo(HWND dialog)
{
    report("closed");
    // The dialog is modeless, made by CreateDialogParamA, so it is ended with DestroyWindow and
    // not with EndDialog. run_demo's loop then stops, as IsWindow fails.
    DestroyWindow(dialog);
    PostQuitMessage(0);
}

void command(HWND dialog, int id)
{
    switch (id) {
    case ID_ADD: add_item(dialog); break;
    case ID_MESSAGE: ask_about_items(dialog); break;
    case ID_UPPERCASE: report("uppercase %u", IsDlgButtonChecked(dialog, ID_UPPERCASE)); break;
    case MENU_HELLO:
        report("hello");
        MessageBoxA(dialog, "Hello from the window system layer.", "Hello", MB_OK | MB_ICONINFORMATION);
        break;
    case MENU_ABOUT:
        report("about");
        MessageBoxA(dialog, "A small program of the layer's own:\na dialog, its controls and a picture.", "About",
                    MB_OK);
        break;
    case MENU_NOTHING: report("greyed item chosen"); break;
    case ID_CLOSE:
    case MENU_EXIT: close_demo(dialog); break;
    default: break;
    }
}

// TRUE marks a message as handled, while FALSE leaves it to the default dialog handling. For
// WM_INITDIALOG, TRUE lets the system set the first focus.
BOOL demo_procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        // Only clicks and menu items: notifications carry a non-zero code.
        if (HIWORD(wParam) == 0) command(dialog, LOWORD(wParam));
        return TRUE;
    case WM_CLOSE: close_demo(dialog); return TRUE;
    default: return FALSE;
    }
}

void report_layout(HWND dialog)
{
    RECT frame{};
    GetWindowRect(dialog, &frame);
    report("dialog %d %d %d %d", static_cast<int>(frame.left), static_cast<int>(frame.top),
           static_cast<int>(frame.right), static_cast<int>(frame.bottom));
    for (int id : {ID_NAME, ID_ADD, ID_LIST, ID_MESSAGE, ID_UPPERCASE, ID_CLOSE}) {
        RECT r{};
        GetWindowRect(GetDlgItem(dialog, id), &r);
        // Controls are logged by their centre in screen coordinates, a point to click: edges 100
        // and 180 give 140.
        report("control %d %d %d", id, static_cast<int>((r.left + r.right) / 2), static_cast<int>((r.top + r.bottom) / 2));
    }
    // The picture is no control and has no window to ask, so a point just inside its corner is
    // converted from client to screen coordinates.
    POINT picture{PICTURE_LEFT + 4, PICTURE_TOP + 4};
    ClientToScreen(dialog, &picture);
    report("picture %d %d", static_cast<int>(picture.x), static_cast<int>(picture.y));
}

}  // namespace

int run_demo(HINSTANCE instance, std::FILE* log)
{
    state.log = log;
    state.dialog = CreateDialogParamA(instance, DIALOG_DEMO, nullptr, demo_procedure, 0);
    if (!state.dialog) {
        report("no dialog");
        return 1;
    }
    HWND dialog = state.dialog;
    // The icon is set on the window class, not on this one window. A missing icon is simply
    // skipped.
    if (HICON icon = LoadIconA(instance, ICON_DEMO)) SetClassLongA(dialog, GCL_HICON, reinterpret_cast<std::uintptr_t>(icon));

    // The keypad digits should arrive as digits, whatever the desktop's lamp says.
    BYTE keys[256] = {};
    // SetKeyboardState replaces the state of all 256 keys, so the current one is read first and
    // only Num Lock is changed. The low bit of a key's byte is its toggle.
    GetKeyboardState(keys);
    keys[VK_NUMLOCK] = 0x81;
    SetKeyboardState(keys);

    draw_picture(dialog);
    report_layout(dialog);
    report("ready");

    MSG msg;
    // IsWindow is tested first, because GetMessageA could wait forever once the dialog is gone.
    while (IsWindow(dialog) && GetMessageA(&msg, nullptr, 0, 0)) {
        // Keys are noted before IsDialogMessageA, which uses up Tab, Enter and the arrows. Looking
        // here also catches keys bound for a child control, which the dialog procedure would not
        // see.
        if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            const int vk = static_cast<int>(msg.wParam);
            SetDlgItemTextA(dialog, ID_LAST_KEY, ("Last key: " + std::to_string(vk)).c_str());
            report("key %d", vk);
        }
        // A true result means the message has been dealt with, so it must not be dispatched a
        // second time.
        if (!IsDialogMessageA(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // The dialog's own paint covers the picture, so it is drawn again afterwards. IsWindow is
        // asked once more since handling the message may have closed the dialog.
        if (msg.message == WM_PAINT && msg.hwnd == dialog && IsWindow(dialog)) draw_picture(dialog);
    }
    // Drops the log pointer, so nothing here writes to the caller's file after the return.
    state = {};
    return 0;
}

}  // namespace demo
