// The house's menu hub: the class-wide menu flags the whole game reads, and the panels over the house
// (settings, daily reward, rating, exit, sleep potion, mini-games, to-do list).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/sprite.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// One of the maker's other apps, advertised on the mini-game panel.
struct OtherGames {
  eng::Sprite ImgFor;
  std::string TextFor;
  std::string UrlTo;  // its store address
};

class UIManager : public eng::Component {
 public:
  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<UIManager> instance;
  static bool InUI;     // a panel or menu is open
  static bool IsSound;  // music on ("IsSound")
  static bool IsFx;     // effects on ("IsFx")
  static bool IsNotif;  // reminders on ("IsNotif")

  // --- editor fields ----------------------------------------------------------------------------
  std::string DefaultVideo;         // the tutorial video clip (a path under assets/)
  eng::Template ParticleHalloween;  // the seasonal decoration's effect

  // --- editor fields: the mini-game panel -------------------------------------------------------
  static constexpr double kPromoSeconds = 10;  // scaled seconds each advertised app shows
  eng::ObjectRef MiniGamePanel;                // "Enter" / "Exit"
  std::vector<OtherGames> OtherGamess;         // apps advertised on it
  eng::Ref<eng::Image> ImgOther;               // the advertisement's picture; its parent is a button
  eng::Ref<eng::Text> TextOther;
  int32_t countimg = 0;  // the advertised app

  // Class-wide shortcuts the house calls (nothing without a live instance).
  static void WaitDaily();
  static void CheckPotionButton();
  void MiniGameED(int i);
  void OpenAdvertised();  // a tap on the mini-game panel's advertisement
  void CreateParticlePotion();
  void Exit(int i);

  void OnCreate() override;
  void OnActivate() override;

 private:
  eng::Routine MiniGameEDD(int i);
  eng::Routine SetImages();

  eng::RoutineId mini_game_open_ = 0, promo_ = 0;  // the mini-game panel's routines, stopped by its close
};
