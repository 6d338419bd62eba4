// Small builders for clips and controllers, and a component that records the events it receives.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "support/engine_fixture.h"

namespace test {

using P = eng::AnimatedProperty;

// An empty path means the object that carries the animator itself; "Body/Head" walks down from it
// by child names. The empty third field is the material property, which only a MaterialFloat track
// needs, so a test that builds one fills it in afterwards.
inline eng::AnimationTrack Track(std::string path, P property, std::vector<eng::Keyframe> keys) {
  return {std::move(path), property, "", std::move(keys)};
}

// A track that holds one value.
inline eng::AnimationTrack Hold(std::string path, P property, float value) {
  // One key at time 0 is enough, because a track keeps its last key's value after that key.
  return Track(std::move(path), property, {{0, value}});
}

// Times in `tracks` and `events` are seconds from the clip's start, and events must lie within
// `length`. The clip is shared and const, so several states or controllers can play the same one.
inline std::shared_ptr<const eng::AnimationClip> Clip(std::string name, float length,
                                                      std::vector<eng::AnimationTrack> tracks,
                                                      bool loop = false,
                                                      std::vector<eng::ClipEvent> events = {}) {
  return std::make_shared<const eng::AnimationClip>(
      eng::AnimationClip{std::move(name), length, loop, std::move(tracks), std::move(events)});
}

// Leaves the blend fields at their defaults, which makes this a state that plays a single clip.
// Blend states are written out by the tests that need them.
inline eng::AnimatorState State(std::string name, std::shared_ptr<const eng::AnimationClip> clip) {
  eng::AnimatorState s;
  s.name = std::move(name);
  s.clip = std::move(clip);
  return s;
}

// A controller of one layer.
inline std::shared_ptr<const eng::AnimatorController> OneLayer(
    std::vector<eng::AnimatorState> states, std::vector<eng::AnimatorTransition> transitions = {},
    std::vector<eng::AnimatorParameter> parameters = {}) {
  // The layer has full weight and names no default state, so the first entry of `states` is the
  // one that plays at the start. A mistake in the description makes the controller's constructor
  // throw std::invalid_argument.
  eng::ControllerDesc desc{"Test", std::move(parameters), {}};
  desc.layers.push_back({"Base", 1, std::move(states), "", std::move(transitions)});
  return std::make_shared<const eng::AnimatorController>(std::move(desc));
}

// Records every event as "method" or "method:arg"; `on_event` runs after each one.
class EventRecorder : public eng::Component {
 public:
  std::vector<std::string> events;
  // Lets a test act in the middle of the animator's event dispatch, for example by removing the
  // object that is being updated.
  std::function<void(EventRecorder&, const std::string&)> on_event;

  // Maps the method names written in clip events to the handlers below. The table is static
  // because the returned span only points at it. Each handler takes a different argument: none, a
  // string, an int or a float.
  std::span<const eng::MessageEntry> Messages() const override {
    static const eng::MessageEntry kEntries[] = {
        eng::Message("Ping", &EventRecorder::Ping),
        eng::Message("Say", &EventRecorder::Say),
        eng::Message("Count", &EventRecorder::Count),
        eng::Message("Amount", &EventRecorder::Amount),
    };
    return kEntries;
  }
  int CountOf(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }

 private:
  void Note(const std::string& event) {
    // Recorded before the callback runs, so the event is already in the list whatever `on_event`
    // does to the object.
    events.push_back(event);
    if (on_event) on_event(*this, event);
  }
  void Ping() { Note("Ping"); }
  void Say(const std::string& s) { Note("Say:" + s); }
  void Count(int n) { Note("Count:" + std::to_string(n)); }
  // The number is spelled by std::to_string, so an expected entry has to be built with the same
  // call rather than typed by hand.
  void Amount(float f) { Note("Amount:" + std::to_string(f)); }
};

// An engine with one object, "Pet", carrying an animator.
class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base fixture goes first: E() is used right below to create the object.
    EngineTest::SetUp();
    pet = E().CreateObject("Pet");
    anim = pet->Add<eng::Animator>();
  }
  // Counts the log lines that contain `part`, not its occurrences, which is how the tests tell a
  // message logged once from one repeated on every update.
  int LogCount(const std::string& part) const {
    return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(), [&](const std::string& l) {
      return l.find(part) != std::string::npos;
    }));
  }

  eng::GameObject* pet = nullptr;
  eng::Animator* anim = nullptr;
};

}  // namespace test
