// Reading the reference PNG with libpng's simplified interface, comparing and
// writing what a person needs to judge a difference.
#include "platform/testing/reference_picture.h"

#include <png.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/gdi/window_dc.h"

namespace platform::testing {

namespace {

// Returns nothing for a file that is missing or that libpng cannot read, so the caller can report
// that instead of a difference. A good file becomes a Surface of the same size, one Pixel per
// picture element.
std::optional<gdi::Surface> read_png(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    // The size macro works from the width, height and format together, so the format has to be set
    // first. With PNG_FORMAT_RGB it comes to three bytes per pixel.
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without padding, which the index computed below relies
    // on.
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    gdi::Surface s(static_cast<int>(image.width), static_cast<int>(image.height));
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            // In a picture 10 wide, the pixel at x 2, y 1 starts at byte (1 * 10 + 2) * 3 = 36.
            // The cast widens the product before it can overflow an int.
            const png_byte* p = &bytes[(static_cast<std::size_t>(y) * s.width + x) * 3];
            // Red goes to the high byte and blue to the low one: bytes 0x12, 0x34, 0x56 become
            // 0x123456.
            s.row(y)[x] = (gdi::Pixel{p[0]} << 16) | (gdi::Pixel{p[1]} << 8) | p[2];
        }
    }
    return s;
}

// Equal pixels at a quarter of their brightness over white, differing ones
// (and any pixel only one picture has) pure red.
gdi::Surface difference(const gdi::Surface& actual, const gdi::Surface& reference)
{
    const int width = std::max(actual.width, reference.width);
    const int height = std::max(actual.height, reference.height);
    // The canvas takes the larger width and height and starts red. The loops visit just the area
    // both pictures share, so anything outside it stays red without further work.
    gdi::Surface out(width, height, 0xFF0000);
    for (int y = 0; y < std::min(actual.height, reference.height); ++y) {
        for (int x = 0; x < std::min(actual.width, reference.width); ++x) {
            const gdi::Pixel a = actual.at(x, y);
            if (a != reference.at(x, y)) continue;
            gdi::Pixel faded = 0;
            // Each channel becomes 192 plus a quarter of itself: 0 gives 192, 128 gives 224 and
            // 255 gives 255. No faded channel falls below 192, so a faded pixel cannot be mistaken
            // for the pure red of a difference.
            for (int shift : {16, 8, 0}) faded |= ((0xC0 + ((a >> shift) & 0xFF) / 4) & 0xFF) << shift;
            out.row(y)[x] = faded;
        }
    }
    return out;
}

}  // namespace

std::string compare_with_reference(const gdi::Surface& actual, const std::string& referencePath,
                                   const std::string& outputStem)
{
    const std::optional<gdi::Surface> reference = read_png(referencePath);
    long differing = 0;
    if (reference && reference->width == actual.width && reference->height == actual.height) {
        // Equal sizes were checked first, so one index serves both pixel arrays. When the sizes
        // differ this count stays 0 and the message below reports the sizes instead.
        for (std::size_t i = 0; i < actual.pixels.size(); ++i) differing += actual.pixels[i] != reference->pixels[i];
        if (differing == 0) return {};
    }
    std::error_code ignored;
    // The error code overload keeps an error reported by the file system from being thrown; the
    // comparison still goes on to its message.
    std::filesystem::create_directories(std::filesystem::path(outputStem).parent_path(), ignored);
    const std::string actualPath = outputStem + ".actual.png";
    // Written before the check for a missing reference, because a first run has no reference and
    // this picture is the candidate for one.
    gdi::write_png(actual, actualPath.c_str());
    if (!reference) return "no readable reference " + referencePath + "; the picture is in " + actualPath;
    const std::string diffPath = outputStem + ".diff.png";
    gdi::write_png(difference(actual, *reference), diffPath.c_str());
    std::string what = reference->width != actual.width || reference->height != actual.height
                           ? "the size differs (" + std::to_string(actual.width) + " x " + std::to_string(actual.height) +
                                 ", reference " + std::to_string(reference->width) + " x " +
                                 std::to_string(reference->height) + ")"
                           : std::to_string(differing) + " pixels differ";
    return what + " from " + referencePath + "; see " + actualPath + " and " + diffPath;
}

}  // namespace platform::testing
