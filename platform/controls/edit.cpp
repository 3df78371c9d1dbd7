// The "edit" class: single-line and multi-line text fields. Keys, typing,
// mouse selection and the edit messages change the text through EditText;
// every change is shown at once and reported to the parent as EN_UPDATE,
// then EN_CHANGE.
#include <algorithm>
#include <cstdint>

#include "platform/access/layer_events.h"
#include "platform/controls/control_procs.h"
#include "platform/controls/control_registry.h"
#include "platform/controls/control_support.h"
#include "platform/controls/edit_state.h"
#include "platform/gdi/rect.h"
#include "platform/keyboard.h"
#include "platform/layer_state.h"

namespace platform::controls {
namespace {

ControlRegistry<EditState>& edits() { return layer_state().edits; }

char to_upper(char c)
{
    // Plain char may be signed, which would put the Latin-1 letters below zero and outside the
    // ranges. For example 0xE9 becomes 0xC9, while 0xDF and 0xFF match neither range and stay as
    // they are.
    const auto u = static_cast<unsigned char>(c);
    // ASCII and the Latin-1 letters, whose capitals lie 32 below (but not the division sign).
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7))
        return static_cast<char>(u - 32);
    return c;
}

// Applied as text comes in, to whole texts and typed characters alike, so the stored text itself
// is in capitals and WM_GETTEXT returns it that way.
std::string styled(HWND hwnd, std::string text)
{
    if (style_of(hwnd) & ES_UPPERCASE)
        std::transform(text.begin(), text.end(), text.begin(), to_upper);
    return text;
}

EditState& state_of(HWND hwnd)
{
    EditState& state = edits().at(hwnd);
    if (!state.initialised) {
        // stored_text reads the window manager's copy, since WM_GETTEXT would come back through
        // edit_proc into this function. ES_READONLY is read just this once; after that
        // EM_SETREADONLY sets the flag.
        state.initialised = true;
        state.read_only = (style_of(hwnd) & ES_READONLY) != 0;
        state.text.set_text(styled(hwnd, stored_text(hwnd)));
    }
    return state;
}

void update(HWND hwnd)
{
    repaint_now(hwnd, [hwnd](HDC hdc, const RECT&) { edit_paint(hwnd, state_of(hwnd), hdc); });
}

void moved(HWND hwnd, EditState& state)
{
    // The scroll position has to be settled before painting, or the picture would show the old
    // view.
    edit_show_caret(hwnd, state);
    update(hwnd);
    access::raise_for_window(access::EventKind::CaretMoved, hwnd);
}

// After every change of the text: keep the window manager's copy in step,
// show it, and tell the parent.
void changed(HWND hwnd, EditState& state)
{
    // The old line breaks no longer match the text, so they are dropped before edit_show_caret
    // lays it out again.
    state.lines_valid = false;
    state.preferred_x = -1;
    // Goes straight to the default procedure: sending WM_SETTEXT to the window would enter
    // edit_proc, which calls changed again.
    DefWindowProcA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(state.text.text().c_str()));
    edit_show_caret(hwnd, state);
    notify_parent(hwnd, EN_UPDATE);
    update(hwnd);
    access::raise_for_window(access::EventKind::CaretMoved, hwnd);
    notify_parent(hwnd, EN_CHANGE);
}

void insert(HWND hwnd, EditState& state, std::string_view typed)
{
    if (!is_multiline(hwnd) && !(style_of(hwnd) & ES_AUTOHSCROLL)) {
        // Without sideways scrolling the text must stay inside the box.
        edit_layout(hwnd, state);
        // Tries the insertion on a copy, so text that would come out too wide is refused whole and
        // the selection stays as it was.
        std::string result = state.text.text();
        result.replace(state.text.selection_start(), state.text.selection_end() - state.text.selection_start(),
                       typed);
        if (state.widths.width(result) >= rect_width(edit_geometry(hwnd).text)) {
            notify_parent(hwnd, EN_MAXTEXT);
            return;
        }
    }
    // The limit may cut the typed text short. What fitted is kept and reported as a change before
    // EN_MAXTEXT is sent.
    const bool complete = state.text.replace_selection(typed);
    changed(hwnd, state);
    if (!complete)
        notify_parent(hwnd, EN_MAXTEXT);
}

// GetKeyState sets the top bit of its 16-bit result while the key is down, which makes the value
// negative.
bool key_down(int vk) { return GetKeyState(vk) < 0; }

void on_key(HWND hwnd, WPARAM vk)
{
    EditState& state = state_of(hwnd);
    EditText& text = state.text;
    const bool shift = key_down(VK_SHIFT);
    const bool ctrl = key_down(VK_CONTROL);
    const bool multiline = is_multiline(hwnd);
    edit_layout(hwnd, state);
    const TextLine line = state.lines[line_of(state.lines, text.caret())];

    // A plain arrow on a selection first collapses it to that side.
    auto step = [&](bool forward) {
        // With 1 to 4 selected, plain Right goes to 4 and plain Left to 1, whether or not Ctrl is
        // down. With Shift the caret steps on from where it is.
        if (!shift && text.has_selection())
            return forward ? text.selection_end() : text.selection_start();
        if (ctrl)
            return forward ? text.word_end(text.caret()) : text.word_start(text.caret());
        return forward ? text.next(text.caret()) : text.previous(text.caret());
    };
    auto vertical = [&](int lines) {
        if (state.preferred_x < 0)
            state.preferred_x = edit_caret_x(state);
        const int target = std::clamp(static_cast<int>(line_of(state.lines, text.caret())) + lines, 0,
                                      static_cast<int>(state.lines.size()) - 1);
        const std::size_t pos = position_at(text.text(), state.lines[static_cast<std::size_t>(target)],
                                            state.preferred_x, state.widths);
        const int keep = state.preferred_x;
        text.move_caret(pos, shift);
        moved(hwnd, state);
        state.preferred_x = keep;
    };
    const int page = edit_page(state, edit_geometry(hwnd));

    switch (vk) {
    case VK_LEFT:
    case VK_RIGHT: {
        const bool forward = vk == VK_RIGHT;
        text.move_caret(step(forward), shift);
        break;
    }
    case VK_UP:
    case VK_DOWN:
        if (multiline)
            return vertical(vk == VK_UP ? -1 : 1);
        // In a single line Up and Down act as Left and Right.
        text.move_caret(step(vk == VK_DOWN), shift);
        break;
    case VK_PRIOR:
    case VK_NEXT:
        if (multiline)
            return vertical(vk == VK_PRIOR ? -page : page);
        return;
    case VK_HOME:
        text.move_caret(ctrl || !multiline ? 0 : line.start, shift);
        break;
    case VK_END:
        text.move_caret(ctrl || !multiline ? text.text().size() : line.end, shift);
        break;
    case VK_DELETE:
        // read_only is tested first because erase_forward already alters the text. changed scrolls
        // and repaints by itself, so this case returns without calling moved.
        if (!state.read_only && text.erase_forward())
            changed(hwnd, state);
        return;
    case VK_ESCAPE:
        // A multi-line edit takes Esc from its dialog and asks the dialog to close.
        if (multiline)
            PostMessageA(GetParent(hwnd), WM_CLOSE, 0, 0);
        return;
    default:
        return;
    }
    state.preferred_x = -1;
    moved(hwnd, state);
}

void on_char(HWND hwnd, WPARAM code)
{
    EditState& state = state_of(hwnd);
    if (state.read_only)
        return;
    const char c = static_cast<char>(code & 0xFF);
    if (c == '\b') {
        if (state.text.erase_backward())
            changed(hwnd, state);
        return;
    }
    if (c == '\r' || c == '\n') {
        // Enter belongs to the dialog unless the edit wants it; Ctrl+Enter always breaks the line.
        const bool wanted = (style_of(hwnd) & ES_WANTRETURN) || key_down(VK_CONTROL) || c == '\n';
        if (is_multiline(hwnd) && wanted)
            insert(hwnd, state, "\r\n");
        return;
    }
    // The remaining control characters, Tab among them, are dropped here and never reach the text.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
        return;
    insert(hwnd, state, styled(hwnd, std::string(1, c)));
}

void on_button_down(HWND hwnd, LPARAM lParam, bool double_click)
{
    EditState& state = state_of(hwnd);
    const POINT p = point_of(lParam);
    edit_layout(hwnd, state);
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    const std::size_t pos = edit_hit(hwnd, state, p.x, p.y);
    if (double_click) {
        // The word under the pointer: step into it first, so a word start finds itself.
        const std::size_t start = state.text.word_start(std::min(pos + 1, state.text.text().size()));
        // In "one two" a double click at 4 looks back from 5, finds 4 and selects 4 to 7; looking
        // back from 4 itself would reach 0. word_end also takes the blanks after a word, so a hit
        // at 1 selects 0 to 4.
        state.text.select(start, state.text.word_end(start));
    } else {
        state.text.move_caret(pos, key_down(VK_SHIFT));
    }
    // While this is set, on_mouse_move extends the selection from the anchor. The capture keeps
    // the moves coming when the pointer leaves the window.
    state.selecting = true;
    state.preferred_x = -1;
    SetCapture(hwnd);
    moved(hwnd, state);
}

void on_mouse_move(HWND hwnd, LPARAM lParam)
{
    EditState& state = state_of(hwnd);
    const POINT p = point_of(lParam);
    if (!state.selecting)
        return;
    const std::size_t pos = edit_hit(hwnd, state, p.x, p.y);
    // Moves within the same character change nothing, so they cost no repaint and raise no event.
    if (pos != state.text.caret()) {
        state.text.move_caret(pos, true);
        moved(hwnd, state);
    }
}

LRESULT on_get_sel(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    const EditState& state = state_of(hwnd);
    const auto start = static_cast<DWORD>(state.text.selection_start());
    const auto end = static_cast<DWORD>(state.text.selection_end());
    if (wParam)
        *reinterpret_cast<DWORD*>(wParam) = start;
    if (lParam)
        *reinterpret_cast<DWORD*>(lParam) = end;
    // Each half of the result has 16 bits, so a position of 70000 is returned as 65535; the two
    // pointers, where given, receive it in full.
    return static_cast<LRESULT>(MAKELPARAM(std::min<DWORD>(start, 0xFFFF), std::min<DWORD>(end, 0xFFFF)) & 0xFFFFFFFF);
}

void on_set_sel(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    EditState& state = state_of(hwnd);
    // Callers pass -1 in a wide parameter, and the cast to int makes it negative again. A negative
    // start drops the selection and leaves the caret in place; 0 with -1 selects the whole text.
    const auto start = static_cast<std::intptr_t>(static_cast<int>(wParam));
    const auto end = static_cast<std::intptr_t>(static_cast<int>(lParam));
    const std::size_t size = state.text.text().size();
    if (start < 0) {
        state.text.move_caret(state.text.caret(), false);
    } else {
        // The caret goes to end even when end lies before start. select cuts positions beyond the
        // text back to its length.
        state.text.select(static_cast<std::size_t>(start), end < 0 ? size : static_cast<std::size_t>(end));
    }
    moved(hwnd, state);
}

bool layout(HWND hwnd)
{
    edit_layout(hwnd, state_of(hwnd));
    return edit_geometry(hwnd).has_bar;
}

// What scrolled_field_message needs to serve this class. field goes through state_of, so the
// shared code also gets a state that has been filled.
const ScrolledFieldClass edit_field{
    .set_focus_code = EN_SETFOCUS,
    .kill_focus_code = EN_KILLFOCUS,
    .field = [](HWND hwnd) -> ScrolledField& { return state_of(hwnd); },
    .layout = layout,
    .update = update,
};

}  // namespace

LRESULT edit_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (scrolled_field_message(hwnd, edit_field, message, wParam, lParam))
        return 0;
    switch (message) {
    case WM_CREATE:
        state_of(hwnd);
        break;
    case WM_DESTROY:
        edits().erase(hwnd);
        break;
    case WM_PAINT: {
        // PaintDC runs BeginPaint and EndPaint, which mark the area valid; without them WM_PAINT
        // would keep coming.
        PaintDC dc(hwnd);
        if (dc.get())
            edit_paint(hwnd, state_of(hwnd), dc.get());
        return 0;
    }
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        // Both bits must be set: ES_WANTRETURN on a single-line edit does not claim Enter from the
        // dialog.
        if ((style_of(hwnd) & (ES_MULTILINE | ES_WANTRETURN)) == (ES_MULTILINE | ES_WANTRETURN))
            code |= DLGC_WANTALLKEYS;
        return code;
    }
    case WM_KEYDOWN:
        on_key(hwnd, wParam);
        return 0;
    case WM_CHAR:
        on_char(hwnd, wParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        on_button_down(hwnd, lParam, message == WM_LBUTTONDBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        on_mouse_move(hwnd, lParam);
        return 0;
    case WM_GETTEXT:
        return copy_text_out(state_of(hwnd).text.text(), wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(state_of(hwnd).text.text().size());
    case WM_SETTEXT: {
        EditState& state = state_of(hwnd);
        const char* text = reinterpret_cast<const char*>(lParam);
        state.text.set_text(styled(hwnd, text ? text : ""));
        // The offsets belong to the old text. They are cleared before changed, which then scrolls
        // only as far as the caret, now at 0, requires.
        state.scroll_x = 0;
        state.vscroll.set_position(0);
        changed(hwnd, state);
        return TRUE;
    }
    case WM_SETFONT: {
        // The default procedure stores the new font first. Dropping the widths is enough, because
        // edit_layout also drops the line breaks when it measures again.
        const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        EditState& state = state_of(hwnd);
        state.widths_valid = false;
        if (lParam)
            update(hwnd);
        return result;
    }
    case WM_SIZE:
        // Wrapped lines depend on the width, so the next layout must break them again.
        state_of(hwnd).lines_valid = false;
        break;
    case EM_GETSEL:
        return on_get_sel(hwnd, wParam, lParam);
    case EM_SETSEL:
        on_set_sel(hwnd, wParam, lParam);
        return 0;
    case EM_LIMITTEXT:
        // Zero asks for the largest limit. Text that is already longer is not cut here; the limit
        // bears on later insertions.
        state_of(hwnd).text.set_limit(wParam == 0 ? 0x7FFFFFFE : static_cast<std::size_t>(wParam));
        return 0;
    case EM_SETREADONLY:
        // Typing and the Delete key check this flag; WM_SETTEXT replaces the text regardless.
        state_of(hwnd).read_only = wParam != 0;
        update(hwnd);
        access::raise_for_window(access::EventKind::StateChanged, hwnd);
        return TRUE;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace platform::controls
