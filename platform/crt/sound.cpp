// Sounds by file name: the name is translated like a file path and handed to
// the display backend, which plays it without waiting.
#include <string>

#include "platform/backend/backend.h"
#include "platform/crt.h"
#include "platform/crt/host_path.h"
#include "platform/sound.h"

namespace platform {

// Every sound plays without waiting: the program only ever asks for that, and
// waiting would stall its window. The result tells whether the file exists.
BOOL sndPlaySoundA(const char* soundName, UINT /*flags*/)
{
    if (!soundName || !*soundName) {
        backend::current_backend().play_sound(std::string());
        return TRUE;
    }
    backend::current_backend().play_sound(crt::host_path(soundName));
    return file_exists(soundName) ? TRUE : FALSE;
}

}  // namespace platform
