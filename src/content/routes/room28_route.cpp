#include "content/routes/room28_route.h"

#include "content/routes/route_list.h"

namespace yw::room28_route {

// TODO(route): write the guide (6 stages).
Guide guide() {
    return routes::unwritten_guide(6);
}

// TODO(route): not written yet; the level's room is still provisional.
void run(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::room28_route
