#include "content/routes/room22_route.h"

#include "content/routes/route_list.h"

namespace yw::room22_route {

// TODO(route): write the guide (5 stages).
Guide guide() {
    return routes::unwritten_guide(5);
}

// TODO(route): not written yet; the level's room is still provisional.
void run(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::room22_route
