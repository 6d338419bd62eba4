#include "minigames/games.h"

#include <string>
#include <vector>

namespace minigames {

namespace {

// One line per built game: index, scene, title, icon, builder.
const std::vector<MiniGameEntry> kGames = {};

}  // namespace

std::span<const MiniGameEntry> BuiltMiniGames() {
  return kGames;
}

const MiniGameEntry* FindMiniGame(const std::string& scene) {
  for (const MiniGameEntry& game : kGames)
    if (scene == game.scene) return &game;
  return nullptr;
}

void RegisterMiniGameScenes(eng::Engine& engine) {
  for (const MiniGameEntry& game : kGames) engine.RegisterScene(game.scene, game.build);
}

}  // namespace minigames
