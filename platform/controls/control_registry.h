// The state of each live control of one class, created on first use and
// erased when the control is destroyed.
#pragma once

#include <unordered_map>

#include "platform/types.h"

namespace platform::controls {

template <class State>
class ControlRegistry {
public:
    State& at(HWND hwnd) { return m_states[hwnd]; }
    State* find(HWND hwnd)
    {
        auto it = m_states.find(hwnd);
        return it == m_states.end() ? nullptr : &it->second;
    }
    void erase(HWND hwnd) { m_states.erase(hwnd); }
    template <class F>
    void for_each(F&& f)
    {
        for (auto& [hwnd, state] : m_states)
            f(hwnd, state);
    }

private:
    std::unordered_map<HWND, State> m_states;
};

}  // namespace platform::controls
