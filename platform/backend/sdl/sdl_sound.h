// WAV sounds through SDL audio, played without waiting.
#pragma once

#include <SDL.h>

#include <string>

namespace platform::backend::sdl {

class SdlSound {
public:
    SdlSound() = default;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;
    ~SdlSound();

    // Stops what is playing, then starts the file; an empty path only stops.
    // A missing or broken file or a missing sound device stays silent.
    void play(const std::string& path);

private:
    void stop();
    void close_device();
    bool audio_ready();

    SDL_AudioDeviceID m_device = 0;
    SDL_AudioSpec m_deviceSpec{};  // the format the open device plays
    bool m_audioTried = false;
    bool m_audioReady = false;
};

}  // namespace platform::backend::sdl
