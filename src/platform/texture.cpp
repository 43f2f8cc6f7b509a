#include "platform/texture.h"

namespace yw {

namespace {

int next_texture_id() {
    static int counter = 0;  // the game has one thread; 0 stays "no texture"
    return ++counter;
}

}  // namespace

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
