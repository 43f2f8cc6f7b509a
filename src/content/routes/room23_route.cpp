#include "content/routes/room23_route.h"

#include "content/routes/route_list.h"

namespace yw::room23_route {

// TODO(route): write the guide (7 stages).
Guide guide() {
    return routes::unwritten_guide(7);
}

// TODO(route): not written yet; the level's room is still provisional.
void run(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::room23_route
