// Value: how far the shuffle's bar has come, in the current form and in the
// older one some readers still ask.
#include "platform/backend/sdl/atk/atk_objects.h"

#include "platform/backend/sdl/atk/atk_interfaces.h"

namespace platform::backend::atk {
namespace {

// The bar's value, or the last one told once the bar is gone: its window may
// close right after its last step, before a reader asks.
access::Value value_of(AtkValue* object)
{
    const NodeObjectData* d = node_data(object);
    if (!d) return {};
    access::Value v;
    return access::value(d->node, v) ? v : d->value;
}

// Into a value that is new, or one made for a number already (as ATK's own
// property of the value hands it).
void put(GValue* out, double number)
{
    if (!G_IS_VALUE(out)) g_value_init(out, G_TYPE_DOUBLE);
    if (G_VALUE_HOLDS_DOUBLE(out)) g_value_set_double(out, number);
}

void get_value_and_text(AtkValue* object, gdouble* value, gchar** text)
{
    if (value) *value = value_of(object).current;
    if (text) *text = nullptr;
}

AtkRange* get_range(AtkValue* object)
{
    const access::Value v = value_of(object);
    return atk_range_new(v.minimum, v.maximum, nullptr);
}

void get_current_value(AtkValue* object, GValue* out) { put(out, value_of(object).current); }
void get_minimum_value(AtkValue* object, GValue* out) { put(out, value_of(object).minimum); }
void get_maximum_value(AtkValue* object, GValue* out) { put(out, value_of(object).maximum); }

}  // namespace

void init_value(AtkValueIface* iface)
{
    iface->get_value_and_text = get_value_and_text;
    iface->get_range = get_range;
    iface->get_current_value = get_current_value;
    iface->get_minimum_value = get_minimum_value;
    iface->get_maximum_value = get_maximum_value;
}

}  // namespace platform::backend::atk
