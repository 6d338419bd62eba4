// Tells the player, once a run, that progress cannot be saved right now and why: a strip at the top of
// every screen (the `SaveWarning` label) for a few seconds, from the first frame either store reports a
// problem. It lives on its own canvas, kept across scene loads.
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/store/store_health.h"
#include "engine/ui/text.h"

class SaveWarning : public eng::Component {
 public:
  static constexpr double kShowSeconds = 8;   // real seconds the strip stays
  static constexpr int kSortingOrder = 9000;  // above the game's canvases, below the host's overlays

  static SaveWarning* Create(eng::Engine& engine);
  // What both stores say together: the worse of the two.
  static eng::StoreHealth Health(eng::Engine& engine);
  // The player's words for a problem, in the player's language.
  static std::string Text(const eng::StoreHealth& health);

  void OnFrame() override;

 private:
  eng::ObjectRef strip_;
  eng::Ref<eng::Text> text_;
  bool told_ = false;
};
