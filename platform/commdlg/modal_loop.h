// What makes a message box or common dialog modal for the whole program:
// every other top-level window is disabled while it runs, and its own loop
// takes only its own messages, so nothing reaches a suspended dialog loop.
#pragma once

#include <functional>
#include <vector>

#include "platform/types.h"

namespace platform::commdlg {

// Disables every enabled top-level window; end() enables exactly those
// again (call it before destroying the dialog, so the owner can take the
// activation back), and the destructor gives the focus back to where it was.
class ProgramModality {
public:
    ProgramModality();
    ~ProgramModality();
    void end();
    ProgramModality(const ProgramModality&) = delete;
    ProgramModality& operator=(const ProgramModality&) = delete;

private:
    std::vector<HWND> m_disabled;
    HWND m_focus = nullptr;
};

// Retrieves and handles the dialog's messages (dialog keys included) until
// done() says so or the dialog is gone. A quit message ends the loop early
// and is posted again for the loop outside; the result is false then.
bool run_modal_loop(HWND dialog, const std::function<bool()>& done);

// The top-level window that owns hwnd's window, or null when hwnd names none.
HWND top_level_owner(HWND hwnd);
// Moves a top-level window so that it is centred over the owner's window
// (or the screen without one), staying on the screen.
void centre_over(HWND window, HWND owner);
// Sets the client size of a top-level window, its frame added.
void set_client_size(HWND window, int width, int height);

}  // namespace platform::commdlg
