#pragma once
// Route and guide of last_borrow (catalogue 21, campaign 22).

#include "content/official_demo.h"

namespace yw::room22_route {

Guide guide();
void run(OfficialDemo& demo, DemoRecorder& w);

}  // namespace yw::room22_route
