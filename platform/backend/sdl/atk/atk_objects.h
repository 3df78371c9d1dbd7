// The ATK objects that stand for the accessible model's nodes: one object a
// node for as long as its window lives (assistive technology knows an object
// by its identity), typed by role for the interfaces it offers, and the
// application's root above the top-level windows.
#pragma once

// The layer's types come before GLib's, whose TRUE and FALSE are macros.
#include "platform/access/accessible_model.h"

#include <atk/atk.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::backend::atk {

// What an object last handed out or told the bus. ATK hands texts out
// borrowed, so they live here until the next question; a change the model
// reports is told as the difference from what was told before.
struct NodeObjectData {
    access::Node node;
    std::string name;
    std::string description;
    std::string keybinding;
    std::vector<std::string> action_names;
    std::uint64_t states = 0;  // one bit per AtkStateType
    std::string text;          // labels and entries
    int caret = -1;
    int selection_start = 0;
    int selection_end = 0;
    std::vector<int> selected;  // lists: the selected lines
    access::Value value;        // progress bars
    // The children as last listed, valid through one answering of the bus
    // (the program cannot change them meanwhile): a list of thousands of
    // lines is not listed anew for each child asked for.
    std::vector<access::Node> children;
    unsigned children_round = 0;
    bool children_told = false;  // the bus has seen them: a change is told
};

// The object of a node, made on first asking; null for a node that names
// nothing. Borrowed: the table keeps it.
AtkObject* object_for(const access::Node& node);
// The object made for a node before; null when none was.
AtkObject* known_object(const access::Node& node);
// Every object of the table, with what it keeps.
void for_each_object(const std::function<void(AtkObject*, NodeObjectData&)>& visit);
// What one of the node objects keeps; null for any other object.
NodeObjectData* node_data(gpointer object);
// The node's children, listed once per answering round.
const std::vector<access::Node>& children_of(NodeObjectData& data);
// A new round: what was listed before may have changed. Rounds are counted
// from 1.
void next_round();
unsigned current_round();
// Marks the objects of a window that is gone defunct and lets them go after
// a while (their last state can still be read meanwhile).
void forget_window(HWND window);
// The same for one object (a list's line that is gone).
void forget_object(const access::Node& node);

// The root: the application, whose children are the top-level windows.
AtkObject* application_object();
void set_application_name(const std::string& name);
// The top-level windows as last listed this round.
const std::vector<access::Node>& top_level_nodes();

AtkRole atk_role(access::Role role);
// The states the bus sees, one bit per AtkStateType.
std::uint64_t state_bits(const access::Node& node);
AtkStateSet* state_set(std::uint64_t bits);

// Where the layer's screen lies on the desktop: a rectangle of the layer's
// screen in the desktop's pixels. The display sets it; unset, the two are
// the same.
void set_desktop_mapping(std::function<RECT(const RECT& onScreen)> mapping);
// The node's rectangle in the desktop's pixels.
RECT on_desktop(const access::Node& node);

}  // namespace platform::backend::atk
