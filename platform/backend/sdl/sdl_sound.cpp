// Each sound gets a device opened in the file's own format, so SDL needs no
// conversion stream; queueing the whole file lets SDL play it in the
// background while the program goes on.
#include "platform/backend/sdl/sdl_sound.h"

#include <memory>

namespace platform::backend::sdl {

SdlSound::~SdlSound()
{
    stop();
    if (m_audioReady) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::stop()
{
    if (m_device == 0) return;
    SDL_ClearQueuedAudio(m_device);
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

    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return;
    const std::unique_ptr<Uint8, void (*)(Uint8*)> wav(buffer, SDL_FreeWAV);

    spec.callback = nullptr;
    spec.userdata = nullptr;
    m_device = SDL_OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
    if (m_device == 0) return;
    if (SDL_QueueAudio(m_device, wav.get(), length) != 0) {
        stop();
        return;
    }
    SDL_PauseAudioDevice(m_device, 0);
}

}  // namespace platform::backend::sdl
