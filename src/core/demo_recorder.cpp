/*
 * Passes play through to World and appends a command for each step, stage mark and transfer in the
 * order they happen, which builds the list a replay follows.
 */
#include "core/demo_recorder.h"

namespace yw {

void DemoRecorder::step(double dt, double direction, bool jump_pressed, bool jump_held) {
    DemoCommand tick;
    tick.op = "tick";
    tick.duration = dt;
    tick.direction = direction;
    tick.jump = jump_pressed;
    tick.held = jump_held;
    commands.push_back(std::move(tick));
    // The qualified call runs the base step; an unqualified one would enter this override again
    // without end.
    World::step(dt, direction, jump_pressed, jump_held);
    events.clear();
}

void DemoRecorder::stage(int index) {
    DemoCommand marker;
    marker.op = "stage";
    marker.index = index;
    commands.push_back(std::move(marker));
}

std::string DemoRecorder::take_action(std::string_view id) {
    // The world acts first because its reply, empty on success, decides whether record_transfer
    // sets the error.
    std::string message = World::take_action(id);
    record_transfer("take", id, message);
    return message;
}

std::string DemoRecorder::give_action(std::string_view id) {
    std::string message = World::give_action(id);
    record_transfer("give", id, message);
    return message;
}

void DemoRecorder::record_transfer(std::string_view op, std::string_view id,
                                   const std::string& message) {
    DemoCommand transfer;
    transfer.op = std::string(op);
    transfer.duration = TRANSFER_DURATION;
    transfer.target = std::string(id);
    commands.push_back(std::move(transfer));
    // A later success leaves an earlier error standing; a later refusal replaces it.
    if (!message.empty()) {
        error = std::string(op) + " " + std::string(id) + ": " + message;
    }
}

}  // namespace yw
