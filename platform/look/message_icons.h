// The 32 x 32 pictures beside a message box's text.
#pragma once

#include "platform/gdi.h"

namespace platform::look {

enum class MessageIcon { None, Warning, Question, Error, Information };

constexpr int message_icon_size = 32;

// Draws the picture with its top left at (left, top); None draws nothing.
void draw_message_icon(HDC hdc, int left, int top, MessageIcon icon);

}  // namespace platform::look
