// The behaviour of a control's vertical scroll bar.
#include "platform/controls/vertical_scroll.h"

#include <algorithm>

#include "platform/look/paint.h"

namespace platform::controls {

// Keeps the first visible row within 0..max_position() and works out arrows, track and thumb
// afresh from the bar rectangle and the range. The owner must therefore bring set_bar and
// set_range up to date before pressing, dragging or drawing. press remembers the part it hit, drag
// acts only if that was the thumb, and release forgets it.
void VerticalScroll::set_range(int total, int page)
{
    m_total = std::max(total, 0);
    m_page = std::max(page, 1);
    // Clamps the old position to the new range, so a shrunken list does not stay scrolled past its
    // end.
    set_position(m_position);
}

int VerticalScroll::max_position() const { return std::max(m_total - m_page, 0); }

bool VerticalScroll::set_position(int position)
{
    position = std::clamp(position, 0, max_position());
    if (position == m_position)
        return false;
    m_position = position;
    return true;
}

int VerticalScroll::arrow_height() const
{
    const int height = rect_height(m_bar);
    const int width = rect_width(m_bar);
    // Arrows are square while two fit; a bar 16 wide and 20 high gets two of 10 and no track.
    return height >= 2 * width ? width : height / 2;
}

int VerticalScroll::track_height() const { return std::max(rect_height(m_bar) - 2 * arrow_height(), 0); }

int VerticalScroll::thumb_height() const
{
    if (!can_scroll())
        return 0;
    const int track = track_height();
    // A track of 100 with 5 of 20 rows on show gives 25. m_total is above zero here because
    // can_scroll() held, and the wider type keeps the product from overflowing.
    const int proportional = static_cast<int>(static_cast<long long>(track) * m_page / m_total);
    const int thumb = std::clamp(proportional, 8, track);
    return thumb > track ? 0 : thumb;
}

int VerticalScroll::thumb_top() const
{
    const int free = track_height() - thumb_height();
    const int max = max_position();
    if (max == 0)
        return track_top();
    // Position 0 puts the thumb at the track's top and max at its end: with 75 pixels free and max
    // 15, position 5 lies 25 down.
    return track_top() + static_cast<int>(static_cast<long long>(free) * m_position / max);
}

look::ScrollPart VerticalScroll::hit(int x, int y) const
{
    using look::ScrollPart;
    if (!rect_contains(m_bar, x, y))
        return ScrollPart::None;
    if (y < track_top())
        return ScrollPart::LineUp;
    if (y >= m_bar.bottom - arrow_height())
        return ScrollPart::LineDown;
    // The arrows were tested before this, so they still answer when there is no thumb.
    if (thumb_height() == 0)
        return ScrollPart::None;
    if (y < thumb_top())
        return ScrollPart::PageUp;
    if (y >= thumb_top() + thumb_height())
        return ScrollPart::PageDown;
    return ScrollPart::Thumb;
}

bool VerticalScroll::press(int x, int y)
{
    using look::ScrollPart;
    if (!rect_contains(m_bar, x, y))
        return false;
    m_pressed = hit(x, y);
    switch (m_pressed) {
    case ScrollPart::LineUp:
        set_position(m_position - 1);
        break;
    case ScrollPart::LineDown:
        set_position(m_position + 1);
        break;
    case ScrollPart::PageUp:
        // A page step keeps one row of the old view in sight, yet moves at least one row.
        set_position(m_position - std::max(m_page - 1, 1));
        break;
    case ScrollPart::PageDown:
        set_position(m_position + std::max(m_page - 1, 1));
        break;
    case ScrollPart::Thumb:
        // Remembering where the thumb was gripped keeps it from jumping to the pointer on the
        // first move.
        m_drag_offset = y - thumb_top();
        break;
    case ScrollPart::None:
        break;
    }
    return true;
}

bool VerticalScroll::drag(int y)
{
    if (!dragging())
        return false;
    const int free = track_height() - thumb_height();
    if (free <= 0)
        return false;
    const int offset = y - m_drag_offset - track_top();
    const int max = max_position();
    // Round to the nearest row so the thumb follows the pointer evenly.
    const int position = static_cast<int>((static_cast<long long>(offset) * max + free / 2) / free);
    return set_position(position);
}

look::ScrollBarPicture VerticalScroll::picture() const
{
    look::ScrollBarPicture picture;
    picture.bar = m_bar;
    picture.thumb_top = thumb_top();
    picture.thumb_height = thumb_height();
    picture.pressed = m_pressed;
    return picture;
}

}  // namespace platform::controls
