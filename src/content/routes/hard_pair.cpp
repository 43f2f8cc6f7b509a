// The paired-box route of hard_pair_relay (catalogue 10) and the first part of hard_pair_return
// (11), which it hands over to hard_return. The guide here is hard_pair_relay's.

#include "content/routes/route_list.h"

namespace yw::routes {

// TODO(route): write the guide (3 stages).
Guide hard_pair_guide(int) {
    return unwritten_guide(3);
}

void hard_pair(OfficialDemo& demo, DemoRecorder& w) {
    if (w.level_index == 11) {
        // TODO(route): the common first part, if hard_pair_return shares one.
        hard_return(demo, w);
        return;
    }
    // TODO(route): hard_pair_relay.
}

}  // namespace yw::routes
