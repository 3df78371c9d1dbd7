// The text a label or an edit shows, an edit's caret and selection, and a
// progress bar's value.
#include <algorithm>

#include "platform/access/model_support.h"
#include "platform/access/out_text.h"
#include "platform/layer_state.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/window.h"

namespace platform::access {
namespace {

// The window of a label or an edit; null for any other node.
const win::Window* text_window(const Node& node)
{
    const win::Window* w = node.part == Node::Part::Window ? window_of(node) : nullptr;
    if (!w) return nullptr;
    const Role r = window_role(*w);
    return r == Role::Label || r == Role::Entry ? w : nullptr;
}

const controls::EditState* edit_of(const win::Window& window)
{
    const controls::EditState* edit = layer_state().edits.find(window.handle);
    return edit && edit->initialised ? edit : nullptr;
}

// An offset into the layer's text as one into the text handed out: each
// byte of the code page is one character, and the text may have been cut.
int out_offset(const win::Window& window, std::size_t offset)
{
    return std::min(static_cast<int>(std::min<std::size_t>(offset, window.text.size())), out_length(window.text));
}

}  // namespace

std::string text(const Node& node)
{
    const win::Window* w = text_window(node);
    return w ? out_text(w->text) : std::string();
}

int caret(const Node& node)
{
    const win::Window* w = text_window(node);
    const controls::EditState* edit = w ? edit_of(*w) : nullptr;
    return edit ? out_offset(*w, edit->text.caret()) : -1;
}

void selection(const Node& node, int& start, int& end)
{
    const win::Window* w = text_window(node);
    const controls::EditState* edit = w ? edit_of(*w) : nullptr;
    start = edit ? out_offset(*w, edit->text.selection_start()) : 0;
    end = edit ? out_offset(*w, edit->text.selection_end()) : 0;
}

bool set_text(const Node& node, const std::string& text)
{
    const win::Window* w = text_window(node);
    if (!w || window_role(*w) != Role::Entry || !states(node).editable || !states(node).enabled) return false;
    return SetWindowTextA(w->handle, in_text(text).c_str()) != FALSE;
}

bool set_selection(const Node& node, int start, int end)
{
    const win::Window* w = text_window(node);
    if (!w || window_role(*w) != Role::Entry || start < 0 || end < 0 || !states(node).enabled) return false;
    SendMessageA(w->handle, EM_SETSEL, static_cast<WPARAM>(start), end);
    return true;
}

bool value(const Node& node, Value& out)
{
    const DrawnPart* part = node.part == Node::Part::Drawn ? drawn_part_of(node) : nullptr;
    if (!part || !part->progress) return false;
    out = {0, static_cast<double>(part->maximum), static_cast<double>(part->value)};
    return true;
}

}  // namespace platform::access
