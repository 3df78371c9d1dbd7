// Comparing a text with its reference file and saying where they part.
#include "platform/testing/reference_text.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace platform::testing {
namespace {

std::optional<std::string> read_file(const std::string& path)
{
    // Binary mode keeps the line ends as they are in the file, since the comparison is byte for
    // byte.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives an empty string, which is distinct from the nullopt of a file that could
    // not be opened.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first line that differs, numbered from 1, with both versions.
std::string first_difference(const std::string& actual, const std::string& reference)
{
    std::istringstream a(actual);
    std::istringstream r(reference);
    std::string actual_line;
    std::string reference_line;
    for (int number = 1;; ++number) {
        const bool more_actual = static_cast<bool>(std::getline(a, actual_line));
        const bool more_reference = static_cast<bool>(std::getline(r, reference_line));
        // Reached when the lines were all equal and ran out together, yet the texts are not the
        // same: "a\n" against "a" differs only in its last line end, which getline drops.
        if (!more_actual && !more_reference) return "the line ends differ";
        if (more_actual && more_reference && actual_line == reference_line) continue;
        return "line " + std::to_string(number) + " is\n  " + (more_actual ? actual_line : "(none)") +
               "\nnot as the reference's\n  " + (more_reference ? reference_line : "(none)");
    }
}

}  // namespace

std::string compare_with_reference_text(const std::string& actual, const std::string& referencePath,
                                        const std::string& outputStem)
{
    const std::optional<std::string> reference = read_file(referencePath);
    // An optional without a value never equals a string, so a missing reference goes on to the
    // failure path even when the actual text is empty.
    if (reference == actual) return {};
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(outputStem).parent_path(), ignored);
    const std::string actualPath = outputStem + ".actual.tree";
    // The temporary stream is closed at the end of this statement, so the text is flushed before
    // its path is reported.
    std::ofstream(actualPath, std::ios::binary) << actual;
    if (!reference) return "no readable reference " + referencePath + "; the text is in " + actualPath;
    return first_difference(actual, *reference) + "\nfrom " + referencePath + "; the whole text is in " + actualPath;
}

}  // namespace platform::testing
