// What the layer tells assistive technology (a screen reader) about its
// windows: one small model over the window manager's own records, answering
// for any window, control, menu or list line its role, name, states, place on
// the screen, children, actions and text, and raising an event when one of
// them changes. It knows no accessibility library: a bridge beside a display
// backend turns it into what the desktop's accessibility bus speaks.
//
// Every text it hands out is UTF-8, at most MAX_TEXT_BYTES long (cut at a
// character's end) and free of NUL bytes: names and texts come from files a
// user may share. Offsets into a text count its characters.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::access {

constexpr std::size_t MAX_TEXT_BYTES = 4096;

enum class Role {
    Application,  // the bridge's root above the top-level windows; no node has it
    Frame,        // the program's main window
    Dialog,
    Alert,        // a message box
    MenuBar,
    Menu,         // a drop-down list of the menu bar
    MenuItem,
    Separator,
    PushButton,
    CheckBox,
    Grouping,     // a group box, holding the controls inside it
    Label,        // a static text
    Entry,        // an edit field
    List,
    ListItem,     // a list's line, or a colour well's swatch
    ProgressBar,
    Image,
    ColourWell,   // a grid of colour swatches
    Panel,        // any other window
};

// One object of the model: a window, or a part of one that has no window of
// its own (the menu bar, a menu, a menu item, a list line, something the
// program draws itself and describes). Parts are named by indexes so that a
// node stays a plain value; a node whose window is gone or whose index is out
// of range is stale and answers nothing.
struct Node {
    enum class Part { Window, MenuBar, Menu, MenuItem, ListItem, Drawn };
    HWND window = nullptr;
    Part part = Part::Window;
    int menu = -1;  // the menu bar's popup, for Menu and MenuItem
    int item = -1;  // the item in that popup, the list line or swatch, or the drawn part

    bool operator==(const Node&) const = default;
};

// Nodes as keys of a hash table (a bridge's objects by node).
struct NodeHash {
    std::size_t operator()(const Node& node) const;
};

struct States {
    bool enabled = false;    // sensitive: can be used
    bool visible = false;
    bool showing = false;    // visible and every ancestor too
    bool focusable = false;
    bool focused = false;
    bool active = false;     // a top-level window that is the active one
    bool modal = false;      // a dialog the program runs modally
    bool checkable = false;
    bool checked = false;
    bool selectable = false;
    bool selected = false;
    bool editable = false;
    bool read_only = false;
    bool multi_line = false;
    bool default_button = false;
};

// A number an object shows: the shuffle's bar.
struct Value {
    double minimum = 0;
    double maximum = 0;
    double current = 0;
};

// The top-level windows shown, in the order they were made (the program's
// main window first).
std::vector<Node> top_levels();
bool exists(const Node& node);
Node parent(const Node& node);  // a top-level window's parent is a null node
std::vector<Node> children(const Node& node);  // in tab (template) order
int index_in_parent(const Node& node);         // -1 for a top-level window
// The object that has the keyboard focus: a control, a window, or the
// highlighted item of an open menu; a null node when the program has none.
Node focus();

Role role(const Node& node);
std::string name(const Node& node);
std::string description(const Node& node);
States states(const Node& node);
RECT extents(const Node& node);  // screen pixels, frame included for top levels
// The label or group box whose text names an entry, list or colour well
// without a caption of its own; a null node for any other.
Node labelled_by(const Node& node);
// The key of the letter a menu title, menu item or button underlines, as it
// is pressed: "Alt+S" for a menu title or a dialog's button, "R" for an item
// of an open menu; empty without one.
std::string mnemonic(const Node& node);
// The key a menu item names beside its text, e.g. "F1"; empty without one.
std::string shortcut(const Node& node);

// Actions, named as the accessibility bus names them: "click" for a push
// button or menu item, "toggle" for a check box. Performing one queues the
// input it stands for, so the program handles it in its own loop, as it
// would a click; the call returns at once. False for an object that cannot
// be used now (greyed, hidden, or under a modal box).
std::vector<std::string> actions(const Node& node);
bool perform(const Node& node, int action);
bool grab_focus(const Node& node);  // a focusable control takes the focus now

// Text an object shows (a label's, an edit's), the caret and the selection
// as character offsets.
std::string text(const Node& node);
int caret(const Node& node);  // -1 for an object without one
void selection(const Node& node, int& start, int& end);
// Selects an entry's characters from start to end, the caret at end (at
// start == end, only the caret moves).
bool set_selection(const Node& node, int start, int end);
// Replaces an editable entry's text (UTF-8) now, as typing over all of it
// does: its parent hears of the change at once.
bool set_text(const Node& node, const std::string& text);

// Lists and colour wells: the selected lines, and choosing one as a click on
// it does: the line is selected now, and its parent hears of it through its
// queue.
std::vector<int> selected_items(const Node& node);
bool select_item(const Node& node, int item);

// The value of a progress bar; false for other objects.
bool value(const Node& node, Value& out);

enum class EventKind {
    FocusMoved,
    WindowShown,
    WindowActivated,
    WindowDeactivated,
    WindowDestroyed,
    NameChanged,
    TextChanged,
    CaretMoved,        // an edit's caret or selection
    StateChanged,      // enabled, visible, greyed or read-only
    Toggled,           // a check box's checked state
    SelectionChanged,  // a list's selection
    ValueChanged,
    ChildrenChanged,   // a window, menu or list gained or lost children
};
struct Event {
    EventKind kind;
    Node node;
};

// The one listener (the bridge); events are raised only while one is set,
// so the model costs nothing when no screen reader asks. It is part of the
// layer's world: a fresh world has none.
void set_listener(std::function<void(const Event&)> listener);
bool listening();
void raise(EventKind kind, const Node& node);

// The tree below a top-level window as text, one object a line, indented by
// depth: role, name in quotes, what else it says (description, mnemonic,
// shortcut, an entry's text, a value) and its true states. Tests compare it with files kept beside
// the reference pictures.
std::string tree_text(HWND top_level);

}  // namespace platform::access
