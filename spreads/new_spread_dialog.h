// The new-spread dialog: title, file name and number of positions.
#pragma once

extern int CancelNewSpread;  // 1 when the dialog was left without OK
