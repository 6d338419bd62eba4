// What the pet's clips ask of the playground rides.
#pragma once

class TeeterPlayGround {
 public:
  static bool IsPossible;  // the pet's random voice lines may play
};

class SwingPlayGround {
 public:
  static void CheckJump();
};

class TrampolinaPlayGround {
 public:
  static void CheckAnimStateTrampolina();
};
