/*
 * Holds the fixed table of built mini-games and serves it three ways: whole, searched by scene
 * name, or registered with the engine. Since all three read the same table, a game that can be
 * found here also gets its scene registered.
 */
#include "screens/games.h"

#include <string>
#include <vector>

#include "minigames/bubble_blast/bubble_blast_scene.h"
#include "minigames/cross_road/cross_road_scene.h"
#include "minigames/flip_the_frog/flip_the_frog_scene.h"
#include "minigames/hop/hop_scene.h"
#include "minigames/jump_ring/jump_ring_scene.h"
#include "minigames/shooter/shooter_scene.h"
#include "minigames/spiral/spiral_scene.h"
#include "minigames/stickman/stickman_scene.h"
#include "minigames/under_the_sea/under_the_sea_scene.h"

namespace minigames {

namespace {

// One line per built game: index, scene, title, icon, builder.
const std::vector<MiniGameEntry> kGames = {
    {0, "Shooter", "Ball Merge", "minigames/shooter/icon.svg", shooter::BuildScene},
    {1, "BubbleBlast", "Bubble Blast", "minigames/bubble_blast/icon.svg", bubble_blast::BuildScene},
    {2, "CrossRoad", "Cross Road", "minigames/cross_road/icon.svg", cross_road::BuildScene},
    {3, "HopGame", "Hop", "minigames/hop/icon.svg", hop::BuildScene},
    {4, "Spiral Cake", "Spiral Cake", "minigames/spiral/icon.svg", spiral::BuildScene},
    {5, "Space Ranger", "Flip the Frog", "minigames/flip_the_frog/icon.svg", flip::BuildScene},
    {6, "Jumping Ring", "Jump Ring", "minigames/jump_ring/icon.svg", jump_ring::BuildScene},
    {7, "Flying Fruit", "Rope Swing", "minigames/stickman/icon.svg", stickman::BuildScene},
    {kUnderTheSea, "UnderTheSea", "Under the Sea", "minigames/under_the_sea/icon.svg", sea::BuildScene},
};

}  // namespace

// Includes kUnderTheSea, so a caller that builds launcher tiles has to leave that entry out
// itself.
std::span<const MiniGameEntry> BuiltMiniGames() {
  return kGames;
}

// Matches the scene name exactly, not the title: "Flying Fruit" finds the game titled "Rope
// Swing", while "Rope Swing" finds nothing. The pointer leads into the constant table, so it stays
// valid while the program runs and must not be freed.
const MiniGameEntry* FindMiniGame(const std::string& scene) {
  for (const MiniGameEntry& game : kGames)
    if (scene == game.scene) return &game;
  return nullptr;
}

void RegisterMiniGameScenes(eng::Engine& engine) {
  for (const MiniGameEntry& game : kGames) engine.RegisterScene(game.scene, game.build);
}

}  // namespace minigames
