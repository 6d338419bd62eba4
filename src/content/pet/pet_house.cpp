// State machine 0: the pet in the house. Layer 0 its body (idles by need, sleep, reactions to touches,
// eating, talking); layer 1 the head following the dragged food; layer 2 the mouth at the food; layer 3
// the reach while food is dragged. Times are seconds; offsets frame pixels (y up); turns degrees.
//
// Arms: a negative turn of ArmL (Pair: both) raises it. Legs and ears: negative splays out / pricks up.
#include "content/pet/pet_clip.h"
#include "content/pet/pet_house_clips.h"
#include "content/pet/pet_machine.h"
#include "content/pet/pet_machines.h"

namespace content::pet {

const std::vector<std::string> kHouseIddles = {
    "Normal_Iddle", "Normal_Bedroom", "Sad_Iddle",     "Kitchen_Iddle", "SleepyKitchenIddle",
    "WcStart",      "DirtyIddle",     "Bedroom_Iddle", "SleepIddle",    "Light_On"};

std::shared_ptr<eng::AnimatorController> HouseMachine(const Rig& r) {
  using namespace house;
  Machine m("House");
  m.Int("Iddle")
      .Int("NightMare")
      .Int("LikeDislike")
      .Float("LookAtKitchenX", 0.5f)
      .Float("LookAtKitchenY", 0.5f);

  m.Layer("Body")
      .State("Normal_Iddle", NormalIddle(r))
      .State("Normal_Bedroom", NormalBedroom(r))
      .State("Sad_Iddle", SadIddle(r))
      .State("Kitchen_Iddle", KitchenIddle(r))
      .State("SleepyKitchenIddle", SleepyKitchenIddle(r))
      .State("WcStart", WcStart(r))
      .State("DirtyIddle", DirtyIddle(r))
      .State("Bedroom_Iddle", BedroomIddle(r))
      .State("SleepIddle", SleepIddle(r))
      .State("SleepStart", SleepStart(r))
      .State("Nightmare", Nightmare(r))
      .State("NightmareReactionDog", NightmareReaction(r))
      .State("Light_On", LightOn(r))
      .State("Wake_Up", WakeUp(r))
      .State("Wake_Up2", WakeUp2(r))
      .State("WakeUp0", WakeUpByItem0(r))
      .State("WakeUp1", WakeUpByItem1(r))
      .State("WakeUp2", WakeUpByItem2(r))
      .State("Sleep_HeadPunch", SleepHeadPunch(r))
      .State("Potion", Potion(r))
      .State("ArrowIddle", ArrowIddle(r))
      .State("Buy_Iddle", BuyIddle(r))
      .State("Empty", Empty(r))
      .State("EatEnd", EatEnd(r))
      .State("EatYum", EatYum(r))
      .State("EatLike", EatLike(r))
      .State("EatDislike", EatDislike(r))
      .State("EatMagic", EatMagic(r))
      .State("NoEatReaction", NoEatReaction(r))
      .State("ListenStart", ListenStart(r))
      .State("ListenIddle", ListenIddle(r))
      .State("TalkStart", TalkStart(r))
      .State("TalkIddle", TalkIddle(r))
      .State("CheckIddle", CheckIddle(r));
  TouchReactions(m, r);
  m.Then("SleepStart", "SleepIddle", 0.3f)
      .Then("SleepIddle", "Nightmare", 0.5f, 4)  // a bad dream after four quiet loops (about half a minute)
      .Then("NightmareReactionDog", "SleepIddle", 0.3f)
      .Then("ListenStart", "ListenIddle", 0.1f)
      .Then("ListenIddle", "CheckIddle", 0.3f, 5)  // nobody spoke after all
      .Then("TalkStart", "TalkIddle", 0.1f)
      .ThenIf("EatEnd", "EatYum", {Equals("LikeDislike", 0)})
      .ThenIf("EatEnd", "EatLike", {Equals("LikeDislike", 1)})
      .ThenIf("EatEnd", "EatDislike", {Equals("LikeDislike", 2)})
      .ThenIf("EatEnd", "EatMagic", {Greater("LikeDislike", 2)});
  for (const std::string& reaction : kTouchReactions) m.BackToIddle(reaction, kHouseIddles);
  for (const char* reaction : {"Sleep_HeadPunch", "ArrowIddle", "Buy_Iddle", "CheckIddle"})
    m.BackToIddle(reaction, kHouseIddles);

  m.Layer("HeadFollow", 0).Blend2D("LookAtFood", "LookAtKitchenX", "LookAtKitchenY", HeadFollowPoses(r));
  m.Layer("Mouth", 0)
      .State("MouthRest", Nothing(r, "MouthRest"))
      .State("Eat_Start", EatStart(r))
      .State("NoEat", NoEat(r));
  m.Layer("Reach", 0).State("Reach", Reach(r));
  return m.Build();
}

}  // namespace content::pet
