// A value that the exit handlers leave alone: built on first use and kept
// until the process ends, whatever order the other statics go in.
#pragma once

#include <new>

namespace platform {

template <class T>
class NeverDestroyed {
public:
    NeverDestroyed() { new (&m_value) T(); }
    ~NeverDestroyed() {}
    NeverDestroyed(const NeverDestroyed&) = delete;
    NeverDestroyed& operator=(const NeverDestroyed&) = delete;
    T& get() { return m_value; }

private:
    union {
        T m_value;
    };
};

}  // namespace platform
