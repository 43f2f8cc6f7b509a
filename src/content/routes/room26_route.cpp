#include "content/routes/room26_route.h"

#include "content/routes/route_list.h"

namespace yw::room26_route {

// TODO(route): write the guide (4 stages).
Guide guide() {
    return routes::unwritten_guide(4);
}

// TODO(route): not written yet; the level's room is still provisional.
void run(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::room26_route
