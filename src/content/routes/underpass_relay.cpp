// Route and guide of underpass_relay (catalogue 20).

#include "content/routes/route_list.h"

namespace yw::routes {

// TODO(route): write the guide (6 stages).
Guide underpass_relay_guide(int) {
    return unwritten_guide(6);
}

// TODO(route): not written yet; the level's room is still provisional.
void underpass_relay(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::routes
