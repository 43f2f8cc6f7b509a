// Route and guide of below_the_exit (catalogue 15).

#include "content/routes/route_list.h"

namespace yw::routes {

// TODO(route): write the guide (4 stages).
Guide below_the_exit_guide(int) {
    return unwritten_guide(4);
}

// TODO(route): not written yet; the level's room is still provisional.
void below_the_exit(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::routes
