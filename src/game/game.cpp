/*
 * Registers the scenes before loading the first, and on quitting saves preferences last, so those
 * set during the broadcast are kept.
 */
#include "game/game.h"

#include "content/scenes.h"
#include "engine/store/pref_store.h"
#include "state/save_warning.h"

namespace game {

void StartGame(eng::Engine& engine) {
  content::RegisterScenes(engine);
  SaveWarning::Create(engine);
  engine.LoadScene(content::kFirstScene);
}

void QuitGame(eng::Engine& engine) {
  engine.BroadcastQuit();
  engine.Prefs().Save();
}

}  // namespace game
