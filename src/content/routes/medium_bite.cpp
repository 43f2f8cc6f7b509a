// Route and guide of medium_one_bite (catalogue 9).

#include "content/routes/route_list.h"

namespace yw::routes {

// TODO(route): write the guide (4 stages).
Guide medium_bite_guide(int) {
    return unwritten_guide(4);
}

// TODO(route): not written yet; the level's room is still provisional.
void medium_bite(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::routes
