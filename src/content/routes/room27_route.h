#pragma once
// Route and guide of passenger_to_the_attic (catalogue 26, campaign 27).

#include "content/official_demo.h"

namespace yw::room27_route {

Guide guide();
void run(OfficialDemo& demo, DemoRecorder& w);

}  // namespace yw::room27_route
