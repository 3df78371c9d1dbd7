// The open flags of the low-level file calls, decoded for the host's open.
#pragma once

#include "platform/crt.h"
#include "platform/portable/text_mode.h"

namespace platform::portable {

struct OpenRequest {
    enum class Access { Read, Write, ReadWrite };
    Access access = Access::Read;
    bool create = false;
    bool truncate = false;
    // Fails when the file exists; only with create.
    bool exclusive = false;
    // Line ends are translated (see text_mode.h).
    bool text = false;
};

// OPEN_READWRITE wins over OPEN_WRITE; neither is reading only.
inline OpenRequest decode_open_flags(int flags)
{
    OpenRequest request;
    if (flags & OPEN_READWRITE) request.access = OpenRequest::Access::ReadWrite;
    else if (flags & OPEN_WRITE) request.access = OpenRequest::Access::Write;
    request.create = (flags & OPEN_CREATE) != 0;
    request.truncate = (flags & OPEN_TRUNCATE) != 0;
    request.exclusive = request.create && (flags & OPEN_EXCLUSIVE) != 0;
    request.text = is_text_mode(flags);
    return request;
}

}  // namespace platform::portable
