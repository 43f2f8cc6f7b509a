#pragma once
// Route and guide of across_then_below (catalogue 25, campaign 26).

#include "content/official_demo.h"

namespace yw::room26_route {

Guide guide();
void run(OfficialDemo& demo, DemoRecorder& w);

}  // namespace yw::room26_route
