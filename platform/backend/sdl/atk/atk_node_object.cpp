// The node objects: one GObject type per set of interfaces a role needs, the
// AtkObject questions answered from the model, and the table that keeps one
// object per node.
#include "platform/backend/sdl/atk/atk_objects.h"

#include <chrono>
#include <memory>
#include <new>
#include <unordered_map>

#include "platform/backend/sdl/atk/atk_interfaces.h"
#include "platform/never_destroyed.h"

namespace platform::backend::atk {
namespace {

// The parent must stay the first member: GObject uses one pointer for the instance and for its
// parent part.
struct QzNodeObject {
    AtkObject parent;
    NodeObjectData data;
};
struct QzNodeObjectClass {
    AtkObjectClass parent;
};

// The macro defines qz_node_object_get_type and qz_node_object_parent_class, and expects the init
// and class_init functions defined further down. The subtypes inherit both interfaces given here.
G_DEFINE_TYPE_WITH_CODE(QzNodeObject, qz_node_object, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, init_component)
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, init_action))

// The roles' own interfaces, each on a type of its own below the node object.
#define QZ_NODE_SUBTYPE_STRUCTS(TypeName) \
    struct TypeName {                              \
        QzNodeObject parent;                       \
    };                                             \
    struct TypeName##Class {                       \
        QzNodeObjectClass parent;                  \
    };

QZ_NODE_SUBTYPE_STRUCTS(QzWindowObject)
G_DEFINE_TYPE_WITH_CODE(QzWindowObject, qz_window_object, qz_node_object_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_WINDOW, nullptr))
QZ_NODE_SUBTYPE_STRUCTS(QzLabelObject)
G_DEFINE_TYPE_WITH_CODE(QzLabelObject, qz_label_object, qz_node_object_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, init_text))
QZ_NODE_SUBTYPE_STRUCTS(QzEntryObject)
G_DEFINE_TYPE_WITH_CODE(QzEntryObject, qz_entry_object, qz_node_object_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, init_text)
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_EDITABLE_TEXT, init_editable_text))
QZ_NODE_SUBTYPE_STRUCTS(QzListObject)
G_DEFINE_TYPE_WITH_CODE(QzListObject, qz_list_object, qz_node_object_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_SELECTION, init_selection))
QZ_NODE_SUBTYPE_STRUCTS(QzProgressObject)
G_DEFINE_TYPE_WITH_CODE(QzProgressObject, qz_progress_object, qz_node_object_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_VALUE, init_value))

// The subtypes add interfaces only.
void qz_window_object_init(QzWindowObject*) {}
void qz_window_object_class_init(QzWindowObjectClass*) {}
void qz_label_object_init(QzLabelObject*) {}
void qz_label_object_class_init(QzLabelObjectClass*) {}
void qz_entry_object_init(QzEntryObject*) {}
void qz_entry_object_class_init(QzEntryObjectClass*) {}
void qz_list_object_init(QzListObject*) {}
void qz_list_object_class_init(QzListObjectClass*) {}
void qz_progress_object_init(QzProgressObject*) {}
void qz_progress_object_class_init(QzProgressObjectClass*) {}

// Runs once per object, when it is made, so the interfaces stay those of the role the node had
// then. A role not listed gets the base type, with component and action only.
GType type_for(access::Role role)
{
    switch (role) {
    case access::Role::Frame:
    case access::Role::Dialog:
    case access::Role::Alert: return qz_window_object_get_type();
    case access::Role::Label: return qz_label_object_get_type();
    case access::Role::Entry: return qz_entry_object_get_type();
    case access::Role::List:
    case access::Role::ColourWell: return qz_list_object_get_type();
    case access::Role::ProgressBar: return qz_progress_object_get_type();
    default: return qz_node_object_get_type();
    }
}

// An unchecked cast, for objects known to be node objects; it holds for the subtypes too, as each
// begins with a QzNodeObject. For other pointers use node_data.
NodeObjectData& data_of(AtkObject* object) { return reinterpret_cast<QzNodeObject*>(object)->data; }

// What an object that goes tells first: it is gone.
void let_go(AtkObject* object) { atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE); }

// The table's hold on each object.
struct Unref {
    // Gives up one reference only. An object the bus still holds lives on after the table has
    // dropped it.
    void operator()(AtkObject* object) const { g_object_unref(object); }
};
using ObjectHold = std::unique_ptr<AtkObject, Unref>;
using ObjectTable = std::unordered_map<access::Node, ObjectHold, access::NodeHash>;

// Kept past the exit handlers: letting the objects go while the process
// ends would call into the bus's code as it goes.
ObjectTable& table()
{
    static NeverDestroyed<ObjectTable> t;
    return t.get();
}

// Objects of windows that are gone, kept a while before they tell they are
// gone: a reader that heard of their last change (the bar's last step, told
// as its window closed) can still ask for it.
constexpr auto linger_time = std::chrono::seconds(2);
// An object here is no longer in the table, so known_object does not find it, but this hold keeps
// it alive.
struct Lingering {
    ObjectHold object;
    std::chrono::steady_clock::time_point until;
};
std::vector<Lingering>& lingering()
{
    static NeverDestroyed<std::vector<Lingering>> objects;
    return objects.get();
}

void linger(ObjectHold object)
{
    // No timer is set: the time is looked at only when next_round runs, so an object may stay
    // longer than linger_time.
    lingering().push_back({std::move(object), std::chrono::steady_clock::now() + linger_time});
}

unsigned& round_number()
{
    // Starts at 1 so that the 0 in a new NodeObjectData means its children were never listed.
    static unsigned round = 1;
    return round;
}

const gchar* get_name(AtkObject* object)
{
    NodeObjectData& d = data_of(object);
    // The model is asked each time and the answer replaces the kept one, so a pointer handed out
    // earlier must not be used after the next question.
    d.name = access::name(d.node);
    return d.name.c_str();
}

const gchar* get_description(AtkObject* object)
{
    NodeObjectData& d = data_of(object);
    d.description = access::description(d.node);
    return d.description.c_str();
}

// Null for a node that is gone. A node whose parent has no window is a top-level window and
// answers with the application. The parent is borrowed, not referenced.
AtkObject* get_parent(AtkObject* object)
{
    const access::Node& node = data_of(object).node;
    if (!access::exists(node)) return nullptr;
    const access::Node up = access::parent(node);
    return up.window ? object_for(up) : application_object();
}

gint get_n_children(AtkObject* object)
{
    NodeObjectData& d = data_of(object);
    // From here on tell_children announces changes; before this question it only refreshes the
    // listing.
    d.children_told = true;
    return static_cast<gint>(children_of(d).size());
}

// The caller receives a reference of its own, as ATK asks of ref_child, while object_for only
// lends. An index outside the list gives null, and the check for negative ones must come before
// the cast to an unsigned type.
AtkObject* ref_child(AtkObject* object, gint i)
{
    const std::vector<access::Node>& children = children_of(data_of(object));
    if (i < 0 || i >= static_cast<gint>(children.size())) return nullptr;
    AtkObject* child = object_for(children[static_cast<std::size_t>(i)]);
    return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

// The model gives the index below a window. A top-level window has no parent node there, so its
// place is looked up in the round's list of windows, with -1 when it is missing.
gint get_index_in_parent(AtkObject* object)
{
    const access::Node& node = data_of(object).node;
    if (!access::exists(node)) return -1;
    if (access::parent(node).window) return access::index_in_parent(node);
    const std::vector<access::Node>& tops = top_level_nodes();
    for (std::size_t i = 0; i < tops.size(); ++i) {
        if (tops[i] == node) return static_cast<gint>(i);
    }
    return -1;
}

AtkRole get_role(AtkObject* object)
{
    const access::Node& node = data_of(object).node;
    return access::exists(node) ? atk_role(access::role(node)) : ATK_ROLE_INVALID;
}

AtkStateSet* ref_state_set(AtkObject* object) { return state_set(state_bits(data_of(object).node)); }

// GObject hands over zeroed memory and runs no C++ constructors, so the data is constructed in
// place before its strings and vectors are used.
void qz_node_object_init(QzNodeObject* self) { new (&self->data) NodeObjectData(); }

void qz_node_object_finalize(GObject* object)
{
    // The counterpart of the placement new: without it the strings and vectors would leak. It
    // comes before the parent's finalize, which must be called last.
    reinterpret_cast<QzNodeObject*>(object)->data.~NodeObjectData();
    G_OBJECT_CLASS(qz_node_object_parent_class)->finalize(object);
}

// These answers serve the subtypes as well: GObject copies the parent's class into each subtype's,
// and their own class_init functions are empty.
void qz_node_object_class_init(QzNodeObjectClass* klass)
{
    G_OBJECT_CLASS(klass)->finalize = qz_node_object_finalize;
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_name = get_name;
    atk->get_description = get_description;
    atk->get_parent = get_parent;
    atk->get_n_children = get_n_children;
    atk->ref_child = ref_child;
    atk->get_index_in_parent = get_index_in_parent;
    atk->get_role = get_role;
    atk->ref_state_set = ref_state_set;
}

}  // namespace

// A known object is returned without asking whether its node still exists, so it can be reached
// until it is forgotten. Only making a new one needs a living node.
AtkObject* object_for(const access::Node& node)
{
    if (AtkObject* known = known_object(node)) return known;
    if (!access::exists(node)) return nullptr;
    AtkObject* object = ATK_OBJECT(g_object_new(type_for(access::role(node)), nullptr));
    NodeObjectData& d = data_of(object);
    d.node = node;
    // The kept state, text, caret and selection start from what the model says now, so the first
    // event tells only what changes after this moment.
    d.states = state_bits(node);
    d.text = access::text(node);
    d.caret = access::caret(node);
    access::selection(node, d.selection_start, d.selection_end);
    d.selected = access::selected_items(node);
    // The table takes over the reference that g_object_new returned; callers get a borrowed
    // pointer.
    table().emplace(node, ObjectHold(object));
    return object;
}

AtkObject* known_object(const access::Node& node)
{
    const auto found = table().find(node);
    return found == table().end() ? nullptr : found->second.get();
}

// The visitor must not add objects to the table or take any out, since that can invalidate the
// running iteration.
void for_each_object(const std::function<void(AtkObject*, NodeObjectData&)>& visit)
{
    for (auto& [node, object] : table()) visit(object.get(), data_of(object.get()));
}

// Accepts null and any GObject instance, including the interface pointers ATK passes to its
// callbacks, and checks the type before the cast.
NodeObjectData* node_data(gpointer object)
{
    return object && G_TYPE_CHECK_INSTANCE_TYPE(object, qz_node_object_get_type()) ? &data_of(ATK_OBJECT(object))
                                                                                   : nullptr;
}

// Asks the model once per round. With children_round 4 in round 5 it lists anew; a second call in
// round 5 returns the same vector. The reference is to the kept list, so copy it if a later
// listing could replace it.
const std::vector<access::Node>& children_of(NodeObjectData& data)
{
    if (data.children_round != round_number()) {
        data.children = access::children(data.node);
        data.children_round = round_number();
    }
    return data.children;
}

void next_round()
{
    ++round_number();
    const auto now = std::chrono::steady_clock::now();
    // An object forgotten at 10.0 s stays at 11.9 s and goes at 12.0 s. It tells that it is
    // defunct before the erase, which may drop its last reference.
    std::erase_if(lingering(), [now](const Lingering& l) {
        if (l.until > now) return false;
        let_go(l.object.get());
        return true;
    });
}

unsigned current_round() { return round_number(); }

// Objects move to the lingering list and are not told defunct here. The erase returns the next
// entry, which keeps the walk valid while entries go.
void forget_window(HWND window)
{
    ObjectTable& t = table();
    for (auto it = t.begin(); it != t.end();) {
        if (it->first.window != window) {
            ++it;
            continue;
        }
        linger(std::move(it->second));
        it = t.erase(it);
    }
}

void forget_object(const access::Node& node)
{
    const auto found = table().find(node);
    if (found == table().end()) return;
    // The hold is moved out first, so erasing the entry destroys an empty holder and does not
    // release the object.
    linger(std::move(found->second));
    table().erase(found);
}
}  // namespace platform::backend::atk
