// What the layer tells assistive technology (a screen reader) about its
// windows: one small model over the window manager's own records, answering
// for any window, control, menu or list line its role, name, states, place on
// the screen, children, actions and text, and raising an event when one of
// them changes. It knows no accessibility library: a bridge beside a display
// backend turns it into what the desktop's accessibility bus speaks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::access {

enum class Role {
    Application,
    Frame,        // the program's main window
    Dialog,
    Alert,        // a message box
    MenuBar,
    Menu,         // a drop-down list of the menu bar
    MenuItem,
    Separator,
    PushButton,
    CheckBox,
    RadioButton,
    Grouping,     // a group box, holding the controls inside it
    Label,        // a static text
    Entry,        // an edit field
    List,
    ListItem,
    ProgressBar,
    Image,
    ColourWell,   // a grid of colour swatches
    Panel,        // any other window
};

// One object of the model: a window, or a part of one that has no window of
// its own (the menu bar, a menu, a menu item, a list line). Parts are named
// by indexes so that a node stays a plain value; a node whose window is gone
// or whose index is out of range is stale and answers nothing.
struct Node {
    enum class Part { Window, MenuBar, Menu, MenuItem, ListItem };
    HWND window = nullptr;
    Part part = Part::Window;
    int menu = -1;  // the menu bar's popup, for Menu and MenuItem
    int item = -1;  // the item in that popup, or the list line

    bool operator==(const Node&) const = default;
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

Role role(const Node& node);
std::string name(const Node& node);
std::string description(const Node& node);
States states(const Node& node);
RECT extents(const Node& node);  // screen pixels, frame included for top levels
// The keyboard shortcut a menu item or control shows, e.g. "Alt+S" or "Ctrl+O".
std::string shortcut(const Node& node);

// Actions, named as the accessibility bus names them ("click", "press",
// "toggle", "activate"); performing one does what a click or the keyboard does.
std::vector<std::string> actions(const Node& node);
bool perform(const Node& node, int action);
bool grab_focus(const Node& node);

// Text an object shows (a label's, an edit's), the caret and the selection
// as character offsets.
std::string text(const Node& node);
int caret(const Node& node);
void selection(const Node& node, int& start, int& end);
bool set_text(const Node& node, const std::string& text);  // editable entries only

// Lists: the selected lines, and choosing one as a click on it does.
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
// so the model costs nothing when no screen reader asks.
void set_listener(std::function<void(const Event&)> listener);
bool listening();
void raise(EventKind kind, const Node& node);

// The tree below a top-level window as text, one object a line, indented by
// depth: role, name in quotes, and its true states. Tests compare it with
// files kept beside the reference pictures.
std::string tree_text(HWND top_level);

}  // namespace platform::access
