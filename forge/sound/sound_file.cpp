#include "sound/sound_file.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/System/Err.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <vector>

namespace yw::forge::sound {

namespace {

sf::Int16 pcm(float s) {
    return static_cast<sf::Int16>(std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0));
}

// SFML's writers report on one shared error stream and the Ogg writer draws its stream serial
// number from std::rand(): one file at a time, with a fixed seed, keeps both tidy and the bytes
// the same from build to build.
std::mutex writer_lock;

std::string write(const std::filesystem::path& path, const std::vector<sf::Int16>& interleaved,
                  unsigned channels) {
    std::lock_guard guard(writer_lock);
    std::ostringstream errors;
    std::streambuf* old = sf::err().rdbuf(errors.rdbuf());
    std::srand(20240611u);
    sf::OutputSoundFile file;
    bool ok = file.openFromFile(path.string(), RATE, channels);
    if (ok) file.write(interleaved.data(), interleaved.size());
    sf::err().rdbuf(old);
    if (!ok) return "cannot write " + path.string() + (errors.str().empty() ? "" : ": " + errors.str());
    return "";
}

}  // namespace

std::string write_wav(const std::filesystem::path& path, const Mono& x) {
    std::vector<sf::Int16> data(x.size());
    std::transform(x.begin(), x.end(), data.begin(), pcm);
    return write(path, data, 1);
}

std::string write_ogg(const std::filesystem::path& path, const Stereo& x) {
    std::vector<sf::Int16> data(2 * x.size());
    for (size_t i = 0; i < x.size(); ++i) data[2 * i] = pcm(x.l[i]), data[2 * i + 1] = pcm(x.r[i]);
    return write(path, data, 2);
}

double decoded_peak(const std::filesystem::path& path) {
    sf::InputSoundFile in;
    if (!in.openFromFile(path.string())) return 2.0;
    std::vector<sf::Int16> buf(1 << 16);
    int top = 0;
    for (sf::Uint64 got; (got = in.read(buf.data(), buf.size())) > 0;)
        for (sf::Uint64 i = 0; i < got; ++i) top = std::max(top, std::abs(static_cast<int>(buf[i])));
    return top / 32768.0;
}

}  // namespace yw::forge::sound
