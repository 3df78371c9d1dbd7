// The text of an edit control with its caret, selection and length limit,
// apart from any window: every change an edit makes goes through here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::controls {

class EditText {
public:
    static constexpr std::size_t default_limit = 30000;

    const std::string& text() const { return m_text; }
    std::size_t caret() const { return m_caret; }
    std::size_t anchor() const { return m_anchor; }
    std::size_t selection_start() const { return m_caret < m_anchor ? m_caret : m_anchor; }
    std::size_t selection_end() const { return m_caret < m_anchor ? m_anchor : m_caret; }
    bool has_selection() const { return m_caret != m_anchor; }
    std::size_t limit() const { return m_limit; }
    void set_limit(std::size_t limit) { m_limit = limit; }

    // Replaces the whole text (no limit applies); caret at the start.
    void set_text(std::string text);
    // Puts the caret at pos (kept off the middle of a CR LF pair); with
    // extend the anchor stays, so the selection grows or shrinks.
    void move_caret(std::size_t pos, bool extend);
    void select(std::size_t anchor, std::size_t caret);
    // Replaces the selection with text, cut to what the limit leaves room
    // for; returns false when some of it did not fit.
    bool replace_selection(std::string_view text);
    // Backspace and Delete: the selection, or the character (a CR LF pair
    // counts as one) before or after the caret. False when nothing changed.
    bool erase_backward();
    bool erase_forward();

    // The position one character before or after pos, stepping over CR LF as one.
    std::size_t previous(std::size_t pos) const;
    std::size_t next(std::size_t pos) const;
    // Word steps for Ctrl+arrows and double clicks.
    std::size_t word_start(std::size_t pos) const;
    std::size_t word_end(std::size_t pos) const;

private:
    std::size_t clamp(std::size_t pos) const;

    std::string m_text;
    std::size_t m_caret = 0;
    std::size_t m_anchor = 0;
    std::size_t m_limit = default_limit;
};

}  // namespace platform::controls
