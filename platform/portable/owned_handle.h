// A host handle (a file descriptor, a Win32 file) closed when its owner goes.
#pragma once

#include <utility>

namespace platform::portable {

// Traits name the handle that owns nothing (static Handle invalid()) and
// close one (static bool close(Handle), false when the host reports a
// failure, such as a write that did not reach the disk).
template <class Traits>
class OwnedHandle {
public:
    using Handle = decltype(Traits::invalid());

    explicit OwnedHandle(Handle handle) : m_handle(handle) {}
    OwnedHandle(OwnedHandle&& other) noexcept : m_handle(std::exchange(other.m_handle, Traits::invalid())) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept
    {
        if (this != &other) {
            close();
            m_handle = std::exchange(other.m_handle, Traits::invalid());
        }
        return *this;
    }
    ~OwnedHandle() { close(); }

    Handle get() const { return m_handle; }
    bool valid() const { return m_handle != Traits::invalid(); }
    // Closes it now; false when the close failed. Nothing to close is no failure.
    bool close() { return !valid() || Traits::close(std::exchange(m_handle, Traits::invalid())); }

private:
    Handle m_handle;
};

}  // namespace platform::portable
