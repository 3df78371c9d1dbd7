// One reference to a COM object, released when the holder goes.
#pragma once

#include <utility>

namespace platform::win32 {

template <class Interface>
class ComPtr {
public:
    ComPtr() = default;
    // Takes over a reference the caller owns (a new object's first one).
    static ComPtr adopt(Interface* object)
    {
        ComPtr held;
        held.m_object = object;
        return held;
    }
    ComPtr(const ComPtr& other) : m_object(other.m_object)
    {
        if (m_object) m_object->AddRef();
    }
    ComPtr(ComPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~ComPtr()
    {
        if (m_object) m_object->Release();
    }

    Interface* get() const { return m_object; }
    Interface* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    // The place a call writes a new reference to, the old one released first.
    Interface** put()
    {
        *this = ComPtr();
        return &m_object;
    }
    void** put_void() { return reinterpret_cast<void**>(put()); }
    // The reference handed on to a caller that will release it.
    Interface* detach() { return std::exchange(m_object, nullptr); }

private:
    Interface* m_object = nullptr;
};

}  // namespace platform::win32
