// MessageBoxA: a modal box with a picture, a text laid out to fit, and OK or
// Yes and No buttons. Every other top-level window is disabled while it is
// open, and its own loop handles its messages.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/commdlg/dialog_session.h"
#include "platform/commdlg/dialog_templates.h"
#include "platform/commdlg/modal_loop.h"
#include "platform/commdlg/picture_controls.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/look/message_icons.h"
#include "platform/look/paint.h"
#include "platform/look/static_look.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/window.h"

namespace platform {
namespace commdlg {

// Shows a message box by creating a dialog without controls and filling it in code, since its size
// depends on the text. MessageBoxA picks the buttons, has lay_out measure the text and place
// everything, creates the dialog and adds the controls. It then waits in run_modal_loop until
// message_box_proc has put a nonzero answer into the Session they share. The other windows are
// disabled before the dialog is created and enabled before it is destroyed, and both steps depend
// on that order.
DialogTemplate message_box_template()
{
    return DialogTemplate{MESSAGE_BOX_TEMPLATE, 0, 0, 120, 60,
                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, "", DIALOG_FONT,
                          DIALOG_FONT_POINTS, 0, {}};
}

namespace {

constexpr int margin = 12;
constexpr int button_width = 75;
constexpr int button_height = 23;
constexpr int button_gap = 8;

struct Button {
    int id;
    const char* caption;
};

// Lives on MessageBoxA's stack while the box is given a pointer to it, so the box must be
// destroyed before that call returns. An answer of 0 means the box is still open.
struct Session {
    bool yes_no = false;
    int first_button = IDOK;
    int answer = 0;
};

// Closes nothing itself: it only writes session.answer, which run_modal_loop tests once the
// message has been handled.
BOOL message_box_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Session* found = dialog_session<Session>(hwnd, message, lParam);
    if (found == nullptr)
        return FALSE;
    Session& session = *found;
    switch (message) {
    case WM_COMMAND: {
        if (HIWORD(wParam) != BN_CLICKED)
            return TRUE;
        const int id = LOWORD(wParam);
        // In an OK box these two ids leave the answer at 0, so the box stays open.
        if (id == IDYES || id == IDNO)
            session.answer = session.yes_no ? id : 0;
        else if (id == IDOK)
            session.answer = session.first_button;  // Enter away from the buttons picks the first
        else if (id == IDCANCEL && !session.yes_no)
            session.answer = IDOK;  // Esc answers an OK box; a Yes/No box must be answered
        return TRUE;
    }
    // TRUE marks the close as handled, so default handling doesn't act on it; a Yes/No box simply
    // stays open.
    case WM_CLOSE:
        if (!session.yes_no)
            session.answer = IDOK;
        return TRUE;
    default:
        return FALSE;
    }
}

look::MessageIcon icon_of(UINT type)
{
    // The icon sits in bits 4 to 7 and the button set in bits 0 to 3: MB_YESNO | MB_ICONWARNING is
    // 0x34, which gives 0x30 here and 4 in MessageBoxA.
    switch (type & 0xF0) {
    case MB_ICONERROR:
        return look::MessageIcon::Error;
    case MB_ICONQUESTION:
        return look::MessageIcon::Question;
    case MB_ICONWARNING:
        return look::MessageIcon::Warning;
    case MB_ICONINFORMATION:
        return look::MessageIcon::Information;
    default:
        return look::MessageIcon::None;
    }
}

// The name becomes the picture control's window text, so the spellings must agree with icon_named
// in message_icon_control.cpp.
const char* icon_name(look::MessageIcon icon)
{
    switch (icon) {
    case look::MessageIcon::Warning:
        return "warning";
    case look::MessageIcon::Question:
        return "question";
    case look::MessageIcon::Error:
        return "error";
    case look::MessageIcon::Information:
        return "information";
    case look::MessageIcon::None:
        break;
    }
    return "";
}

struct Layout {
    int width = 0;
    int height = 0;
    RECT icon;
    RECT text;
    std::vector<RECT> buttons;
};

// Measures the text in the dialog font: as wide as its longest line, wrapped
// at five eighths of the screen's width.
SIZE measure_text(const std::string& text)
{
    SIZE size{0, 0};
    const HDC hdc = CreateCompatibleDC(nullptr);
    const HFONT font = create_point_font(DIALOG_FONT, DIALOG_FONT_POINTS);
    {
        // The inner block ends the guard's life before DeleteObject, because a font must not be
        // deleted while a device context still has it selected.
        look::Selection font_guard(hdc, font);
        // A screen 1024 pixels wide gives 640; below 320 pixels the floor of 200 takes over.
        const int max_width = std::max(GetSystemMetrics(SM_CXSCREEN) * 5 / 8, 200);
        size = look::measure_static_text(hdc, text.c_str(), max_width);
    }
    DeleteObject(font);
    DeleteDC(hdc);
    return size;
}

// Works from the top down in client pixels. For a text of 100 by 13 with no icon and one button,
// the text starts at 12, 12; the width is raised from 124 to the minimum of 249; the button goes
// to left (249 - 75) / 2 = 87 and top 12 + 13 + 12 = 37; the height is 37 + 23 + 12 = 72.
Layout lay_out(const std::string& text, bool has_icon, int button_count)
{
    Layout layout;
    const SIZE text_size = measure_text(text);
    const int icon_size = has_icon ? look::message_icon_size : 0;
    const int text_left = margin + (has_icon ? icon_size + margin : 0);
    const int block = std::max<int>(text_size.cy, icon_size);
    // Text and picture are each centred in the height of the taller one, so the taller one starts
    // right at the margin.
    const int text_top = margin + (block - text_size.cy) / 2;
    layout.icon = make_rect(margin, margin + (block - icon_size) / 2, margin + icon_size,
                                  margin + (block - icon_size) / 2 + icon_size);
    layout.text = make_rect(text_left, text_top, text_left + text_size.cx, text_top + text_size.cy);

    const int row_width = button_count * button_width + (button_count - 1) * button_gap;
    layout.width = std::max(text_left + static_cast<int>(text_size.cx) + margin, row_width + 2 * margin);
    layout.width = std::max(layout.width, 2 * margin + 3 * button_width);
    const int row_top = margin + block + margin;
    const int row_left = (layout.width - row_width) / 2;
    for (int i = 0; i < button_count; ++i) {
        const int left = row_left + i * (button_width + button_gap);
        layout.buttons.push_back(make_rect(left, row_top, left + button_width, row_top + button_height));
    }
    layout.height = row_top + button_height + margin;
    return layout;
}

HWND add_control(HWND box, const char* class_name, const char* text, DWORD style, const RECT& rect, int id,
                 HFONT font)
{
    const HWND control = CreateWindowExA(0, class_name, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                                         rect.right - rect.left, rect.bottom - rect.top, box,
                                         reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
    // The FALSE asks for no redraw; the box is still hidden when its controls are added.
    if (font)
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

}  // namespace
}  // namespace commdlg

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type)
{
    using namespace commdlg;
    owner = top_level_owner(owner);
    Session session;
    session.yes_no = (type & 0x0F) == MB_YESNO;
    const std::vector<Button> buttons = session.yes_no ? std::vector<Button>{{IDYES, "&Yes"}, {IDNO, "&No"}}
                                                       : std::vector<Button>{{IDOK, "OK"}};
    session.first_button = buttons.front().id;
    const look::MessageIcon icon = icon_of(type);
    const std::string message = text ? text : "";
    const Layout layout = lay_out(message, icon != look::MessageIcon::None, static_cast<int>(buttons.size()));

    // Must come before the dialog is created, or the box would be among the windows it disables.
    // It also notes the focus before SetFocus below moves it. If creation fails, its destructor
    // enables the windows again.
    ProgramModality modality;
    const HWND box = CreateDialogParamA(commdlg_instance(), MESSAGE_BOX_TEMPLATE, owner, message_box_proc,
                                        reinterpret_cast<LPARAM>(&session));
    if (!box)
        return 0;
    SetWindowTextA(box, caption ? caption : "Error");
    set_client_size(box, layout.width, layout.height);
    const auto font = reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0));
    if (icon != look::MessageIcon::None)
        add_control(box, MESSAGE_ICON_CLASS, icon_name(icon), 0, layout.icon, -1, font);
    add_control(box, "static", message.c_str(), SS_LEFT, layout.text, -1, font);
    HWND first = nullptr;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const DWORD style = WS_TABSTOP | (i == 0 ? WS_GROUP | BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        const HWND button = add_control(box, "button", buttons[i].caption, style, layout.buttons[i], buttons[i].id, font);
        if (!first)
            first = button;
    }
    // Comes after set_client_size, because centring uses the window's final size.
    centre_over(box, owner);
    ShowWindow(box, SW_SHOW);
    SetFocus(first);

    const bool answered = run_modal_loop(box, [&session] { return session.answer != 0; });
    int answer = session.answer;
    // A quit message, or a box that went away unanswered, counts as No or OK, so 0 is returned
    // only when the box could not be created.
    if (!answered || answer == 0)
        answer = session.yes_no ? IDNO : IDOK;
    // The focus goes back later, when modality is destroyed on return; the end() in its destructor
    // then finds an empty list.
    modality.end();
    DestroyWindow(box);
    return answer;
}

}  // namespace platform
