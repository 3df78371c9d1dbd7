// The shapes a message box comes in, each with the button that ends it: the
// reference pictures and the accessible trees both take one of each.
#pragma once

#include "platform/messages.h"

struct MessageBoxShape {
    const char* name;
    platform::UINT flags;
    int button;
};

inline const MessageBoxShape MESSAGE_BOX_SHAPES[] = {
    {"message_box_ok", platform::MB_OK, platform::IDOK},
    {"message_box_warning", platform::MB_OK | platform::MB_ICONWARNING, platform::IDOK},
    {"message_box_error", platform::MB_OK | platform::MB_ICONERROR, platform::IDOK},
    {"message_box_question", platform::MB_YESNO | platform::MB_ICONQUESTION, platform::IDYES},
};

// The text every shape shows.
inline constexpr const char* MESSAGE_BOX_SHAPE_TEXT = "The spread file could not be read.\n\nIt stays as it was.";
