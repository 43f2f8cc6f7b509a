// Route and guide of borrowed_lift (catalogue 14).

#include "content/routes/route_list.h"

namespace yw::routes {

// TODO(route): write the guide (5 stages).
Guide borrowed_lift_guide(int) {
    return unwritten_guide(5);
}

// TODO(route): not written yet; the level's room is still provisional.
void borrowed_lift(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::routes
