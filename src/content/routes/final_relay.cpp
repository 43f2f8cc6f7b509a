// Route and guide of hard_last_borrow (catalogue 12).

#include "content/routes/route_list.h"

namespace yw::routes {

// TODO(route): write the guide (5 stages).
Guide final_relay_guide(int) {
    return unwritten_guide(5);
}

// TODO(route): not written yet; the level's room is still provisional.
void final_relay(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::routes
