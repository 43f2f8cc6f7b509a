// The snail route of snail_wall (catalogue 17) and snail_relay (18), and the first part of
// snail_return (19), which it hands over to snail_return.

#include "content/routes/route_list.h"

namespace yw::routes {

Guide snail_room_guide(int index) {
    switch (index) {
        case 17:
            return unwritten_guide(3);  // TODO(route)
        case 18:
            return unwritten_guide(3);  // TODO(route)
        default:
            return {};
    }
}

void snail_room(OfficialDemo& demo, DemoRecorder& w) {
    switch (w.level_index) {
        case 17:
            break;  // TODO(route)
        case 18:
            break;  // TODO(route)
        case 19:
            snail_return(demo, w);
            break;
        default:
            break;
    }
}

}  // namespace yw::routes
