/*
 * Reads a picture's dimensions from its PNG header without decoding it, and keeps the identity and
 * filter settings shared by textures of every backend. A setter stores its flag before calling the
 * virtual apply_settings(), so the backend sees the new value; an unchanged flag returns early and
 * costs no device work.
 */
#include "platform/texture.h"

#include <array>
#include <fstream>

namespace yw {

namespace {

int next_texture_id() {
    static int counter = 0;  // the game has one thread; 0 stays "no texture"
    return ++counter;
}

}  // namespace

std::optional<Vec2> png_size(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Eight signature bytes, then the first chunk's length and type, then width at 16 and height
    // at 20; a shorter file fails the read.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i) {
        if (head[static_cast<std::size_t>(i)] != SIGNATURE[i]) return std::nullopt;
    }
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned>(head[at]) << 24) | (static_cast<unsigned>(head[at + 1]) << 16) |
               (static_cast<unsigned>(head[at + 2]) << 8) | static_cast<unsigned>(head[at + 3]);
    };
    unsigned w = be32(16), h = be32(20);
    if (w == 0 || h == 0) return std::nullopt;
    return Vec2{static_cast<double>(w), static_cast<double>(h)};
}

Texture::Texture(TextureKind kind, Vec2 size, std::string name)
    : id_(next_texture_id()), kind_(kind), size_(size), name_(std::move(name)) {}

void Texture::set_smooth(bool on) {
    if (smooth_ == on) return;
    smooth_ = on;
    apply_settings();
}

void Texture::set_mipmaps(bool on) {
    if (mipmaps_ == on) return;
    mipmaps_ = on;
    apply_settings();
}

void Texture::set_repeat(bool on) {
    if (repeat_ == on) return;
    repeat_ = on;
    apply_settings();
}

}  // namespace yw
