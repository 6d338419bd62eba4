/*
 * Ties each scene name to the function that builds it; the builders are only handed over here, not
 * called. The bathroom and the mini-games add their scenes through their own registering
 * functions.
 */
#include "content/scenes.h"

#include "content/bathroom/bathroom_scenes.h"
#include "content/playground/playground_scene.h"
#include "screens/games.h"

namespace content {

void RegisterScenes(eng::Engine& engine) {
  engine.RegisterScene(kFirstScene, BuildLoading);
  engine.RegisterScene("Main", BuildMain);
  engine.RegisterScene("Intro", BuildIntro);
  engine.RegisterScene("Birthday", BuildBirthday);
  engine.RegisterScene("MapLevel", BuildMapLevel);
  RegisterBathroomScenes(engine);  // "Bathroom", "Toilet", "Teeths"
  engine.RegisterScene("PlayGround", playground::BuildPlayGround);
  minigames::RegisterMiniGameScenes(engine);
}

}  // namespace content
