// Objects named by opaque handles. Each handle is a number given out once and
// never again in the run, so a stale or made-up handle finds nothing: the
// count lives outside the table and goes on when a table is replaced by an
// empty one.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform::win {

template <class Object, std::uintptr_t First>
class HandleTable {
public:
    // Keeps the object and returns its new handle value.
    std::uintptr_t add(std::unique_ptr<Object> object)
    {
        const std::uintptr_t key = next_key();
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

private:
    static std::uintptr_t next_key()
    {
        static std::uintptr_t next = First;
        const std::uintptr_t key = next;
        next += 4;
        return key;
    }

    std::unordered_map<std::uintptr_t, std::unique_ptr<Object>> m_objects;
};

}  // namespace platform::win
