// The clips of the house machine (HouseMachine), by the file that draws them.
#pragma once

#include <memory>

#include "content/pet/pet_rig.h"
#include "engine/animation/animation_clip.h"

namespace content::pet::house {

// The idles' numbers, which each idle records in the "Iddle" parameter: kHouseIddles' order.
enum Iddle {
  kNormal,
  kNormalBedroom,
  kSad,
  kKitchen,
  kSleepyKitchen,
  kWc,
  kDirty,
  kBedroom,
  kSleep,
  kLightOn
};

using ClipPtr = std::shared_ptr<eng::AnimationClip>;

// pet_house_idles.cpp: by room and by the lowest need.
ClipPtr NormalIddle(const Rig& r);
ClipPtr NormalBedroom(const Rig& r);
ClipPtr SadIddle(const Rig& r);
ClipPtr KitchenIddle(const Rig& r);
ClipPtr SleepyKitchenIddle(const Rig& r);
ClipPtr WcStart(const Rig& r);
ClipPtr DirtyIddle(const Rig& r);
ClipPtr BedroomIddle(const Rig& r);

// pet_house_sleep.cpp: the night and waking.
ClipPtr SleepIddle(const Rig& r);
ClipPtr SleepStart(const Rig& r);
ClipPtr Nightmare(const Rig& r);
ClipPtr NightmareReaction(const Rig& r);
ClipPtr LightOn(const Rig& r);
ClipPtr WakeUp(const Rig& r);
ClipPtr WakeUp2(const Rig& r);
ClipPtr WakeUpByItem0(const Rig& r);
ClipPtr WakeUpByItem1(const Rig& r);
ClipPtr WakeUpByItem2(const Rig& r);

// pet_touches.cpp: a sleeping pet bonked on the head.
ClipPtr SleepHeadPunch(const Rig& r);

// pet_house_talk.cpp: screens and talking.
ClipPtr Potion(const Rig& r);
ClipPtr ListenStart(const Rig& r);
ClipPtr ListenIddle(const Rig& r);
ClipPtr TalkStart(const Rig& r);
ClipPtr TalkIddle(const Rig& r);
ClipPtr CheckIddle(const Rig& r);

// pet_house_eating.cpp: the meal on layer 0, the mouth (layer 2) and the reach (layer 3).
ClipPtr Empty(const Rig& r);
ClipPtr EatEnd(const Rig& r);
ClipPtr EatYum(const Rig& r);
ClipPtr EatLike(const Rig& r);
ClipPtr EatDislike(const Rig& r);
ClipPtr EatMagic(const Rig& r);
ClipPtr NoEatReaction(const Rig& r);
ClipPtr EatStart(const Rig& r);
ClipPtr NoEat(const Rig& r);
ClipPtr Reach(const Rig& r);

}  // namespace content::pet::house
