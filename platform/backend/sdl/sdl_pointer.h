// Pointer and icon pictures as SDL objects.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <utility>

#include "platform/backend/backend.h"

namespace platform::backend::sdl {

using CursorPtr = std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)>;
using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Keeps one SDL cursor per distinct picture, so moving between windows of
// different classes does not create cursors over and over.
class CursorCache {
public:
    // Pictures enlarged scale times each way; on Wayland, SDL's files for
    // them are removed as soon as they are made.
    explicit CursorCache(int scale = 1, bool wayland = false) : m_scale(scale), m_wayland(wayland) {}
    // The SDL cursor for the picture, or null when SDL cannot make one.
    SDL_Cursor* cursor_for(const CursorImage& image);

private:
    int m_scale;
    bool m_wayland;
    using Key = std::pair<std::pair<int, int>, decltype(CursorImage::pixels)>;
    std::map<Key, CursorPtr> m_cursors;
};

// An SDL surface holding the icon's pixels, or null when it cannot be made.
SurfacePtr icon_surface(const IconImage& icon);

}  // namespace platform::backend::sdl
