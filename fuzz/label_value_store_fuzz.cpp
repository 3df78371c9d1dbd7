// The label-value store on any file content: lookups, an in-place update and
// a removal or gap, each checked against the model of the rules.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/label_rules_model.h"
#include "platform/crt.h"
#include "settings/label_value_store.h"

using namespace platform;

namespace {
// Turns each input into a file, a label, a value and a removal, and runs the store's calls over
// one open handle. The steps build on each other: the lookups see the content as written, the
// update starts from that, and the removal starts from the updated bytes. After each change the
// file is read back by its path and compared with the model's prediction, and the first difference
// aborts the process.
const char FILE_NAME[] = "store.ini";
const char* const KNOWN_LABELS[] = {"ColourRefRGB=", "PlaySounds=", "Version=", "ShowStartBanner=", "Cursor=",
                                    "card1x=",       "cardmeaning0=", "=",     "\r\n",             ""};
constexpr int KNOWN = sizeof KNOWN_LABELS / sizeof KNOWN_LABELS[0];
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::enter_fresh_folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // The range includes KNOWN itself: 0 to 9 pick a listed label, 10 takes a slice of the
    // content.
    const int label_choice = input.ConsumeIntegralInRange(0, KNOWN);
    const auto label_from = input.ConsumeIntegral<std::uint16_t>();
    const auto label_length = input.ConsumeIntegralInRange<std::size_t>(1, 40);
    const auto value_from = input.ConsumeIntegral<std::uint16_t>();
    // An update can thus write a value longer than the 999 bytes a lookup returns.
    const auto value_length = input.ConsumeIntegralInRange<std::size_t>(0, 1200);
    const int remove_offset = input.ConsumeIntegralInRange(-2, 1500);
    const int remove_count = input.ConsumeIntegralInRange(-1100, 1100);
    // Takes all that is left, so the numbers have to be drawn before it.
    const std::string content = input.ConsumeRemainingBytesAsString();
    const std::string label =
        label_choice < KNOWN ? KNOWN_LABELS[label_choice] : fuzz::slice(content, label_from, label_length);
    const std::string value = fuzz::slice(content, value_from, value_length);

    fuzz::write_bytes(FILE_NAME, content);
    const int handle = file_open(FILE_NAME, OPEN_READWRITE);
    FUZZ_CHECK(handle != -1, "the file does not open");

    // Lookups.
    const std::size_t end = model::label_end(content, label, true);
    // CR bytes are passed over in matching but counted in the position: in "Cur\rsor=1" the label
    // "Cursor=" ends at 8.
    const int found = get_label_end_pos(handle, 0, label.c_str());
    FUZZ_CHECK(end == std::string::npos ? found == -1 : found == static_cast<int>(end), "label position");
    FUZZ_CHECK(get_variable_of_label(handle, label.c_str()) == model::value_of(content, label, '\n', true),
               "value of the label");
    if (found != -1)
        FUZZ_CHECK(get_variable_of_label_pos(handle, found, "*") == model::value_at(content, end, '*', true),
                   "value up to another end character");

    // An update: every byte outside the changed value stays.
    const std::string updated = model::with_value(content, label, value);
    // The old line end goes with the old value: a "Version=1" ended by a bare LF and set to 2
    // becomes "Version=2" with CR LF.
    FUZZ_CHECK(set_variable_of_label(handle, label.c_str(), value.c_str()) == 0, "the update failed");
    FUZZ_CHECK(fuzz::read_bytes(FILE_NAME) == updated, "the update changed other bytes");
    std::string in_memory = content;
    set_variable_of_label_of_bytes(in_memory, label.c_str(), value.c_str());
    FUZZ_CHECK(in_memory == updated, "the update in memory differs from the file's");

    // A removal, or a gap whose bytes are not yet written.
    const bool in_file = remove_offset >= 0 && static_cast<std::size_t>(remove_offset) <= updated.size();
    // An offset equal to the file's size still counts as inside; a count of 0 there succeeds and
    // changes nothing.
    FUZZ_CHECK((remove_from_file(handle, remove_offset, remove_count) == 0) == in_file, "the removal's result");
    const std::string after = fuzz::read_bytes(FILE_NAME);
    if (!in_file || remove_count == 0) {
        FUZZ_CHECK(after == updated, "a refused removal changed the file");
    } else if (remove_count > 0) {
        std::string expected = updated;
        // erase stops at the end of the text: 10 bytes, offset 8 and count 5 leave 8.
        expected.erase(static_cast<std::size_t>(remove_offset), static_cast<std::size_t>(remove_count));
        FUZZ_CHECK(after == expected, "the removal");
    } else {
        const std::size_t gap = static_cast<std::size_t>(-remove_count);
        const std::size_t at = static_cast<std::size_t>(remove_offset);
        // With offset 4 and count -3, bytes 0 to 3 stay and old byte 4 is expected at 7; bytes 4
        // to 6 are not compared.
        FUZZ_CHECK(after.size() == updated.size() + gap && after.compare(0, at, updated, 0, at) == 0 &&
                       after.compare(at + gap, std::string::npos, updated, at) == 0,
                   "the gap");
    }
    file_close(handle);
    return 0;
}
