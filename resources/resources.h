// The program's dialogs, menu, pointers and icons.
#pragma once

#include "platform/resources.h"

const platform::ResourceBundle& zarkane_resources();
