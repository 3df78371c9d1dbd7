// The spread readers on any file content (the whole spread, its title, the
// meanings at positions inside and outside 0..14), then a write of what was
// read and a read of that, each checked against the model of the rules: a
// field is found only at the start of a line, outside the meanings.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/label_rules_model.h"
#include "runner/text_helpers.h"
#include "runner/version.h"
#include "spreads/spread_file.h"

namespace {
constexpr std::size_t TITLE_LIMIT = sizeof title - 1;
constexpr std::size_t MEANING_LIMIT = 499;

// A line that starts a meaning: "cardmeaning", digits, "=" at line.
bool starts_meaning(const std::string& text, std::size_t line)
{
    const std::string meaning = "cardmeaning";
    if (text.compare(line, meaning.size(), meaning) != 0) return false;
    std::size_t at = line + meaning.size();
    const std::size_t digits = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') at++;
    return at > digits && at < text.size() && text[at] == '=';
}

// A field's value: its label at the start of a line, the first line
// included, outside the meanings (each runs from its label to the first '*').
std::string value(const std::string& text, const std::string& label, char end = '\n')
{
    for (std::size_t line = 0; line < text.size();) {
        if (text.compare(line, label.size(), label) == 0)
            return model::value_at(text, line + label.size(), end, false);
        std::size_t rest = line;
        if (starts_meaning(text, line) && text.find('*', line) != std::string::npos) rest = text.find('*', line);
        const std::size_t lf = text.find('\n', rest);
        if (lf == std::string::npos) break;
        line = lf + 1;
    }
    return "";
}

std::string position_label(const char* first, int i, const char* second)
{
    return first + std::to_string(i) + second;
}

// Checks the loaded spread and the meanings of path against its text, as a
// text-mode read hands it over.
void check_read(const char* path, const std::string& text, int outside)
{
    FUZZ_CHECK(get_spread_data(path), "the spread does not read");
    FUZZ_CHECK(version == char_to_int(value(text, "version=").c_str()), "version");
    FUZZ_CHECK(title == value(text, "title=").substr(0, TITLE_LIMIT), "title");
    FUZZ_CHECK(NumCards == char_to_int(value(text, "NumCards=").c_str()), "NumCards");
    for (int i = 0; i < MAX_POSITIONS; i++) {
        FUZZ_CHECK(CardRect[i].left == char_to_int(value(text, position_label("card", i, "x=")).c_str()) &&
                       CardRect[i].top == char_to_int(value(text, position_label("card", i, "y=")).c_str()) &&
                       horizontal[i] == char_to_int(value(text, position_label("horizontal", i, "=")).c_str()),
                   "a position");
    }
    FUZZ_CHECK(std::strcmp(get_spread_name(path), title) == 0, "title read alone");

    std::strcpy(SpreadFilename, path);
    for (const int i : {-1, 0, 1, 7, 14, 15, outside}) {
        const std::string expected = value(text, position_label("cardmeaning", i, "="), '*').substr(0, MEANING_LIMIT);
        FUZZ_CHECK(get_card_pm(i) == expected, "a meaning");
    }
}

// The text the writer must compose for the loaded spread.
std::string composed_text()
{
    std::string text = std::string("\nSpread Data File Created By Quorvale Zarkane V") + ZARKANE_VERSION + "\n";
    text += "\nversion=" + std::to_string(ZARKANE_VERSION_NUMBER) + "\ntitle=" + title;
    for (int i = 0; i < MAX_POSITIONS; i++)
        text += position_label("\ncardmeaning", i, "=") + pm[i] + "*";
    for (int i = 0; i < MAX_POSITIONS; i++) {
        text += position_label("\ncard", i, "x=") + std::to_string(CardRect[i].left);
        text += position_label("\ncard", i, "y=") + std::to_string(CardRect[i].top);
        text += position_label("\nhorizontal", i, "=") + std::to_string(horizontal[i]);
    }
    return text + "\nNumCards=" + std::to_string(NumCards) + "\n\n";
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::enter_fresh_folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int outside = input.ConsumeIntegral<int>();
    const std::string content = input.ConsumeRemainingBytesAsString();
    fuzz::write_bytes("In.ZKS", content);
    check_read("In.ZKS", model::as_read_in_text_mode(content), outside);

    // The designer's round: every meaning loaded, the spread written back.
    for (int i = 0; i < MAX_POSITIONS; i++)
        std::strcpy(pm[i], get_card_pm(i));
    const std::string text = composed_text();
    FUZZ_CHECK(write_spread_file("Out.ZKS"), "the spread was not written");
    FUZZ_CHECK(fuzz::read_bytes("Out.ZKS") == model::as_written_in_text_mode(text), "the written bytes");
    check_read("Out.ZKS", text, outside);
    return 0;
}
