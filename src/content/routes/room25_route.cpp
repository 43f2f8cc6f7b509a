#include "content/routes/room25_route.h"

#include "content/routes/route_list.h"

namespace yw::room25_route {

// TODO(route): write the guide (9 stages).
Guide guide() {
    return routes::unwritten_guide(9);
}

// TODO(route): not written yet; the level's room is still provisional.
void run(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::room25_route
