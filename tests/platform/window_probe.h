// A window class for tests that records every message its windows receive,
// and a fixture that gives each such test a fresh world.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/api.h"
#include "platform/testing/harness.h"

namespace probe {

struct Received {
    platform::HWND hwnd;
    platform::UINT message;
    platform::WPARAM wParam;
    platform::LPARAM lParam;
};

inline std::vector<Received>& log()
{
    static std::vector<Received> l;
    return l;
}

inline platform::LRESULT proc(platform::HWND h, platform::UINT m, platform::WPARAM w, platform::LPARAM l)
{
    log().push_back({h, m, w, l});
    return platform::DefWindowProcA(h, m, w, l);
}

// A visible top-level window of the probe class (registered by the first
// window of each fresh world).
inline platform::HWND top_level(const char* caption = "probe", platform::HWND owner = nullptr,
                                platform::DWORD style = platform::WS_POPUP | platform::WS_CAPTION | platform::WS_SYSMENU)
{
    platform::WNDCLASSA c;
    c.lpszClassName = "probe";
    c.lpfnWndProc = &proc;
    platform::RegisterClassA(&c);
    return platform::CreateWindowExA(0, "probe", caption, style | platform::WS_VISIBLE, 10, 10, 200, 150, owner,
                                     nullptr, nullptr, nullptr);
}

inline platform::HWND child(platform::HWND parent, int id, int x = 10, int y = 10, int w = 50, int h = 20)
{
    return platform::CreateWindowExA(0, "probe", "", platform::WS_CHILD | platform::WS_VISIBLE, x, y, w, h, parent,
                                     reinterpret_cast<platform::HMENU>(static_cast<std::intptr_t>(id)), nullptr,
                                     nullptr);
}

// How the window is shown, as GetWindowPlacement tells it (SW_SHOWNORMAL, …).
inline int show_command(platform::HWND w)
{
    platform::WINDOWPLACEMENT p{};
    platform::GetWindowPlacement(w, &p);
    return static_cast<int>(p.showCmd);
}

// Dispatches every message posted so far, as a program's loop would.
inline void dispatch_posted()
{
    platform::MSG m;
    while (platform::PeekMessageA(&m, nullptr, 0, 0, platform::PM_REMOVE)) platform::DispatchMessageA(&m);
}

// Tests of windows and the queue without a driver still start from a fresh
// layer and an empty log.
class FreshWorld : public ::testing::Test {
protected:
    FreshWorld() { log().clear(); }
    platform::testing::Harness world;
};

}  // namespace probe
