// The drawing objects behind HGDIOBJ handles: brushes, pens, fonts, bitmaps
// and rectangular regions, kept in one table of never-reused handles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "platform/gdi/font_catalog.h"
#include "platform/gdi/surface.h"
#include "platform/types.h"

namespace platform::gdi {

class FontFace;

struct Brush {
    Pixel colour = 0;
    bool hollow = false;
};

struct Pen {
    Pixel colour = 0;
    int width = 1;
    bool hollow = false;
};

// A font is looked up and opened when it first draws or measures text, not
// when it is made: most fonts of a dialog are never used before it shows.
struct Font {
    Font(FontRequest wanted, bool underlined) : request(std::move(wanted)), underline(underlined) {}
    // The stock system font.
    Font() : system(true) {}

    FontRequest request;
    bool underline = false;
    bool system = false;
    // The face (owned by the face cache), or null when no font could be found.
    const FontFace* face() const;

private:
    mutable bool m_looked_up = false;
    mutable const FontFace* m_face = nullptr;
};

// Every bitmap's content carries a number used by no other content in the
// run; drawing into the bitmap gives it a new one. Stretched copies are cached by it.
std::uint64_t next_content_number();

struct Bitmap {
    Surface surface;
    std::uint64_t content = next_content_number();
};

struct Region {
    RECT rect;
};

using GdiObject = std::variant<Brush, Pen, Font, Bitmap, Region>;
using ObjectRef = std::shared_ptr<GdiObject>;

// Registers an object under a fresh handle.
HGDIOBJ add_object(GdiObject object);
// Registers a stock object: it is never deleted.
HGDIOBJ add_stock_object(GdiObject object);
// The live object behind a handle, or null for a null, deleted or foreign handle.
ObjectRef find_object(HGDIOBJ handle);
bool is_stock_object(HGDIOBJ handle);
// Removes a handle from the table; device contexts that still have the object
// selected keep it alive until they let go of it.
bool remove_object(HGDIOBJ handle);

template <typename T>
T* object_as(const ObjectRef& object)
{
    return object ? std::get_if<T>(object.get()) : nullptr;
}

// Handles of every kind (objects and device contexts) come from one counter,
// so no handle value is ever used twice in a run.
std::uintptr_t next_handle_value();

}  // namespace platform::gdi
