// The accessible model's calls, as the bridge's module makes them: each goes
// through the table of the program's own, so the module keeps no state of the
// layer apart from the program's.
#include "platform/backend/sdl/atk/module/model_calls.h"

namespace platform::backend::atk {
namespace {

// Defines the access functions for the module as plain forwards: each takes the table from model()
// and calls the entry of its own name with its arguments unchanged. The shared state is this one
// pointer, which use_model_calls sets. The module's join does that before it sets the mapping and
// the name and joins the bus.
const ModelCalls* program_model = nullptr;

// Dereferences the pointer as it stands, so use_model_calls must have run before any access
// function is called.
const ModelCalls& model() { return *program_model; }

}  // namespace

// Keeps the address, not a copy: the table must live as long as calls are made. The static one in
// program_model_calls does.
void use_model_calls(const ModelCalls& calls) { program_model = &calls; }

}  // namespace platform::backend::atk

namespace platform::access {

using backend::atk::model;

// The hash comes from the program too, so a node hashes alike on both sides.
std::size_t NodeHash::operator()(const Node& node) const { return model().node_hash(node); }
std::vector<Node> top_levels() { return model().top_levels(); }
bool exists(const Node& node) { return model().exists(node); }
Node parent(const Node& node) { return model().parent(node); }
std::vector<Node> children(const Node& node) { return model().children(node); }
int index_in_parent(const Node& node) { return model().index_in_parent(node); }
Node focus() { return model().focus(); }
Role role(const Node& node) { return model().role(node); }
std::string name(const Node& node) { return model().name(node); }
std::string description(const Node& node) { return model().description(node); }
States states(const Node& node) { return model().states(node); }
RECT extents(const Node& node) { return model().extents(node); }
Node labelled_by(const Node& node) { return model().labelled_by(node); }
std::string mnemonic(const Node& node) { return model().mnemonic(node); }
std::string shortcut(const Node& node) { return model().shortcut(node); }
std::vector<std::string> actions(const Node& node) { return model().actions(node); }
bool perform(const Node& node, int action) { return model().perform(node, action); }
bool grab_focus(const Node& node) { return model().grab_focus(node); }
std::string text(const Node& node) { return model().text(node); }
int caret(const Node& node) { return model().caret(node); }
// start and end are the caller's own variables, passed on by reference for the program's model to
// fill.
void selection(const Node& node, int& start, int& end) { model().selection(node, start, end); }
bool set_selection(const Node& node, int start, int end) { return model().set_selection(node, start, end); }
bool set_text(const Node& node, const std::string& text) { return model().set_text(node, text); }
std::vector<int> selected_items(const Node& node) { return model().selected_items(node); }
bool select_item(const Node& node, int item) { return model().select_item(node, item); }
bool value(const Node& node, Value& out) { return model().value(node, out); }
void set_listener(std::function<void(const Event&)> listener) { model().set_listener(std::move(listener)); }

}  // namespace platform::access
