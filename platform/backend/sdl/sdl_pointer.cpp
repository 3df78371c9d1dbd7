// Pointers become SDL cursors from data and mask bits: mask 1 with data 1 is
// black, mask 1 with data 0 white, mask 0 with data 0 transparent, and mask 0
// with data 1 asks SDL for inverted pixels, which it shows black where the
// display cannot invert. Each pixel becomes scale x scale of them, like
// everything else the program shows.
#include "platform/backend/sdl/sdl_pointer.h"

#include <cstdint>
#include <vector>

#include "platform/backend/sdl/sdl_cursor_files.h"

namespace platform::backend::sdl {

SDL_Cursor* CursorCache::cursor_for(const CursorImage& image)
{
    Key key{{image.hotX, image.hotY}, image.pixels};
    if (const auto it = m_cursors.find(key); it != m_cursors.end()) return it->second.get();

    constexpr int size = 32;
    const int side = size * m_scale;
    std::vector<Uint8> data(static_cast<std::size_t>(side) * side / 8);
    std::vector<Uint8> mask(data.size());
    for (int i = 0; i < side * side; ++i) {
        const Uint8 bit = static_cast<Uint8>(0x80 >> (i % 8));
        switch (image.pixels[(i / side / m_scale) * size + (i % side) / m_scale]) {
        case 1: data[i / 8] |= bit; mask[i / 8] |= bit; break;
        case 2: mask[i / 8] |= bit; break;
        case 3: data[i / 8] |= bit; break;
        default: break;
        }
    }
    const int hotX = image.hotX < 0 || image.hotX >= size ? 0 : image.hotX;
    const int hotY = image.hotY < 0 || image.hotY >= size ? 0 : image.hotY;
    // The hot spot lands in the middle of its enlarged pixel.
    const int middle = m_scale / 2;
    CursorPtr cursor(SDL_CreateCursor(data.data(), mask.data(), side, side, hotX * m_scale + middle,
                                      hotY * m_scale + middle),
                     SDL_FreeCursor);
    if (!cursor) return nullptr;
    if (m_wayland) unlink_cursor_files();
    SDL_Cursor* result = cursor.get();
    m_cursors.emplace(std::move(key), std::move(cursor));
    return result;
}

SurfacePtr icon_surface(const IconImage& icon)
{
    SurfacePtr none(nullptr, SDL_FreeSurface);
    if (icon.width <= 0 || icon.height <= 0 ||
        icon.argb.size() < static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height))
        return none;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_ARGB8888),
                       SDL_FreeSurface);
    if (!surface || SDL_LockSurface(surface.get()) != 0) return none;
    for (int y = 0; y < icon.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < icon.width; ++x) row[x] = icon.argb[static_cast<std::size_t>(y) * icon.width + x];
    }
    SDL_UnlockSurface(surface.get());
    return surface;
}

}  // namespace platform::backend::sdl
