// Route and guide of deep_descent (catalogue 13).

#include "content/routes/route_list.h"

namespace yw::routes {

// TODO(route): write the guide (8 stages).
Guide descent_guide(int) {
    return unwritten_guide(8);
}

// TODO(route): not written yet; the level's room is still provisional.
void descent(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::routes
