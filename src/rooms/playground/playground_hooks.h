// The five playground rides, each a component on its ride object: shown with the pet placed on it, the
// ride starts; hidden, it stops and returns to rest. All waits are in real time: the roundabout drives
// the global time scale (0 at rest). The pet's ride clips call CheckJump and CheckAnimStateTrampolina.
#pragma once

#include "engine/engine.h"
#include "services/house_ports.h"
#include "services/shared_flags.h"

// 0: spun by a horizontal swipe; too fast (above 1.9) throws the pet off.
class RotatePlayGround : public eng::Component {
 public:
  static constexpr float kSwipePerStrength = 300;  // reference-canvas units of swipe per unit of spin
  static constexpr float kThrowOff = 1.9f;

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef Seat;      // where the pet rides; carried round the ride while it turns
  float SeatRadius = 0.9f;  // world units from the centre to the seat, across
  float SeatDepth = 0.25f;  // world units of the seat's up-down sway on the far side

  // --- run time ---------------------------------------------------------------------------------
  float aPosX = 0, bPosX = 0;  // pointer x at press and release, reference-canvas units
  float Timer = 0;             // spin strength, 0.1..2
  float Turned = 0;            // radians the ride has turned, at the time scale's pace
  bool GoOutside = false;      // the pet is being thrown off
  bool CanUse = false;
  bool IsMoving = false;

  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override;

 private:
  eng::Routine ThrowOff();
  void PlaceSeat();
};

// 1: a tap sends the pet down; taps count again 6.1 s later.
class SlidePlayGround : public eng::Component {
 public:
  static bool CanUse;
  static constexpr double kSlideSeconds = 6.1;

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef Seat;  // the pet's place, moved from the top to the foot and back
  eng::Vec3 Foot;       // local position of the seat at the foot of the slide

  // --- run time ---------------------------------------------------------------------------------
  int randomvalue = 0;  // index of the next slide clip
  eng::Vec3 Top;        // the seat's local position at activation
  double SlideAt = -1;  // real time the slide began; -1 at rest

  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override;

 private:
  eng::Routine Slide();
};

// 2: taps pump it; a swing above 0.92 at the cycle's check throws the pet off.
class SwingPlayGround : public eng::Component, public SwingPort {
 public:
  static eng::Ref<SwingPlayGround> instance;
  static bool CanUse;
  static constexpr float kFall = 0.92f;

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef Pivot;  // turns the seat and the pet; its weight is HowMuch
  float MaxAngle = 55;   // degrees at full strength
  float Period = 2;      // seconds of one swing, there and back

  // --- run time ---------------------------------------------------------------------------------
  bool Falled = false;
  bool clicked = false;
  float HowMuch = 0;   // swing strength 0..1
  float NewValue = 0;  // target strength 0..1
  double Phase = 0;    // seconds into the swing

  static void CheckJump();  // from the pet's swing clip
  void CheckFall() override { CheckJump(); }

  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override;

 private:
  void Restart();
  void Fall();
  eng::Routine PutBack();
};

// 3: dragged up and down by its plank.
// The class-wide IsPossible comes from TeeterFlags.
class TeeterPlayGround : public eng::Component, public TeeterFlags {
 public:
  static bool CanUse;
  static constexpr float kMaxTilt = 12;  // degrees

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef Plank;  // turns about z; presses on this ride object's own zone drag it

  // --- run time ---------------------------------------------------------------------------------
  eng::Quat StartRot;
  float offset = 0;  // world y from the finger to the plank at the press
  bool IsDraged = false;
  bool Click = false;
  float RememberLocalRot = 0;  // z of the local rotation quaternion while dragged
  float timer = 0;
  float LastRot = 0;

  void Check(float i);

  bool ReceivesTouches() const override { return true; }
  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override;
  void OnPress(const eng::Touch& touch) override;
  void OnRelease(const eng::Touch& touch) override;

 private:
  float FingerWorldY() const;
  eng::Quat PlankRot() const;
};

// 4: taps make the pet bounce higher; a target above 0.6 at a bounce is a high one.
class TrampolinaPlayGround : public eng::Component, public TrampolinePort {
 public:
  static eng::Ref<TrampolinaPlayGround> instance;
  static bool CanUse;
  static constexpr float kHigh = 0.6f;

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef Mat;  // the bed, pressed down as the pet lands

  // --- run time ---------------------------------------------------------------------------------
  bool clicked = false;
  float HowMuch = 0;
  float NewValue = 0;
  float PetSpeed = 1;  // the pet's animation speed the last bounce set

  static void CheckAnimStateTrampolina();  // from the pet's bounce clips
  void CheckBounce() override { CheckAnimStateTrampolina(); }

  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override;
};
