#include "app/monkey.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <map>
#include <mutex>
#include <ostream>
#include <random>
#include <thread>

#include "app/game_setup.h"

namespace yw {
namespace {

// The monkey's own dice. The engine is fully specified by the standard, and the helpers below
// avoid the library's distributions (which are not), so a seed means the same run everywhere.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    // 0 … n − 1.
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    // [0, 1).
    double unit() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }
    bool chance(double p) { return unit() < p; }
    template <class T, std::size_t N>
    const T& pick(const std::array<T, N>& from) { return from[static_cast<std::size_t>(below(N))]; }

private:
    std::mt19937_64 engine_;
};

// The keys the game reacts to, given far more often than the rest of the keyboard. H (the
// solution replay, which runs for a long while) comes only with the rest, now and then.
constexpr std::array<Key, 24> GAME_KEYS = {
    Key::Space, Key::Escape, Key::Enter, Key::Left,      Key::Right,  Key::Up,   Key::Down,
    Key::A,     Key::D,      Key::W,     Key::S,         Key::Tab,    Key::R,    Key::M,
    Key::F2,    Key::Backspace, Key::Delete, Key::Home,  Key::End,    Key::Num1, Key::F,
    Key::Q,     Key::E,      Key::J,
};

constexpr std::array<Vec2, 7> WINDOW_SIZES = {
    Vec2{1280, 800}, Vec2{1920, 1080}, Vec2{800, 600}, Vec2{390, 844},
    Vec2{2560, 1440}, Vec2{320, 200}, Vec2{1, 1},
};

constexpr std::array<char32_t, 10> TYPED = {U'a', U'Z', U'7', U' ', U'-', U'.', U'萤', U'苇', U'"', U'\\'};

// One hand on the keyboard and the mouse, and (in the phone preview) up to three fingers.
// Presses are held for a while and released later, drags and finger strokes run over several
// frames, so the game sees input as people make it, not only single events.
class Hand {
public:
    Hand(Dice& dice, bool mobile) : dice_(dice), mobile_(mobile) {}

    // Queues this frame's events on the platform.
    void play(NullPlatform& p, const std::vector<Rect>& targets) {
        canvas_ = p.canvas_size();
        carry_on(p);
        const double roll = dice_.unit();
        const int actions = roll < 0.55 ? 0 : roll < 0.85 ? 1 : roll < 0.95 ? 2 : 3 + dice_.below(4);
        for (int i = 0; i < actions; ++i) act(p, targets);
    }

private:
    struct Stroke {
        bool active = false;
        Vec2 at;
        Vec2 to;
        int left = 0;
        MouseButton button = MouseButton::Left;
    };

    Vec2 anywhere() {
        // Mostly on the canvas, now and then just off it.
        if (dice_.chance(0.05)) return {dice_.between(-200, canvas_.x + 200), dice_.between(-200, canvas_.y + 200)};
        return {dice_.between(0, canvas_.x), dice_.between(0, canvas_.y)};
    }
    Vec2 aim(const std::vector<Rect>& targets) {
        if (targets.empty() || dice_.chance(0.7)) return anywhere();
        const Rect& r = targets[static_cast<std::size_t>(dice_.below(static_cast<int>(targets.size())))];
        return {r.x + r.w * dice_.unit(), r.y + r.h * dice_.unit()};
    }

    void key(NullPlatform& p, InputType type, Key k, bool repeat = false) {
        InputEvent e;
        e.type = type;
        e.key = k;
        e.repeat = repeat;
        e.ctrl = dice_.chance(0.04);
        e.shift = dice_.chance(0.05);
        e.alt = dice_.chance(0.02);
        p.push_window_event(e);
    }
    void pointer(NullPlatform& p, InputType type, Vec2 at, MouseButton b = MouseButton::Left,
                 int finger = 0) {
        InputEvent e;
        e.type = type;
        e.position = at;
        e.button = b;
        e.finger = finger;
        p.push_canvas_event(e);
    }
    void window(NullPlatform& p, InputType type) {
        InputEvent e;
        e.type = type;
        p.push_window_event(e);
    }

    // Held keys, pad buttons, drags and strokes go on from earlier frames.
    void carry_on(NullPlatform& p) {
        pad_carry_on(p);
        for (auto it = held_.begin(); it != held_.end();) {
            if (--it->second <= 0) {
                key(p, InputType::KeyReleased, it->first);
                it = held_.erase(it);
            } else {
                if (dice_.chance(0.05)) key(p, InputType::KeyPressed, it->first, true);
                ++it;
            }
        }
        auto advance = [&](Stroke& s, InputType move, InputType end, int finger) {
            if (!s.active) return;
            s.at = s.at + (s.to - s.at) * (1.0 / std::max(s.left, 1));
            pointer(p, move, s.at, s.button, finger);
            if (--s.left <= 0) {
                if (end == InputType::MouseButtonReleased || end == InputType::TouchUp) {
                    pointer(p, end, s.at, s.button, finger);
                }
                s.active = false;
            }
        };
        advance(drag_, InputType::MouseMoved, InputType::MouseButtonReleased, 0);
        for (std::size_t f = 0; f < fingers_.size(); ++f) {
            advance(fingers_[f], InputType::TouchMoved, InputType::TouchUp, static_cast<int>(f));
        }
    }

    // Two pads, plugged in and out now and then: buttons held for a while, sticks, triggers
    // and the hat pushed and let back.
    void pad(NullPlatform& p) {
        const int which = dice_.below(static_cast<int>(pads_.size()));
        JoystickState& s = pads_[static_cast<std::size_t>(which)];
        if (!s.connected || dice_.chance(0.05)) {
            const bool plug = !s.connected;
            s = JoystickState{};
            if (plug) {
                s.connected = true;
                s.name = which == 0 ? "Xbox Wireless Controller" : "Wireless Controller";
                s.vendor = which == 0 ? 0x045e : 0x054c;
                s.has_axis.fill(true);
                s.axes[JoystickState::Z] = s.axes[JoystickState::R] = -100.0;
            }
            std::erase_if(gamepad_held_, [which](const auto& h) { return h.first.first == which; });
        } else if (dice_.chance(0.7)) {
            const int button = dice_.below(12);
            s.buttons[static_cast<std::size_t>(button)] = true;
            gamepad_held_[{which, button}] = dice_.chance(0.7) ? 1 + dice_.below(4) : 5 + dice_.below(120);
        } else {
            const int axis = dice_.pick(PAD_AXES);
            s.axes[static_cast<std::size_t>(axis)] = dice_.between(-100.0, 100.0);
            gamepad_held_[{which, -1 - axis}] = 1 + dice_.below(90);
        }
        p.set_joystick(which, s);
    }
    void pad_carry_on(NullPlatform& p) {
        for (auto it = gamepad_held_.begin(); it != gamepad_held_.end();) {
            if (--it->second > 0) {
                ++it;
                continue;
            }
            const auto [which, what] = it->first;
            JoystickState& s = pads_[static_cast<std::size_t>(which)];
            if (what >= 0) {
                s.buttons[static_cast<std::size_t>(what)] = false;
            } else {
                // Triggers rest pulled out, everything else centred.
                const int axis = -1 - what;
                s.axes[static_cast<std::size_t>(axis)] =
                    axis == JoystickState::Z || axis == JoystickState::R ? -100.0 : 0.0;
            }
            p.set_joystick(which, s);
            it = gamepad_held_.erase(it);
        }
    }

    void act(NullPlatform& p, const std::vector<Rect>& targets) {
        // Out of 88 on a desktop; the phone preview adds its own 20; the pads 8 more.
        const int touch = mobile_ ? 20 : 0;
        const int kind = dice_.below(88 + touch + 8);
        if (kind >= 88 + touch) {
            pad(p);
            return;
        }
        if (kind < 30) {  // a key, tapped or held
            const double which = dice_.unit();
            // Now and then a long walk to the right, where most doors are, so that levels get won.
            const bool walk = which < 0.1;
            const Key k = walk ? (dice_.chance(0.5) ? Key::D : Key::Right)
                          : which < 0.8 ? dice_.pick(GAME_KEYS)
                                        : static_cast<Key>(1 + dice_.below(static_cast<int>(Key::Count) - 1));
            if (held_.count(k)) return;
            key(p, InputType::KeyPressed, k);
            held_[k] = walk ? 60 + dice_.below(240) : dice_.chance(0.7) ? 1 + dice_.below(4) : 5 + dice_.below(90);
        } else if (kind < 33) {  // typing
            InputEvent e;
            e.type = InputType::TextEntered;
            e.text = dice_.pick(TYPED);
            p.push_window_event(e);
        } else if (kind < 53) {
            pointer(p, InputType::MouseMoved, aim(targets));
        } else if (kind < 73) {  // a click
            const double b = dice_.unit();
            const MouseButton button = b < 0.8 ? MouseButton::Left : b < 0.95 ? MouseButton::Right : MouseButton::Middle;
            const Vec2 at = aim(targets);
            pointer(p, InputType::MouseMoved, at);
            pointer(p, InputType::MouseButtonPressed, at, button);
            pointer(p, InputType::MouseButtonReleased, at, button);
        } else if (kind < 78) {  // a drag over a few frames
            if (drag_.active) return;
            drag_ = {true, aim(targets), anywhere(), 2 + dice_.below(40), MouseButton::Left};
            pointer(p, InputType::MouseMoved, drag_.at);
            pointer(p, InputType::MouseButtonPressed, drag_.at);
        } else if (kind < 83) {
            InputEvent e;
            e.type = InputType::MouseWheel;
            e.position = aim(targets);
            e.wheel = dice_.chance(0.5) ? 1 : -1;
            p.push_canvas_event(e);
        } else if (kind < 84) {
            p.set_window_size(dice_.pick(WINDOW_SIZES));
        } else if (kind < 87) {
            // Losing focus pauses the play: often enough to test, seldom enough to get anywhere.
            if (dice_.chance(0.15)) window(p, dice_.chance(0.5) ? InputType::FocusLost : InputType::FocusGained);
        } else if (kind < 88) {
            // Rare: the game quits and the monkey starts another one.
            if (dice_.chance(0.02)) window(p, InputType::CloseRequested);
        } else if (kind < 104) {  // a finger stroke
            const std::size_t f = static_cast<std::size_t>(dice_.below(static_cast<int>(fingers_.size())));
            if (fingers_[f].active) return;
            fingers_[f] = {true, aim(targets), dice_.chance(0.5) ? aim(targets) : anywhere(),
                           1 + dice_.below(30), MouseButton::Left};
            pointer(p, InputType::TouchDown, fingers_[f].at, MouseButton::Left, static_cast<int>(f));
        } else if (kind < 106) {
            window(p, InputType::BackRequested);
        } else {
            window(p, dice_.chance(0.5) ? InputType::AppPaused : InputType::AppResumed);
        }
    }

    static constexpr std::array<int, 6> PAD_AXES = {JoystickState::X, JoystickState::Y, JoystickState::Z,
                                                   JoystickState::R, JoystickState::PovX, JoystickState::PovY};

    Dice& dice_;
    bool mobile_;
    Vec2 canvas_;
    std::map<Key, int> held_;  // key → frames until its release
    std::array<JoystickState, 2> pads_;
    // (pad, button) or (pad, −1 − axis) → frames until it is let go
    std::map<std::pair<int, int>, int> gamepad_held_;
    Stroke drag_;
    std::array<Stroke, 3> fingers_;
};

// Mostly one frame at 60 Hz, with the stutters, stalls and bursts that real machines have.
double frame_time(Dice& dice) {
    const double r = dice.unit();
    if (r < 0.88) return 1.0 / 60.0;
    if (r < 0.92) return 0.0;
    if (r < 0.95) return 1.0 / 240.0;
    if (r < 0.98) return dice.between(0.02, 0.2);
    return dice.between(0.2, 3.0);
}

// The game node under the monkey.
class GameSubject final : public MonkeySubject {
public:
    GameSubject(NullPlatform& platform, const std::vector<std::string>& args)
        : game_(make_game(platform, args)) {}
    void input(const InputEvent& event) override { game_->input(event); }
    void update(double delta) override { game_->update(delta); }
    void draw(Canvas& canvas) override { game_->draw(canvas); }
    std::string where() const override { return std::string(screen_name(game_->screen())); }
    std::vector<Rect> targets() const override {
        std::vector<Rect> out;
        collect(game_->widgets.node(), out);
        return out;
    }

private:
    // The visible controls that take the pointer and show nothing that takes it above them.
    static void collect(const ui::Control& c, std::vector<Rect>& out) {
        if (!c.visible()) return;
        bool inner = false;
        for (const ui::Control* child : c.children()) {
            if (child->visible() && child->mouse_filter() != ui::MouseFilter::Ignore) inner = true;
            collect(*child, out);
        }
        const Rect r = c.global_rect();
        if (!inner && c.mouse_filter() != ui::MouseFilter::Ignore && r.w > 0.0 && r.h > 0.0) {
            out.push_back(r);
        }
    }

    std::unique_ptr<Game> game_;
};

// A frame that never ends is never timed at its end: a second thread watches the clock and
// ends the whole process once a frame has gone on for `hang` seconds. It touches nothing of the
// game, only what the monkey hands it between frames.
class Watchdog {
public:
    Watchdog(double hang, std::uint64_t seed, std::ostream& log)
        : hang_(hang), seed_(seed), log_(log), thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void frame_started(int frame, const std::string& where) {
        const std::lock_guard lock(mutex_);
        frame_ = frame;
        where_ = where;
        started_ = std::chrono::steady_clock::now();
        in_frame_ = true;
    }
    void frame_ended() {
        const std::lock_guard lock(mutex_);
        in_frame_ = false;
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            wake_.wait_for(lock, std::chrono::milliseconds(100));
            const std::chrono::duration<double> running = std::chrono::steady_clock::now() - started_;
            if (in_frame_ && running.count() > hang_) {
                log_ << "monkey: FAILED at frame " << frame_ << " on \"" << where_
                     << "\": the frame has not ended after " << hang_ << " s (seed " << seed_ << ")"
                     << std::endl;
                std::_Exit(1);
            }
        }
    }

    double hang_;
    std::uint64_t seed_;
    std::ostream& log_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    bool in_frame_ = false;
    int frame_ = 0;
    std::string where_;
    std::chrono::steady_clock::time_point started_;
    std::thread thread_;  // last: it starts once everything above is ready
};

}  // namespace

int run_monkey(const MonkeyOptions& options, const PlatformOptions& platform_options,
               const MakeSubject& make, std::ostream& log) {
    log << "monkey: seed " << options.seed << ", " << options.frames << " frames"
        << (options.mobile ? ", phone preview" : "") << std::endl;
    Dice dice(options.seed);
    Hand hand(dice, options.mobile);
    std::map<std::string, int> seen;  // frames per screen
    int lives = 0;
    // The subject is destroyed before its platform.
    std::unique_ptr<NullPlatform> platform;
    std::unique_ptr<MonkeySubject> subject;
    int frame = 0;
    double slowest = 0.0;
    Watchdog watchdog(options.hang, options.seed, log);
    auto fail = [&](const std::string& what) {
        log << "monkey: FAILED at frame " << frame << " on \"" << (subject ? subject->where() : "")
            << "\": " << what << " (seed " << options.seed << ")" << std::endl;
        return 1;
    };
    try {
        for (; frame < options.frames; ++frame) {
            if (!subject || platform->exit_requested()) {
                subject.reset();
                platform = std::make_unique<NullPlatform>(platform_options);
                subject = make(*platform);
                ++lives;
            }
            watchdog.frame_started(frame, subject->where());
            const auto start = std::chrono::steady_clock::now();
            hand.play(*platform, subject->targets());
            InputEvent event;
            while (platform->poll_event(event)) subject->input(event);
            subject->update(frame_time(dice));
            platform->begin_frame();
            subject->draw(platform->canvas());
            platform->present();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            watchdog.frame_ended();
            slowest = std::max(slowest, took.count());
            ++seen[subject->where()];
            if (took.count() > options.slow_frame) {
                return fail("the frame took " + std::to_string(took.count()) + " s");
            }
        }
    } catch (const std::exception& e) {
        return fail(std::string("exception: ") + e.what());
    }
    log << "monkey: " << options.frames << " frames in " << lives << (lives == 1 ? " game" : " games")
        << ", slowest " << static_cast<int>(slowest * 1000.0) << " ms; frames by screen:";
    for (const auto& [name, count] : seen) log << ' ' << name << ' ' << count;
    log << std::endl;
    return 0;
}

int run_game_monkey(const CommandLine& line, const std::vector<std::string>& args, std::ostream& log) {
    MonkeyOptions options;
    options.frames = line.monkey_frames;
    options.seed = static_cast<std::uint64_t>(static_cast<std::int64_t>(line.seed));
    options.mobile = line.mobile_preview;
    PlatformOptions platform;
    platform.mobile_preview = line.mobile_preview;
    platform.audio = false;
    return run_monkey(options, platform,
                      [&args](NullPlatform& p) { return std::make_unique<GameSubject>(p, args); }, log);
}

}  // namespace yw
