// The state of each open message box or common dialog, handed to the dialog
// as its creation parameter and forgotten when the dialog is destroyed.
#pragma once

#include <any>

#include "platform/layer_state.h"
#include "platform/messages.h"
#include "platform/types.h"

namespace platform::commdlg {

// The session of the dialog for this message: taken from lParam at
// WM_INITDIALOG and dropped after WM_DESTROY; null for a dialog without one.
template <class Session>
Session* dialog_session(HWND dialog, UINT message, LPARAM lParam)
{
    auto& sessions = layer_state().dialog_sessions;
    if (message == WM_INITDIALOG) sessions[dialog] = reinterpret_cast<Session*>(lParam);
    const auto found = sessions.find(dialog);
    if (found == sessions.end()) return nullptr;
    Session* const* session = std::any_cast<Session*>(&found->second);
    Session* result = session ? *session : nullptr;
    if (message == WM_DESTROY) sessions.erase(found);
    return result;
}

// The dialog procedure of a chooser: its commands go to OnCommand, and a close
// request (close button, Alt+F4) ends it like Cancel by setting the session's done.
template <class Session, void (*OnCommand)(HWND, Session&, int, WORD)>
BOOL chooser_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    Session* session = dialog_session<Session>(dialog, message, lParam);
    if (session == nullptr)
        return FALSE;
    switch (message) {
    case WM_COMMAND:
        OnCommand(dialog, *session, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_CLOSE:
        session->done = true;
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace platform::commdlg
