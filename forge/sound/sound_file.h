#pragma once
// Writing the forge's sounds through SFML's sound-file writer, which needs no sound device.

#include <filesystem>
#include <string>

#include "sound/dsp.h"

namespace yw::forge::sound {

// 16-bit PCM WAV, mono. "" on success, else why not.
std::string write_wav(const std::filesystem::path& path, const Mono& x);
// Ogg Vorbis, stereo. "" on success, else why not.
std::string write_ogg(const std::filesystem::path& path, const Stereo& x);

// The largest sample magnitude (0…1) of a written file, decoded; 2 when it cannot be read.
double decoded_peak(const std::filesystem::path& path);

}  // namespace yw::forge::sound
