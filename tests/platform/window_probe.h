// A window class for tests that records every message its windows receive.
#pragma once

#include <vector>

#include "platform/api.h"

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

// A visible top-level window of the probe class (registered on first use).
inline platform::HWND top_level(const char* caption = "probe", platform::HWND owner = nullptr,
                                platform::DWORD style = platform::WS_POPUP | platform::WS_CAPTION | platform::WS_SYSMENU)
{
    static bool registered = [] {
        platform::WNDCLASSA c;
        c.lpszClassName = "probe";
        c.lpfnWndProc = &proc;
        return platform::RegisterClassA(&c) != 0;
    }();
    (void)registered;
    return platform::CreateWindowExA(0, "probe", caption, style | platform::WS_VISIBLE, 10, 10, 200, 150, owner,
                                     nullptr, nullptr, nullptr);
}

inline platform::HWND child(platform::HWND parent, int id, int x = 10, int y = 10, int w = 50, int h = 20)
{
    return platform::CreateWindowExA(0, "probe", "", platform::WS_CHILD | platform::WS_VISIBLE, x, y, w, h, parent,
                                     reinterpret_cast<platform::HMENU>(static_cast<std::intptr_t>(id)), nullptr,
                                     nullptr);
}

}  // namespace probe
