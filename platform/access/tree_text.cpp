// The model's tree below a top-level window as text, one object a line.
#include <sstream>

#include "platform/access/accessible_model.h"

namespace platform::access {
namespace {

// A role added to the enumeration needs a case here, or its objects are written as "?".
const char* role_text(Role role)
{
    switch (role) {
    case Role::Application: return "application";
    case Role::Frame: return "frame";
    case Role::Dialog: return "dialog";
    case Role::Alert: return "alert";
    case Role::MenuBar: return "menu bar";
    case Role::Menu: return "menu";
    case Role::MenuItem: return "menu item";
    case Role::Separator: return "separator";
    case Role::PushButton: return "push button";
    case Role::CheckBox: return "check box";
    case Role::Grouping: return "grouping";
    case Role::Label: return "label";
    case Role::Entry: return "entry";
    case Role::List: return "list";
    case Role::ListItem: return "list item";
    case Role::ProgressBar: return "progress bar";
    case Role::Image: return "image";
    case Role::ColourWell: return "colour well";
    case Role::Panel: return "panel";
    }
    return "?";
}

// A text in quotes on one line: line breaks, quotes and backslashes escaped.
std::string quoted(const std::string& text)
{
    // Escaping the backslash as well keeps the result unambiguous: a real line break becomes \n,
    // while a backslash followed by n becomes \\n.
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c == '"' || c == '\\') out += std::string("\\") + c;
        else out += c;
    }
    return out + "\"";
}

std::string state_text(const States& s)
{
    // The order of this table is the order of the words in the output, whatever the order of the
    // fields in States. An object that is only enabled and visible gives "{enabled visible}", one
    // with no state set gives "{}".
    const std::pair<bool, const char*> named[] = {
        {s.enabled, "enabled"},     {s.visible, "visible"},       {s.showing, "showing"},
        {s.focusable, "focusable"}, {s.focused, "focused"},       {s.active, "active"},
        {s.modal, "modal"},         {s.checkable, "checkable"},   {s.checked, "checked"},
        {s.selectable, "selectable"}, {s.selected, "selected"},   {s.editable, "editable"},
        {s.read_only, "read-only"}, {s.multi_line, "multi-line"}, {s.default_button, "default"},
    };
    std::string out;
    for (const auto& [on, label] : named) {
        if (!on) continue;
        out += out.empty() ? "" : " ";
        out += label;
    }
    return "{" + out + "}";
}

// Writes the object before its children and calls itself for each child one level deeper, so the
// indent alone shows the nesting: depth 2 starts with four spaces. Siblings keep the order in
// which children returns them.
void write(std::ostringstream& out, const Node& node, int depth)
{
    const Role r = role(node);
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << role_text(r) << ' ' << quoted(name(node));
    // Description, mnemonic and shortcut are left out when empty, so a line holds only what the
    // object has.
    if (const std::string d = description(node); !d.empty()) out << " description " << quoted(d);
    if (const std::string m = mnemonic(node); !m.empty()) out << " mnemonic " << m;
    if (const std::string s = shortcut(node); !s.empty()) out << " shortcut " << s;
    // An entry's text is written even when empty, which tells an empty field from an object that
    // has no text of its own.
    if (r == Role::Entry) out << " text " << quoted(text(node));
    // v is read only after value has returned true and filled it; for other objects nothing is
    // written.
    if (Value v; value(node, v)) out << " value " << v.current << " of " << v.maximum;
    out << ' ' << state_text(states(node)) << '\n';
    for (const Node& child : children(node)) write(out, child, depth + 1);
}

}  // namespace

std::string tree_text(HWND top_level)
{
    std::ostringstream out;
    const Node root{top_level};
    // A window that is gone or being destroyed gives an empty string. Visibility is not tested, so
    // a hidden window is still written, with its states telling so.
    if (exists(root)) write(out, root, 0);
    return out.str();
}

}  // namespace platform::access
