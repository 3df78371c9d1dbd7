// A sound plays on a device opened in the file's own format, so SDL needs no
// conversion; queueing the whole file lets SDL play it in the background
// while the program goes on. The device stays open between sounds of the same
// format, because closing one waits for its audio thread (up to a whole
// buffer), which would stall the program at every new sound.
#include "platform/backend/sdl/sdl_sound.h"

#include <memory>

namespace platform::backend::sdl {
namespace {

constexpr Uint16 buffer_samples = 1024;  // short buffers: a stop is heard at once

bool same_format(const SDL_AudioSpec& a, const SDL_AudioSpec& b)
{
    return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}

}  // namespace

SdlSound::~SdlSound()
{
    close_device();
    if (m_audioReady) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::stop()
{
    if (m_device != 0) SDL_ClearQueuedAudio(m_device);
}

void SdlSound::close_device()
{
    if (m_device == 0) return;
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
}

bool SdlSound::audio_ready()
{
    if (!m_audioTried) {
        m_audioTried = true;
        m_audioReady = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    return m_audioReady;
}

void SdlSound::play(const std::string& path)
{
    stop();
    if (path.empty() || !audio_ready()) return;

    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &length)) return;
    const std::unique_ptr<Uint8, void (*)(Uint8*)> wav(buffer, SDL_FreeWAV);

    if (m_device == 0 || !same_format(format, m_deviceSpec)) {
        close_device();
        format.samples = buffer_samples;
        format.callback = nullptr;
        format.userdata = nullptr;
        m_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (m_device == 0) return;
        m_deviceSpec = format;
    }
    if (SDL_QueueAudio(m_device, wav.get(), length) == 0) SDL_PauseAudioDevice(m_device, 0);
}

}  // namespace platform::backend::sdl
