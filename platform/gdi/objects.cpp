// The handle table of drawing objects.

#include "platform/gdi/objects.h"

#include <unordered_map>

namespace platform::gdi {
namespace {

// Keeps drawing objects in one table keyed by handle value, each behind a shared_ptr. Adding an
// object moves it into a new shared_ptr under a fresh number; finding copies that pointer out, so
// an object outlives its table entry for as long as a caller holds the copy. The stock flag is
// fixed at registration and makes removal refuse the entry.
struct Entry {
    ObjectRef object;
    bool stock = false;
};

std::unordered_map<std::uintptr_t, Entry>& table()
{
    static std::unordered_map<std::uintptr_t, Entry> objects;
    return objects;
}

HGDIOBJ register_entry(GdiObject object, bool stock)
{
    const std::uintptr_t value = next_handle_value();
    table().emplace(value, Entry{std::make_shared<GdiObject>(std::move(object)), stock});
    return reinterpret_cast<HGDIOBJ>(value);
}

}  // namespace

std::uintptr_t next_handle_value()
{
    // Start well above small integers so that stray numbers never look like handles.
    static std::uintptr_t counter = 0x10000;
    // The first handle is 0x10004, and the steps of 4 leave the low two bits clear.
    return counter += 4;
}

std::uint64_t next_content_number()
{
    static std::uint64_t counter = 0;
    return ++counter;
}

HGDIOBJ add_object(GdiObject object) { return register_entry(std::move(object), false); }

HGDIOBJ add_stock_object(GdiObject object) { return register_entry(std::move(object), true); }

ObjectRef find_object(HGDIOBJ handle)
{
    // A null handle becomes key 0, which the counter does not give out, so it needs no check of
    // its own.
    const auto found = table().find(reinterpret_cast<std::uintptr_t>(handle));
    return found == table().end() ? nullptr : found->second.object;
}

bool is_stock_object(HGDIOBJ handle)
{
    const auto found = table().find(reinterpret_cast<std::uintptr_t>(handle));
    return found != table().end() && found->second.stock;
}

bool remove_object(HGDIOBJ handle)
{
    const auto found = table().find(reinterpret_cast<std::uintptr_t>(handle));
    if (found == table().end() || found->second.stock)
        return false;
    table().erase(found);
    return true;
}

}  // namespace platform::gdi
