// Route and guide of bridge_before_teeth_01 (catalogue 0).

#include "content/routes/route_list.h"

namespace yw::routes {

// TODO(route): write the guide (6 stages).
Guide bridge_guide(int) {
    return unwritten_guide(6);
}

// TODO(route): not written yet; the level's room is still provisional.
void bridge(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::routes
