// The picture beside a message box's text, as a control of its own.
#include <cstring>
#include <string>

#include "platform/commdlg/picture_controls.h"
#include "platform/controls/control_support.h"
#include "platform/look/message_icons.h"

namespace platform::commdlg {
namespace {

// Paints the message box picture from the control's window text, which message_icon_proc reads
// afresh at each WM_PAINT and icon_named turns into a picture, so no state is kept and an unknown
// name counts as None.
look::MessageIcon icon_named(const std::string& name)
{
    if (name == "warning")
        return look::MessageIcon::Warning;
    if (name == "question")
        return look::MessageIcon::Question;
    if (name == "error")
        return look::MessageIcon::Error;
    if (name == "information")
        return look::MessageIcon::Information;
    return look::MessageIcon::None;
}

}  // namespace

LRESULT message_icon_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        // Made even when there turns out to be no device context, since its BeginPaint and
        // EndPaint pair is what marks the window as painted.
        controls::PaintDC dc(hwnd);
        if (dc.get())
            look::draw_message_icon(dc.get(), controls::client_rect(hwnd), icon_named(controls::stored_text(hwnd)));
        return 0;
    }
    if (message == WM_GETDLGCODE)
        return DLGC_STATIC;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace platform::commdlg
