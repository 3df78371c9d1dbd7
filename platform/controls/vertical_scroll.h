// The behaviour of a control's vertical scroll bar: where its parts lie,
// what a click or a drag on them does to the first visible row.
#pragma once

#include "platform/look/scroll_bar_look.h"

namespace platform::controls {

class VerticalScroll {
public:
    // The bar's rectangle in client pixels; total rows, rows that fit.
    void set_bar(const RECT& bar) { m_bar = bar; }
    void set_range(int total, int page);
    const RECT& bar() const { return m_bar; }
    int position() const { return m_position; }
    // Clamps to 0..total-page; true when the position changed.
    bool set_position(int position);
    int max_position() const;
    bool can_scroll() const { return max_position() > 0; }

    look::ScrollPart hit(int x, int y) const;
    // A press on the bar: scrolls by a row or a page, or starts dragging the
    // thumb. True when the press was on the bar.
    bool press(int x, int y);
    // The mouse moved while the button is held: drags the thumb. True when the position changed.
    bool drag(int y);
    void release() { m_pressed = look::ScrollPart::None; }
    bool dragging() const { return m_pressed == look::ScrollPart::Thumb; }

    look::ScrollBarPicture picture() const;

private:
    int arrow_height() const;
    int track_top() const { return m_bar.top + arrow_height(); }
    int track_height() const;
    int thumb_height() const;
    int thumb_top() const;

    RECT m_bar;
    int m_total = 0;
    int m_page = 1;
    int m_position = 0;
    look::ScrollPart m_pressed = look::ScrollPart::None;
    int m_drag_offset = 0;  // pointer y minus thumb top when the drag began
};

}  // namespace platform::controls
