// Controllers from JSON assets: the shipped example, the whole format, and clear errors for bad files.
#include <gtest/gtest.h>

#include "animation/animation_support.h"
#include "engine/animation/animation_json.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace {

using Json = test::AnimatorTest;

// Loads the shipped asset itself, with no override in its place. The states are entered with Play
// and the fade is read back from the image's alpha, so an edit to that asset which changes its
// state names, its default state or its timing shows up here.
TEST_F(Json, TheExampleFadeCoversAndUncovers) {
  auto* image = pet->Add<eng::Image>();
  auto fade = eng::LoadAnimatorController(E(), "anim/example_fade.json");
  ASSERT_TRUE(fade);
  anim->SetController(fade);
  EXPECT_EQ(anim->CurrentStateName(), "Exit");
  anim->Play("Enter");
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(image->color.a, 1);
  anim->Play("Exit");
  Step();
  // One frame into Exit the image must still be almost opaque, which shows that Exit fades over
  // time and does not snap to 0.
  EXPECT_GT(image->color.a, 0.9f);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(image->color.a, 0);
}

TEST_F(Json, EveryPartOfTheFormatIsRead) {
  // The override stands in for an asset file at this path, so the test needs nothing on disk.
  assets.overrides["anim/pet.json"] = R"({
    "name": "Pet",
    "parameters": [{"name": "Hungry", "type": "bool", "default": true}, {"name": "Speed", "type": "float"},
                   {"name": "Pace", "type": "float", "default": 2}, {"name": "Poke", "type": "trigger"}],
    "clips": {
      "Beg": {"length": 1, "loop": true,
              "tracks": [{"path": "Body", "property": "rotation.z", "keys": [[0, 0, "step"], [0.5, 10]]},
                         {"path": "Body", "property": "mat:Dirt", "keys": [[0, 0.5]]},
                         {"property": "active", "keys": [[0, true]]}],
              "events": [{"time": 0, "method": "Count", "arg": 2}, {"time": 0.2, "method": "Amount", "arg": 1.5},
                         {"time": 0.4, "method": "Say", "arg": "hi"}, {"time": 0.6, "method": "Ping"}]},
      "Slow": {"length": 1, "tracks": [{"path": "Body", "property": "position.x", "keys": [[0, 0]]}]},
      "Fast": {"length": 1, "tracks": [{"path": "Body", "property": "position.x", "keys": [[0, 10]]}]}
    },
    "layers": [{
      "name": "Base", "weight": 1, "default": "Beg",
      "states": [{"name": "Beg", "clip": "Beg", "speed": 0.5, "speed_parameter": "Pace"},
                 {"name": "Walk", "loop": true,
                  "blend": {"type": "1d", "x": "Speed", "motions": [{"clip": "Slow", "threshold": 0},
                                                                    {"clip": "Fast", "threshold": 1}]}}],
      "transitions": [{"from": "*", "to": "Walk", "conditions": [{"parameter": "Poke", "mode": "trigger"},
                                                                 {"parameter": "Hungry", "mode": "true"}],
                       "duration": 0.25, "fixed_duration": true}]
    }]
  })";
  // The tracks find their target by the path "Body", so the child must carry that name. "mat:Dirt"
  // also needs a renderer with a material to write into.
  eng::GameObject* body = E().CreateObject("Body", pet);
  body->Add<eng::SpriteRenderer>()->material = std::make_shared<eng::Material>();
  auto* recorder = pet->Add<test::EventRecorder>();
  auto pet_controller = eng::LoadAnimatorController(E(), "anim/pet.json");
  ASSERT_TRUE(pet_controller) << log.lines.back();
  EXPECT_EQ(pet_controller->Name(), "Pet");
  anim->SetController(pet_controller);
  // A step is 1/30 s, so 18 of them make 0.6 s. All four events are due by then, including those
  // at the very edges, 0 and 0.6.
  Step(18);  // speed 0.5 x Pace 2: 0.6 s into Beg
  // One event for each kind of argument: whole number, fraction, text and none. The order is
  // checked too.
  EXPECT_EQ(recorder->events,
            (std::vector<std::string>{"Count:2", "Amount:" + std::to_string(1.5f), "Say:hi", "Ping"}));
  // 0.6 s is past the last key at 0.5, so that key's value of 10 is held.
  EXPECT_NEAR(body->LocalEuler().z, 10, 1e-3);
  EXPECT_FLOAT_EQ(body->Get<eng::SpriteRenderer>()->material->GetFloat("Dirt"), 0.5f);
  // Halfway between the thresholds 0 and 1, so Slow (x = 0) and Fast (x = 10) count equally and x
  // becomes 5.
  anim->SetFloat("Speed", 0.5f);
  // The transition needs Hungry as well. It is never set here, so the move to Walk also shows that
  // its default of true was read.
  anim->SetTrigger("Poke");
  Step();
  // One frame into the 0.25 s cross-fade, the target state is already the one reported.
  EXPECT_TRUE(anim->IsInState(0, "Walk"));
  // Together with the step above this outlasts the cross-fade, leaving x to Walk's blend alone.
  StepSeconds(0.25);
  EXPECT_NEAR(body->LocalPosition().x, 5, 1e-4);
}

TEST_F(Json, BadFilesAreLoggedWithWhereAndWhatNotThrown) {
  // Valid pieces shared by the cases, so that each text is wrong in one place only. The layer
  // plays clip "A", so a text that uses it must define a clip of that name.
  const std::string clip =
      R"("clips": {"A": {"length": 1, "tracks": [{"path": "", "property": "scale", "keys": [[0, 1]]}]}})";
  const std::string layer = R"("layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "A"}]}])";
  // Most cases fail while the JSON is being read, and the message gives the place as a path such
  // as clips.A.tracks[0].keys[0]. The last one is well-formed but its transition leads to a state
  // that does not exist. It has no "name", so its message calls the controller by its asset path.
  const struct {
    const char* file;
    std::string text;
    const char* expected;
  } cases[] = {
      {"missing.json", "", "no such asset"},
      {"syntax.json", R"({"clips": {}, )", "parse error"},
      {"no_layers.json", "{" + clip + "}", "needs \"layers\""},
      {"unknown_field.json", "{" + clip + ", " + layer + R"(, "speed": 2})", "unknown field \"speed\""},
      {"unknown_clip.json",
       "{" + clip + R"(, "layers": [{"name": "B", "states": [{"name": "S", "clip": "Z"}]}]})",
       "layers[0].states[0].clip: no clip named \"Z\""},
      {"bad_property.json",
       R"({"clips": {"A": {"length": 1, "tracks": [{"property": "wobble", "keys": [[0, 1]]}]}}, )" + layer +
           "}",
       "clips.A.tracks[0].property: \"wobble\" is not a property"},
      {"bad_key.json",
       R"({"clips": {"A": {"length": 1, "tracks": [{"property": "scale", "keys": [[0]]}]}}, )" + layer + "}",
       "clips.A.tracks[0].keys[0]: a key is [time, value]"},
      {"wrong_type.json", R"({"clips": {"A": {"length": "long"}}, )" + layer + "}",
       "clips.A.length: must be a number"},
      {"bad_mode.json",
       "{" + clip +
           R"(, "layers": [{"name": "B", "states": [{"name": "S", "clip": "A"}], "transitions": [{"from": "S", "to": "S", "conditions": [{"parameter": "p", "mode": "maybe"}]}]}]})",
       "mode: \"maybe\" is not one of greater, less"},
      {"bad_machine.json",
       "{" + clip +
           R"(, "layers": [{"name": "B", "states": [{"name": "S", "clip": "A"}], "transitions": [{"from": "S", "to": "T", "exit_time": 1}]}]})",
       "controller 'anim/bad_machine.json': layer 'B': transition 'S' -> 'T': no state named 'T'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::string path = std::string("anim/") + c.file;
    // A case without text gets no override, so the loader finds no asset at that path.
    if (!c.text.empty()) assets.overrides[path] = c.text;
    // Lines from earlier cases must go, or the count below would include them.
    log.lines.clear();
    std::shared_ptr<const eng::AnimatorController> loaded;
    EXPECT_NO_THROW(loaded = eng::LoadAnimatorController(E(), path));
    EXPECT_FALSE(loaded);
    // Exactly one line per bad file. This has to be an ASSERT because the checks after it index
    // lines[0].
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Animator controller " + path + " not loaded: "), std::string::npos)
        << log.lines[0];
    EXPECT_NE(log.lines[0].find(c.expected), std::string::npos) << log.lines[0];
  }
}

}  // namespace
