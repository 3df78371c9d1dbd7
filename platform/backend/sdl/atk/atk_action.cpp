// Action: the model's actions (a button's click, a check box's toggle, a
// menu item's command), with the keys that do the same.
#include "platform/backend/sdl/atk/atk_objects.h"

#include <cctype>

#include "platform/backend/sdl/atk/atk_interfaces.h"

namespace platform::backend::atk {
namespace {

// A key as the model writes it ("Alt+S", "R", "F1") in GTK's accelerator
// syntax ("<Alt>s", "r", "F1").
std::string accelerator(const std::string& key)
{
    std::string out;
    std::string rest = key;
    for (const auto& [written, modifier] : {std::pair{"Alt+", "<Alt>"}, {"Ctrl+", "<Control>"}, {"Shift+", "<Shift>"}}) {
        const std::string w = written;
        if (rest.rfind(w, 0) == 0) {
            out += modifier;
            rest.erase(0, w.size());
        }
    }
    if (rest.size() == 1) rest[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0])));
    return out + rest;
}

gint get_n_actions(AtkAction* action)
{
    NodeObjectData* d = node_data(action);
    if (!d) return 0;
    d->action_names = access::actions(d->node);
    return static_cast<gint>(d->action_names.size());
}

const gchar* get_name(AtkAction* action, gint i)
{
    NodeObjectData* d = node_data(action);
    if (!d) return nullptr;
    d->action_names = access::actions(d->node);
    if (i < 0 || i >= static_cast<gint>(d->action_names.size())) return nullptr;
    return d->action_names[static_cast<std::size_t>(i)].c_str();
}

// GTK's form: the mnemonic, the keys through the menus, the shortcut, apart by ';'.
const gchar* get_keybinding(AtkAction* action, gint i)
{
    NodeObjectData* d = node_data(action);
    if (!d || i != 0) return nullptr;
    const std::string mnemonic = access::mnemonic(d->node);
    const std::string shortcut = access::shortcut(d->node);
    if (mnemonic.empty() && shortcut.empty()) return nullptr;
    d->keybinding = accelerator(mnemonic) + ";;" + accelerator(shortcut);
    return d->keybinding.c_str();
}

gboolean do_action(AtkAction* action, gint i)
{
    const NodeObjectData* d = node_data(action);
    // The model queues the input the action stands for: the program meets
    // it in its own loop, after this answer.
    return d && access::perform(d->node, i) ? TRUE : FALSE;
}

}  // namespace

void init_action(AtkActionIface* iface)
{
    iface->get_n_actions = get_n_actions;
    iface->get_name = get_name;
    iface->get_keybinding = get_keybinding;
    iface->do_action = do_action;
}

}  // namespace platform::backend::atk
