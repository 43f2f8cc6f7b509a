// Route and guide of hard_pair_return (catalogue 11).
// hard_pair hands hard_pair_return over to it.

#include "content/routes/route_list.h"

namespace yw::routes {

// TODO(route): write the guide (3 stages).
Guide hard_return_guide(int) {
    return unwritten_guide(3);
}

// TODO(route): not written yet; the level's room is still provisional.
void hard_return(OfficialDemo&, DemoRecorder&) {}

}  // namespace yw::routes
