// The open files behind the low-level file calls: small-integer handles over
// host files, each remembering whether it translates line ends (text mode).
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/portable/owned_handle.h"

namespace platform::crt {

// A host file descriptor, closed when its owner goes.
struct DescriptorTraits {
    static int invalid() { return -1; }
    // The host's close (in file_handles.cpp, so this header needs no system one).
    static bool close(int fd);
};
using HostFile = portable::OwnedHandle<DescriptorTraits>;

struct OpenFile {
    HostFile fd;
    bool text = false;
};

// Handles index this table; a closed slot is reused by the next open, as the
// C runtime's handles are.
class FileTable {
public:
    int add(OpenFile file)
    {
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            if (!m_slots[i]) {
                m_slots[i] = std::move(file);
                return static_cast<int>(i);
            }
        }
        m_slots.push_back(std::move(file));
        return static_cast<int>(m_slots.size() - 1);
    }
    OpenFile* find(int handle)
    {
        if (handle < 0 || static_cast<std::size_t>(handle) >= m_slots.size() || !m_slots[handle]) return nullptr;
        return &*m_slots[handle];
    }
    void remove(int handle) { m_slots[handle].reset(); }

private:
    std::vector<std::optional<OpenFile>> m_slots;
};

}  // namespace platform::crt
