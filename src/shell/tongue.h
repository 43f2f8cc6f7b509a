#pragma once
// The frog's tongue: which object or token a click means, and the flights a click starts. The
// play screen fires it at what the pointer names; the menu's pond fires it at anything, for
// play. The world's rules decide what is allowed (reach, line of sight, the holding slot); the
// tongue decides when they are asked and what it does meanwhile. The world keeps running while
// it flies, and a flight is only advanced by the screen that fired it, so it freezes under the
// panels until something removes it.

#include <optional>
#include <string>

#include "core/world.h"
#include "present/tongue_view.h"
#include "shell/target_cursor.h"

namespace yw {

class Game;

inline constexpr double TONGUE_RADIUS = 3.0;
inline constexpr double TONGUE_OUT_TIME = 0.12;
inline constexpr double TONGUE_BACK_TIME = 0.16;
inline constexpr double TONGUE_TIME = TONGUE_OUT_TIME + TONGUE_BACK_TIME;

// How far out an aimed or refused tongue is `t` seconds after launch, 0 … 1: out in 0.12 s,
// back in 0.16 s, eased at both ends.
double tongue_extension(double t);

// aimed: at a chosen target; free_shot: at empty space, taking what it meets; rejected: refused
// at launch, only shown; pond: the menu's shot, which meets only terrain and carries nothing.
enum class FlightKind { aimed, free_shot, rejected, pond };

// The tongue in flight. What the presentation reads of it is its TongueView part (take or
// give, target, verb, tip, contact…), so the flight is its own view and nothing copies it
// field by field; the rest is the tongue's own bookkeeping.
struct TransferFlight : present::TongueView {
    FlightKind kind = FlightKind::aimed;
    int before = 0;                // the world's transfer count at launch
    bool contact_checked = false;  // aimed: the refusal test at full extension was made
    double distance = 0.0;         // free and pond: travelled so far
    Vec2 endpoint;                 // rejected: where the refused tongue stops
};

class Tongue {
public:
    explicit Tongue(Game& game) : game_(game) {}
    Tongue(const Tongue&) = delete;
    Tongue& operator=(const Tongue&) = delete;

    // ---- the target ---------------------------------------------------------------------
    // The actor a shot would target ("" for none), or the index of the token (-1 for none);
    // at most one is set.
    const std::string& hover_id() const { return hover_id_; }
    int hover_token() const { return hover_token_; }
    // Which of several overlapping tokens is meant (counts up with Tab and the wheel).
    int token_choice() const { return token_choice_; }
    // Recomputes the target from the pointer, or keeps the target cursor's while it aims.
    void update_hover();
    // The pointer moved: it aims again, and a token chosen with Tab belonged to where it was.
    void pointer_moved();
    // ---- aiming without a pointer (target_cursor.h)
    // The keys or the pad aim: the first press takes aiming over from the pointer (starting on
    // what the pointer named when that is in reach, else the nearest target), the next ones
    // step −1 left or +1 right.
    void step_cursor(int delta);
    // Fires at the cursor's target through the same path as a click, taking aiming first.
    void fire_at_cursor();
    bool aiming_with_cursor() const { return cursor_.active(); }
    const TargetCursor& cursor() const { return cursor_; }
    // The next of several tokens under the pointer.
    void cycle_selection();
    void clear_target();
    // The world rectangle of verb slot `index` above the actor; clicking its icon means it.
    Rect action_badge(const Actor& actor, int index) const;

    // ---- flights ------------------------------------------------------------------------
    const std::optional<TransferFlight>& flight() const { return flight_; }
    // Fires at the pointer on the play screen (a click, a tap; the pointer aims again): a take
    // with an empty holding slot, else a give.
    void fire();
    // The menu's shot toward a world point; false when refused (a tongue is out, or the
    // point is at the mouth).
    bool fire_at_pond(Vec2 world_point);
    // Advances the flight by dt (the frame time, capped); lands it when it is back.
    void advance(double dt);
    // Removes the flight without effect.
    void clear() { flight_.reset(); }
    // A level start: no flight, no target, the first token choice.
    void reset();
    // Where a refused tongue stops on its way from the mouth toward `end`: its reach, the
    // first solid tile, or 8 units short of `target`'s body.
    Vec2 rejected_transfer_point(Vec2 end, const Actor* target) const;

private:
    World& world() const;
    Vec2 mouth() const;
    void face_toward(double dx);
    // Where the shot goes: the pointer, or the cursor's target while the cursor aims.
    Vec2 aim_point() const;
    // The shot itself, at what the pointer or the cursor names.
    void shoot();
    // The target the pointer names, as the cursor would name it.
    CursorTarget pointer_target();
    bool usable(const Actor& actor) const;
    void start_shot(FlightKind kind, bool giving, Verb verb, std::string_view error,
                    const Actor* target, Vec2 pointer);
    void advance_aimed(TransferFlight& flight, double dt);
    void advance_free(TransferFlight& flight, double dt);
    void land_aimed(const TransferFlight& flight);
    void land_free(const TransferFlight& flight);
    void finish_token_pickup(std::uint64_t serial, std::string_view refusal);
    void note_landing(const TransferFlight& flight);

    Game& game_;
    std::string hover_id_;
    int hover_token_ = -1;
    int token_choice_ = 0;
    std::optional<TransferFlight> flight_;
    TargetCursor cursor_;
};

}  // namespace yw
