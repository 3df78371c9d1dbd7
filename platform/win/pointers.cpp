// Pointers and icons loaded from resource bundles (or the standard arrow and
// I-beam), and the choice of the pointer shown at the mouse.
#include "platform/win/pointers.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "platform/portable/resource_pictures.h"
#include "platform/portable/template_lookup.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "platform/win/desktop.h"
#include "platform/win/handle_table.h"
#include "platform/win/window_manager.h"

namespace platform::win {

namespace {

// Loads pointers and icons on request, keeps one object per bundle and id, and picks the pointer
// for the mouse position. LoadCursorA and LoadIconA look in the loaded maps first; on a miss they
// decode the template, add the picture to a handle table and record the handle under its key.
// cursor_image and icon_image turn such a handle back into a picture for the backend.
// update_pointer_at joins the two halves: it chooses a handle, compares it with the one on the
// desktop object and passes on the picture only after a change.
struct Pointer {
    int id = 0;
    // Set only for the standard arrow, whose image is never filled in; cursor_image tests this
    // flag so that the blank picture is not handed out.
    bool is_arrow = false;
    backend::CursorImage image;
};

struct Tables {
    HandleTable<Pointer, 0x30010> pointers;
    HandleTable<backend::IconImage, 0x40010> icons;
    // The key is the bundle's address with the resource id, and a null address stands for the
    // standard pointers. Entries stay for the life of the process, so a repeated load gives the
    // same handle.
    std::map<std::pair<const void*, int>, std::uintptr_t> loaded_pointers;
    std::map<std::pair<const void*, int>, std::uintptr_t> loaded_icons;
};

Tables& tables()
{
    static Tables t;
    return t;
}

// A vertical I-beam with serifs, hot spot in its middle.
backend::CursorImage ibeam_image()
{
    backend::CursorImage c;
    // The stem is column 4, rows 0 to 16, so its middle is (4, 8).
    c.hotX = 4;
    c.hotY = 8;
    // Pixels lie row by row, 32 to a row: (4, 16) is index 516.
    auto set = [&](int x, int y) { c.pixels[y * 32 + x] = 1; };
    for (int y = 0; y <= 16; ++y) set(4, y);
    for (int x = 1; x <= 7; ++x) {
        if (x == 4) continue;
        // Lets through columns 2, 3, 5 and 6, which makes serifs two pixels long on both sides of
        // the stem.
        if (x < 4 ? x >= 2 : x <= 6) {
            set(x, 0);
            set(x, 16);
        }
    }
    return c;
}

const Pointer* find_pointer(HCURSOR cursor) { return tables().pointers.find(cursor); }

}  // namespace

const backend::CursorImage* cursor_image(HCURSOR cursor)
{
    const Pointer* p = find_pointer(cursor);
    // An unknown handle gives null just as the arrow does.
    return p && !p->is_arrow ? &p->image : nullptr;
}

const backend::IconImage* icon_image(HICON icon)
{
    return tables().icons.find(icon);
}

HICON program_icon(HINSTANCE instance)
{
    const ResourceBundle* bundle = instance_resources(instance);
    if (!bundle || bundle->icons.empty()) return nullptr;
    // The lowest id wins, not the first entry: ids 7, 3, 5 give 3. min_element needs a non-empty
    // list to be dereferenced, hence the test above.
    const auto first = std::min_element(bundle->icons.begin(), bundle->icons.end(),
                                        [](const IconTemplate& a, const IconTemplate& b) { return a.id < b.id; });
    return LoadIconA(instance, first->id);
}

int pointer_id(HCURSOR cursor)
{
    const Pointer* p = find_pointer(cursor);
    return p ? p->id : 0;
}

HCURSOR shown_pointer() { return desktop().shown_cursor; }

void update_pointer_at(POINT screenPoint)
{
    Hit hit = Hit::Nowhere;
    const Window* w = find(window_at(screenPoint, &hit));
    // Over a frame and caption the layer draws, the arrow, as everywhere outside a window.
    const bool inside = hit == Hit::Client || hit == Hit::MenuBar;
    // A null instance lies below the range of bundle handles, so LoadCursorA takes its standard
    // branch here.
    HCURSOR wanted = w && inside && w->window_class ? w->window_class->cursor : LoadCursorA(nullptr, IDC_ARROW);
    Desktop& d = desktop();
    // The flag lets the first call through even if the wanted handle equals the initial
    // shown_cursor; without it that pointer would not reach the backend.
    if (d.cursor_shown_once && wanted == d.shown_cursor) return;
    d.cursor_shown_once = true;
    d.shown_cursor = wanted;
    backend::current_backend().set_cursor(cursor_image(wanted));
}

}  // namespace platform::win

namespace platform {

HCURSOR LoadCursorA(HINSTANCE instance, int id)
{
    using namespace win;
    Tables& t = tables();
    const ResourceBundle* bundle = instance_resources(instance);
    const auto key = std::make_pair(static_cast<const void*>(bundle), id);
    if (auto it = t.loaded_pointers.find(key); it != t.loaded_pointers.end()) return reinterpret_cast<HCURSOR>(it->second);
    auto p = std::make_unique<Pointer>();
    p->id = id;
    if (!bundle) {
        if (id == IDC_ARROW) {
            p->is_arrow = true;
        } else if (id == IDC_IBEAM) {
            p->image = ibeam_image();
        } else {
            // Failures return before anything is stored, so a later call with the same id looks
            // again.
            return nullptr;
        }
    } else {
        const CursorTemplate* found = portable::find_template(bundle->cursors, id);
        if (!found) return nullptr;
        p->image.hotX = found->hotX;
        p->image.hotY = found->hotY;
        p->image.pixels = portable::pointer_pixels(*found);
    }
    const std::uintptr_t handle = t.pointers.add(std::move(p));
    // Recorded only once the table owns the object, so the map holds no handle without a picture.
    t.loaded_pointers[key] = handle;
    return reinterpret_cast<HCURSOR>(handle);
}

HICON LoadIconA(HINSTANCE instance, int id)
{
    using namespace win;
    Tables& t = tables();
    const ResourceBundle* bundle = instance_resources(instance);
    // There are no standard icons to fall back on, unlike for pointers.
    if (!bundle) return nullptr;
    const auto key = std::make_pair(static_cast<const void*>(bundle), id);
    if (auto it = t.loaded_icons.find(key); it != t.loaded_icons.end()) return reinterpret_cast<HICON>(it->second);
    const IconTemplate* found = portable::find_template(bundle->icons, id);
    // The size is checked before icon_pixels decodes, so no icon object has a zero or negative
    // side.
    if (!found || found->width <= 0 || found->height <= 0) return nullptr;
    auto icon = std::make_unique<backend::IconImage>();
    icon->width = found->width;
    icon->height = found->height;
    icon->argb = portable::icon_pixels(*found);
    const std::uintptr_t handle = t.icons.add(std::move(icon));
    t.loaded_icons[key] = handle;
    return reinterpret_cast<HICON>(handle);
}

}  // namespace platform
