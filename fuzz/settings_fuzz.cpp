// The settings file: a load of any content, the setup dialog's five writes
// and a second load, checked against the model of the rules: a file of this
// version is kept byte for byte and its values are the ones loaded; any
// other is replaced by the new file.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/label_rules_model.h"
#include "runner/text_helpers.h"
#include "runner/version.h"
#include "settings/settings_file.h"

namespace {
const char INI[] = "qvzark.ini";
std::string new_file;  // what a load without a file creates

std::string value(const std::string& bytes, const char* label)
{
    return model::value_of(bytes, label, '\n', true);
}

int flag(const std::string& bytes, const char* label)
{
    return char_to_int(value(bytes, label).c_str()) == 1 ? 1 : 0;
}

// Loads the file that holds bytes and checks what stays on disk and what
// is loaded; returns the bytes on disk afterwards.
std::string load_and_check(const std::string& bytes)
{
    GetIniData();
    const bool kept = char_to_int(value(bytes, "Version=").substr(0, 11).c_str()) == ZARKANE_VERSION_NUMBER;
    const std::string on_disk = kept ? bytes : new_file;
    FUZZ_CHECK(fuzz::read_bytes(INI) == on_disk, kept ? "a file of this version was changed by loading"
                                                       : "a file of another version was not replaced");
    FUZZ_CHECK(IniFileHandle != -1, "the file is not open");
    FUZZ_CHECK(ColourRefRGB == static_cast<platform::COLORREF>(char_to_int(value(on_disk, "ColourRefRGB=").c_str())),
               "colour");
    FUZZ_CHECK(CardDir == value(on_disk, "ImageDir=").substr(0, sizeof CardDir - 1), "image directory");
    FUZZ_CHECK(DefaultStartUpSpread == value(on_disk, "DefaultStartUpSpread=").substr(0, sizeof DefaultStartUpSpread - 1),
               "start-up spread");
    FUZZ_CHECK(ShowEditHelp == flag(on_disk, "ShowEditHelp=") && ShowZKCursor == flag(on_disk, "ShowZKCursor=") &&
                   ShowStarButtonCursor == flag(on_disk, "ShowStarButtonCursor=") &&
                   ShowShootingStarCursor == flag(on_disk, "ShowShootingStarCursor=") &&
                   ShowNumberCursor == flag(on_disk, "ShowNumberCursor=") && PlaySounds == flag(on_disk, "PlaySounds=") &&
                   ShowStartBanner == 1,
               "flags");
    return on_disk;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::enter_fresh_folder();
    GetIniData();
    TerminateIniFile();
    new_file = fuzz::read_bytes(INI);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool edit_help = input.ConsumeBool();
    const bool start_banner = input.ConsumeBool();
    const bool new_directory = input.ConsumeBool();
    const auto directory_from = input.ConsumeIntegral<std::uint16_t>();
    const auto spread_from = input.ConsumeIntegral<std::uint16_t>();
    const auto spread_length = input.ConsumeIntegralInRange<std::size_t>(0, 300);
    const auto colour = input.ConsumeIntegral<std::int32_t>();
    const std::string content = input.ConsumeRemainingBytesAsString();

    fuzz::write_bytes(INI, content);
    std::string bytes = load_and_check(content);

    // The setup dialog's OK: its two boxes, the image directory field, the
    // start-up spread chosen and the colour, in this order; every one lands.
    const std::string directory = new_directory ? fuzz::slice(content, directory_from, 254) : std::string(CardDir);
    const std::string spread = fuzz::slice(content, spread_from, spread_length).substr(0, 254);
    const std::string colour_text = int_to_char(colour);
    const std::pair<const char*, std::string> writes[] = {
        {"ShowEditHelp=", edit_help ? "1" : "0"}, {"ShowStartBanner=", start_banner ? "1" : "0"},
        {"ImageDir=", directory},                 {"DefaultStartUpSpread=", spread},
        {"ColourRefRGB=", colour_text},
    };
    for (const auto& [label, text] : writes) {
        FUZZ_CHECK(SendToIniFile(label, text.c_str()) == 1, "a write failed");
        bytes = model::with_value(bytes, label, text);
    }
    FUZZ_CHECK(fuzz::read_bytes(INI) == bytes, "the writes changed other bytes");
    TerminateIniFile();

    load_and_check(bytes);
    TerminateIniFile();
    return 0;
}
