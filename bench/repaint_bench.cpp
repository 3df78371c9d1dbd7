// A full repaint of the maximised main window as the program does it: the
// background fill and RefreshBitBlt of a 15-card reading (upright, reversed
// and sideways cards from 70 x 129 pictures), against a plain memset of the
// same pixels: the memory-bandwidth limit.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "cards/card_pictures.h"
#include "cards/shuffle.h"
#include "platform/api.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/win/display.h"
#include "runner/dialog_runner.h"
#include "runner/screen_effects.h"
#include "settings/settings_file.h"
#include "spreads/spread_variables.h"

using namespace platform;

namespace {

LRESULT plain_proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

// A maximised window made current, with a reading of 15 cards laid out on it.
RECT lay_out_reading()
{
    win::install_display(backend::make_headless_backend(backend::HeadlessClock::Real));
    WNDCLASSA c;
    c.lpszClassName = "repaint";
    c.lpfnWndProc = &plain_proc;
    RegisterClassA(&c);
    hWnd_sim_dialog = CreateWindowExA(0, "repaint", "repaint", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 640, 480,
                                      nullptr, nullptr, nullptr, nullptr);
    ShowWindow(hWnd_sim_dialog, SW_SHOWMAXIMIZED);

    std::vector<BYTE> pixels(static_cast<std::size_t>(((70 * 3 + 3) & ~3) * 129));
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<BYTE>(i * 7);
    BITMAPINFOHEADER header;
    header.biWidth = 70;
    header.biHeight = 129;
    BITMAPINFO info;
    info.bmiHeader = header;
    NumCards = 15;
    for (int i = 0; i < 15; ++i) {
        BitmapHandle[i] = CreateDIBitmap(nullptr, &header, CBM_INIT, pixels.data(), &info, DIB_RGB_COLORS);
        CardRect[i] = {20 + (i % 5) * 190, 20 + (i / 5) * 300, 0, 0};
        horizontal[i] = i % 5 == 4;
        usd[i] = i % 3 == 2;
    }
    RECT client;
    GetClientRect(hWnd_sim_dialog, &client);
    return client;
}

void BM_MemsetOfTheWindowsPixels(benchmark::State& state)
{
    const RECT client = lay_out_reading();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(client.right) * client.bottom);
    for (auto _ : state) {
        std::memset(pixels.data(), 0x5A, pixels.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(pixels.size() * sizeof(std::uint32_t)));
    ReleaseCardPictures();
    DestroyWindow(hWnd_sim_dialog);
}
BENCHMARK(BM_MemsetOfTheWindowsPixels);

void BM_BackgroundAndRefreshBitBlt(benchmark::State& state)
{
    const RECT client = lay_out_reading();
    ColourRefRGB = RGB(36, 180, 0);
    for (auto _ : state) {
        BackgroundColour(ColourRefRGB);
        RefreshBitBlt();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(client.right) * client.bottom * 4);
    ReleaseCardPictures();
    DestroyWindow(hWnd_sim_dialog);
}
BENCHMARK(BM_BackgroundAndRefreshBitBlt);

}  // namespace
