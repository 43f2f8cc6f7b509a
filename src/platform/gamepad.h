#pragma once
// Gamepads as the game sees them: buttons named by the part they play, never by the number a
// driver gives them. The backends read raw joystick states (buttons by number, axes from −100
// to 100); the table in gamepad.cpp says, for each family of common pads, which number is the
// bottom face button, which axis is the left stick and so on, and Gamepads turns the changes
// of the pad in use into press and release events.
//
// Sticks, the d-pad hat and analogue triggers become buttons too: a stick pushed past its dead
// zone presses StickLeft … StickDown, which is all a game that walks left and right and moves
// a focus between buttons needs.
//
// Several pads may be plugged in; only one is in use at a time. The first one that moves (a
// button pressed, a stick pushed past its dead zone) takes over, and whatever the pad before
// it held is let go. Unplugging the pad in use lets go of everything it held.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace yw {

struct InputEvent;

// By position: South is the bottom face button (Xbox A, PlayStation ✕, Nintendo B).
enum class GamepadButton {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    Back,
    Start,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    StickUp,
    StickDown,
    StickLeft,
    StickRight,
    Count
};

// Which labels the pad's buttons carry.
enum class GamepadFamily { Xbox, PlayStation, Nintendo };

// "South", "DpadLeft", … (for logs and test failures).
std::string_view gamepad_button_name(GamepadButton button);
// What is printed on that button of a pad of this family: "A", "✕", "LB", "R1", "ZR", "+"…;
// "" for the d-pad and stick directions, which have no letter.
std::string_view gamepad_button_label(GamepadButton button, GamepadFamily family);

// One joystick as a backend reads it. Axes are in SFML's order (X, Y, Z, R, U, V, PovX, PovY),
// each −100 … 100; buttons by the driver's numbers.
struct JoystickState {
    static constexpr int BUTTONS = 32;
    static constexpr int AXES = 8;
    enum Axis { X, Y, Z, R, U, V, PovX, PovY };

    bool connected = false;
    std::string name;
    unsigned vendor = 0;
    unsigned product = 0;
    std::array<bool, BUTTONS> buttons{};
    std::array<double, AXES> axes{};
    std::array<bool, AXES> has_axis{};
};

// Where a family's controls sit among a driver's numbers (Linux joystick numbering).
struct GamepadLayout {
    std::string_view name;
    GamepadFamily family = GamepadFamily::Xbox;
    // South … Start (the first ten PadButtons): a button number, or −1.
    std::array<int, 10> buttons{};
    // Analogue triggers (rest at −100): an axis, or −1 where the triggers are buttons.
    int left_trigger_axis = -1;
    int right_trigger_axis = -1;
    // A d-pad that some drivers report as buttons (up, down, left, right), or −1 each.
    std::array<int, 4> dpad_buttons{-1, -1, -1, -1};
};

// The layout for a pad by its USB vendor (Sony, Nintendo, else the Xbox layout that most pads,
// handhelds' built-in ones included, follow on Linux).
const GamepadLayout& gamepad_layout(unsigned vendor, unsigned product, std::string_view name);
// Devices that announce themselves as joysticks but are a pad's motion sensors or touch pad:
// their axes move whenever the pad is tilted, so they must never take over.
bool is_gamepad_companion(std::string_view name);

// A stick counts as pushed once past PUSH and as back once inside DEAD_ZONE (of full travel);
// the gap keeps a stick resting near the edge from chattering.
inline constexpr double STICK_DEAD_ZONE = 0.25;
inline constexpr double STICK_PUSH = 0.4;
// An analogue trigger presses past 65 % of its travel and lets go under 50 %.
inline constexpr double TRIGGER_PRESS = 0.65;
inline constexpr double TRIGGER_RELEASE = 0.5;

class Gamepads {
public:
    // Compares `pads` (indexed by joystick number) with the last call and appends the events:
    // presses and releases of the pad in use, a take-over, GamepadConnected for a new pad and
    // GamepadDisconnected when the pad in use goes away. `focused` false: the window is not the
    // player's, and every held button is let go until it is again.
    void update(std::span<const JoystickState> pads, bool focused, std::vector<InputEvent>& out);
    // The joystick number of the pad in use, or −1.
    int active() const { return active_; }

private:
    using Held = std::array<bool, static_cast<int>(GamepadButton::Count)>;
    struct Pad {
        bool connected = false;
        const GamepadLayout* layout = nullptr;
        Held held{};      // as the pad is held now
        Held ignored{};   // held since before it counted (plugged in, focus back, take-over)
        Held reported{};  // what the game was told is held
    };
    Held read(const JoystickState& state, const GamepadLayout& layout, const Held& before) const;
    // Tells the game of every change from what it was told to `want`.
    void report(int index, const Held& want, std::vector<InputEvent>& out);

    std::vector<Pad> pads_;
    int active_ = -1;
    bool focused_ = true;
};

}  // namespace yw
