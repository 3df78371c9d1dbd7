// The application's root object and the layer's AtkUtil: the root, the
// toolkit's name and version, and the global event listeners through which
// atk-bridge hears of every object's signals (GSignal emission hooks, one per
// event type it asks for).
#include "platform/backend/sdl/atk/atk_objects.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/never_destroyed.h"

namespace platform::backend::atk {
namespace {

// Puts the program on the accessibility bus as one root object whose children are the layer's
// top-level windows. application_object builds that root once and, just before, fills ATK's
// utility class with the functions that name the toolkit, return the root and manage global
// listeners. Listeners become GSignal emission hooks, kept in a table under the id handed back to
// the caller. The child count and child lookup both read top_level_nodes, which asks the model
// again only when the round has changed.
struct QzApplicationObject {
    AtkObject parent;
};
struct QzApplicationObjectClass {
    // GObject reaches the parent class by casting the same address, so this must stay the first
    // member.
    AtkObjectClass parent;
};

// Generates qz_application_object_get_type and expects the _init and _class_init functions below
// under exactly these names.
G_DEFINE_TYPE(QzApplicationObject, qz_application_object, ATK_TYPE_OBJECT)

std::string& application_name()
{
    // The text get_name hands out points into this string, so it holds until the name is next set.
    static NeverDestroyed<std::string> name;
    return name.get();
}

struct TopLevels {
    std::vector<access::Node> nodes;
    unsigned round = 0;
};

const gchar* get_name(AtkObject*) { return application_name().c_str(); }

gint get_n_children(AtkObject*) { return static_cast<gint>(top_level_nodes().size()); }

AtkObject* ref_child(AtkObject*, gint i)
{
    const std::vector<access::Node>& tops = top_level_nodes();
    if (i < 0 || i >= static_cast<gint>(tops.size())) return nullptr;
    AtkObject* child = object_for(tops[static_cast<std::size_t>(i)]);
    // The caller of ref_child owns the reference it gets and will release it, hence the extra one
    // taken here.
    return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

// The root has no parent, so it has no index either.
gint get_index_in_parent(AtkObject*) { return -1; }
AtkObject* get_parent(AtkObject*) { return nullptr; }

void qz_application_object_init(QzApplicationObject* self) { ATK_OBJECT(self)->role = ATK_ROLE_APPLICATION; }

void qz_application_object_class_init(QzApplicationObjectClass* klass)
{
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_name = get_name;
    atk->get_n_children = get_n_children;
    atk->ref_child = ref_child;
    atk->get_index_in_parent = get_index_in_parent;
    atk->get_parent = get_parent;
}

// The global event listeners: an emission hook on the signal an event type names.
struct Listener {
    // GLib needs the signal as well as the hook id to remove a hook, so both are kept.
    guint signal = 0;
    gulong hook = 0;
};
std::unordered_map<guint, Listener>& listeners()
{
    static NeverDestroyed<std::unordered_map<guint, Listener>> table;
    return table.get();
}

// Event types are "toolkit:Type:signal[:detail]", or "window:signal" for the
// top-level windows' AtkWindow signals (create, destroy, activate, ...).
guint add_global_event_listener(GSignalEmissionHook listener, const gchar* event_type)
{
    // At most four parts, so a detail may itself contain colons.
    // "Gtk:AtkObject:state-change:focused" gives type AtkObject, signal state-change and detail
    // focused; the toolkit part is not looked at.
    gchar** parts = g_strsplit(event_type, ":", 4);
    const guint count = g_strv_length(parts);
    GType type = G_TYPE_INVALID;
    const gchar* signal_name = nullptr;
    const gchar* detail = nullptr;
    if (count == 2 && g_str_equal(parts[0], "window")) {
        type = ATK_TYPE_WINDOW;
        signal_name = parts[1];
    } else if (count >= 3) {
        type = g_type_from_name(parts[1]);
        signal_name = parts[2];
        detail = count == 4 ? parts[3] : nullptr;
    }
    guint id = 0;
    // An unregistered type name or an unknown signal gives 0, and the caller then gets id 0 with
    // no hook added.
    const guint signal = type != G_TYPE_INVALID ? g_signal_lookup(signal_name, type) : 0;
    if (signal != 0) {
        static guint next_id = 1;
        const GQuark detail_quark = detail ? g_quark_from_string(detail) : 0;
        // The hook receives its own copy of the event type as data, and GLib frees it with g_free
        // when the hook goes.
        const gulong hook = g_signal_add_emission_hook(signal, detail_quark, listener, g_strdup(event_type), g_free);
        // Ids start at 1, which leaves 0 to mean that nothing was added.
        id = next_id++;
        listeners()[id] = {signal, hook};
    }
    // signal_name and detail point into parts, so it can be freed only once the lookup and the
    // quark are done.
    g_strfreev(parts);
    return id;
}

void remove_global_event_listener(guint id)
{
    const auto found = listeners().find(id);
    // An unknown or already removed id, 0 included, is ignored.
    if (found == listeners().end()) return;
    g_signal_remove_emission_hook(found->second.signal, found->second.hook);
    listeners().erase(found);
}

AtkObject* get_root() { return application_object(); }
const gchar* get_toolkit_name() { return "QZ layer"; }
const gchar* get_toolkit_version() { return ZQ_LAYER_VERSION; }

}  // namespace

// The work runs on the first call only; later calls return the same object, whose first reference
// is held for the life of the program.
AtkObject* application_object()
{
    static AtkObject* root = [] {
        // The ATK types the bridge listens on must exist before it asks.
        for (GType iface : {ATK_TYPE_COMPONENT, ATK_TYPE_ACTION, ATK_TYPE_TEXT, ATK_TYPE_EDITABLE_TEXT,
                            ATK_TYPE_SELECTION, ATK_TYPE_VALUE, ATK_TYPE_WINDOW, ATK_TYPE_DOCUMENT,
                            ATK_TYPE_HYPERTEXT, ATK_TYPE_TABLE})
            g_type_default_interface_ref(iface);
        // The class reference is never released, so the class and the functions set on it stay in
        // place.
        AtkUtilClass* util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
        util->add_global_event_listener = add_global_event_listener;
        util->remove_global_event_listener = remove_global_event_listener;
        util->get_root = get_root;
        util->get_toolkit_name = get_toolkit_name;
        util->get_toolkit_version = get_toolkit_version;
        return ATK_OBJECT(g_object_new(qz_application_object_get_type(), nullptr));
    }();
    return root;
}

void set_application_name(const std::string& name) { application_name() = name; }

const std::vector<access::Node>& top_level_nodes()
{
    static NeverDestroyed<TopLevels> cache;
    TopLevels& c = cache.get();
    // Within one round the count and the indexes agree. A new round overwrites the list, so
    // callers should not hold the returned reference across rounds.
    if (c.round != current_round()) {
        c.nodes = access::top_levels();
        c.round = current_round();
    }
    return c.nodes;
}

}  // namespace platform::backend::atk
