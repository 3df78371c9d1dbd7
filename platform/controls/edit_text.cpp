// The text of an edit control with its caret, selection and length limit.
#include "platform/controls/edit_text.h"

#include <algorithm>

namespace platform::controls {
namespace {

// Keeps a string with a caret and an anchor, the selection being whatever lies between them.
// Positions given by callers pass through clamp before they are stored. The erase functions first
// select what is to go, then leave the removal to replace_selection, which is also where the
// length limit applies.
bool is_word_char(char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; }

}  // namespace

// With a CR at 1 and its LF at 2, position 2 becomes 1, while 3, just after the pair, stands.
std::size_t EditText::clamp(std::size_t pos) const
{
    pos = std::min(pos, m_text.size());
    // Never between the CR and the LF of a line break.
    if (pos > 0 && pos < m_text.size() && m_text[pos - 1] == '\r' && m_text[pos] == '\n')
        --pos;
    return pos;
}

void EditText::set_text(std::string text)
{
    m_text = std::move(text);
    // The old positions could lie beyond the end of the new text.
    m_caret = m_anchor = 0;
}

void EditText::move_caret(std::size_t pos, bool extend)
{
    m_caret = clamp(pos);
    if (!extend)
        m_anchor = m_caret;
}

void EditText::select(std::size_t anchor, std::size_t caret)
{
    m_anchor = clamp(anchor);
    m_caret = clamp(caret);
}

bool EditText::replace_selection(std::string_view text)
{
    const std::size_t start = selection_start();
    const std::size_t removed = selection_end() - start;
    // With a limit of 10, 8 characters and 2 of them selected, room is 10 - 6 = 4. The comparison
    // keeps the unsigned subtraction from wrapping when the remaining text already exceeds the
    // limit, as it can after set_text; room is then 0.
    const std::size_t room = m_limit > m_text.size() - removed ? m_limit - (m_text.size() - removed) : 0;
    std::string_view accepted = text.substr(0, std::min(text.size(), room));
    // Do not keep half of a line break.
    if (!accepted.empty() && accepted.size() < text.size() && accepted.back() == '\r' && text[accepted.size()] == '\n')
        accepted.remove_suffix(1);
    m_text.replace(start, removed, accepted);
    m_caret = m_anchor = start + accepted.size();
    return accepted.size() == text.size();
}

bool EditText::erase_backward()
{
    if (!has_selection()) {
        if (m_caret == 0)
            return false;
        // Moving the anchor turns the character, or the CR LF pair, into the selection that
        // replace_selection removes.
        m_anchor = previous(m_caret);
    }
    replace_selection({});
    return true;
}

bool EditText::erase_forward()
{
    if (!has_selection()) {
        if (m_caret >= m_text.size())
            return false;
        m_anchor = next(m_caret);
    }
    replace_selection({});
    return true;
}

std::size_t EditText::previous(std::size_t pos) const
{
    if (pos == 0)
        return 0;
    if (pos >= 2 && m_text[pos - 1] == '\n' && m_text[pos - 2] == '\r')
        return pos - 2;
    return pos - 1;
}

std::size_t EditText::next(std::size_t pos) const
{
    if (pos >= m_text.size())
        return m_text.size();
    if (m_text[pos] == '\r' && pos + 1 < m_text.size() && m_text[pos + 1] == '\n')
        return pos + 2;
    return pos + 1;
}

std::size_t EditText::word_start(std::size_t pos) const
{
    pos = std::min(pos, m_text.size());
    // Crosses the gap before pos, then the word before that: in "ab cd" 5 goes to 3, and 3 goes to
    // 0.
    while (pos > 0 && !is_word_char(m_text[pos - 1]))
        --pos;
    while (pos > 0 && is_word_char(m_text[pos - 1]))
        --pos;
    return pos;
}

std::size_t EditText::word_end(std::size_t pos) const
{
    pos = std::min(pos, m_text.size());
    // Takes the rest of the word and the blanks after it: in "ab  cd" 0 goes to 4, the start of
    // the next word.
    while (pos < m_text.size() && is_word_char(m_text[pos]))
        ++pos;
    while (pos < m_text.size() && (m_text[pos] == ' ' || m_text[pos] == '\t'))
        ++pos;
    return pos;
}

}  // namespace platform::controls
