// Pixel memory, huge-page backed when large.
#include "platform/gdi/pixel_memory.h"

#include <sys/mman.h>

#include <cstdlib>

namespace platform::gdi {

namespace {

constexpr std::size_t huge_page = 2 * 1024 * 1024;
// From half a huge page on, one huge page costs less than the small pages'
// faults; the main window's first, smaller pixels are above it.
constexpr std::size_t huge_from = huge_page / 2;

}  // namespace

void* allocate_pixel_memory(std::size_t bytes)
{
    void* memory = nullptr;
    if (bytes < huge_from) {
        memory = std::malloc(bytes == 0 ? 1 : bytes);
    } else {
        const std::size_t rounded = (bytes + huge_page - 1) / huge_page * huge_page;
        memory = std::aligned_alloc(huge_page, rounded);
        // Only advice: where huge pages are not to be had, the memory is ordinary.
        if (memory) madvise(memory, rounded, MADV_HUGEPAGE);
    }
    if (!memory) throw std::bad_alloc();
    return memory;
}

void release_pixel_memory(void* memory) noexcept { std::free(memory); }

}  // namespace platform::gdi
