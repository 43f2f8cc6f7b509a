// Route and guide of medium_return_verb (catalogue 8).

#include "content/routes/route_list.h"

namespace yw::routes {

// TODO(route): write the guide (3 stages).
Guide medium_return_guide(int) {
    return unwritten_guide(3);
}

// TODO(route): not written yet; the level's room is still provisional.
void medium_return(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::routes
