/*
 * Ties three scene names to their builder functions, handing the engine the functions rather than
 * built scenes.
 */
#include "content/bathroom/bathroom_scenes.h"

#include "content/bathroom/scene_parts.h"

namespace content {

void RegisterBathroomScenes(eng::Engine& engine) {
  engine.RegisterScene("Bathroom", bathroom::BuildBath);
  engine.RegisterScene("Toilet", bathroom::BuildToilet);
  engine.RegisterScene("Teeths", bathroom::BuildTeeth);
}

}  // namespace content
