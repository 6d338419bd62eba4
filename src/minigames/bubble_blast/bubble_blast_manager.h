// Bubble Blast: coloured bubbles heaped on a board under 2D physics. A finger draws a chain through
// touching bubbles of one colour; three or more pop one by one on release and are refilled from above.
// Every chain and every special used costs a step; numbered bubbles give steps back; every ninth bubble
// removed scores. The run ends when the steps are used up and nothing is still popping.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "minigames/bubble_blast/bubble_control.h"
#include "minigames/frame/mini_game_manager.h"

class BubbleBlastManager : public MiniGameManager {
 public:
  static constexpr int kColors = 5;
  static constexpr int kStartSteps = 10;
  static constexpr int kPointsEvery = 9;         // bubbles removed per scoring
  static constexpr float kLinkDistance = 0.85f;  // board units between the centres of linked bubbles
  static constexpr float kNormalScale = 0.38f, kSelectedScale = 0.45f;
  static constexpr int kNormalOrder = 0, kSelectedOrder = 2;
  static constexpr float kDropHeight = 11, kDropHalfWidth = 1.2f;  // where new bubbles fall from
  static constexpr double kChainPopGap = 0.05, kFuseSeconds = 0.15, kSelectorGap = 0.1;
  static constexpr float kGameOverDelay = 1.5f;
  static constexpr int kDestroyerEffect = 5, kSelectorEffect = 6;
  static constexpr int kSoundLink = 0, kSoundPop = 1, kSoundDestroyer = 2, kSoundSelector = 3,
                       kSoundShort = 4;

  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<BubbleBlastManager> instance;
  static bool HaveColor;     // a colour selector is on the board: none is dropped
  static bool HaveDestoyer;  // a destroyer is on the board: none is dropped
  static bool HaveNumber;    // a numbered bubble is on the board: no number is given

  // --- editor fields ----------------------------------------------------------------------------
  eng::Template FirstPrefab;                   // the starting board: a container of bubbles
  std::array<eng::Template, kColors> Prefabs;  // a falling bubble of each colour
  eng::Template Destroyer;
  eng::Template Color;                     // a falling colour selector
  eng::Template StepObj;                   // the number badge; its child 1 carries the WorldText
  std::array<eng::Template, 7> Particles;  // 0-4 pops of each colour, 5 destroyer, 6 selector
  std::array<eng::Sprite, kColors> ListNormal, ListSelected;
  eng::Ref<eng::LineRenderer> Line;  // the chain line
  eng::ObjectRef Mask;               // dims the board while the finger is on a bubble
  eng::Ref<eng::Text> TextSteps;     // steps left

  // --- run time ---------------------------------------------------------------------------------
  std::vector<eng::Ref<BubbleControl>> ListOfBubbles;  // the chain being drawn

  std::string SceneName() const override { return "BubbleBlast"; }
  void ResetRun() override { PlayAgain(); }
  void CollectPoint() override;
  // "score", "steps", "chain" (its length), "pending" (pops to come) and "bubbles": each bubble's name
  // and board position, in board order.
  void Report(nlohmann::ordered_json& game) const override;

  void PlayAgain();  // input allowed, 10 steps
  void StepAd(int i);
  void CreatePrefab();
  // A colour selector goes off (tapped, or touched by a destroyer): its colour's bubbles pop in turn.
  void ColorDestoyer(BubbleControl& selector);
  void CreateParticle(int i, eng::Vec3 position, float time);
  void ResetGame();
  // A bubble leaves the board: its effect, its number, a new one dropped. Once per bubble.
  void Pop(BubbleControl& bubble);
  // A destroyer goes off; `charged`: tapped by the player (a chain reaction costs nothing).
  void SetOff(BubbleControl& destroyer, bool charged);

  int Steps() const { return Steps_; }
  eng::GameObject* Board() const { return CaseFor.get(); }
  bool PopsPending() const { return pending_ > 0; }

  void OnCreate() override;
  void OnFirstFrame() override;

 protected:
  void ClearWorld() override;
  void BuildRun() override { CreateFirstPrefab(); }
  void GameFrame() override;

 private:
  void CreateFirstPrefab();
  void ReadFinger();
  BubbleControl* BubbleUnderFinger() const;
  bool LinksToChain(const BubbleControl& bubble) const;
  void Join(BubbleControl& bubble);
  void SetLook(BubbleControl& bubble, bool selected, float scale);
  void EndPress();
  void AskForGameOverWhenDone();
  void CreateStep(BubbleControl& bubble);
  eng::Routine DestroyIt();
  eng::Routine Fuse(eng::Ref<BubbleControl> destroyer);  // a set-off destroyer goes 0.15 s later
  eng::Routine WaitCreate(eng::Ref<BubbleControl> bubble, double delay);
  eng::Routine Create(int i, eng::Vec3 position, double time);

  // Counts a pop still to come while it lives (in a routine, ends with it).
  struct Pending {
    BubbleBlastManager* manager;
    explicit Pending(BubbleBlastManager* m) : manager(m) { ++manager->pending_; }
    ~Pending() { --manager->pending_; }
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
  };

  int Steps_ = kStartSteps;
  eng::ObjectRef CaseFor;               // the current board
  eng::Ref<BubbleControl> CurrectBall;  // the bubble under the finger
  int First = -1;                       // the chain's colour
  bool CollectedFirst = false;          // the chain's colour is fixed
  bool Clicked = false;                 // a press is being followed
  bool CanMouse = true;                 // input allowed
  int Counter = 0;                      // bubbles dropped since the last points
  int counter = 0;                      // order of the colour selector's pops
  int pending_ = 0;                     // pops still to come (chains, selectors, fuses)
  bool game_over_asked_ = false;
  int dropped_ = 0;  // names the bubbles dropped this visit
};
