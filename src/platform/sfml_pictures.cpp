#include "platform/sfml_pictures.h"

#include <algorithm>

namespace yw {

namespace {
Vec2 size_of(const sf::Texture& t) { return {static_cast<double>(t.getSize().x), static_cast<double>(t.getSize().y)}; }
}  // namespace

bool all_opaque(const sf::Image& image) {
    const sf::Uint8* px = image.getPixelsPtr();
    const std::size_t n = static_cast<std::size_t>(image.getSize().x) * image.getSize().y;
    for (std::size_t i = 0; i < n; ++i)
        if (px[i * 4 + 3] != 255) return false;
    return n > 0;
}

SfmlTexture::SfmlTexture(TextureKind kind, std::string name, std::unique_ptr<sf::Texture> owned,
                         const sf::Texture* page)
    : Texture(kind, size_of(owned ? *owned : *page), std::move(name)),
      owned_(std::move(owned)),
      device_(owned_ ? owned_.get() : page) {}

SfmlTexture::SfmlTexture(std::filesystem::path file, Vec2 file_size, Vec2 nominal_size, TextureResidence residence)
    : Texture(TextureKind::Picture, nominal_size.x > 0.0 && nominal_size.y > 0.0 ? nominal_size : file_size,
              file.string()),
      file_(std::move(file)),
      residence_(residence),
      uv_scale_{file_size.x / size().x, file_size.y / size().y},
      state_(State::waiting) {
    set_device_size(file_size);
}

void SfmlTexture::refresh_size() {
    if (device_) set_size(size_of(*device_));
}

void SfmlTexture::apply_settings() {
    if (!owned_) return;
    owned_->setSmooth(smooth());
    owned_->setRepeated(repeat());
    if (mipmaps()) owned_->generateMipmap();
}

PictureLoader::PictureLoader() : worker_([this] { run(); }) {}

PictureLoader::~PictureLoader() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void PictureLoader::add(SfmlTexture* t) {
    all_.push_back(t);
    if (t->residence_ != TextureResidence::Kept) return;
    {
        std::lock_guard lock(mutex_);
        t->state_ = SfmlTexture::State::queued;
        queue_.push_back(t);
    }
    wake_.notify_one();
}

void PictureLoader::decode(SfmlTexture& t) {
    // No lock is held here: the file is this picture's alone.
    sf::Image image;
    if (image.loadFromFile(t.file_.string())) {
        t.image_opaque_ = all_opaque(image);
        t.image_.emplace(std::move(image));
    }
}

void PictureLoader::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        SfmlTexture* t = queue_.front();
        queue_.pop_front();
        t->state_ = SfmlTexture::State::decoding;
        lock.unlock();
        decode(*t);
        lock.lock();
        t->state_ = t->image_ ? SfmlTexture::State::decoded : SfmlTexture::State::failed;
        decoded_.notify_all();
    }
}

void PictureLoader::upload(SfmlTexture& t) {
    // Drawing thread, lock not held; the picture is decoded and nobody else touches it now.
    auto device = std::make_unique<sf::Texture>();
    if (!t.image_ || !device->loadFromImage(*t.image_)) {
        t.image_.reset();
        std::lock_guard lock(mutex_);
        t.state_ = SfmlTexture::State::failed;
        return;
    }
    t.image_.reset();
    t.owned_ = std::move(device);
    t.device_ = t.owned_.get();
    t.set_opaque(t.image_opaque_);
    t.apply_settings();
    std::lock_guard lock(mutex_);
    t.state_ = SfmlTexture::State::on_device;
}

void PictureLoader::make_ready(std::span<SfmlTexture* const> needed, double now) {
    using State = SfmlTexture::State;
    std::vector<SfmlTexture*> waiting;
    for (SfmlTexture* t : needed) {
        t->last_drawn_ = now;
        if (!t->device_) waiting.push_back(t);
    }
    if (waiting.empty()) return;
    std::unique_lock lock(mutex_);
    std::erase_if(waiting, [](SfmlTexture* t) { return t->state_ == State::failed; });
    // What this frame draws goes to the front, in the order it is drawn.
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
        SfmlTexture* t = *it;
        if (t->state_ == State::queued) queue_.erase(std::find(queue_.begin(), queue_.end(), t));
        if (t->state_ == State::queued || t->state_ == State::waiting) {
            t->state_ = State::queued;
            queue_.push_front(t);
        }
    }
    wake_.notify_one();
    // Decode here too, taking the next picture the worker has not, until all are decoded.
    while (true) {
        SfmlTexture* mine = nullptr;
        bool busy = false;
        for (SfmlTexture* t : waiting) {
            if (t->state_ == State::queued && !mine) mine = t;
            busy = busy || t->state_ == State::decoding;
        }
        if (mine) {
            queue_.erase(std::find(queue_.begin(), queue_.end(), mine));
            mine->state_ = State::decoding;
            lock.unlock();
            decode(*mine);
            lock.lock();
            mine->state_ = mine->image_ ? State::decoded : State::failed;
            continue;
        }
        if (!busy) break;
        decoded_.wait(lock);
    }
    lock.unlock();
    for (SfmlTexture* t : waiting)
        if (t->state_ == State::decoded) upload(*t);
}

void PictureLoader::tidy(double now) {
    using State = SfmlTexture::State;
    SfmlTexture* ahead = nullptr;
    {
        std::lock_guard lock(mutex_);
        for (SfmlTexture* t : all_)
            if (t->state_ == State::decoded) {
                ahead = t;
                break;
            }
    }
    if (ahead) upload(*ahead);
    for (SfmlTexture* t : all_) {
        if (t->residence_ != TextureResidence::OnDemand || !t->device_) continue;
        if (now - t->last_drawn_ < IDLE_RELEASE) continue;
        t->device_ = nullptr;
        t->owned_.reset();
        std::lock_guard lock(mutex_);
        t->state_ = State::waiting;
    }
}

}  // namespace yw
