#pragma once
// Route and guide of under_eaves (catalogue 23, campaign 24).

#include "content/official_demo.h"

namespace yw::room24_route {

Guide guide();
void run(OfficialDemo& demo, DemoRecorder& w);

}  // namespace yw::room24_route
