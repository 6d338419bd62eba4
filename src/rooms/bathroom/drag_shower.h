// The hand shower of the bath: held over the pet it runs water (effects, a sound, and a stream of drops
// tagged "Water" that wash the foam off); the temperature slider picks normal, hot or cold water, each
// with its own moves of the pet. Cold water may freeze the pet (its clip calls
// CharacterControll::IceTex(0)): for 5 s the bath ignores soap, foam and shower. Changes no meter.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "services/house_ports.h"

namespace eng {
class AudioClip;
class AudioSource;
class Camera;
class ParticleSystem;
class Slider;
}  // namespace eng

class DragShower : public eng::Component, public ShowerPort {
 public:
  enum Kind { kNormal = 0, kHot = 1, kCold = 2 };

  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<DragShower> instance;

  // --- editor fields ----------------------------------------------------------------------------
  eng::Ref<eng::Camera> Cam;                            // the bath's camera; empty: the main camera
  eng::ObjectRef EffWater;                              // the water effect; children 0 and 1 run with it
  std::vector<eng::Ref<eng::ParticleSystem>> OtherEff;  // 0 runs with the water, 1 with hot water
  eng::Ref<eng::Slider> Slid;                           // temperature, 0..1: below 0.3 hot, above 0.7 cold
  eng::Ref<eng::AudioSource> AudioSrc;                  // the shower's own sound
  std::vector<std::shared_ptr<eng::AudioClip>> ListOfClips;  // 0 normal, 1 hot, 2 cold
  eng::ObjectRef CaseForWater;                               // parent of the drops; its z is theirs
  eng::Template PrefabWater;                                 // one drop, tagged "Water"
  eng::ObjectRef WaterEffUI;                                 // overlay shown after a normal shower
  eng::ObjectRef FrozenUI;                                   // frozen overlay (state "Exit")

  // --- run time ---------------------------------------------------------------------------------
  bool IsDraged = false;
  bool CanDrag = true;    // resting at its start
  eng::Vec3 StartPos;     // local, taken at the first frame
  eng::Vec3 screenPoint;  // the shower on the screen at the press (pixels, depth)
  eng::Vec3 offset;       // world, from the finger to the shower at the press

  // The freeze's timer, from the pet's IceTex(0) with 1 (5 s) or a poke on its head with 0 (0.1 s).
  // A class-wide call: nothing without a live shower.
  static void DeleteFrozen(int i);
  void EndFrozen(int i) override { DeleteFrozen(i); }
  void SetAnims(int i, bool z);  // the pet's Start (z) or End state for water kind i
  void DisableParticle();
  void CreatePrefab();
  Kind Temperature() const;

  bool ReceivesTouches() const override { return true; }
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPress(const eng::Touch& touch) override;
  void OnRelease(const eng::Touch& touch) override;
  void OnFrame() override;
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  eng::Routine CreateWater();
  eng::Routine WaterEffEnter();
  eng::Routine FrozenED(int i);
  eng::Routine WaitToDeleteFrozen(float time);
  void StartFreezeTimer(int i);
  void RunWater(bool on);  // the water effect, its children and OtherEff[0]
  void StopWater();        // the sound and the water effects stop, the drops go
  void RemoveDrops();
  eng::ParticleSystem* Effect(const eng::ObjectRef& o) const;
};
