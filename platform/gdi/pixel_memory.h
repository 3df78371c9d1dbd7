// Memory for pixels. A window of a few megabytes is new memory that the
// kernel maps a page at a time on first touch; asking for huge pages maps it
// in a handful of faults, much of the cost of showing a large new window.
// Small buffers use the ordinary heap.
#pragma once

#include <cstddef>
#include <new>

namespace platform::gdi {

void* allocate_pixel_memory(std::size_t bytes);
void release_pixel_memory(void* memory) noexcept;

template <class T>
struct PixelAllocator {
    using value_type = T;
    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(allocate_pixel_memory(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t) noexcept { release_pixel_memory(p); }
    template <class U>
    bool operator==(const PixelAllocator<U>&) const noexcept
    {
        return true;
    }
};

}  // namespace platform::gdi
