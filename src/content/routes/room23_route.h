#pragma once
// Route and guide of split_level_exchange (catalogue 22, campaign 23).

#include "content/official_demo.h"

namespace yw::room23_route {

Guide guide();
void run(OfficialDemo& demo, DemoRecorder& w);

}  // namespace yw::room23_route
