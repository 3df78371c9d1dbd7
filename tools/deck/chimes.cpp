// The reading sounds. Each chime is a struck bell: a few partials of one
// pitch, each dying away on its own, the higher ones sooner, with a short
// rise at the start and a short fade at the end so that nothing clicks. The
// three pitches (E, G and the C above) make a rising major chord over three
// readings.
#include "tools/deck/chimes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace deck {

namespace {

constexpr int sample_rate = 22050;
constexpr double length_seconds = 0.8;
constexpr double rise_seconds = 0.004;
constexpr double fade_seconds = 0.05;
constexpr double peak = 0.45;  // of full scale: well short of clipping, gentle on the ear

struct Partial {
    double ratio;      // of the fundamental
    double amplitude;
    double decay;      // per second
};
constexpr Partial partials[] = {{1.0, 1.0, 4.0}, {2.0, 0.45, 6.0}, {3.0, 0.2, 9.0}, {4.2, 0.08, 14.0}};

std::vector<std::int16_t> chime(double frequency)
{
    const int count = static_cast<int>(sample_rate * length_seconds);
    std::vector<double> wave(static_cast<std::size_t>(count));
    double loudest = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sample_rate;
        double value = 0.0;
        for (const Partial& p : partials)
            value += p.amplitude * std::exp(-p.decay * t) * std::sin(2.0 * std::numbers::pi * frequency * p.ratio * t);
        // Both reach zero at the ends, on the first and the last sample.
        const double rise = std::min(1.0, i / (rise_seconds * sample_rate));
        const double fade = std::min(1.0, (count - 1 - i) / (fade_seconds * sample_rate));
        wave[static_cast<std::size_t>(i)] = value * rise * fade;
        loudest = std::max(loudest, std::fabs(value * rise * fade));
    }
    std::vector<std::int16_t> samples(wave.size());
    for (std::size_t i = 0; i < wave.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(wave[i] / loudest * peak * 32767.0));
    return samples;
}

void put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool write_wav(const std::vector<std::int16_t>& samples, const std::filesystem::path& path)
{
    const std::uint32_t data_size = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    put(out, 36 + data_size, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);               // format block size
    put(out, 1, 2);                // PCM
    put(out, 1, 2);                // mono
    put(out, sample_rate, 4);
    put(out, sample_rate * 2, 4);  // bytes a second
    put(out, 2, 2);                // bytes a frame
    put(out, 16, 2);               // bits a sample
    out += "data";
    put(out, data_size, 4);
    for (std::int16_t s : samples) put(out, static_cast<std::uint16_t>(s), 2);

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    file.close();
    return static_cast<bool>(file);
}

}  // namespace

bool write_chimes(const std::filesystem::path& folder)
{
    const double pitches[] = {659.26, 783.99, 1046.50};
    for (int i = 0; i < 3; ++i) {
        if (!write_wav(chime(pitches[i]), folder / ("sound" + std::to_string(i + 1) + ".wav"))) return false;
    }
    return true;
}

}  // namespace deck
