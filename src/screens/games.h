// The mini-games that are built, as the launcher lists them and the app registers their scenes. A new
// game adds one line to the list in games.cpp; a game not listed has no tile and no scene.
#pragma once

#include <cstdint>
#include <span>

#include "engine/engine.h"

namespace minigames {

inline constexpr int32_t kUnderTheSea = 8;  // reached through the playground: no tile in the launcher

struct MiniGameEntry {
  int32_t index;                // Ads::CurrectMiniGame while it is played
  const char* scene;            // the scene's name, as the stores and the task board know it
  const char* title;            // the tile's label
  const char* icon;             // the tile's picture, under assets/art/
  void (*build)(eng::Engine&);  // builds the scene
};

std::span<const MiniGameEntry> BuiltMiniGames();
// The built game of that scene, or nullptr.
const MiniGameEntry* FindMiniGame(const std::string& scene);
void RegisterMiniGameScenes(eng::Engine& engine);

}  // namespace minigames
