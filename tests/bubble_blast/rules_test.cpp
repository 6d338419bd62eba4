// Bubble Blast's rules, played by a finger on laid-out boards: what links, what pops, what a chain and
// a special cost, what the numbers give, when the run ends.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "bubble_blast/bubble_fixture.h"

namespace {

using bubble_test::kDestroyer;
using bubble_test::kSelector;
using eng::GameObject;
using State = MiniGameControl::MiniGmEnums;

constexpr int kRed = 0, kYellow = 1, kGreen = 2, kBlue = 3, kPurple = 4;
constexpr float kTouch = 0.76f;  // centres of two touching bubbles

// The helpers are public because the table's lambdas reach them through a Rules reference.
class Rules : public bubble_test::BubbleTest {
 public:
  // Every colour twice, one of each with `number`, in a row below the test's own bubbles.
  std::vector<GameObject*> EveryColour(int number) {
    std::vector<GameObject*> out;
    // Column k stands at x = -1.2 + 0.6k, so five colours span -1.2 to 1.2. Two bubbles of each
    // mean that a selector finds exactly two to pop, whichever colour it draws.
    for (int k = 0; k < BubbleBlastManager::kColors; ++k) {
      out.push_back(Place(k, -1.2f + 0.6f * static_cast<float>(k), -2.2f, number));
      out.push_back(Place(k, -1.2f + 0.6f * static_cast<float>(k), -1.4f));
    }
    return out;
  }
};

// Each row is played in a fresh house on an emptied board. The row sets the steps left, lays out
// bubbles and makes the gesture, and the loop below then checks steps, run state, bubbles gone,
// bubbles kept and bubbles dropped in.
TEST_F(Rules, OneTableOfWhatAFingerDoesToTheBoard) {
  using Refs = std::vector<eng::ObjectRef>;
  using Bubbles = std::vector<GameObject*>;
  struct Case {
    const char* what;
    int steps_before = 10;
    // Lays the board out, names the bubbles that must be gone and those that must stay, and plays.
    std::function<void(Rules&, Refs& gone, Refs& stay)> play;
    int steps_after;
    int dropped;           // new bubbles dropped in
    // Must be long enough for the pops, the drops and, where a row expects it, the end of the run.
    double seconds = 1.5;  // played on after the gesture
    State state_after = State::EnterPanel;
  };
  const Case cases[] = {
      {"three touching of one colour pop, drop three and cost a step", 10,
       [](Rules& t, Refs& gone, Refs&) {
         // Neighbouring centres are 0.76 apart, inside the linking distance of 0.85.
         Bubbles chain{t.Place(kRed, -kTouch, 0), t.Place(kRed, 0, 0), t.Place(kRed, kTouch, 0)};
         gone = {chain.begin(), chain.end()};
         t.Draw(chain);
       },
       9, 3},
      {"a chain of two is let go: no step, nothing dropped", 10,
       [](Rules& t, Refs&, Refs& stay) {
         Bubbles two{t.Place(kRed, 0, 0), t.Place(kRed, kTouch, 0)};
         stay = {two.begin(), two.end()};
         t.Draw(two);
       },
       10, 0},
      {"a bubble too far from the chain is not linked", 10,
       [](Rules& t, Refs&, Refs& stay) {
         // The third bubble stays out, which leaves a chain of two. That is too short to pop, so
         // all three must remain.
         Bubbles row{t.Place(kRed, -kTouch, 0), t.Place(kRed, 0, 0), t.Place(kRed, 0.9f, 0)};  // 0.9 > 0.85
         stay = {row.begin(), row.end()};
         t.Draw(row);
       },
       10, 0},
      {"two colours never link: the other colour is passed over, the chain goes on", 10,
       [](Rules& t, Refs& gone, Refs& stay) {
         // The reds form an arch over the blue one. From (-0.76, 0) to (-0.38, 0.66) is about
         // 0.76, and the next gap is 0.76 too, so the reds link with each other without the blue.
         GameObject* blue = t.Place(kBlue, 0, 0);
         Bubbles reds{t.Place(kRed, -kTouch, 0), t.Place(kRed, -kTouch / 2, 0.66f),
                      t.Place(kRed, kTouch / 2, 0.66f)};
         gone = {reds.begin(), reds.end()};
         stay = {blue};
         t.Draw({reds[0], blue, reds[1], reds[2]});
       },
       9, 3},
      {"passing again over a chain bubble adds it once", 10,
       [](Rules& t, Refs& gone, Refs&) {
         Bubbles chain{t.Place(kGreen, -kTouch, 0), t.Place(kGreen, 0, 0), t.Place(kGreen, kTouch, 0)};
         gone = {chain.begin(), chain.end()};
         t.Draw({chain[0], chain[1], chain[0], chain[1], chain[2]});
       },
       9, 3},
      {"a chain's numbers are added before its step is charged: 1 + 4 - 1, the run goes on", 1,
       [](Rules& t, Refs& gone, Refs&) {
         // Charging the step first would bring the count to 0 before the 4 arrived. The 3 s
         // afterwards outlast the 1.5 s after which a run out of steps ends.
         Bubbles chain{t.Place(kYellow, -kTouch, 0), t.Place(kYellow, 0, 0, 4), t.Place(kYellow, kTouch, 0)};
         gone = {chain.begin(), chain.end()};
         t.Draw(chain);
       },
       4, 3, 3},
      {"the last step's chain ends the run 1.5 s after its pops", 1,
       [](Rules& t, Refs& gone, Refs&) {
         Bubbles chain{t.Place(kPurple, -kTouch, 0), t.Place(kPurple, 0, 0), t.Place(kPurple, kTouch, 0)};
         gone = {chain.begin(), chain.end()};
         t.Draw(chain);
       },
       0, 3, 2.5, State::GameOver},
      {"a press on a destroyer fires it at once and draws nothing more", 10,
       [](Rules& t, Refs& gone, Refs& stay) {
         GameObject* destroyer = t.Place(kDestroyer, 0, 0);
         // The three neighbours lie 0.76 from the destroyer and go with it: four bubbles gone,
         // four dropped in, one step paid.
         gone = {destroyer, t.Place(kRed, -kTouch, 0), t.Place(kBlue, kTouch, 0), t.Place(kGreen, 0, kTouch)};
         // These reds are at least 1.5 away, out of the blast, and would make a valid chain if the
         // finger still drew after the press.
         Bubbles far{t.Place(kRed, -kTouch, -1.5f), t.Place(kRed, 0, -1.5f), t.Place(kRed, kTouch, -1.5f)};
         stay = {far.begin(), far.end()};
         t.Press(*destroyer);
         for (GameObject* red : far) t.MoveTo(*red);
         t.Release();
       },
       9, 4},
      {"a destroyer touching a selector fires that selector, with the finger still down", 10,
       [](Rules& t, Refs& gone, Refs&) {
         GameObject* destroyer = t.Place(kDestroyer, 0, 0);
         gone = {destroyer, t.Place(kSelector, kTouch, 0)};
         // Two steps are paid, one for each special. The drops replace the two specials and the
         // two bubbles of the drawn colour. The nearest of these rows is 1.4 below the destroyer,
         // so the blast takes none of them.
         t.EveryColour(0);
         t.Press(*destroyer);
         t.PlayOn(0.5);
         t.Release();
       },
       8, 2 + 2, 2},
      {"a destroyer touching a selector fires that selector, with the finger lifted at once", 10,
       [](Rules& t, Refs& gone, Refs&) {
         GameObject* destroyer = t.Place(kDestroyer, 0, 0);
         gone = {destroyer, t.Place(kSelector, kTouch, 0)};
         t.EveryColour(0);
         // With a single bubble, Draw is a press and a release on the following frame, so the
         // selector has to go off without a finger on the screen.
         t.Draw({destroyer});
       },
       8, 2 + 2, 2},
      {"two destroyers touching: the second goes off free, each goes once", 10,
       [](Rules& t, Refs& gone, Refs&) {
         Bubbles both{t.Place(kDestroyer, 0, 0), t.Place(kDestroyer, kTouch, 0)};
         // The red at (1.42, 0.55) is about 1.52 from the first destroyer but only 0.86 from the
         // second, so its loss proves that the second one fired.
         gone = {both[0], both[1], t.Place(kRed, 2 * kTouch - 0.1f, 0.55f)};  // reached only by the second
         t.Draw({both[0]});
       },
       9, 3},
      {"a selector with the last step: the numbers of its colour still count, the run goes on", 1,
       [](Rules& t, Refs& gone, Refs&) {
         GameObject* selector = t.Place(kSelector, 0, 0.8f);
         gone = {selector};
         // Only one of the two bubbles of each colour carries the 3, so the count is 1 + 3 - 1 = 3
         // for any colour drawn.
         t.EveryColour(3);
         t.Draw({selector});
       },
       3, 1 + 2, 3},
  };
  for (const Case& c : cases) {
    FreshStart();
    EnterAndPlay();
    ClearBoard();
    // StepAd adds to the counter, so it is given the difference: from 10 steps to 1 it gets -9.
    Game().StepAd(c.steps_before - Game().Steps());
    Refs gone_refs, stay_refs;
    c.play(*this, gone_refs, stay_refs);
    StepSeconds(c.seconds);
    EXPECT_EQ(Game().Steps(), c.steps_after) << c.what;
    EXPECT_EQ(RunState(), c.state_after) << c.what;
    // A reference turns false once its bubble has been destroyed, so these can be tested after the
    // pops.
    for (size_t i = 0; i < gone_refs.size(); ++i)
      EXPECT_FALSE(gone_refs[i]) << c.what << ": bubble " << i << " stayed";
    for (size_t i = 0; i < stay_refs.size(); ++i) {
      // Asserted rather than expected, since the next lines reach through the reference.
      ASSERT_TRUE(stay_refs[i]) << c.what << ": bubble " << i << " went";
      EXPECT_FALSE(stay_refs[i]->Get<BubbleControl>()->Collected) << c.what;
      EXPECT_FLOAT_EQ(stay_refs[i]->Children()[0]->LocalScale().x, 1)
          << c.what << ": back to its normal look";
    }
    int dropped = 0;
    // ClearBoard removed the starting bubbles, so a child whose name does not begin with "Placed"
    // was dropped in during the case.
    for (GameObject* child : Game().Board()->Children()) dropped += child->Name().rfind("Placed", 0) != 0;
    EXPECT_EQ(dropped, c.dropped) << c.what;
  }
}

}  // namespace

namespace {

// What the drops bring: a special only while none of its kind is on the board, and a number only while
// no numbered bubble is.
TEST_F(Rules, DropsBringNoSecondSpecialOrNumber) {
  EnterAndPlay();
  ClearBoard();
  // Drops bubbles, counts them by kind and empties the board again, so that each round counts only
  // its own. "numbered" is kept beside the three kinds, as a bubble with a number is also one of
  // them.
  auto drop = [this](int times) {
    std::map<std::string, int> kinds;
    for (int i = 0; i < times; ++i) Game().CreatePrefab();
    for (BubbleControl* b : OnBoard()) {
      kinds[b->IsDestoyer ? "destroyer" : b->IsColorSelector ? "selector" : "bubble"]++;
      kinds["numbered"] += b->HaveNumb > 0;
    }
    for (eng::GameObject* child : std::vector<eng::GameObject*>(Game().Board()->Children()))
      E().Remove(child);
    Step();
    return kinds;
  };
  // The flags are set by hand on an empty board, so the drops are shown to obey the flags and not
  // a look at the bubbles.
  BubbleBlastManager::HaveDestoyer = BubbleBlastManager::HaveColor = BubbleBlastManager::HaveNumber = true;
  std::map<std::string, int> kinds = drop(400);
  EXPECT_EQ(kinds["destroyer"] + kinds["selector"] + kinds["numbered"], 0) << "one of each is on the board";

  BubbleBlastManager::HaveDestoyer = BubbleBlastManager::HaveColor = BubbleBlastManager::HaveNumber = false;
  // Enough drops for each rare kind to turn up. 1 + 1 + 598 makes 600, with the numbered bubble
  // already counted under its kind.
  kinds = drop(600);
  EXPECT_EQ(kinds["destroyer"], 1);
  EXPECT_EQ(kinds["selector"], 1) << "rolled once a destroyer was there";
  EXPECT_EQ(kinds["numbered"], 1);
  EXPECT_EQ(kinds["bubble"], 598);
}

}  // namespace

namespace {

// The selector goes at once; the bubbles of the colour it draws follow from 0.2 s, one every 0.1 s.
TEST_F(Rules, TheSelectorPopsItsColourOneByOne) {
  EnterAndPlay();
  ClearBoard();
  std::vector<eng::ObjectRef> bubbles;
  // Three of each colour, in columns 0.6 apart with rows at -2, -1.24 and -0.48, well below the
  // selector at 1.5.
  for (int k = 0; k < BubbleBlastManager::kColors; ++k)
    for (int i = 0; i < 3; ++i) bubbles.push_back(Place(k, -1.2f + 0.6f * k, -2 + kTouch * i));
  GameObject* selector = Place(kSelector, 0, 1.5f);
  const eng::ObjectRef selector_ref(selector);
  Press(*selector);
  // Taken after the frame of the press, so the pop times below count from the moment the selector
  // fired.
  const double pressed_at = E().Time().time;
  EXPECT_FALSE(selector_ref) << "the selector itself goes at once";
  std::vector<double> popped_at;
  std::set<int> colours;
  // Thirty frames are about 1 s, while the last pop is due at 0.4 s, so a fourth pop would be
  // caught as well.
  for (int frame = 0; frame < 30; ++frame) {
    for (eng::ObjectRef& ref : bubbles)
      if (ref && ref->Get<BubbleControl>()->Popped()) {
        popped_at.push_back(E().Time().time - pressed_at);
        colours.insert(ref->Get<BubbleControl>()->What);
        // Forgotten once counted, because a popped bubble may still be on the board in the next
        // frame.
        ref = {};
      }
    Step();
  }
  Release();
  ASSERT_EQ(popped_at.size(), 3u);
  EXPECT_EQ(colours.size(), 1u) << "one colour, all of it";
  // The pops are due at 0.2, 0.3 and 0.4 s. The tolerance is a little more than one frame of 1/30
  // s.
  for (size_t i = 0; i < popped_at.size(); ++i) EXPECT_NEAR(popped_at[i], 0.2 + 0.1 * i, 0.04) << "pop " << i;
  EXPECT_EQ(Game().Steps(), 9);
}

}  // namespace
