// Component: where an object is on the desktop, which object lies under a
// point, and the keyboard focus.
#include "platform/backend/sdl/atk/atk_objects.h"

#include "platform/backend/sdl/atk/atk_interfaces.h"
#include "platform/backend/sdl/atk/requests.h"

namespace platform::backend::atk {
namespace {

// Answers ATK's questions about place and focus by finding the model node behind an object and
// asking the model afresh. Rectangles start out in desktop coordinates, and extents_in shifts them
// to the origin the caller asked for; extents, containment and the search under a point all go
// through it. Focus is the one request that changes the program, so it is deferred instead of run
// inside the answer.
const access::Node* node_of(AtkComponent* component)
{
    const NodeObjectData* d = node_data(component);
    return d ? &d->node : nullptr;
}

// The object's rectangle in the coordinates asked for: the desktop's, its
// top-level window's, or its parent's.
RECT extents_in(const access::Node& node, AtkCoordType coords)
{
    RECT r = on_desktop(node);
    if (coords == ATK_XY_SCREEN) return r;
    access::Node origin = access::parent(node);
    if (coords == ATK_XY_WINDOW) {
        origin = node;
        // Climbs until a node has no parent, which leaves origin at the top-level window; a
        // top-level window is its own origin.
        for (access::Node up = access::parent(node); up.window; up = access::parent(up)) origin = up;
    }
    // A top-level window asked for parent coordinates has no origin, and keeps its desktop ones.
    if (!origin.window) return r;
    const RECT o = on_desktop(origin);
    // With the origin's left at 100, an object from 130 to 180 is reported from 30 to 80.
    return {r.left - o.left, r.top - o.top, r.right - o.left, r.bottom - o.top};
}

// Right and bottom are outside, so of two rectangles that touch only one holds a point on the
// shared edge.
bool holds(const RECT& r, gint x, gint y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

void get_extents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords)
{
    const access::Node* node = node_of(component);
    // An object that is gone is reported at -1, -1 with width and height 0.
    const RECT r = node && access::exists(*node) ? extents_in(*node, coords) : RECT{-1, -1, -1, -1};
    if (x) *x = r.left;
    if (y) *y = r.top;
    if (width) *width = r.right - r.left;
    if (height) *height = r.bottom - r.top;
}

gboolean contains(AtkComponent* component, gint x, gint y, AtkCoordType coords)
{
    const access::Node* node = node_of(component);
    return node && access::exists(*node) && holds(extents_in(*node, coords), x, y);
}

// The deepest shown object under the point, below this one.
AtkObject* ref_accessible_at_point(AtkComponent* component, gint x, gint y, AtkCoordType coords)
{
    const access::Node* node = node_of(component);
    if (!node || !access::exists(*node)) return nullptr;
    access::Node found = *node;
    // Each turn goes down into the first showing child that holds the point, and the search ends
    // when no child does.
    for (bool deeper = true; deeper;) {
        deeper = false;
        for (const access::Node& child : access::children(found)) {
            if (access::states(child).showing && holds(extents_in(child, coords), x, y)) {
                found = child;
                deeper = true;
                break;
            }
        }
    }
    // No child lies under the point; the answer is null and not this object itself.
    if (found == *node) return nullptr;
    AtkObject* object = object_for(found);
    return object ? ATK_OBJECT(g_object_ref(object)) : nullptr;
}

gboolean grab_focus(AtkComponent* component)
{
    const access::Node* node = node_of(component);
    if (!node || !access::states(*node).focusable) return FALSE;
    // The node is captured by value, as the request runs later and must not depend on the
    // component. TRUE therefore means the request was queued, not that the focus has moved.
    defer_request([target = *node] { access::grab_focus(target); });
    return TRUE;
}

AtkLayer get_layer(AtkComponent* component)
{
    const access::Node* node = node_of(component);
    if (!node || !access::exists(*node)) return ATK_LAYER_INVALID;
    // Only a top-level window has no parent, and it is placed in the window layer whatever its
    // role.
    if (!access::parent(*node).window) return ATK_LAYER_WINDOW;
    const access::Role role = access::role(*node);
    return role == access::Role::Menu || role == access::Role::MenuItem ? ATK_LAYER_POPUP : ATK_LAYER_WIDGET;
}

}  // namespace

void init_component(AtkComponentIface* iface)
{
    iface->get_extents = get_extents;
    iface->contains = contains;
    iface->ref_accessible_at_point = ref_accessible_at_point;
    iface->grab_focus = grab_focus;
    iface->get_layer = get_layer;
}

}  // namespace platform::backend::atk
