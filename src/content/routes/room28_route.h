#pragma once
// Route and guide of borrow_from_the_destination (catalogue 27, campaign 28).

#include "content/official_demo.h"

namespace yw::room28_route {

Guide guide();
void run(OfficialDemo& demo, DemoRecorder& w);

}  // namespace yw::room28_route
