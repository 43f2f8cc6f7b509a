#pragma once
// Route and guide of lower_the_carrier (catalogue 24, campaign 25).

#include "content/official_demo.h"

namespace yw::room25_route {

Guide guide();
void run(OfficialDemo& demo, DemoRecorder& w);

}  // namespace yw::room25_route
