#pragma once
// One frame of the play scene as the shell will compose it: the world pass, then the target
// outline and the verb badges on the interface layer. Shared by the level captures and the
// benchmark so both draw exactly what a player sees.

#include "platform/platform.h"
#include "present/play_scene.h"
#include "present/target_outline.h"

namespace yw::present::testing {

inline void draw_scene_frame(Canvas& canvas, PlayScene& scene, TargetOutline& outline,
                             const World& world, const SceneInputs& inputs) {
    scene.draw(canvas, world, inputs);
    outline.update(scene, world, inputs);
    LayerScope ui(canvas, LAYER_UI);
    outline.draw(canvas);
    scene.draw_badges(canvas, world, inputs);
}

}  // namespace yw::present::testing
