// The reading sounds: three short chimes of rising pitch, synthesised, as WAV files.
#pragma once

#include <filesystem>

namespace deck {

// Writes sound1.wav, sound2.wav and sound3.wav (16-bit PCM, mono) into folder.
bool write_chimes(const std::filesystem::path& folder);

}  // namespace deck
