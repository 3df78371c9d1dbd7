// Drawing a 500-character word-wrapped paragraph with a warm glyph cache.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/window_dc.h"

using namespace platform;

namespace {

// Adds whole copies of the sentences until there are at least 500 characters, then cuts the
// excess: the length is exactly 500, even if that breaks the last word.
std::string paragraph()
{
    const std::string words =
        "The card of the present shows what surrounds the question now, the crossing card what stands in its "
        "way, and the crown what may yet come to pass. ";
    std::string text;
    while (text.size() < 500)
        text += words;
    return text.substr(0, 500);
}

void BM_WrappedParagraph(benchmark::State& state)
{
    gdi::Surface surface(400, 400, 0xFFFFFF);
    HDC dc = gdi::create_surface_dc(&surface, POINT{0, 0}, RECT{0, 0, 400, 400});
    HFONT font = create_point_font("MS Sans Serif", 8);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    const std::string text = paragraph();
    RECT box{10, 10, 390, 390};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_WORDBREAK);  // warms the glyph cache
    for (auto _ : state) {
        // DrawTextA takes the rectangle by pointer and may write to it, so each pass starts from a
        // fresh copy.
        RECT r = box;
        benchmark::DoNotOptimize(DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_WORDBREAK));
    }
    // Items are characters, 500 a pass, so the reported rate is characters per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    // The font is still selected into dc, so the DC goes first.
    gdi::destroy_surface_dc(dc);
    DeleteObject(font);
}
BENCHMARK(BM_WrappedParagraph);

}  // namespace
