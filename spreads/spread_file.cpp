// Spread files: the exact text the writer composes and the readers look up
// label by label. Files written here are run by other installations.
#include "spreads/spread_file.h"

#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/crt.h"
#include "platform/dialog.h"
#include "platform/messages.h"
#include "runner/addresses.h"
#include "runner/dialog_runner.h"
#include "runner/module_variables.h"
#include "runner/text_helpers.h"
#include "runner/version.h"
#include "settings/label_value_store.h"

using namespace platform;

const char later_version_warning_text[] =
    "This spread was made with a later version of QV Zarkane, it may not be compatible with this version!  "
    "Please download the latest version of QV Zarkane from the Quorvale Software Homepage,"
    "\n\n " QUORVALE_HOMEPAGE ".\n\n Thankyou.";
const char later_version_warning_caption[] = "Posible problem...";

namespace {
constexpr int COMPOSE_SIZE = 20000;
constexpr int MEANING_LENGTH = 499;
const char ERROR_OPENING_FILE[] = "Error opening file";
char meaning[MEANING_LENGTH + 1];
// Put back to these values each time the program's world starts anew.
const StartValues start_values(meaning);

// Appends at most limit characters of text; the buffer keeps its terminator.
void add(char* buffer, int& length, const char* text, int limit = COMPOSE_SIZE)
{
    for (int i = 0; text[i] != '\0' && i < limit && length < COMPOSE_SIZE - 1; i++) {
        buffer[length] = text[i];
        length++;
    }
    buffer[length] = '\0';
}

// The whole spread text, lines ended by LF.
void compose_spread_text(char* buffer)
{
    int length = 0;
    add(buffer, length, "\nSpread Data File Created By Quorvale Zarkane V");
    add(buffer, length, ZARKANE_VERSION);
    add(buffer, length, "\n");
    add(buffer, length, "\nversion=");
    add(buffer, length, int_to_char(ZARKANE_VERSION_NUMBER));
    add(buffer, length, "\ntitle=");
    add(buffer, length, title, static_cast<int>(sizeof title) - 1);
    for (int i = 0; i < MAX_POSITIONS; i++) {
        add(buffer, length, "\ncardmeaning");
        add(buffer, length, int_to_char(i));
        add(buffer, length, "=");
        add(buffer, length, pm[i], MEANING_LENGTH);
        add(buffer, length, "*");
    }
    for (int i = 0; i < MAX_POSITIONS; i++) {
        add(buffer, length, "\ncard");
        add(buffer, length, int_to_char(i));
        add(buffer, length, "x=");
        add(buffer, length, int_to_char(CardRect[i].left));
        add(buffer, length, "\ncard");
        add(buffer, length, int_to_char(i));
        add(buffer, length, "y=");
        add(buffer, length, int_to_char(CardRect[i].top));
        add(buffer, length, "\nhorizontal");
        add(buffer, length, int_to_char(i));
        add(buffer, length, "=");
        add(buffer, length, int_to_char(horizontal[i]));
    }
    add(buffer, length, "\nNumCards=");
    add(buffer, length, int_to_char(NumCards));
    add(buffer, length, "\n\n");
}

// The whole file at path, terminated, with its CR bytes dropped; false when
// it cannot be opened.
bool read_spread_text(const char* path, std::vector<char>& text)
{
    const int handle = file_open(path, OPEN_READ | OPEN_TEXT);
    if (handle == -1)
        return false;
    const long length = file_length(handle);
    text.assign(static_cast<std::size_t>(length > 0 ? length : 0) + 10, '\0');
    if (length > 0)
        file_read(handle, text.data(), static_cast<unsigned>(length));
    file_close(handle);
    return true;
}

// True when a line starts with a meaning's label: "cardmeaning", digits, "=".
bool starts_meaning(const char* line)
{
    const char MEANING[] = "cardmeaning";
    if (std::strncmp(line, MEANING, sizeof MEANING - 1) != 0) return false;
    const char* c = line + sizeof MEANING - 1;
    if (*c < '0' || *c > '9') return false;
    while (*c >= '0' && *c <= '9') c++;
    return *c == '=';
}

// The fields of a spread text: each label, up to and including its "=", with
// the line it starts. A field is found only where the file's own lines put it:
// its label at the start of a line (the first one included), outside every
// meaning, which runs from its label to the first "*" and may hold line
// breaks. Text in a title or a meaning that looks like a label is thus never
// taken for a field. The first such line of a label wins.
using SpreadFields = std::unordered_map<std::string_view, const char*>;

SpreadFields spread_fields(const char* text)
{
    SpreadFields fields;
    for (const char* line = text; *line != '\0';) {
        const char* lf = std::strchr(line, '\n');
        const char* equals = std::strchr(line, '=');
        if (equals != nullptr && (lf == nullptr || equals < lf))
            fields.emplace(std::string_view(line, static_cast<std::size_t>(equals - line + 1)), line);
        if (starts_meaning(line)) {
            const char* star = std::strchr(line, '*');
            if (star != nullptr) lf = std::strchr(star, '\n');
        }
        if (lf == nullptr) break;
        line = lf + 1;
    }
    return fields;
}

// The value of a field, up to the first character of end_text; the empty text
// when the text has no such field.
const char* field_value(const char* text, const SpreadFields& fields, const char* label, const char* end_text)
{
    const auto found = fields.find(label);
    if (found == fields.end()) return "";
    return get_variable_of_label_pos_of_string(
        text, static_cast<int>(found->second - text + std::strlen(label)) - 1, end_text);
}

const char* field_value(const char* text, const SpreadFields& fields, const char* label)
{
    return field_value(text, fields, label, "\n");
}

// The label "first", i, "second" in buffer.
const char* position_label(char* buffer, int size, const char* first, int i, const char* second)
{
    return MakeString(buffer, size, 3, first, int_to_char(i), second);
}
}  // namespace

bool write_spread_file(const char* path)
{
    // 3. The whole text, composed in one buffer.
    char text[COMPOSE_SIZE] = {};
    compose_spread_text(text);

    // 1. A read-only file is made writable.
    file_make_writable(path);
    // 2. and 4. The text replaces the file's content in text mode, in one
    // step: a write that fails leaves the old file whole.
    const bool written = file_replace(path, text, static_cast<unsigned>(std::strlen(text)), OPEN_TEXT) == 0;

    // 5. A replaced or created file never ends up read-only.
    file_make_writable(path);
    return written;
}

bool write_data_to_file()
{
    if (!write_spread_file(SpreadFilename)) {
        MessageBoxA(hWnd_sim_dialog, ERROR_OPENING_FILE, SpreadFilename, MB_OK);
        return false;
    }
    MessageBoxA(hWnd_sim_dialog, "Data writen to file.", "Done...", MB_OK);
    return true;
}

bool write_new_data_to_file()
{
    // The name is taken for the new spread only if no file holds it, so a
    // spread saved meanwhile under the same name (by another copy of the
    // program, say) is never replaced unasked.
    const int claim = file_open(SpreadFilename, OPEN_WRITE | OPEN_CREATE | OPEN_EXCLUSIVE | OPEN_TEXT);
    if (claim != -1) {
        file_close(claim);
        if (write_data_to_file()) return true;
        // The empty file that held the name goes again.
        file_delete(SpreadFilename);
        return false;
    }
    if (file_exists(SpreadFilename)) {
        char question[1000];
        MakeString(question, sizeof question, 3, "A file called '", SpreadFilename,
                   "' has been saved since you named your spread.  Do you wish to replace it with the new spread?");
        if (MessageBoxA(hWnd_sim_dialog, question, "Save..", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    }
    return write_data_to_file();
}

bool get_spread_data(const char* path)
{
    // 1. and 2. The whole file, CR bytes dropped.
    std::vector<char> file_text;
    if (!read_spread_text(path, file_text)) {
        MessageBoxA(nullptr, ERROR_OPENING_FILE, path, MB_OK);
        return false;
    }
    const char* text = file_text.data();
    const SpreadFields fields = spread_fields(text);

    // 3. Each field by its label at the start of a line; a missing one reads as 0 or empty.
    version = char_to_int(field_value(text, fields, "version="));
    MakeString(title, sizeof title, 1, field_value(text, fields, "title="));
    char label[40];
    for (int i = 0; i < MAX_POSITIONS; i++) {
        CardRect[i].left =
            char_to_int(field_value(text, fields, position_label(label, sizeof label, "card", i, "x=")));
        CardRect[i].top = char_to_int(field_value(text, fields, position_label(label, sizeof label, "card", i, "y=")));
        horizontal[i] =
            char_to_int(field_value(text, fields, position_label(label, sizeof label, "horizontal", i, "=")));
    }
    NumCards = char_to_int(field_value(text, fields, "NumCards="));
    return true;
}

const char* get_card_pm(int i)
{
    meaning[0] = '\0';
    std::vector<char> file_text;
    if (!read_spread_text(SpreadFilename, file_text)) {
        MessageBoxA(nullptr, ERROR_OPENING_FILE, SpreadFilename, MB_OK);
        return meaning;
    }
    // Everything after the label up to the first "*", line breaks included.
    char label[40];
    position_label(label, sizeof label, "cardmeaning", i, "=");
    MakeString(meaning, sizeof meaning, 1,
               field_value(file_text.data(), spread_fields(file_text.data()), label, "*"));
    return meaning;
}

const char* get_spread_name(const char* path)
{
    get_spread_data(path);
    return title;
}

void show_later_version_warning(HWND owner)
{
    MessageBoxA(owner, later_version_warning_text, later_version_warning_caption, MB_OK | MB_ICONWARNING);
}
