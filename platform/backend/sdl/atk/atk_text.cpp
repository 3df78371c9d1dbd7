// Text: what a label or an entry shows, its caret and selection (an
// entry's set too), and the character, word, sentence or line around an
// offset.
#include "platform/backend/sdl/atk/atk_objects.h"

#include "platform/backend/sdl/atk/atk_interfaces.h"
#include "platform/backend/sdl/atk/text_ranges.h"

namespace platform::backend::atk {
namespace {

// The pointer leads into the object's own data and is not the caller's to keep. Null means the
// object has no node data, and each caller that uses it checks for that.
const access::Node* node_of(AtkText* text)
{
    const NodeObjectData* d = node_data(text);
    return d ? &d->node : nullptr;
}

// Without a node the text is empty, so the callers that cut or count need no case of their own.
std::string text_of(AtkText* text)
{
    const access::Node* node = node_of(text);
    return node ? access::text(*node) : std::string();
}

// The result is a fresh GLib allocation that the caller releases with g_free. The length is passed
// in bytes, not in characters.
gchar* copy(const std::string& s) { return g_strndup(s.data(), s.size()); }

// The piece of the text a range covers, with its offsets given back.
gchar* piece(const std::string& text, TextRange range, gint* start, gint* end)
{
    // Either pointer may be null when the caller does not want that offset.
    if (start) *start = range.start;
    if (end) *end = range.end;
    return copy(characters(text, range.start, range.end));
}

gchar* get_text(AtkText* text, gint start, gint end) { return copy(characters(text_of(text), start, end)); }

gunichar get_character_at_offset(AtkText* text, gint offset)
{
    return static_cast<gunichar>(character_at(text_of(text), offset));
}

gint get_character_count(AtkText* text) { return character_count(text_of(text)); }

gint get_caret_offset(AtkText* text)
{
    const access::Node* node = node_of(text);
    // -1 says there is no caret to report, and remove_selection relies on the same value to
    // refuse.
    return node ? access::caret(*node) : -1;
}

gint get_n_selections(AtkText* text)
{
    const access::Node* node = node_of(text);
    if (!node) return 0;
    int start = 0;
    int end = 0;
    access::selection(*node, start, end);
    // Equal ends are a bare caret, not a selection. The test is for difference, not order, so 7 to
    // 3 counts as one just as 3 to 7 does.
    return start != end ? 1 : 0;
}

gchar* get_selection(AtkText* text, gint number, gint* start, gint* end)
{
    const access::Node* node = node_of(text);
    int from = 0;
    int to = 0;
    // With no node, or a number other than 0, both offsets stay 0 and the answer is an empty range
    // at the start.
    if (node && number == 0) access::selection(*node, from, to);
    // The model may give the ends in either order, while a range runs forwards: 7 and 3 become 3
    // and 7 before the text is cut.
    if (from > to) std::swap(from, to);
    return piece(text_of(text), {from, to}, start, end);
}

gchar* get_string_at_offset(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start, gint* end)
{
    // A granularity outside the cases below is treated as a single character.
    TextUnit unit = TextUnit::Character;
    switch (granularity) {
    case ATK_TEXT_GRANULARITY_CHAR: unit = TextUnit::Character; break;
    case ATK_TEXT_GRANULARITY_WORD: unit = TextUnit::Word; break;
    case ATK_TEXT_GRANULARITY_SENTENCE: unit = TextUnit::Sentence; break;
    // A paragraph is answered as a line; the two are not told apart.
    case ATK_TEXT_GRANULARITY_LINE:
    case ATK_TEXT_GRANULARITY_PARAGRAPH: unit = TextUnit::Line; break;
    }
    // The text is fetched once, so the offsets unit_at finds and the piece cut from them belong to
    // the same string.
    const std::string t = text_of(text);
    return piece(t, unit_at(t, offset, unit), start, end);
}

// The older form of the same question, still asked by some readers.
gchar* get_text_at_offset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end)
{
    TextUnit unit = TextUnit::Character;
    switch (boundary) {
    case ATK_TEXT_BOUNDARY_CHAR: unit = TextUnit::Character; break;
    case ATK_TEXT_BOUNDARY_WORD_START: unit = TextUnit::WordStart; break;
    case ATK_TEXT_BOUNDARY_WORD_END: unit = TextUnit::WordEnd; break;
    case ATK_TEXT_BOUNDARY_SENTENCE_START: unit = TextUnit::SentenceStart; break;
    case ATK_TEXT_BOUNDARY_SENTENCE_END: unit = TextUnit::SentenceEnd; break;
    // Line start shares its unit with the line granularity of get_string_at_offset; only line end
    // has a unit of its own.
    case ATK_TEXT_BOUNDARY_LINE_START: unit = TextUnit::Line; break;
    case ATK_TEXT_BOUNDARY_LINE_END: unit = TextUnit::LineEnd; break;
    }
    const std::string t = text_of(text);
    return piece(t, unit_at(t, offset, unit), start, end);
}

// The caret and the selection are set at once: the edit keeps them itself.
gboolean set_caret_offset(AtkText* text, gint offset)
{
    const access::Node* node = node_of(text);
    // A selection with both ends at the offset is how the caret is placed. FALSE comes back
    // without a node or when the model declines.
    return node && access::set_selection(*node, offset, offset) ? TRUE : FALSE;
}

gboolean set_selection(AtkText* text, gint number, gint start, gint end)
{
    const access::Node* node = node_of(text);
    // Number 0 is the only selection there is, matching get_n_selections, which never answers more
    // than 1.
    return node && number == 0 && access::set_selection(*node, start, end) ? TRUE : FALSE;
}

// This sets selection 0 and does not look whether one exists already, so it never adds a second.
gboolean add_selection(AtkText* text, gint start, gint end) { return set_selection(text, 0, start, end); }

gboolean remove_selection(AtkText* text, gint number)
{
    const access::Node* node = node_of(text);
    const int caret = node ? access::caret(*node) : -1;
    // The selection is collapsed onto the caret, which therefore stays where it was. It does not
    // check that anything was selected first.
    return node && number == 0 && caret >= 0 && access::set_selection(*node, caret, caret) ? TRUE : FALSE;
}

// Character places are not known: each character is given the object's place.
void get_character_extents(AtkText* text, gint, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords)
{
    // The cast needs the object to implement AtkComponent as well as AtkText.
    atk_component_get_extents(ATK_COMPONENT(text), x, y, width, height, coords);
}

}  // namespace

void init_text(AtkTextIface* iface)
{
    // The functions above are local to this file, so ATK reaches them only through these slots; a
    // new one has no effect until it is entered here.
    iface->get_text = get_text;
    iface->get_character_at_offset = get_character_at_offset;
    iface->get_character_count = get_character_count;
    iface->get_caret_offset = get_caret_offset;
    iface->get_n_selections = get_n_selections;
    iface->get_selection = get_selection;
    iface->get_string_at_offset = get_string_at_offset;
    iface->get_text_at_offset = get_text_at_offset;
    iface->get_character_extents = get_character_extents;
    iface->set_caret_offset = set_caret_offset;
    iface->set_selection = set_selection;
    iface->add_selection = add_selection;
    iface->remove_selection = remove_selection;
}

}  // namespace platform::backend::atk
