// Route and guide of round_trip_02 (catalogue 1).

#include "content/routes/route_list.h"

namespace yw::routes {

// TODO(route): write the guide (7 stages).
Guide loop_guide(int) {
    return unwritten_guide(7);
}

// TODO(route): not written yet; the level's room is still provisional.
void loop(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::routes
