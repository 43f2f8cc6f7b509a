/*
 * Moves pictures from files to the graphics device and back off it. A picture's state tells who
 * may touch it: it goes from waiting or queued through decoding to decoded, and ends on the device
 * or as failed. The worker and the drawing thread both take pictures from one queue under one
 * lock, decode without it, and take it again to publish the result. Uploads happen only in
 * make_ready() and tidy(), which belong to the drawing thread. An atlas goes the same way, except
 * that its pixels are composed from several files.
 */
#include "platform/sfml_pictures.h"

#include <algorithm>
#include <future>
#include <map>

namespace yw {

namespace {
Vec2 size_of(const sf::Texture& t) { return {static_cast<double>(t.getSize().x), static_cast<double>(t.getSize().y)}; }
}  // namespace

// Reads the alpha byte of each RGBA pixel and stops at the first that is not 255. An image without
// pixels counts as not opaque.
bool all_opaque(const sf::Image& image) {
    const sf::Uint8* px = image.getPixelsPtr();
    const std::size_t n = static_cast<std::size_t>(image.getSize().x) * image.getSize().y;
    for (std::size_t i = 0; i < n; ++i)
        if (px[i * 4 + 3] != 255) return false;
    return n > 0;
}

// Takes either a texture to own or a page that belongs to someone else, which must then outlive
// this object. The base reads the size before owned is moved from, and device_ is set after owned_
// because it is declared after it.
SfmlTexture::SfmlTexture(TextureKind kind, std::string name, std::unique_ptr<sf::Texture> owned,
                         const sf::Texture* page)
    : Texture(kind, size_of(owned ? *owned : *page), std::move(name)),
      owned_(std::move(owned)),
      device_(owned_ ? owned_.get() : page) {}

// A nominal size with a side of zero or less is ignored in favour of the file's. A file 512 wide
// with regions measured on 1024 gets a uv_scale_ of 0.5.
SfmlTexture::SfmlTexture(std::filesystem::path file, Vec2 file_size, Vec2 nominal_size, TextureResidence residence)
    : Texture(TextureKind::Picture, nominal_size.x > 0.0 && nominal_size.y > 0.0 ? nominal_size : file_size,
              file.string()),
      file_(std::move(file)),
      residence_(residence),
      uv_scale_{file_size.x / size().x, file_size.y / size().y},
      state_(State::waiting) {
    set_device_size(file_size);
}

SfmlTexture::SfmlTexture(std::string name, Vec2 size, std::vector<Piece> pieces, TextureResidence residence)
    : Texture(TextureKind::Picture, size, std::move(name)),
      pieces_(std::move(pieces)),
      residence_(residence),
      state_(State::waiting) {}

void SfmlTexture::refresh_size() {
    if (device_) set_size(size_of(*device_));
}

// A page is left alone, since its settings are its owner's. With nothing on the device yet this
// does nothing, and upload() calls it again once there is a texture.
void SfmlTexture::apply_settings() {
    if (!owned_) return;
    owned_->setSmooth(smooth());
    owned_->setRepeated(repeat());
    if (mipmaps()) owned_->generateMipmap();
}

// The thread starts at once and uses the lock, queue and stop flag, so worker_ must stay the last
// member declared.
PictureLoader::PictureLoader(double idle_release) : idle_release_(idle_release), worker_([this] { run(); }) {}

std::size_t PictureLoader::bytes_on_device() const {
    // Counts four bytes per pixel, without mipmaps: 100 by 50 pixels make 20000.
    std::size_t n = 0;
    for (const SfmlTexture* t : all_)
        if (t->device_) n += static_cast<std::size_t>(t->device_->getSize().x) * t->device_->getSize().y * 4;
    return n;
}

// The worker finishes the picture it is decoding and leaves the rest of the queue undone. Joining
// here keeps the members alive until it has gone.
PictureLoader::~PictureLoader() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

// The loader keeps the bare pointer and has no way to drop it, so the picture must live as long as
// the loader uses it. Pictures loaded on demand are only listed here and stay waiting until
// make_ready() asks for them.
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

namespace {

// Pieces copied into place, each with a border of PAD pixels that repeat its edge pixels.
bool compose(const std::vector<SfmlTexture::Piece>& pieces, Vec2 size, sf::Image& out) {
    constexpr int PAD = 2;
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    std::vector<sf::Uint8> px(static_cast<std::size_t>(w) * h * 4, 0);
    // The files are decoded side by side (an atlas is wanted by the first frame that draws a
    // body; decoding its dozen files one after another would hold that frame up).
    std::map<std::filesystem::path, std::future<std::optional<sf::Image>>> files;
    for (const SfmlTexture::Piece& p : pieces)
        if (!files.count(p.file))
            files.emplace(p.file, std::async(std::launch::async, [file = p.file]() -> std::optional<sf::Image> {
                              sf::Image image;
                              if (!image.loadFromFile(file.string())) return std::nullopt;
                              return image;
                          }));
    std::map<std::filesystem::path, std::optional<sf::Image>> decoded;
    for (auto& [file, job] : files) decoded.emplace(file, job.get());
    bool ok = true;
    for (const SfmlTexture::Piece& p : pieces) {
        const std::optional<sf::Image>& image = decoded.at(p.file);
        // One unreadable file fails the whole atlas, though the other pieces are still copied.
        ok = ok && image.has_value();
        if (!image) continue;
        const sf::Image& source = *image;
        const int sw = static_cast<int>(source.getSize().x), sh = static_cast<int>(source.getSize().y);
        // Rounding may reach a pixel past the file's edge.
        const int left = std::clamp(p.source.left, 0, sw), top = std::clamp(p.source.top, 0, sh);
        // In a file 100 wide, a piece at 90 with width 11 is cut to 10.
        const int rw = std::min(p.source.width, sw - left), rh = std::min(p.source.height, sh - top);
        if (rw <= 0 || rh <= 0) continue;
        const sf::Uint8* src = source.getPixelsPtr();
        const int ax = static_cast<int>(p.at.x), ay = static_cast<int>(p.at.y);
        // Rows from -2 to rh + 1 are visited, and the clamp below turns those outside into the
        // first or last row. Later pieces write over earlier ones, so a gap under PAD would let a
        // border cover a neighbour's edge.
        for (int y = -PAD; y < rh + PAD; ++y) {
            const int dy = ay + y;
            if (dy < 0 || dy >= h) continue;
            const sf::Uint8* row = src + (static_cast<std::size_t>(top + std::clamp(y, 0, rh - 1)) * sw + left) * 4;
            sf::Uint8* dst = px.data() + static_cast<std::size_t>(dy) * w * 4;
            // Copied only if the row fits the width entirely, so pieces must be placed inside the
            // picture.
            if (ax >= 0 && ax + rw <= w) std::copy(row, row + rw * 4, dst + ax * 4);
            for (int x = -PAD; x < rw + PAD; ++x) {
                // With rw at 10, x takes -2, -1, 10 and 11, and the clamp makes them columns 0, 0,
                // 9 and 9.
                if (x == 0) x = rw;  // the middle is copied whole above
                const int dx = ax + x;
                if (dx < 0 || dx >= w) continue;
                const sf::Uint8* from = row + std::clamp(x, 0, rw - 1) * 4;
                std::copy(from, from + 4, dst + dx * 4);
            }
        }
    }
    out.create(static_cast<unsigned>(w), static_cast<unsigned>(h), px.data());
    return ok;
}

}  // namespace

// Failure shows only as an empty image_, from which the callers set the state.
void PictureLoader::decode(SfmlTexture& t) {
    // No lock is held here: the file is this picture's alone.
    sf::Image image;
    if (!t.pieces_.empty()) {
        if (compose(t.pieces_, t.size(), image)) t.image_.emplace(std::move(image));
        // Space between the pieces stays transparent, so an atlas is not scanned.
        t.image_opaque_ = false;
        return;
    }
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
        // Set before the lock is released, so make_ready() waits for this picture instead of
        // decoding it too.
        t->state_ = SfmlTexture::State::decoding;
        lock.unlock();
        decode(*t);
        lock.lock();
        t->state_ = t->image_ ? SfmlTexture::State::decoded : SfmlTexture::State::failed;
        decoded_.notify_all();
    }
}

// Either way the decoded pixels are dropped. A failed picture is not tried again, as make_ready()
// skips it.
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
        // Pictures already on the device are marked as well, or tidy() would release them while in
        // use.
        t->last_drawn_ = now;
        if (!t->device_) waiting.push_back(t);
    }
    if (waiting.empty()) return;
    std::unique_lock lock(mutex_);
    std::erase_if(waiting, [](SfmlTexture* t) { return t->state_ == State::failed; });
    // What this frame draws goes to the front, in the order it is drawn.
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
        // Going backwards and pushing to the front leaves A, B, C in that order. A queued picture
        // is taken out first so that it is not in the queue twice.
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
        // Nothing left to take and nothing being decoded means each picture is decoded or failed.
        if (!busy) break;
        decoded_.wait(lock);
    }
    // upload() takes the same lock, which is not recursive.
    lock.unlock();
    for (SfmlTexture* t : waiting)
        if (t->state_ == State::decoded) upload(*t);
}

void PictureLoader::tidy(double now) {
    using State = SfmlTexture::State;
    // At most one picture is uploaded per call, which spreads the cost over frames.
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
        // With a release time of 30, a picture last drawn at 100 goes at 130.
        if (now - t->last_drawn_ < idle_release_) continue;
        t->device_ = nullptr;
        t->owned_.reset();
        std::lock_guard lock(mutex_);
        // Back to waiting, from where make_ready() can queue it again.
        t->state_ = State::waiting;
    }
}

}  // namespace yw
