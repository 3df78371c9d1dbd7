// Label-value store: a label is found by its first occurrence, anywhere; its
// value runs to an end character. The settings file is changed only here.
#include "settings/label_value_store.h"

#include <cstring>

#include "platform/crt.h"
#include "runner/module_variables.h"

using namespace platform;

namespace {
constexpr int VALUE_SIZE = 1000;
constexpr int MOVE_BLOCK = 1000;
char file_value[VALUE_SIZE];
char text_value[VALUE_SIZE];
// Put back to these values each time the program's world starts anew.
const StartValues start_values(file_value, text_value);
const char empty_text[] = "";

// Hands out a file's bytes one at a time from an offset. It reads in blocks
// so that a scan costs a few calls, not one per byte; a failed read counts
// as the file's end.
struct ByteReader {
    int handle = -1;
    long position = 0;  // offset of the next byte handed out
    char block[512];
    int filled = 0;
    int next = 0;
};

void begin_reading(ByteReader& reader, int handle, long offset)
{
    reader.handle = handle;
    reader.position = offset;
    reader.filled = 0;
    reader.next = 0;
    if (file_seek(handle, offset, SEEK_FROM_START) != offset)
        reader.handle = -1;
}

// The next byte (0..255), or -1 at the end of the file.
int next_byte(ByteReader& reader)
{
    if (reader.handle < 0)
        return -1;
    if (reader.next == reader.filled) {
        reader.filled = file_read(reader.handle, reader.block, sizeof reader.block);
        reader.next = 0;
        if (reader.filled <= 0) {
            reader.filled = 0;
            return -1;
        }
    }
    const auto byte = static_cast<unsigned char>(reader.block[reader.next]);
    reader.next++;
    reader.position++;
    return byte;
}

// Reads count bytes at offset; returns how many arrived.
int read_at(int handle, long offset, char* data, int count)
{
    if (file_seek(handle, offset, SEEK_FROM_START) != offset)
        return 0;
    int done = 0;
    while (done < count) {
        const int got = file_read(handle, data + done, static_cast<unsigned>(count - done));
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

// True when all count bytes reached the file at offset.
bool write_at(int handle, long offset, const char* data, int count)
{
    return file_seek(handle, offset, SEEK_FROM_START) == offset &&
           file_write(handle, data, static_cast<unsigned>(count)) == count;
}

// Adds count bytes at the file's end, so that the room a change needs is
// taken before any byte moves. A short write is cut back: the file keeps
// its old length and bytes.
bool grow_file(int handle, long length, long count)
{
    static const char zeros[MOVE_BLOCK] = {};
    for (long done = 0; done < count;) {
        const int part = count - done < MOVE_BLOCK ? static_cast<int>(count - done) : MOVE_BLOCK;
        if (!write_at(handle, length + done, zeros, part)) {
            file_resize(handle, length);
            return false;
        }
        done += part;
    }
    return true;
}

// Adds "label value CR LF" at the end, on a line of its own; false, with the
// file as it was, when the line does not fit.
bool append_label_line(int handle, long length, const char* label, const char* value)
{
    char last = '\n';
    if (length > 0 && read_at(handle, length - 1, &last, 1) != 1)
        return false;
    const char* const pieces[] = {last == '\n' ? "" : "\r\n", label, value, "\r\n"};
    long at = length;
    bool written = true;
    for (const char* piece : pieces) {
        const int piece_length = static_cast<int>(std::strlen(piece));
        written = written && write_at(handle, at, piece, piece_length);
        at += piece_length;
    }
    if (written)
        return true;
    file_resize(handle, length);
    return false;
}
}  // namespace

int get_label_end_pos(int handle, int start, const char* label)
{
    const int length = static_cast<int>(std::strlen(label));
    if (length == 0)
        return -1;
    ByteReader reader;
    begin_reading(reader, handle, start);
    int matched = 0;
    for (;;) {
        const int byte = next_byte(reader);
        if (byte < 0)
            return -1;
        if (byte == '\r')
            continue;
        // The byte that broke a partial match is not tried again as a first byte.
        if (byte == static_cast<unsigned char>(label[matched]))
            matched++;
        else
            matched = 0;
        if (matched == length)
            return static_cast<int>(reader.position);
    }
}

const char* get_variable_of_label_pos(int handle, int offset, const char* end_text)
{
    const auto end_char = static_cast<unsigned char>(end_text[0]);
    ByteReader reader;
    begin_reading(reader, handle, offset);
    int length = 0;
    while (length < VALUE_SIZE - 1) {
        const int byte = next_byte(reader);
        if (byte < 0 || byte == end_char)
            break;
        if (byte == '\r')
            continue;
        file_value[length] = static_cast<char>(byte);
        length++;
    }
    file_value[length] = '\0';
    return file_value;
}

const char* get_variable_of_label(int handle, const char* label)
{
    const int position = get_label_end_pos(handle, 0, label);
    if (position == -1)
        return empty_text;
    return get_variable_of_label_pos(handle, position, "\n");
}

int set_variable_of_label(int handle, const char* label, const char* value)
{
    const long file_size = file_length(handle);
    if (file_size < 0)
        return -1;

    // 1. Where the old value starts; a label not in the file gets a line of its own.
    const int value_start = get_label_end_pos(handle, 0, label);
    if (value_start == -1)
        return append_label_line(handle, file_size, label, value) ? 0 : -1;

    // 2. The line ends after its LF, or at the file's end.
    ByteReader reader;
    begin_reading(reader, handle, value_start);
    int byte;
    do
        byte = next_byte(reader);
    while (byte >= 0 && byte != '\n');
    const long line_end = reader.position;

    // 3. and 4. Make room for exactly the new value and CR LF; when the room
    // cannot be had, nothing has changed.
    const int value_length = static_cast<int>(std::strlen(value));
    const int count = static_cast<int>(line_end - value_start) - value_length - 2;
    if (remove_from_file(handle, value_start, count) != 0)
        return -1;

    // 5. The new value and its line end.
    if (!write_at(handle, value_start, value, value_length) ||
        !write_at(handle, value_start + value_length, "\r\n", 2))
        return -1;
    return 0;
}

void set_variable_of_label_of_bytes(std::string& bytes, const char* label, const char* value)
{
    // 1. The label's first occurrence, CR bytes passed over as in the file.
    const std::size_t length = std::strlen(label);
    std::size_t matched = 0;
    std::size_t value_start = std::string::npos;
    for (std::size_t i = 0; length > 0 && i < bytes.size(); i++) {
        if (bytes[i] == '\r')
            continue;
        // The byte that broke a partial match is not tried again as a first byte.
        matched = bytes[i] == label[matched] ? matched + 1 : 0;
        if (matched == length) {
            value_start = i + 1;
            break;
        }
    }
    // An absent label gets a line of its own at the end.
    if (value_start == std::string::npos) {
        if (!bytes.empty() && bytes.back() != '\n')
            bytes += "\r\n";
        bytes.append(label).append(value).append("\r\n");
        return;
    }
    // 2. to 5. The rest of the line, its LF included, becomes the value and CR LF.
    const std::size_t lf = bytes.find('\n', value_start);
    const std::size_t line_end = lf == std::string::npos ? bytes.size() : lf + 1;
    bytes.replace(value_start, line_end - value_start, std::string(value) + "\r\n");
}

int remove_from_file(int handle, int offset, int count)
{
    const long length = file_length(handle);
    if (length < 0 || offset < 0 || offset > length)
        return -1;
    if (count == 0)
        return 0;
    char block[MOVE_BLOCK];

    if (count > 0) {
        if (count > length - offset)
            count = static_cast<int>(length - offset);
        // Move the following bytes down, first block first.
        for (long from = offset + count; from < length;) {
            const long wanted = length - from < MOVE_BLOCK ? length - from : MOVE_BLOCK;
            const int got = read_at(handle, from, block, static_cast<int>(wanted));
            if (got != wanted || !write_at(handle, from - count, block, got))
                return -1;
            from += got;
        }
        return file_resize(handle, length - count) == 0 ? 0 : -1;
    }

    // The file is first grown at its end, so a full disk stops the change
    // before any byte has moved.
    const long gap = -static_cast<long>(count);
    if (!grow_file(handle, length, gap))
        return -1;
    // Move the following bytes up, last block first, so none is overwritten unread.
    for (long end = length; end > offset;) {
        const long wanted = end - offset < MOVE_BLOCK ? end - offset : MOVE_BLOCK;
        const long from = end - wanted;
        const int got = read_at(handle, from, block, static_cast<int>(wanted));
        if (got != wanted || !write_at(handle, from + gap, block, got))
            return -1;
        end = from;
    }
    return 0;
}

int get_label_end_pos_of_string(const char* text, int start, const char* label)
{
    const int length = static_cast<int>(std::strlen(label));
    if (length == 0 || start < 0)
        return -1;
    int matched = 0;
    for (int index = start;; index++) {
        // Outside a partial match only the label's first character matters:
        // jump straight to its next occurrence.
        if (matched == 0) {
            const char* next = std::strchr(text + index, label[0]);
            if (next == nullptr)
                return -1;
            index = static_cast<int>(next - text);
        }
        const char character = text[index];
        if (character == '\0')
            return -1;
        // The character that broke a partial match is not tried again as a first character.
        if (character == label[matched])
            matched++;
        else
            matched = 0;
        if (matched == length)
            return index;
    }
}

const char* get_variable_of_label_pos_of_string(const char* text, int index, const char* end_text)
{
    const char end_char = end_text[0];
    int length = 0;
    for (const char* from = text + index + 1; *from != '\0' && *from != end_char && length < VALUE_SIZE - 1; from++) {
        text_value[length] = *from;
        length++;
    }
    text_value[length] = '\0';
    return text_value;
}

const char* get_variable_of_label_of_string(const char* text, const char* label)
{
    return get_variable_of_label_with_end_char_of_string(text, label, "\n");
}

const char* get_variable_of_label_with_end_char_of_string(const char* text, const char* label, const char* end_text)
{
    const int position = get_label_end_pos_of_string(text, 0, label);
    if (position == -1)
        return empty_text;
    return get_variable_of_label_pos_of_string(text, position, end_text);
}
