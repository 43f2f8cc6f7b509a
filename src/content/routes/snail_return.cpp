// Route and guide of snail_return (catalogue 19).
// snail_room hands snail_return over to it.

#include "content/routes/route_list.h"

namespace yw::routes {

// TODO(route): write the guide (5 stages).
Guide snail_return_guide(int) {
    return unwritten_guide(5);
}

// TODO(route): not written yet; the level's room is still provisional.
void snail_return(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::routes
