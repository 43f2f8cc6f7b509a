// Decoding a picture file on the CPU, for both backends (no window is needed).

#include <SFML/Graphics/Image.hpp>

#include <cstring>
#include <system_error>

#include "platform/platform.h"

namespace yw {

Picture Platform::read_picture(const std::filesystem::path& path) const {
    Picture out;
    const std::filesystem::path file = path.is_relative() ? resource_root_ / path : path;
    std::error_code ec;
    // Missing and undecodable files both return the picture still at 0 × 0, so callers test
    // empty().
    if (!std::filesystem::is_regular_file(file, ec)) return out;
    sf::Image image;
    if (!image.loadFromFile(file.string())) return out;
    out.width = static_cast<int>(image.getSize().x);
    out.height = static_cast<int>(image.getSize().y);
    // Widened before multiplying, so the product is not computed in int; 1280 × 800 gives
    // 4,096,000 bytes.
    const std::size_t bytes = static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4;
    out.rgba.resize(bytes);
    // SFML returns a null pixel pointer for an empty image, which memcpy must not receive.
    if (bytes > 0) std::memcpy(out.rgba.data(), image.getPixelsPtr(), bytes);
    return out;
}

}  // namespace yw
