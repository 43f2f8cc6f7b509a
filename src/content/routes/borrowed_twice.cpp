// Route and guide of borrowed_twice (catalogue 16).

#include "content/routes/route_list.h"

namespace yw::routes {

// TODO(route): write the guide (6 stages).
Guide borrowed_twice_guide(int) {
    return unwritten_guide(6);
}

// TODO(route): not written yet; the level's room is still provisional.
void borrowed_twice(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::routes
