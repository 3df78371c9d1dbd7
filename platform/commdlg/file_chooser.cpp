// GetOpenFileNameA: a modal file chooser. It lists the folders and the files
// that match the filter's pattern, moves between folders (double click or
// Enter on a folder, "[..]" for up), takes a typed name or path, checks the
// flags' demands with a message box, and returns the full path. The working
// folder is never changed; the caller's buffer is written only on success.
// choose_folder is the same chooser listing folders only, whose OK takes the
// folder on show or the one typed.
#include <cstring>
#include <string>

#include "platform/commdlg.h"
#include "platform/commdlg/dialog_session.h"
#include "platform/commdlg/dialog_templates.h"
#include "platform/commdlg/extended_error.h"
#include "platform/commdlg/file_listing.h"
#include "platform/commdlg/modal_loop.h"
#include "platform/crt.h"
#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/window.h"

namespace platform {
namespace commdlg {
namespace {

// Both entry points at the end fill a Session on their own stack and hand it to run_chooser, which
// creates the dialog with the session's address as its creation parameter and loops until done is
// set. Meanwhile on_command turns buttons and list events into a change of folder or a call to
// accept_name, the one place that sets chosen. An empty chosen after the loop therefore means the
// user cancelled. Only then do the entry points copy the path into the caller's buffer, after
// checking that it fits.
constexpr int ID_NAME = 1152;
constexpr int ID_LIST = 1120;
constexpr int ID_FOLDER = 1088;
constexpr int ID_TYPE = 1089;
constexpr int ID_NAME_LABEL = 1090;

// The dialog holds a plain pointer to this, so it must outlive the window; run_chooser destroys
// the window before it returns.
struct Session {
    // Stays null for choose_folder, so code that reads it must run only when folders_only is
    // false.
    const OPENFILENAMEA* request = nullptr;
    std::string title;
    std::string patterns;
    std::string folder;
    // Mirrors the lines of the list box; selected_entry finds an entry by position, so the two
    // must be refilled together.
    FolderListing listing;
    std::string chosen;  // the full path once accepted
    bool done = false;
    bool folders_only = false;
};

std::string folder_line(const std::string& name) { return "[" + name + "]"; }

// Fills the list for the folder on show; selects the file called select, if listed.
void show_folder(HWND dialog, Session& session, const std::string& select)
{
    session.listing = list_folder(session.folder, session.patterns);
    SetDlgItemTextA(dialog, ID_FOLDER, session.folder.c_str());
    const HWND list = GetDlgItem(dialog, ID_LIST);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    if (session.listing.has_parent)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(folder_line("..").c_str()));
    for (const std::string& name : session.listing.folders)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(folder_line(name).c_str()));
    const auto first_file = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (std::size_t i = 0; i < session.listing.files.size(); ++i) {
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(session.listing.files[i].c_str()));
        if (!select.empty() && session.listing.files[i] == select)
            SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(first_file) + i, 0);
    }
}

// What a list line stands for: a folder to enter (its full path) or a file name.
struct ListEntry {
    bool folder = false;
    std::string value;
};

bool selected_entry(HWND dialog, const Session& session, ListEntry& entry)
{
    const auto index = SendDlgItemMessageA(dialog, ID_LIST, LB_GETCURSEL, 0, 0);
    if (index < 0)
        return false;
    auto i = static_cast<std::size_t>(index);
    if (session.listing.has_parent) {
        if (i == 0) {
            entry = {true, parent_folder(session.folder)};
            return true;
        }
        --i;
    }
    if (i < session.listing.folders.size()) {
        entry = {true, join_path(session.folder, session.listing.folders[i])};
        return true;
    }
    i -= session.listing.folders.size();
    if (i >= session.listing.files.size())
        return false;
    entry = {false, session.listing.files[i]};
    return true;
}

// Keeps the current patterns and leaves the name field as it is; a caller that wants the field
// emptied does so itself.
void enter_folder(HWND dialog, Session& session, const std::string& folder)
{
    session.folder = folder;
    show_folder(dialog, session, {});
}

void complain(HWND dialog, const Session& session, const std::string& text)
{
    MessageBoxA(dialog, text.c_str(), session.title.c_str(), MB_OK | MB_ICONWARNING);
    const HWND name = GetDlgItem(dialog, ID_NAME);
    SetFocus(name);
    // Selects the whole name so that the next typing replaces it.
    SendMessageA(name, EM_SETSEL, 0, -1);
}

bool has_wildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

// The default extension to add to a name typed without one ("*" or an empty
// one adds nothing).
std::string default_extension(const OPENFILENAMEA& request)
{
    if (!request.lpstrDefExt || !*request.lpstrDefExt || has_wildcard(request.lpstrDefExt))
        return {};
    return request.lpstrDefExt;
}

// OK, Enter or a double click on a file: acts on the typed name.
void accept_name(HWND dialog, Session& session)
{
    // A longer entry is cut to 1023 characters and the terminator.
    char typed[1024] = {};
    GetDlgItemTextA(dialog, ID_NAME, typed, sizeof typed);
    std::string name(typed);
    // For a name of spaces only, the search gives npos and everything is erased; the next line
    // then adds 1 to npos, which wraps to 0, and erases nothing more.
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    // This branch must return before the code below, which reads the request that folder mode does
    // not have. An empty name accepts the folder on show.
    if (session.folders_only) {
        const std::string folder = name.empty() ? session.folder : resolve_path(session.folder, name);
        if (!is_folder(folder)) {
            complain(dialog, session, folder + "\nThis folder does not exist.\nCheck the path and try again.");
            return;
        }
        session.chosen = folder;
        session.done = true;
        return;
    }
    if (name.empty())
        return;
    if (has_wildcard(name)) {
        // A pattern typed as the name becomes the filter.
        session.patterns = name;
        // The dialog stays open, and the new pattern also applies to folders entered later.
        show_folder(dialog, session, {});
        return;
    }
    std::string path = resolve_path(session.folder, name);
    // A typed folder is opened rather than returned. Emptying the field afterwards means that
    // another OK finds no name and does nothing.
    if (is_folder(path)) {
        enter_folder(dialog, session, path);
        SetDlgItemTextA(dialog, ID_NAME, "");
        return;
    }
    const std::string extension = default_extension(*session.request);
    // The name as typed wins if such a file exists. Otherwise "notes" with the extension "txt"
    // becomes "notes.txt", unless the file must exist and "notes.txt" does not; then the path
    // stays as typed, and the message below shows that one.
    if (!is_file(path) && !extension.empty() && file_name_of(path).find('.') == std::string::npos) {
        const std::string extended = resolve_path(session.folder, name + "." + extension);
        if (is_file(extended) || !(session.request->Flags & OFN_FILEMUSTEXIST))
            path = extended;
    }
    const DWORD flags = session.request->Flags;
    // Either flag demands an existing folder, and this comes before the file test so that a wrong
    // folder is reported as such.
    if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !is_folder(parent_folder(path))) {
        complain(dialog, session, path + "\nThis folder does not exist.\nCheck the path and try again.");
        return;
    }
    if ((flags & OFN_FILEMUSTEXIST) && !is_file(path)) {
        complain(dialog, session, path + "\nThis file does not exist.\nCheck the file name and try again.");
        return;
    }
    session.chosen = path;
    session.done = true;
}

void on_command(HWND dialog, Session& session, int id, WORD code)
{
    ListEntry entry;
    switch (id) {
    case IDOK:
        if (code != BN_CLICKED)
            return;
        // Enter on a folder line enters it; otherwise the typed name counts.
        if (GetFocus() == GetDlgItem(dialog, ID_LIST) && selected_entry(dialog, session, entry) && entry.folder)
            enter_folder(dialog, session, entry.value);
        else
            accept_name(dialog, session);
        return;
    case IDCANCEL:
        if (code == BN_CLICKED)
            session.done = true;
        return;
    case ID_LIST:
        // Leaves at once when no line is selected, so entry is filled for both cases below.
        if (!selected_entry(dialog, session, entry))
            return;
        if (code == LBN_SELCHANGE && !entry.folder)
            SetDlgItemTextA(dialog, ID_NAME, entry.value.c_str());
        // For a file, accept_name reads the name field and not entry, so it relies on the
        // selection change having already copied the name there.
        if (code == LBN_DBLCLK) {
            if (entry.folder)
                enter_folder(dialog, session, entry.value);
            else
                accept_name(dialog, session);
        }
        return;
    default:
        return;
    }
}

// The description and pattern of the chosen filter pair (the first when the
// index is 0); every file when there is no filter.
void read_filter(const OPENFILENAMEA& request, std::string& description, std::string& patterns)
{
    description = "All files";
    patterns = "*";
    const char* p = request.lpstrFilter;
    if (!p || !*p)
        return;
    // Filter indexes count from 1, and 0 is treated as 1.
    const DWORD wanted = request.nFilterIndex == 0 ? 1 : request.nFilterIndex;
    // The filter is a run of description and pattern strings, each ended by a null, with an empty
    // string closing the list. For "Text", "*.txt", "All", "*" and index 2, the first pair is
    // stored and then replaced by the second. Storing the first pair in any case leaves it as the
    // answer when the index is past the end.
    for (DWORD index = 1; *p; ++index) {
        const char* desc = p;
        const char* pattern = desc + std::strlen(desc) + 1;
        if (index == wanted || index == 1) {
            description = desc;
            patterns = pattern;
        }
        // An empty pattern also ends the walk, as stepping over it could pass the end of the list.
        if (index == wanted || !*pattern)
            return;
        p = pattern + std::strlen(pattern) + 1;
    }
}

std::string working_folder()
{
    char buffer[4096] = {};
    return get_working_folder(buffer, sizeof buffer) ? std::string(buffer) : std::string("/");
}

// The folder to start in and the name to offer, from the caller's initial text.
void initial_choice(const OPENFILENAMEA& request, std::string& folder, std::string& name)
{
    folder = working_folder();
    if (request.lpstrInitialDir && *request.lpstrInitialDir) {
        // A relative initial folder is taken from the working folder; one that does not exist is
        // ignored.
        const std::string initial = resolve_path(folder, request.lpstrInitialDir);
        if (is_folder(initial))
            folder = initial;
    }
    if (!request.lpstrFile || !*request.lpstrFile)
        return;
    // The length is bounded by the buffer's size, so text without a terminator is not read past
    // its end.
    const std::string given(request.lpstrFile, strnlen(request.lpstrFile, request.nMaxFile ? request.nMaxFile : 1));
    const std::string path = resolve_path(folder, given);
    // An existing folder becomes the start with no name offered. For a file path whose folder
    // exists, the chooser starts there and offers the file's name, whether or not the file exists.
    // Otherwise only the name is kept, offered in the folder chosen above.
    if (is_folder(path)) {
        folder = path;
    } else if (is_folder(parent_folder(path))) {
        folder = parent_folder(path);
        name = file_name_of(path);
    } else {
        name = file_name_of(path);
    }
}

// Both sizes are tested before either copy, so a result that does not fit leaves both of the
// caller's buffers untouched. The sizes include the terminator.
DWORD deliver(OPENFILENAMEA& request, const std::string& path)
{
    if (path.size() + 1 > request.nMaxFile)
        return FNERR_BUFFERTOOSMALL;
    const std::string name = file_name_of(path);
    if (request.lpstrFileTitle && request.nMaxFileTitle > 0) {
        if (name.size() + 1 > request.nMaxFileTitle)
            return FNERR_BUFFERTOOSMALL;
        std::memcpy(request.lpstrFileTitle, name.c_str(), name.size() + 1);
    }
    std::memcpy(request.lpstrFile, path.c_str(), path.size() + 1);
    // For "/docs/a.txt" the path has 11 characters and the name 5, so the name starts at 6; the
    // dot is at 1 in the name, so the extension starts at 6 + 1 + 1 = 8. Without a dot the
    // extension offset points at the terminator.
    request.nFileOffset = static_cast<WORD>(path.size() - name.size());
    const std::size_t dot = name.rfind('.');
    request.nFileExtension =
        static_cast<WORD>(dot == std::string::npos ? path.size() : request.nFileOffset + dot + 1);
    return 0;
}

}  // namespace

DialogTemplate file_chooser_template()
{
    // The list box needs LBS_NOTIFY to report selections and double clicks, and must not have
    // LBS_SORT, because its lines are matched to the listing by position.
    return DialogTemplate{
        FILE_CHOOSER_TEMPLATE,
        0,
        0,
        228,
        170,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        "Open",
        DIALOG_FONT,
        DIALOG_FONT_POINTS,
        0,
        {
            {"static", "File name:", ID_NAME_LABEL, 6, 6, 156, 8, SS_LEFT},
            {"edit", "", ID_NAME, 6, 16, 156, 12, WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL},
            {"listbox", "", ID_LIST, 6, 32, 156, 104,
             WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
            {"button", "OK", IDOK, 170, 16, 52, 14, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
            {"button", "Cancel", IDCANCEL, 170, 34, 52, 14, WS_TABSTOP},
            {"static", "Folder:", -1, 6, 140, 30, 8, SS_LEFT},
            {"static", "", ID_FOLDER, 38, 140, 184, 16, SS_LEFT},
            {"static", "Files of type:", -1, 6, 158, 48, 8, SS_LEFT},
            {"static", "", ID_TYPE, 56, 158, 166, 8, SS_LEFT},
        }};
}

// Shows the chooser for the session and runs it until it is answered; false
// when it could not be made.
bool run_chooser(Session& session, HWND owner_window, const std::string& name, const std::string& description)
{
    ProgramModality modality;
    const HWND owner = top_level_owner(owner_window);
    // WM_INITDIALOG arrives during this call and stores the session's address, so later commands
    // can find it.
    const HWND dialog = CreateDialogParamA(commdlg_instance(), FILE_CHOOSER_TEMPLATE, owner,
                                           chooser_dialog_proc<Session, on_command>, reinterpret_cast<LPARAM>(&session));
    if (!dialog)
        return false;
    // The texts, list and position are set while the dialog is still hidden, so it appears
    // complete.
    SetWindowTextA(dialog, session.title.c_str());
    SetDlgItemTextA(dialog, ID_TYPE, description.c_str());
    if (session.folders_only)
        SetDlgItemTextA(dialog, ID_NAME_LABEL, "Folder name:");
    SetDlgItemTextA(dialog, ID_NAME, name.c_str());
    show_folder(dialog, session, name);
    centre_over(dialog, owner);
    ShowWindow(dialog, SW_SHOW);
    const HWND name_field = GetDlgItem(dialog, ID_NAME);
    SetFocus(name_field);
    SendMessageA(name_field, EM_SETSEL, 0, -1);

    run_modal_loop(dialog, [&session] { return session.done; });
    // Ends before the window is destroyed, since in Win32 an owner that is still disabled at that
    // moment cannot take the activation back.
    modality.end();
    DestroyWindow(dialog);
    return true;
}

}  // namespace commdlg

BOOL GetOpenFileNameA(OPENFILENAMEA* request)
{
    using namespace commdlg;
    // Cleared first, so that a cancelled dialog returns FALSE with code 0 and the caller can tell
    // it from a failure.
    set_extended_error(0);
    // The size is checked before any other field is read, as it vouches for the layout of the
    // rest.
    if (!request || request->lStructSize != sizeof(OPENFILENAMEA)) {
        set_extended_error(CDERR_STRUCTSIZE);
        return FALSE;
    }
    if (!request->lpstrFile || request->nMaxFile == 0) {
        set_extended_error(CDERR_INITIALIZATION);
        return FALSE;
    }
    Session session;
    session.request = request;
    session.title = request->lpstrTitle && *request->lpstrTitle ? request->lpstrTitle : "Open";
    std::string description;
    read_filter(*request, description, session.patterns);
    std::string name;
    initial_choice(*request, session.folder, name);
    if (!run_chooser(session, request->hwndOwner, name, description)) {
        set_extended_error(CDERR_INITIALIZATION);
        return FALSE;
    }
    // The user cancelled: no error is set and the request stays as it was.
    if (session.chosen.empty())
        return FALSE;
    const DWORD error = deliver(*request, session.chosen);
    set_extended_error(error);
    return error == 0 ? TRUE : FALSE;
}

// The folder buffer serves both ways: its text, which must be terminated, names the starting
// folder, and it receives the result. A cancel, a dialog that could not be made and a path that
// does not fit all return false with the buffer unchanged, and the extended error is not set.
bool choose_folder(HWND owner, const char* title, char* folder, unsigned size)
{
    using namespace commdlg;
    if (!folder || size == 0)
        return false;
    Session session;
    session.folders_only = true;
    session.title = title && *title ? title : "Choose a folder";
    session.patterns = "";
    session.folder = working_folder();
    const std::string start = resolve_path(session.folder, folder);
    // Empty text or a folder that does not exist leaves the working folder as the start.
    if (*folder && is_folder(start))
        session.folder = start;
    if (!run_chooser(session, owner, "", "Folders") || session.chosen.empty() || session.chosen.size() + 1 > size)
        return false;
    std::memcpy(folder, session.chosen.c_str(), session.chosen.size() + 1);
    return true;
}

}  // namespace platform
