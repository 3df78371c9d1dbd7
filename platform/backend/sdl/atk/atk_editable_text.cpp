// EditableText: an entry's text replaced, inserted into or cut, as typing
// would; the change waits for the program's next input (requests.h).
#include "platform/backend/sdl/atk/atk_objects.h"

#include <algorithm>

#include "platform/backend/sdl/atk/atk_interfaces.h"
#include "platform/backend/sdl/atk/requests.h"
#include "platform/backend/sdl/atk/text_ranges.h"

namespace platform::backend::atk {
namespace {

// Sets the entry's text once the program takes input; false for an entry
// that cannot be edited now.
bool set_later(AtkEditableText* editable, std::string text)
{
    const NodeObjectData* d = node_data(editable);
    if (!d || !access::states(d->node).editable) return false;
    // What the bus sends is UTF-8 by its rules; anything else is dropped.
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return false;
    defer_request([node = d->node, text = std::move(text)] { access::set_text(node, text); });
    return true;
}

std::string text_of(AtkEditableText* editable)
{
    const NodeObjectData* d = node_data(editable);
    return d ? access::text(d->node) : std::string();
}

void set_text_contents(AtkEditableText* editable, const gchar* text) { set_later(editable, text ? text : ""); }

void insert_text(AtkEditableText* editable, const gchar* text, gint length, gint* position)
{
    if (!text || !position) return;
    const std::string inserted = length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(length));
    const std::string old = text_of(editable);
    const int at = std::clamp(*position, 0, character_count(old));
    if (set_later(editable, characters(old, 0, at) + inserted + characters(old, at, -1)))
        *position = at + character_count(inserted);
}

void delete_text(AtkEditableText* editable, gint start, gint end)
{
    const std::string old = text_of(editable);
    set_later(editable, characters(old, 0, start) + characters(old, end < 0 ? character_count(old) : end, -1));
}

}  // namespace

void init_editable_text(AtkEditableTextIface* iface)
{
    iface->set_text_contents = set_text_contents;
    iface->insert_text = insert_text;
    iface->delete_text = delete_text;
}

}  // namespace platform::backend::atk
