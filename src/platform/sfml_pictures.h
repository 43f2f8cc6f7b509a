#pragma once
// Pictures on the SFML device. A picture from a file is known by its size from the moment it is
// asked for (its PNG header says it), decoded on a worker thread, uploaded on the drawing
// thread just before it is first drawn, and its decoded pixels dropped as soon as they are on
// the device. Pictures kept for the whole run are decoded ahead, in the order they were asked
// for, except that whatever a frame is about to draw goes first (and the drawing thread decodes
// alongside the worker while it waits). A picture loaded on demand that nothing has drawn for a
// while is taken off the device again, and decoded anew if it is drawn later.

#include <SFML/Graphics.hpp>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "platform/platform.h"

namespace yw {

class SfmlTexture final : public Texture {
public:
    // A picture made from pixels, or a glyph page (owned by its font): on the device already.
    SfmlTexture(TextureKind kind, std::string name, std::unique_ptr<sf::Texture> owned, const sf::Texture* page);
    // A picture in a file of `file_size` pixels, whose regions are measured in `nominal_size`.
    SfmlTexture(std::filesystem::path file, Vec2 file_size, Vec2 nominal_size, TextureResidence residence);
    // Pieces of files packed into one picture of `size` pixels.
    struct Piece {
        std::filesystem::path file;
        sf::IntRect source;  // file pixels
        sf::Vector2u at;     // where its top-left corner goes
    };
    SfmlTexture(std::string name, Vec2 size, std::vector<Piece> pieces, TextureResidence residence);

    // Null while a file's picture is not on the device.
    const sf::Texture* device() const { return device_; }
    bool from_file() const { return !file_.empty() || !pieces_.empty(); }
    const std::filesystem::path& file() const { return file_; }
    // Texture pixels to device pixels (1 but for a file stored at another size than its regions').
    Vec2 uv_scale() const { return uv_scale_; }
    // Glyph pages grow as glyphs are added.
    void refresh_size();
    using Texture::set_opaque;

protected:
    void apply_settings() override;

private:
    friend class PictureLoader;
    enum class State { waiting, queued, decoding, decoded, failed, on_device };

    std::unique_ptr<sf::Texture> owned_;
    const sf::Texture* device_ = nullptr;
    std::filesystem::path file_;
    std::vector<Piece> pieces_;
    TextureResidence residence_ = TextureResidence::Kept;
    Vec2 uv_scale_{1.0, 1.0};
    // Guarded by the loader's lock.
    State state_ = State::on_device;
    std::optional<sf::Image> image_;
    bool image_opaque_ = false;
    // Drawing thread only.
    double last_drawn_ = 0.0;
};

class PictureLoader {
public:
    // `idle_release`: seconds after which a picture loaded on demand that was not drawn is taken
    // off the device.
    explicit PictureLoader(double idle_release);
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // A new file picture: kept ones are queued for decoding at once.
    void add(SfmlTexture* texture);
    // Every picture of `needed` on the device before this returns (those that cannot be
    // decoded stay off it). Marks them drawn at `now`.
    void make_ready(std::span<SfmlTexture* const> needed, double now);
    // Between frames: puts one picture decoded ahead on the device, and takes off those loaded
    // on demand that were not drawn for the idle time.
    void tidy(double now);
    std::size_t bytes_on_device() const;

private:
    void run();
    static void decode(SfmlTexture& t);
    void upload(SfmlTexture& t);

    double idle_release_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable decoded_;
    std::deque<SfmlTexture*> queue_;
    bool stop_ = false;
    std::vector<SfmlTexture*> all_;  // drawing thread only
    std::thread worker_;
};

// True when every pixel of the image is fully opaque.
bool all_opaque(const sf::Image& image);

}  // namespace yw
