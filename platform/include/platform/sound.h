// WAV sounds played without waiting.
#pragma once

#include "platform/types.h"

namespace platform {

constexpr UINT SND_SYNC = 0x0000;
constexpr UINT SND_ASYNC = 0x0001;
constexpr UINT SND_NODEFAULT = 0x0002;

// Plays the file; a new call stops the previous sound. A missing or broken
// file or a missing sound device is silent; an empty name only stops.
BOOL sndPlaySoundA(const char* soundName, UINT flags);

}  // namespace platform
