// ChooseColorA: a modal colour chooser with 48 basic colours, the caller's 16
// custom colours, and (fully open) red, green and blue fields of 0 to 255
// with a preview of the colour they make.
#include <array>
#include <string>
#include <vector>

#include "platform/commdlg.h"
#include "platform/commdlg/dialog_session.h"
#include "platform/commdlg/dialog_templates.h"
#include "platform/commdlg/extended_error.h"
#include "platform/commdlg/modal_loop.h"
#include "platform/commdlg/picture_controls.h"
#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/window.h"

namespace platform {
namespace commdlg {
namespace {

// These ids tie the template, on_command and right_part together: a control added to the right
// part must be listed in all the places that concern it, or it stays visible when that part is
// closed.
constexpr int ID_DEFINE = 719;
constexpr int ID_BASIC = 720;
constexpr int ID_CUSTOM = 721;
constexpr int ID_PREVIEW = 722;
constexpr int ID_RED = 723;
constexpr int ID_GREEN = 724;
constexpr int ID_BLUE = 725;
constexpr int ID_ADD = 726;
constexpr int ID_RIGHT_LABEL = 727;
constexpr int ID_RED_LABEL = 728;
constexpr int ID_GREEN_LABEL = 729;
constexpr int ID_BLUE_LABEL = 730;

// The controls of the part that opens with "Define Custom Colours".
constexpr std::array<int, 9> right_part = {ID_RIGHT_LABEL, ID_PREVIEW, ID_RED_LABEL, ID_RED,   ID_GREEN_LABEL,
                                           ID_GREEN,       ID_BLUE_LABEL, ID_BLUE, ID_ADD};

constexpr DWORD edit_style = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

// The 48 swatches in cell order. The list is static, so the address sent to the control stays
// valid for as long as the program runs.
const std::vector<COLORREF>& basic_colours()
{
    static const std::vector<COLORREF> colours = {
        RGB(255, 128, 128), RGB(255, 255, 128), RGB(128, 255, 128), RGB(0, 255, 128),
        RGB(128, 255, 255), RGB(0, 128, 255),   RGB(255, 128, 192), RGB(255, 128, 255),
        RGB(255, 0, 0),     RGB(255, 255, 0),   RGB(128, 255, 0),   RGB(0, 255, 64),
        RGB(0, 255, 255),   RGB(0, 128, 192),   RGB(128, 128, 192), RGB(255, 0, 255),
        RGB(128, 64, 64),   RGB(255, 128, 64),  RGB(0, 255, 0),     RGB(0, 128, 128),
        RGB(0, 64, 128),    RGB(128, 128, 255), RGB(128, 0, 64),    RGB(255, 0, 128),
        RGB(128, 0, 0),     RGB(255, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 64),
        RGB(0, 0, 255),     RGB(0, 0, 160),     RGB(128, 0, 128),   RGB(128, 0, 255),
        RGB(64, 0, 0),      RGB(128, 64, 0),    RGB(0, 64, 0),      RGB(0, 64, 64),
        RGB(0, 0, 128),     RGB(0, 0, 64),      RGB(64, 0, 64),     RGB(64, 0, 128),
        RGB(0, 0, 0),       RGB(128, 128, 0),   RGB(128, 128, 64),  RGB(128, 128, 128),
        RGB(64, 128, 128),  RGB(192, 192, 192), RGB(255, 255, 255), RGB(255, 255, 255),
    };
    return colours;
}

// The state of one call, held on ChooseColorA's stack and reached by the dialog through its
// creation parameter. Handlers change only this and the controls; the caller's structure is
// written after the loop, and only if accepted is set. custom has 16 entries throughout.
struct Session {
    COLORREF colour = 0;
    // A working copy of the caller's custom colours, so that Cancel drops whatever was added.
    std::vector<COLORREF> custom;
    int next_custom = 0;       // where "Add to Custom Colours" writes when no custom cell is chosen
    bool filling = false;      // the fields are being set from a swatch
    bool done = false;
    bool accepted = false;
};

// A field's value when it holds a whole number from 0 to 255.
bool read_component(HWND dialog, int id, int& value)
{
    // On false, value may be untouched or half built, so callers use it only after true. Spaces
    // around the digits are accepted, as are leading zeros: " 007" gives 7.
    char text[16] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    std::string digits(text);
    while (!digits.empty() && digits.back() == ' ')
        digits.pop_back();
    while (!digits.empty() && digits.front() == ' ')
        digits.erase(digits.begin());
    // At most three digits keeps the sum at 999 or less, so it cannot overflow; 256 to 999 are
    // turned down by the last test.
    if (digits.empty() || digits.size() > 3)
        return false;
    value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value <= 255;
}

// Makes a colour the current one. set_fields is true for a colour from a swatch or the caller, and
// false when the fields themselves gave it: writing them back would change the text under the
// user's hands, "05" turning into "5".
void show_colour(HWND dialog, Session& session, COLORREF colour, bool set_fields)
{
    session.colour = colour;
    SendDlgItemMessageA(dialog, ID_PREVIEW, CW_SETCOLOUR, 0, static_cast<LPARAM>(colour));
    if (!set_fields)
        return;
    // Setting a field's text raises EN_CHANGE at once. Without this flag, going from black to
    // RGB(255, 128, 0) would show RGB(255, 0, 0) after the first field, a mix of new red with old
    // green and blue.
    session.filling = true;
    SetDlgItemTextA(dialog, ID_RED, std::to_string(GetRValue(colour)).c_str());
    SetDlgItemTextA(dialog, ID_GREEN, std::to_string(GetGValue(colour)).c_str());
    SetDlgItemTextA(dialog, ID_BLUE, std::to_string(GetBValue(colour)).c_str());
    session.filling = false;
}

// A control's rectangle in the dialog's client coordinates. GetWindowRect answers in screen
// coordinates, so both corners are converted.
RECT rect_in_dialog(HWND dialog, int id)
{
    RECT rect{};
    const HWND control = GetDlgItem(dialog, id);
    GetWindowRect(control, &rect);
    POINT top_left{rect.left, rect.top};
    POINT bottom_right{rect.right, rect.bottom};
    ScreenToClient(dialog, &top_left);
    ScreenToClient(dialog, &bottom_right);
    return RECT{top_left.x, top_left.y, bottom_right.x, bottom_right.y};
}

// Shows or hides the right part, and sizes the dialog to what is on show.
void open_fully(HWND dialog, bool full)
{
    // Hidden controls keep their place, so the preview can be measured below whether or not it is
    // on show.
    for (int id : right_part)
        ShowWindow(GetDlgItem(dialog, id), full ? SW_SHOW : SW_HIDE);
    RECT client;
    GetClientRect(dialog, &client);
    const RECT edge = rect_in_dialog(dialog, full ? ID_PREVIEW : ID_DEFINE);
    const RECT left = rect_in_dialog(dialog, ID_BASIC);
    // The left margin is repeated on the right of the last visible control. In the template's
    // units that is 116 + 4 = 120 when closed and 240 + 4 = 244 when open, the template's full
    // width. The height stays as it is.
    set_client_size(dialog, edge.right + left.left, client.bottom);
    // Opening is one way for the user: once the part is open, the button has nothing left to do.
    EnableWindow(GetDlgItem(dialog, ID_DEFINE), full ? FALSE : TRUE);
}

// Reads the fields again instead of trusting session.colour, which still holds the last valid
// colour when a field now says "300" or nothing. This works with the right part closed too,
// because show_colour fills the hidden fields.
void accept(HWND dialog, Session& session)
{
    int rgb[3] = {};
    const int ids[3] = {ID_RED, ID_GREEN, ID_BLUE};
    for (int i = 0; i < 3; ++i) {
        if (!read_component(dialog, ids[i], rgb[i])) {
            MessageBoxA(dialog, "Please enter a whole number from 0 to 255.", "Colour", MB_OK | MB_ICONWARNING);
            const HWND field = GetDlgItem(dialog, ids[i]);
            SetFocus(field);
            // 0 to -1 selects the whole text, so that typing replaces the bad value. The dialog
            // stays open, since done is not set.
            SendMessageA(field, EM_SETSEL, 0, -1);
            return;
        }
    }
    session.colour = RGB(rgb[0], rgb[1], rgb[2]);
    session.accepted = true;
    session.done = true;
}

void on_command(HWND dialog, Session& session, int id, WORD code)
{
    switch (id) {
    case IDOK:
        if (code == BN_CLICKED)
            accept(dialog, session);
        return;
    case IDCANCEL:
        if (code == BN_CLICKED)
            session.done = true;
        return;
    case ID_BASIC:
    case ID_CUSTOM: {
        const int other = id == ID_BASIC ? ID_CUSTOM : ID_BASIC;
        // At most one of the two grids has a chosen cell. Picking a basic colour therefore also
        // clears the custom choice, and the next "Add" goes to next_custom.
        SendDlgItemMessageA(dialog, other, CW_SETSELECTION, static_cast<WPARAM>(-1), 0);
        const LRESULT cell = SendDlgItemMessageA(dialog, id, CW_GETSELECTION, 0, 0);
        const auto colour = static_cast<COLORREF>(SendDlgItemMessageA(dialog, id, CW_GETCOLOUR, cell, 0));
        show_colour(dialog, session, colour, true);
        return;
    }
    case ID_RED:
    case ID_GREEN:
    case ID_BLUE: {
        int r = 0, g = 0, b = 0;
        // All three fields must be valid. While one is empty in the middle of typing, the preview
        // and the session keep the last good colour.
        if (code == EN_CHANGE && !session.filling && read_component(dialog, ID_RED, r) &&
            read_component(dialog, ID_GREEN, g) && read_component(dialog, ID_BLUE, b))
            show_colour(dialog, session, RGB(r, g, b), false);
        return;
    }
    case ID_DEFINE:
        if (code == BN_CLICKED) {
            open_fully(dialog, true);
            // The button that was just pressed is now disabled and can no longer take keys, so the
            // focus moves to the first field.
            SetFocus(GetDlgItem(dialog, ID_RED));
        }
        return;
    case ID_ADD: {
        if (code != BN_CLICKED)
            return;
        LRESULT cell = SendDlgItemMessageA(dialog, ID_CUSTOM, CW_GETSELECTION, 0, 0);
        // A negative answer means no custom cell is chosen. Cells are then filled in turn, 0 to 15
        // and back to 0; writing to a chosen cell does not move that turn on.
        if (cell < 0) {
            cell = session.next_custom;
            session.next_custom = (session.next_custom + 1) % static_cast<int>(session.custom.size());
        }
        // The colour is kept twice: the session's copy goes back to the caller, the control's copy
        // is what the user sees.
        session.custom[static_cast<std::size_t>(cell)] = session.colour;
        SendDlgItemMessageA(dialog, ID_CUSTOM, CW_SETCOLOUR, static_cast<WPARAM>(cell),
                            static_cast<LPARAM>(session.colour));
        return;
    }
    default:
        return;
    }
}

// Selects the swatch that shows the colour, if any does.
void select_matching(HWND dialog, int id, const std::vector<COLORREF>& colours, COLORREF colour)
{
    // The first match wins: white stands in the basic colours at 46 and 47, and 46 is selected.
    // Without a match the selection is left alone.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (colours[i] == colour) {
            SendDlgItemMessageA(dialog, id, CW_SETSELECTION, i, 0);
            return;
        }
    }
}

}  // namespace

// Describes the dialog fully open, in dialog units; open_fully cuts it down to the left part. It
// lacks WS_VISIBLE, so nothing appears until ChooseColorA has filled it and shows it.
DialogTemplate colour_chooser_template()
{
    const DWORD label = SS_LEFT;
    return DialogTemplate{
        COLOUR_CHOOSER_TEMPLATE,
        0,
        0,
        244,
        170,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        "Colour",
        DIALOG_FONT,
        DIALOG_FONT_POINTS,
        0,
        {
            {"static", "Basic colours:", -1, 4, 4, 112, 8, label},
            {COLOUR_WELL_CLASS, "", ID_BASIC, 4, 14, 112, 72, WS_TABSTOP | WS_GROUP},
            {"static", "Custom colours:", -1, 4, 92, 112, 8, label},
            {COLOUR_WELL_CLASS, "", ID_CUSTOM, 4, 102, 112, 24, WS_TABSTOP | WS_GROUP},
            {"button", "&Define Custom Colours >>", ID_DEFINE, 4, 132, 112, 14, WS_TABSTOP | WS_GROUP},
            {"button", "OK", IDOK, 4, 152, 54, 14, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
            {"button", "Cancel", IDCANCEL, 62, 152, 54, 14, WS_TABSTOP},
            {"static", "Colour", ID_RIGHT_LABEL, 126, 4, 114, 8, label},
            {COLOUR_WELL_CLASS, "", ID_PREVIEW, 126, 14, 114, 72, WS_GROUP},
            {"static", "Red:", ID_RED_LABEL, 126, 94, 34, 8, label},
            {"edit", "", ID_RED, 162, 92, 30, 12, edit_style | WS_GROUP},
            {"static", "Green:", ID_GREEN_LABEL, 126, 110, 34, 8, label},
            {"edit", "", ID_GREEN, 162, 108, 30, 12, edit_style},
            {"static", "Blue:", ID_BLUE_LABEL, 126, 126, 34, 8, label},
            {"edit", "", ID_BLUE, 162, 124, 30, 12, edit_style},
            {"button", "&Add to Custom Colours", ID_ADD, 126, 152, 114, 14, WS_TABSTOP | WS_GROUP},
        }};
}

}  // namespace commdlg

// Returns TRUE only after OK with three valid fields. FALSE with the extended error still 0 means
// the user cancelled; otherwise the error tells why no dialog appeared.
BOOL ChooseColorA(CHOOSECOLORA* choose)
{
    using namespace commdlg;
    set_extended_error(0);
    if (!choose || choose->lStructSize != sizeof(CHOOSECOLORA)) {
        set_extended_error(CDERR_STRUCTSIZE);
        return FALSE;
    }
    Session session;
    // A caller without custom colours gets 16 white cells, which can be used in the dialog but are
    // not handed back.
    session.custom.assign(16, RGB(255, 255, 255));
    if (choose->lpCustColors)
        session.custom.assign(choose->lpCustColors, choose->lpCustColors + 16);
    // The mask drops the top byte, which RGB leaves at 0; with it set, the colour would match no
    // basic swatch. Without CC_RGBINIT the start is black, basic cell 40.
    const COLORREF initial = (choose->Flags & CC_RGBINIT) ? choose->rgbResult & 0xFFFFFF : RGB(0, 0, 0);

    ProgramModality modality;
    const HWND dialog = CreateDialogParamA(commdlg_instance(), COLOUR_CHOOSER_TEMPLATE,
                                           top_level_owner(choose->hwndOwner), chooser_dialog_proc<Session, on_command>,
                                           reinterpret_cast<LPARAM>(&session));
    if (!dialog) {
        set_extended_error(CDERR_INITIALIZATION);
        return FALSE;
    }
    SendDlgItemMessageA(dialog, ID_BASIC, CW_SETCOLOURS, 8, reinterpret_cast<LPARAM>(&basic_colours()));
    SendDlgItemMessageA(dialog, ID_CUSTOM, CW_SETCOLOURS, 8, reinterpret_cast<LPARAM>(&session.custom));
    // The preview is a well with a single cell, which show_colour recolours as cell 0.
    const std::vector<COLORREF> preview = {initial};
    SendDlgItemMessageA(dialog, ID_PREVIEW, CW_SETCOLOURS, 1, reinterpret_cast<LPARAM>(&preview));
    // Three characters are enough for 255 and match the limit in read_component.
    for (int id : {ID_RED, ID_GREEN, ID_BLUE})
        SendDlgItemMessageA(dialog, id, EM_LIMITTEXT, 3, 0);
    select_matching(dialog, ID_BASIC, basic_colours(), initial);
    // The custom cells are searched only when no basic one matched, which keeps the choice to one
    // grid.
    if (SendDlgItemMessageA(dialog, ID_BASIC, CW_GETSELECTION, 0, 0) < 0)
        select_matching(dialog, ID_CUSTOM, session.custom, initial);
    show_colour(dialog, session, initial, true);
    open_fully(dialog, (choose->Flags & CC_FULLOPEN) != 0);
    // Centred only after open_fully has settled the width, and shown last, so that the user sees
    // no resizing or jump.
    centre_over(dialog, top_level_owner(choose->hwndOwner));
    ShowWindow(dialog, SW_SHOW);
    SetFocus(GetDlgItem(dialog, ID_BASIC));

    run_modal_loop(dialog, [&session] { return session.done; });
    if (session.accepted) {
        choose->rgbResult = session.colour;
        if (choose->lpCustColors)
            std::copy(session.custom.begin(), session.custom.end(), choose->lpCustColors);
    }
    modality.end();
    DestroyWindow(dialog);
    return session.accepted ? TRUE : FALSE;
}

}  // namespace platform
