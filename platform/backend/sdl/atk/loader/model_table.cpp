// The table of the model's calls handed to the bridge's module.
#include "platform/backend/sdl/atk/loader/model_table.h"

namespace platform::backend::atk {

// Builds one table that pairs each entry with the access function of the same name and returns a
// reference to it. The entries are the program's own functions, so whoever calls through the table
// reaches the program's model and its state.
const ModelCalls& program_model_calls()
{
    // Being static, the table is built on the first call and outlives it, so its address may be
    // kept. The initialisers must follow the order in which ModelCalls declares its members.
    static const ModelCalls calls{
        .top_levels = &access::top_levels,
        .exists = &access::exists,
        .parent = &access::parent,
        .children = &access::children,
        .index_in_parent = &access::index_in_parent,
        .focus = &access::focus,
        .role = &access::role,
        .name = &access::name,
        .description = &access::description,
        .states = &access::states,
        .extents = &access::extents,
        .labelled_by = &access::labelled_by,
        .mnemonic = &access::mnemonic,
        .shortcut = &access::shortcut,
        .actions = &access::actions,
        .perform = &access::perform,
        .grab_focus = &access::grab_focus,
        .text = &access::text,
        .caret = &access::caret,
        .selection = &access::selection,
        .set_selection = &access::set_selection,
        .set_text = &access::set_text,
        .selected_items = &access::selected_items,
        .select_item = &access::select_item,
        .value = &access::value,
        .set_listener = &access::set_listener,
        .node_hash = [](const access::Node& node) { return access::NodeHash{}(node); },
    };
    return calls;
}

}  // namespace platform::backend::atk
