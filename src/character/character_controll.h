// The pet: its pose per room or scene, its state machines, the idle chosen from its needs, its looks
// (wardrobe textures, eye hue, the dirt/ice/birthday overlay, dirty teeth), and the hooks its clips call.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "character/character_room_scriptable.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "services/house_ports.h"

namespace eng {
class Animator;
class AnimatorController;
class AudioSource;
class Material;
class SpriteRenderer;
}  // namespace eng

// Two textures of the body overlay: entry 0 for mesh 0, entry 1 for mesh 1.
// Sets: 0 neutral, 1 birthday, 2 dirt, 3 ice.
struct TextureSet {
  std::array<eng::Sprite, 2> TexSet;
};

class CharacterControll : public eng::Component, public PetPort {
 public:
  enum class Enums { none, Normal, Sad, Kitchen, Wc, Dirty, Teeths, Bedroom };

  // --- class-wide -------------------------------------------------------------------------------
  static bool IsInsideBedroom;  // the bedroom's inner view is open: touches work although UI is up
  static bool IsDirtyTeeths;    // leaves are in the teeth (their reward is still due)
  static bool IsDirtyTeeth2;    // the teeth overlay was shown (the brushing reward is still due)
  static bool CanHue;           // the selected eyes item carries a hue

  // --- editor fields ----------------------------------------------------------------------------
  eng::Ref<eng::Animator> Anim;
  // 0 house, 1 teeth and toilet, 2 bath, 3 wardrobe, 4 birthday, 6 playground, 7 intro (5 unused)
  std::vector<std::shared_ptr<eng::AnimatorController>> AnimControllers;
  std::shared_ptr<CharacterRoomScriptable> CharCollection;
  // 0 and 1 the body (fur), 2 and 3 the eyes, 4 the teeth; each drawn with its own material.
  std::vector<eng::Ref<eng::SpriteRenderer>> Meshes;
  std::vector<TextureSet> TexSet;
  std::vector<eng::ObjectRef> Colliders;        // the touch zones
  std::vector<eng::ObjectRef> Leafs;            // leaves stuck in the teeth
  std::vector<eng::ObjectRef> ListOfParticles;  // effects on the pet; 2 is the task reward sparkle
  eng::ObjectRef Pillows;                       // pillow-fight effect in the living room
  eng::ObjectRef EyeHueSlider;                  // the wardrobe's hue slider (RoomManager::Slid)

  // --- run time ---------------------------------------------------------------------------------
  std::vector<eng::Ref<eng::AudioSource>> Audio;  // the voice's sources
  eng::ObjectRef ParentForMe;                     // the parent at activation (rides re-attach to it)
  Enums CurrectEnum = Enums::none;
  int Pose = 0;  // the pose last taken

  // --- controller -------------------------------------------------------------------------------
  void SetAnimator(int i);
  void GoToRoom(int i);
  void PlayAnim(const std::string& name, float i, int layer, int Faster);
  void CheckIddleState(bool faster);
  void SetIddle(bool faster);
  void IsUp(int i);
  void SetPunchColliders(int i);
  void ResetNightMare();
  void CallReactionNightMare(int i);
  void EDPillows(int i);
  eng::Routine WaitPillows(bool flag);
  void EDHole(int i);
  void EDColl(int i);
  void EnableParticle(int i);
  void DisablePart(int i);
  void DisableAllPart();
  void SetLayerOnChar(int i);
  void CheckShadow();
  void CheckBubble();
  void ExitBirthday();
  void ExitIntro();
  void TryListen();
  void StopListen();
  void Toggle();
  void CheckJumpSwing();
  void CheckJumpTrampoline();
  void DisableAssetsWakeUp();
  void EnableShower();
  void SetMakeUp();
  // Clip hook of the idle states: the idle that the reactions end in (the int parameter "Iddle").
  void RememberIddle(int i);
  std::string CurrentState(int layer = 0) const;  // the state playing on a layer, "" without one

  // --- looks ------------------------------------------------------------------------------------
  void SetTex(const std::string& what, eng::Sprite Tex, eng::Sprite Tex2);
  void SetHue(float vol);
  void HueIt(float i);
  void LoadHue();
  void Set3Tex(int i, bool z);
  void BirthdayTex(int i);
  void DirtyTex(int i);
  eng::Animator* PetAnimator() override;
  void IceTex(int i);
  void EdLeafs(bool i);
  void SetDirtyTeeths(bool i);
  bool CheckIsThereLeafs() const;
  void CollectCoinTeeths(int i);

  void OnCreate() override;
  void OnActivate() override;
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  eng::Routine WaitExit();
  eng::Routine DisableHole();
  eng::GameObject* Hole() const;
  eng::SpriteRenderer* MeshAt(size_t mesh) const;                // nullptr when missing
  std::shared_ptr<eng::Material> MaterialOf(size_t mesh) const;  // the mesh's material, or none
  void StopVoice();
  void SetHueSlider(float value);
  // The overlay and the teeth stain each fade with one tween: a new fade replaces a running one, so a
  // late end of the old fade cannot undo the new look.
  uint64_t overlay_fade_ = 0;
  uint64_t stain_fade_ = 0;
  std::array<eng::Sprite, 2> rig_irises_;  // the irises drawn when the eyes item has no picture
};
