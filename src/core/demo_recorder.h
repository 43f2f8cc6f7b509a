#pragma once
// A world that writes down what is done to it, so that a scripted solution run once can be
// replayed command by command on a fresh world. It plays by exactly the same rules.

#include <string>
#include <string_view>
#include <vector>

#include "core/world.h"

namespace yw {

// One command of a solution: "tick" (direction, jump, held), "stage" (index), "take" or
// "give" (target). duration is the replay time the command occupies.
struct DemoCommand {
    std::string op;
    double duration = 0.0;
    double direction = 0.0;
    bool jump = false;
    bool held = false;
    int index = 0;
    std::string target;
    bool operator==(const DemoCommand&) const = default;
};

inline constexpr double TRANSFER_DURATION = 0.28;

class DemoRecorder : public World {
public:
    // Neither is cleared by loading: a recording world serves one recording only.
    std::vector<DemoCommand> commands;
    std::string error;  // the last refused transfer, "" if none

    // Records a "tick", steps, then discards the step's events.
    void step(double dt, double direction, bool jump_pressed, bool jump_held = true) override;
    void stage(int index);
    // Recorded whether or not the world allowed them; a refusal also sets `error`.
    std::string take_action(std::string_view id) override;
    std::string give_action(std::string_view id) override;

private:
    void record_transfer(std::string_view op, std::string_view id, const std::string& message);
};

}  // namespace yw
