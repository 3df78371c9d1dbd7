// Objects named by opaque handles. Each handle is a number given out once and
// never again in the run, so a stale or made-up handle finds nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform::win {

template <class Object>
class HandleTable {
public:
    explicit HandleTable(std::uintptr_t first) : m_next(first) {}

    // Keeps the object and returns its new handle value.
    std::uintptr_t add(std::unique_ptr<Object> object)
    {
        const std::uintptr_t key = m_next;
        m_next += 4;
        m_objects.emplace(key, std::move(object));
        return key;
    }

    // The object a handle names; null for a null, unknown or removed handle.
    template <class Handle>
    Object* find(Handle handle) const
    {
        const auto it = m_objects.find(reinterpret_cast<std::uintptr_t>(handle));
        return it == m_objects.end() ? nullptr : it->second.get();
    }

    template <class Handle>
    void remove(Handle handle)
    {
        m_objects.erase(reinterpret_cast<std::uintptr_t>(handle));
    }

    // Forgets every object; handles given out before still find nothing.
    void clear() { m_objects.clear(); }

    const std::unordered_map<std::uintptr_t, std::unique_ptr<Object>>& objects() const { return m_objects; }

private:
    std::unordered_map<std::uintptr_t, std::unique_ptr<Object>> m_objects;
    std::uintptr_t m_next;
};

}  // namespace platform::win
