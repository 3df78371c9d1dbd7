// The 32 x 32 pictures beside a message box's text.
#pragma once

#include "platform/gdi.h"

namespace platform::look {

enum class MessageIcon { None, Warning, Question, Error, Information };

constexpr int message_icon_size = 32;

// Fills rect with the face colour and draws the picture at its top left;
// None leaves only the face colour.
void draw_message_icon(HDC hdc, const RECT& rect, MessageIcon icon);

}  // namespace platform::look
