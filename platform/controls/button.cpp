// The "button" class: push buttons, automatic check boxes and group boxes.
// Push buttons and check boxes send only BN_CLICKED, on a release of the
// mouse inside the button or of Space; group boxes send nothing.
#include <cstdint>

#include "platform/access/layer_events.h"
#include "platform/controls/button_state.h"
#include "platform/controls/control_procs.h"
#include "platform/controls/control_registry.h"
#include "platform/controls/control_support.h"
#include "platform/keyboard.h"
#include "platform/layer_state.h"
#include "platform/look/button_look.h"
#include "platform/look/paint.h"

namespace platform::controls {
namespace {

// Runs the buttons of the layer: button_proc turns mouse, key and dialog messages into changes of
// a ButtonState and, for a completed press, into a call of click. The states sit in one registry
// shared by all dialogs and keyed by window, while the kind is read from the window style at each
// message. Changes of state go through update, which paints with the same draw as WM_PAINT.
// Telling the parent comes last in a click, since the parent may destroy the button in reply.
enum class Kind { Push, CheckBox, GroupBox };

// at() on this registry creates a missing entry, and WM_DESTROY erases it, so use find() for a
// window that may not be a live button.
ControlRegistry<ButtonState>& buttons() { return layer_state().buttons; }

Kind kind_of(HWND hwnd)
{
    switch (style_of(hwnd) & BS_TYPEMASK) {
    case 2:  // a plain check box is drawn and checked like the automatic one
    case BS_AUTOCHECKBOX:
        return Kind::CheckBox;
    case BS_GROUPBOX:
        return Kind::GroupBox;
    // Any type not listed above, BS_DEFPUSHBUTTON included, behaves as a push button.
    default:
        return Kind::Push;
    }
}

// The window asked about may be null or another kind of control; find() leaves the registry
// unchanged for those, where at() would add an entry.
bool is_push_button(HWND hwnd) { return buttons().find(hwnd) && kind_of(hwnd) == Kind::Push; }

// A push button looks like the default button while it has the focus; a
// BS_DEFPUSHBUTTON does so also while no other push button of its dialog has it.
bool looks_default(HWND hwnd)
{
    const HWND focus = GetFocus();
    if (focus == hwnd)
        return true;
    if ((style_of(hwnd) & BS_TYPEMASK) != BS_DEFPUSHBUTTON)
        return false;
    return !(is_push_button(focus) && GetParent(focus) == GetParent(hwnd));
}

void draw(HWND hwnd, HDC hdc, const RECT& client)
{
    const ButtonState& state = buttons().at(hwnd);
    const std::string caption = stored_text(hwnd);
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;
    switch (kind_of(hwnd)) {
    case Kind::Push: {
        look::PushButtonPicture picture;
        picture.pressed = state.pressed;
        picture.is_default = looks_default(hwnd);
        picture.focused = GetFocus() == hwnd;
        picture.enabled = enabled;
        picture.bordered = (style_of(hwnd) & WS_BORDER) != 0;
        look::draw_push_button(hdc, client, caption.c_str(), picture);
        return;
    }
    case Kind::CheckBox: {
        look::CheckBoxPicture picture;
        picture.checked = state.checked;
        picture.pressed = state.pressed;
        picture.focused = GetFocus() == hwnd;
        picture.enabled = enabled;
        look::draw_check_box(hdc, client, caption.c_str(), picture);
        return;
    }
    case Kind::GroupBox:
        look::draw_group_box(hdc, client, caption.c_str(), enabled);
        return;
    }
}

void update(HWND hwnd)
{
    repaint_now(hwnd, [hwnd](HDC hdc, const RECT& client) { draw(hwnd, hdc, client); });
}

// When a push button gains or loses the focus, the dialog's BS_DEFPUSHBUTTON
// buttons change their look too.
void update_default_siblings(HWND hwnd)
{
    const HWND parent = GetParent(hwnd);
    // The registry spans all dialogs, hence the parent test. The buttons are only invalidated here
    // and get painted by their own WM_PAINT; hwnd is skipped because its caller has already
    // updated it.
    buttons().for_each([&](HWND other, ButtonState&) {
        if (other != hwnd && GetParent(other) == parent && kind_of(other) == Kind::Push &&
            (style_of(other) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            InvalidateRect(other, nullptr, FALSE);
    });
}

void set_pressed(HWND hwnd, bool pressed)
{
    ButtonState& state = buttons().at(hwnd);
    // Mouse moves call this constantly during a drag, and only a real change should repaint.
    if (state.pressed == pressed)
        return;
    state.pressed = pressed;
    update(hwnd);
}

// The click itself: a check box toggles first, then the parent hears BN_CLICKED.
void click(HWND hwnd)
{
    if (kind_of(hwnd) == Kind::CheckBox) {
        ButtonState& state = buttons().at(hwnd);
        state.checked = !state.checked;
        update(hwnd);
        access::raise_for_window(access::EventKind::Toggled, hwnd);
    }
    // Sent synchronously, so a parent that asks for BM_GETCHECK in reply already sees the new
    // mark. Don't use the button's state after this line.
    notify_parent(hwnd, BN_CLICKED);
}

bool inside(HWND hwnd, LPARAM point)
{
    // The coordinates are signed: with the mouse captured, a point 5 pixels left of the button
    // arrives as 0xFFFB and must read as -5, not 65531.
    const int x = static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(point)));
    const int y = static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(point)));
    return rect_contains(client_rect(hwnd), x, y);
}

}  // namespace

LRESULT button_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Kind kind = kind_of(hwnd);
    switch (message) {
    case WM_CREATE:
        // Called for its side effect: the entry makes the button visible to is_push_button and
        // update_default_siblings.
        buttons().at(hwnd);
        break;
    case WM_DESTROY:
        buttons().erase(hwnd);
        break;
    case WM_PAINT: {
        PaintDC dc(hwnd);
        if (dc.get())
            draw(hwnd, dc.get(), client_rect(hwnd));
        return 0;
    }
    case WM_GETDLGCODE:
        if (kind == Kind::GroupBox)
            return DLGC_STATIC;
        if (kind == Kind::CheckBox)
            return DLGC_BUTTON;
        // Answers by the present look, not just the style, so the reply changes as the focus moves
        // between buttons.
        return DLGC_BUTTON | (looks_default(hwnd) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case WM_LBUTTONDOWN:
    // A double click counts as a further press, so that quick clicking loses no clicks.
    case WM_LBUTTONDBLCLK:
        if (kind == Kind::GroupBox || !IsWindowEnabled(hwnd))
            return 0;
        SetFocus(hwnd);
        // With the capture, moves and the release reach this button even when the mouse has left
        // it.
        SetCapture(hwnd);
        buttons().at(hwnd).tracking = true;
        set_pressed(hwnd, true);
        return 0;
    case WM_MOUSEMOVE:
        // Dragging off the button lets it up and dragging back pushes it again; without tracking,
        // a passing mouse changes nothing.
        if (buttons().at(hwnd).tracking)
            set_pressed(hwnd, inside(hwnd, lParam));
        return 0;
    case WM_LBUTTONUP: {
        ButtonState& state = buttons().at(hwnd);
        if (!state.tracking)
            return 0;
        state.tracking = false;
        // Must be read before set_pressed below, because state is a reference and would then show
        // false.
        const bool was_pressed = state.pressed;
        ReleaseCapture();
        set_pressed(hwnd, false);
        // A release outside is how the user calls a press off, so it clears the state without a
        // click.
        if (was_pressed && inside(hwnd, lParam))
            click(hwnd);
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && kind != Kind::GroupBox && IsWindowEnabled(hwnd)) {
            // Holding Space repeats this message, but set_pressed ignores the repeats and the
            // click waits for the key to come up.
            buttons().at(hwnd).space_down = true;
            set_pressed(hwnd, true);
        }
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE) {
            ButtonState& state = buttons().at(hwnd);
            // The key may have gone down in another control before the focus came here; such a
            // release must not click.
            if (!state.space_down)
                return 0;
            state.space_down = false;
            set_pressed(hwnd, false);
            click(hwnd);
        }
        return 0;
    case WM_CHAR:
        return 0;
    case WM_SETFOCUS:
        update(hwnd);
        if (kind == Kind::Push)
            update_default_siblings(hwnd);
        return 0;
    // Calls off a press that is under way: with both flags cleared, the later mouse or key release
    // returns early and sends no click. The field pressed is set directly, not through
    // set_pressed, as update repaints in any case.
    case WM_KILLFOCUS: {
        ButtonState& state = buttons().at(hwnd);
        state.space_down = false;
        if (state.tracking) {
            state.tracking = false;
            ReleaseCapture();
        }
        state.pressed = false;
        update(hwnd);
        if (kind == Kind::Push)
            update_default_siblings(hwnd);
        return 0;
    }
    case WM_ENABLE:
        update(hwnd);
        return 0;
    case WM_SETTEXT: {
        // Default handling stores the new text first, because update draws the caption from the
        // stored text.
        const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        update(hwnd);
        return result;
    }
    case WM_SETFONT: {
        const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        // lParam says whether to redraw; the message box passes FALSE while it is being built.
        if (lParam)
            update(hwnd);
        return result;
    }
    case BM_GETCHECK:
        return buttons().at(hwnd).checked ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
        if (kind == Kind::CheckBox) {
            ButtonState& state = buttons().at(hwnd);
            // Any value other than BST_CHECKED clears the mark.
            const bool checked = wParam == BST_CHECKED;
            // Setting the mark from the program raises the access event on a real change but,
            // unlike a click, sends no BN_CLICKED.
            if (state.checked != checked) {
                state.checked = checked;
                update(hwnd);
                access::raise_for_window(access::EventKind::Toggled, hwnd);
            }
        }
        return 0;
    case BM_GETSTATE: {
        // Checked 1, pushed 4, focused 8, as the classic state bits.
        const ButtonState& state = buttons().at(hwnd);
        // A checked box that has the focus gives 1 + 8 = 9.
        return (state.checked ? 1 : 0) | (state.pressed ? 4 : 0) | (GetFocus() == hwnd ? 8 : 0);
    }
    case BM_SETSTATE:
        // Changes only the pushed look; no click follows.
        if (kind != Kind::GroupBox)
            set_pressed(hwnd, wParam != 0);
        return 0;
    // The style stays as it was; looks_default works out the default look from the focus.
    case BM_SETSTYLE:
        return 0;
    case BM_CLICK:
        // Goes straight to click, so the button isn't shown pushed, but a disabled one still does
        // nothing.
        if (kind != Kind::GroupBox && IsWindowEnabled(hwnd))
            click(hwnd);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace platform::controls
