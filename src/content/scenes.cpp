#include "content/scenes.h"

namespace content {

void RegisterScenes(eng::Engine& engine) {
  engine.RegisterScene(kFirstScene, BuildLoading);
  engine.RegisterScene("Main", BuildMain);
  engine.RegisterScene("Intro", BuildIntro);
  engine.RegisterScene("Birthday", BuildBirthday);
}

}  // namespace content
