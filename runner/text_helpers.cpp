// Text and number helpers shared by every part of the program.
#include "runner/text_helpers.h"

#include <climits>
#include <cstring>

#include "platform/crt.h"
#include "runner/module_variables.h"

using namespace platform;

namespace {
constexpr int JOINED_TEXT_SIZE = 10000;
char joined_text[JOINED_TEXT_SIZE];
char number_text[12];
// Put back to these values each time the program's world starts anew.
const StartValues start_values(joined_text, number_text);

// Appends text at length within capacity; returns the new length.
int append_cut(char* destination, int capacity, int length, const char* text)
{
    while (*text != '\0' && length < capacity - 1) {
        destination[length] = *text;
        length++;
        text++;
    }
    destination[length] = '\0';
    return length;
}
}  // namespace

char* MakeString_list(char* destination, int capacity, int count, const char* const* texts)
{
    if (destination == nullptr) {
        destination = joined_text;
        capacity = JOINED_TEXT_SIZE;
        joined_text[0] = '\0';
    }
    if (capacity <= 0)
        return destination;
    int length = append_cut(destination, capacity, 0, count > 0 ? texts[0] : "");
    for (int i = 1; i < count; i++)
        length = append_cut(destination, capacity, length, texts[i]);
    return destination;
}

char* int_to_char(int value)
{
    char digits[11];
    int count = 0;
    // Work on the magnitude as unsigned, so that the lowest value has one too.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        digits[count] = static_cast<char>('0' + magnitude % 10);
        count++;
        magnitude /= 10;
    } while (magnitude != 0);

    int length = 0;
    if (value < 0) {
        number_text[length] = '-';
        length++;
    }
    while (count > 0) {
        count--;
        number_text[length] = digits[count];
        length++;
    }
    number_text[length] = '\0';
    return number_text;
}

int char_to_int(const char* text)
{
    if (text == nullptr)
        return 0;
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        text++;
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        text++;
    }
    // The limit is one more for negative values: -2147483648 still fits.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long value = 0;
    while (*text >= '0' && *text <= '9') {
        value = value * 10 + (*text - '0');
        if (value > limit)
            value = limit;
        text++;
    }
    return static_cast<int>(negative ? -value : value);
}

int compare_strings(const char* first, const char* second)
{
    const auto* a = reinterpret_cast<const unsigned char*>(first);
    const auto* b = reinterpret_cast<const unsigned char*>(second);
    while (*a != '\0' && *a == *b) {
        a++;
        b++;
    }
    return static_cast<int>(*a) - static_cast<int>(*b);
}

int swrite(int handle, const char* text)
{
    const std::size_t length = std::strlen(text);
    if (length == 0)
        return 0;
    return file_write(handle, text, static_cast<unsigned>(length));
}
