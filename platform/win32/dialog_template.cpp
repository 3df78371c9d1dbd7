// Builds DLGTEMPLATEs from our templates and places their dialogs in pixels.
#include "platform/win32/dialog_template.h"

#include "platform/portable/dialog_units.h"
#include "platform/win32/font_faces.h"

namespace platform::win32 {
namespace {

void put_dword(std::vector<WORD>& out, DWORD value)
{
    // The low word goes first, as a DWORD lies in memory on Windows: 0x50000001 becomes 0x0001,
    // then 0x5000.
    out.push_back(LOWORD(value));
    out.push_back(HIWORD(value));
}

void put_text(std::vector<WORD>& out, const char* text)
{
    if (text && *text) {
        // With -1 the length counts the terminator: "OK" gives 3, the loop copies 2 and the zero
        // is written below. An empty or null text is that zero alone.
        const int length = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
        std::vector<wchar_t> wide(static_cast<std::size_t>(length));
        ::MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
        for (int i = 0; i + 1 < length; ++i) out.push_back(static_cast<WORD>(wide[i]));
    }
    out.push_back(0);
}

// The predefined control classes go by their atoms, any other by name.
void put_class(std::vector<WORD>& out, const char* className)
{
    static const struct {
        const char* name;
        WORD atom;
    } Predefined[] = {{"BUTTON", 0x0080}, {"EDIT", 0x0081}, {"STATIC", 0x0082}, {"LISTBOX", 0x0083}};
    for (const auto& p : Predefined) {
        // Case is ignored, so "button" finds its atom too. The word 0xFFFF tells user32 that an
        // atom follows and not a name.
        if (className && ::lstrcmpiA(className, p.name) == 0) {
            out.push_back(0xFFFF);
            out.push_back(p.atom);
            return;
        }
    }
    put_text(out, className);
}

// Clamped before narrowing, since a plain cast would wrap 40000 round to -25536; here it becomes
// 32767.
short clamp_short(int v) { return static_cast<short>(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

}  // namespace

std::vector<WORD> build_dialog_template(const DialogTemplate& t, const char* windowText)
{
    std::vector<WORD> out;
    // Without WS_CHILD the window given at creation is the dialog's owner and not its parent,
    // which place_dialog_in_pixels relies on.
    put_dword(out, t.style & ~WS_CHILD);
    put_dword(out, 0);
    // user32 reads exactly this many items, so the loop below must write one for each control.
    out.push_back(static_cast<WORD>(t.controls.size()));
    for (int v : {t.x, t.y, t.cx, t.cy}) out.push_back(static_cast<WORD>(clamp_short(v)));
    out.push_back(0);  // no menu resource
    out.push_back(0);  // the dialog class
    put_text(out, windowText);
    // Size and face may be present only with this style bit; otherwise user32 would take them for
    // the first control.
    if (t.style & DS_SETFONT) {
        out.push_back(static_cast<WORD>(t.pointSize));
        put_text(out, windows_face(t.fontName));
    }
    for (const DialogControlTemplate& c : t.controls) {
        // An odd count of words means a half-filled DWORD: after 23 words one zero brings the item
        // to word 24.
        if (out.size() % 2) out.push_back(0);  // each item starts on a DWORD
        put_dword(out, c.style | WS_CHILD | WS_VISIBLE);
        put_dword(out, 0);
        for (int v : {c.x, c.y, c.cx, c.cy}) out.push_back(static_cast<WORD>(clamp_short(v)));
        out.push_back(static_cast<WORD>(c.id));
        put_class(out, c.className);
        put_text(out, c.text);
        out.push_back(0);  // no creation data
    }
    return out;
}

void place_dialog_in_pixels(::HWND dialog, const DialogTemplate& t, ::HMENU menu)
{
    using portable::dlu_to_px_x;
    using portable::dlu_to_px_y;
    const portable::BaseUnits units = portable::template_base_units(t);
    if (menu) ::SetMenu(dialog, menu);

    const DWORD style = static_cast<DWORD>(::GetWindowLongA(dialog, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(::GetWindowLongA(dialog, GWL_EXSTYLE));
    ::RECT frame{0, 0, dlu_to_px_x(t.cx, units), dlu_to_px_y(t.cy, units)};
    ::AdjustWindowRectEx(&frame, style, menu != nullptr, exStyle);
    // The place is measured from the owner's client area, as for any dialog.
    ::POINT at{dlu_to_px_x(t.x, units), dlu_to_px_y(t.y, units)};
    // The frame's left and top are negative, so the client area, not the border, lands on the
    // point: 100 with a frame of -8 puts the window at 92. Without an owner the point is in screen
    // coordinates.
    if (const ::HWND owner = ::GetWindow(dialog, GW_OWNER)) ::ClientToScreen(owner, &at);
    ::SetWindowPos(dialog, nullptr, at.x + frame.left, at.y + frame.top, frame.right - frame.left,
                   frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);

    ::HWND control = ::GetWindow(dialog, GW_CHILD);
    // Pairs windows with templates purely by order. That holds because dialog_adapter calls this
    // before the program's own procedure can add or reorder controls.
    for (const DialogControlTemplate& c : t.controls) {
        if (!control) break;
        ::SetWindowPos(control, nullptr, dlu_to_px_x(c.x, units), dlu_to_px_y(c.y, units),
                       dlu_to_px_x(c.cx, units), dlu_to_px_y(c.cy, units), SWP_NOZORDER | SWP_NOACTIVATE);
        control = ::GetWindow(control, GW_HWNDNEXT);
    }
}

}  // namespace platform::win32
