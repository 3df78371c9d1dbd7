// Device contexts: where a context draws (a window's pixels or a memory
// bitmap), its clip, its selected objects and its text and fill settings.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/gdi/objects.h"
#include "platform/gdi/rect.h"
#include "platform/gdi/surface.h"
#include "platform/types.h"

namespace platform::gdi {

struct Selected {
    HGDIOBJ handle = nullptr;
    ObjectRef object;
};

struct DeviceContext {
    // A window context draws into target; a memory context into its selected bitmap.
    Surface* target = nullptr;
    bool memory = false;
    POINT origin;           // client (0,0) in surface pixels
    RECT window_clip;       // the window's own limit, in surface pixels
    std::optional<RECT> clip_region;  // from SelectClipRgn, in client coordinates

    Selected brush;
    Selected pen;
    Selected font;
    Selected bitmap;

    COLORREF text_colour = 0;
    COLORREF bk_colour = 0xFFFFFF;
    int bk_mode = 2;  // OPAQUE
    int fill_mode = 1;  // ALTERNATE
    POINT position;

    // The surface this context draws into, or null (a memory context without a bitmap).
    Surface* surface() const;
    // Everything drawing may touch, in surface pixels; empty when nothing.
    RECT clip() const;
    // Client coordinates to surface pixels.
    int sx(int x) const { return x + origin.x; }
    int sy(int y) const { return y + origin.y; }
};

// The live contexts by handle value.
using ContextTable = std::unordered_map<std::uintptr_t, std::unique_ptr<DeviceContext>>;

// The live context behind a handle, or null.
DeviceContext* find_dc(HDC hdc);

// Tells the window manager that part of a window's pixels changed (for a
// memory context: marks its bitmap's content as new). changed is in surface
// pixels and already clipped.
void report_change(const DeviceContext& dc, const RECT& changed);

}  // namespace platform::gdi
