// Everything the program's windows, drawing, files and clock go through.
#pragma once

#include "platform/clock.h"
#include "platform/commdlg.h"
#include "platform/crt.h"
#include "platform/dialog.h"
#include "platform/drawn_parts.h"
#include "platform/gdi.h"
#include "platform/keyboard.h"
#include "platform/menu.h"
#include "platform/messages.h"
#include "platform/open_document.h"
#include "platform/queue.h"
#include "platform/resources.h"
#include "platform/sound.h"
#include "platform/types.h"
#include "platform/window.h"
