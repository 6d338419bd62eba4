// Class-wide flags that the house's classes own and lower layers read. Each owner derives from its
// struct (`class UIManager : public eng::Component, public UiFlags`), so `UIManager::InUI` still
// names the flag while the state and the pet can read it without knowing the house.
#pragma once

// UIManager's menu flags.
struct UiFlags {
  static bool InUI;     // a panel or menu is open
  static bool IsSound;  // music on ("IsSound")
  static bool IsFx;     // effects on ("IsFx")
  static bool IsNotif;  // reminders on ("IsNotif")
};

// PrefsSave's sound switch, which the house sounds obey.
struct SoundSwitch {
  static bool IsSound;  // the sound switch ("IsSound" in the SaveStore), read at activation
};

// SceneControl's talk-back flags.
struct TalkFlags {
  static bool isRec;  // the loop is on: the recorder has heard its first sample
  static bool MicOn;  // the player has switched talking on and the microphone may be used
};

// Toilet's flag for the pet's pokes.
struct ToiletFlags {
  static bool IsSecondState;  // the pet sits its second way (its pokes play the "...2" states)
};

// TeeterPlayGround's flag for the pet's voice.
struct TeeterFlags {
  static bool IsPossible;  // the pet's random voice lines may play
};
