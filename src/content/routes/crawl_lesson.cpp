// Route and guide of learn_bite (catalogue 6).
// lesson hands learn_bite over to it after stage 0 and the landing.

#include "content/routes/route_list.h"

namespace yw::routes {

// TODO(route): write the guide (3 stages).
Guide crawl_lesson_guide(int) {
    return unwritten_guide(3);
}

// TODO(route): not written yet; the level's room is still provisional.
void crawl_lesson(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::routes
