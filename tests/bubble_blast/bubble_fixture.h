// Bubble Blast entered from the house as the launcher enters it, with a board laid out by the test
// (no gravity, so the bubbles stay where they are put) and a finger that draws through bubbles.
#pragma once

#include <string>
#include <vector>

#include "bubble_blast/bubble_visit.h"
#include "minigames/bubble_blast/bubble_blast_manager.h"
#include "minigames/frame/mini_game_control.h"

namespace bubble_test {

inline constexpr int kDestroyer = -1, kSelector = -2;  // kinds of Place besides the colours 0 to 4

class BubbleTest : public BubbleVisit {
 public:  // for the cases' tables
  // From the house to a run in progress on the starting board.
  void EnterAndPlay();
  MiniGameControl::MiniGmEnums RunState() const { return MiniGameControl::CurrectMini; }

  // Empties the board and stops its gravity: the test lays its own bubbles out.
  void ClearBoard();
  // A bubble of colour 0 to 4, or a kDestroyer or kSelector, at board position (x, y).
  eng::GameObject* Place(int kind, float x, float y, int number = 0);
  // The bubbles on the board now, not yet popped.
  std::vector<BubbleControl*> OnBoard();

  // The finger down on the first bubble, over each of the others in turn, and up on the last.
  void Draw(const std::vector<eng::GameObject*>& through);
  void Press(eng::GameObject& o);
  void MoveTo(eng::GameObject& o);
  void Release();
  void PlayOn(double seconds) { StepSeconds(seconds); }

 private:
  void Finger(eng::PointerEvent::Type type, eng::Vec2 at);
  eng::Vec2 last_;
};

}  // namespace bubble_test
