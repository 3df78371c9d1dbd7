// What an edit control keeps between messages, and how it is laid out on
// screen: its text, where its lines fall, and what is scrolled into view.
#pragma once

#include <vector>

#include "platform/controls/edit_text.h"
#include "platform/controls/scrolled_field.h"
#include "platform/controls/text_lines.h"
#include "platform/types.h"

namespace platform::controls {

struct EditState : ScrolledField {
    bool initialised = false;
    EditText text;
    bool read_only = false;
    int scroll_x = 0;               // pixels scrolled off at the left
    int preferred_x = -1;           // the column Up and Down keep to, or -1
    bool widths_valid = false;
    CharWidths widths;
    bool lines_valid = false;
    std::vector<TextLine> lines;
};

// Where the parts of an edit lie in its client area.
struct EditGeometry {
    RECT client;
    RECT inner;  // inside the border
    RECT text;   // where text is drawn
    bool has_bar = false;
    RECT bar;
};

EditGeometry edit_geometry(HWND hwnd);
bool is_multiline(HWND hwnd);
// Multi-line edits wrap at their width unless they scroll sideways.
bool wraps(HWND hwnd);

// Brings the font measures and the line breaks up to date.
void edit_layout(HWND hwnd, EditState& state);
// The top of line index on screen (for single-line edits the one line is centred).
int edit_line_top(HWND hwnd, const EditState& state, const EditGeometry& geometry, std::size_t line);
// The number of whole lines that fit.
int edit_page(const EditState& state, const EditGeometry& geometry);
// Scrolls so that the caret can be seen.
void edit_show_caret(HWND hwnd, EditState& state);
// The text position under a client point (points outside pick the nearest line).
std::size_t edit_hit(HWND hwnd, EditState& state, int x, int y);
// The caret's x within its line, in pixels from the line's start.
int edit_caret_x(const EditState& state);

void edit_paint(HWND hwnd, EditState& state, HDC hdc);

}  // namespace platform::controls
