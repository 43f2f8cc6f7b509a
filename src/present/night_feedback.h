#pragma once
// Transfer feedback: what the tongue is aimed at, the rings and crosses where it lands, and the
// little pop of a received verb badge.

#include <optional>
#include <string>
#include <vector>

#include "core/world.h"
#include "present/art_geometry.h"
#include "present/tongue_view.h"

namespace yw::present {

inline constexpr std::string_view TOKEN_MARKER = "@token_";

struct Pulse {
    Vec2 at;
    double left = 0.0;
    double duration = 0.0;
    bool success = false;
    std::string kind;  // "success", "ring", "reach", "blocked", "rejected"
    std::optional<bool> valid;
};

struct TargetState {
    std::string id;  // actor id, TOKEN_MARKER + index, or "" for none
    bool valid = false;
    Verb verb = Verb::none;
    bool giving = false;
    std::string error;
    std::string name;
    Rect rect;
};

// What the shell knows about aiming this frame.
struct AimInputs {
    bool on_play = false;          // the play screen is up
    bool pointer_in_view = false;  // the pointer lies in the play view
    std::string hover_id;
    int hover_token = -1;
    const TongueView* flight = nullptr;
};

class NightFeedback {
public:
    static constexpr double RECEIPT_TIME = 1.15;
    static constexpr double POP_TIME = 0.38;

    std::vector<Pulse> pulses;
    double receipt_left = 0.0;
    Verb receipt_verb = Verb::none;
    bool receipt_giving = false;
    std::string receipt_actor;
    std::optional<Vec2> contact_at;

    void reset();
    void begin_transfer();
    void fail(const std::string& error);
    void advance(double dt, bool on_play);
    TargetState target_state(const World& world, const ArtGeometry& art,
                             const AimInputs& aim) const;
    // After each tongue advance on the play screen. Returns true when a transfer or a token
    // pick-up completed (the shell then clears its status toast).
    bool observe(const World& world, const ArtGeometry& art, const std::optional<TongueView>& before,
                 const std::optional<TongueView>& after, int transfers_before, Verb held_before,
                 double dt);
    // A badge rectangle, grown while the received verb pops in.
    Rect pop_rect(const Rect& at, const std::string& actor_id, Verb verb) const;

    // The point the flight touched or will touch.
    static Vec2 contact_point(const World& world, const TongueView& shot);

private:
    void add(Vec2 at, double duration, std::string kind, std::optional<bool> valid = {});
};

}  // namespace yw::present
