// The talk-back loop as the rest of the game sees it.
#pragma once

class SceneControl {
 public:
  static bool isRec;  // recording now
  static bool MicOn;  // talking is switched on
  static void ClickButtonStart();
  static void ClickButtonStop();
};
