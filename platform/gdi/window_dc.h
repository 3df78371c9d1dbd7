// How the window manager hands window pixels to the drawing code.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/types.h"

namespace platform::gdi {

// A device context that draws into target (a top-level window's pixels) with
// its origin at origin and everything clipped to clip (both in target pixels).
// Each drawing call through it reports the changed area to the draw listener.
HDC create_surface_dc(Surface* target, POINT origin, RECT clip);
// Releases a context made by create_surface_dc; selected objects are not deleted.
void destroy_surface_dc(HDC hdc);
// Leaves a context made by create_surface_dc without pixels once its window
// is gone: it then draws nothing.
void detach_surface_dc(HDC hdc);

// Called after each drawing operation on a window's pixels (set by the window
// manager, so the screen can be recomposed and presented promptly).
using DrawListener = void (*)(const Surface* target, const RECT& changed);
void set_draw_listener(DrawListener listener);

// The pixels of a bitmap made by CreateDIBitmap / CreateCompatibleBitmap.
const Surface* bitmap_surface(HBITMAP bitmap);

// Writes a surface as a PNG file; false on failure.
bool write_png(const Surface& surface, const char* path);

}  // namespace platform::gdi
