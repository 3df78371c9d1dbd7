// Reading sounds through winmm.
#include "platform/win32/win32.h"

namespace platform {

// A missing file stays silent rather than playing the system's default sound.
BOOL sndPlaySoundA(const char* soundName, UINT flags)
{
    if (!soundName || !*soundName) return ::sndPlaySoundA(nullptr, 0);
    return ::sndPlaySoundA(soundName, flags | SND_NODEFAULT);
}

}  // namespace platform
