// The pet's state machines, by the index CharacterControll::AnimControllers gives them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/pet/pet_machine.h"
#include "content/pet/pet_rig.h"
#include "engine/animation/animator_controller.h"

namespace content::pet {

// The idles a reaction can end in, by the value of the "Iddle" parameter their clips set.
extern const std::vector<std::string> kHouseIddles;
extern const std::vector<std::string> kTeethIddles;

// The reactions to touches on the pet's zones (head, legs, belly, the falls and the cuddle), for every
// machine whose pose leaves the zones open; `kTouchReactions` are those that end and go back to an idle.
extern const std::vector<std::string> kTouchReactions;
void TouchReactions(Machine& m, const Rig& rig);

std::shared_ptr<eng::AnimatorController> HouseMachine(const Rig& rig);       // 0
std::shared_ptr<eng::AnimatorController> TeethMachine(const Rig& rig);       // 1: teeth and toilet
std::shared_ptr<eng::AnimatorController> BathMachine(const Rig& rig);        // 2
std::shared_ptr<eng::AnimatorController> WardrobeMachine(const Rig& rig);    // 3
std::shared_ptr<eng::AnimatorController> BirthdayMachine(const Rig& rig);    // 4
std::shared_ptr<eng::AnimatorController> PlaygroundMachine(const Rig& rig);  // 6
std::shared_ptr<eng::AnimatorController> IntroMachine(const Rig& rig);       // 7

// Clips that other machines play too: a bonk on the head, a curious look, a happy double hop.
std::shared_ptr<eng::AnimationClip> Head1(const Rig& rig);
std::shared_ptr<eng::AnimationClip> ArrowIddle(const Rig& rig);
std::shared_ptr<eng::AnimationClip> BuyIddle(const Rig& rig);

// Still poses of the head following a point (the food, a tool): centre, left, right, up, down; for a
// 2D blend on "LookAtKitchenX" and "LookAtKitchenY" (0.5, 0.5 is straight ahead).
std::vector<std::pair<eng::Vec2, std::shared_ptr<eng::AnimationClip>>> HeadFollowPoses(const Rig& rig);

}  // namespace content::pet
