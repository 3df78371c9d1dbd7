// Selection: a list's selected line (or a colour well's swatch), and
// choosing one as a click on it does.
#include "platform/backend/sdl/atk/atk_objects.h"

#include <algorithm>

#include "platform/backend/sdl/atk/atk_interfaces.h"

namespace platform::backend::atk {
namespace {

// The line or swatch behind a child index; -1 for none.
int item_of_child(NodeObjectData& d, gint child)
{
    const std::vector<access::Node>& children = children_of(d);
    if (child < 0 || child >= static_cast<gint>(children.size())) return -1;
    const access::Node& node = children[static_cast<std::size_t>(child)];
    return node.part == access::Node::Part::ListItem ? node.item : -1;
}

gboolean add_selection(AtkSelection* selection, gint child)
{
    NodeObjectData* d = node_data(selection);
    const int item = d ? item_of_child(*d, child) : -1;
    // The model chooses it as a click does, telling the program through its queue.
    return item >= 0 && access::select_item(d->node, item) ? TRUE : FALSE;
}

AtkObject* ref_selection(AtkSelection* selection, gint i)
{
    NodeObjectData* d = node_data(selection);
    if (!d) return nullptr;
    const std::vector<int> lines = access::selected_items(d->node);
    if (i < 0 || i >= static_cast<gint>(lines.size())) return nullptr;
    for (const access::Node& child : children_of(*d)) {
        if (child.part == access::Node::Part::ListItem && child.item == lines[static_cast<std::size_t>(i)]) {
            AtkObject* object = object_for(child);
            return object ? ATK_OBJECT(g_object_ref(object)) : nullptr;
        }
    }
    return nullptr;
}

gint get_selection_count(AtkSelection* selection)
{
    const NodeObjectData* d = node_data(selection);
    return d ? static_cast<gint>(access::selected_items(d->node).size()) : 0;
}

gboolean is_child_selected(AtkSelection* selection, gint child)
{
    NodeObjectData* d = node_data(selection);
    const int item = d ? item_of_child(*d, child) : -1;
    if (item < 0) return FALSE;
    const std::vector<int> lines = access::selected_items(d->node);
    return std::find(lines.begin(), lines.end(), item) != lines.end() ? TRUE : FALSE;
}

}  // namespace

void init_selection(AtkSelectionIface* iface)
{
    iface->add_selection = add_selection;
    iface->ref_selection = ref_selection;
    iface->get_selection_count = get_selection_count;
    iface->is_child_selected = is_child_selected;
}

}  // namespace platform::backend::atk
