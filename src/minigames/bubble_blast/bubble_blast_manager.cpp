/*
 * Plays a chain-popping bubble game under 2D physics. Each frame GameFrame checks for the end,
 * reads the finger and redraws the line; a release starts DestroyIt, which pops the chain over
 * several frames. Chains, selectors and destroyers each remove bubbles their own way, but each
 * removal drops one replacement through CreatePrefab, which also counts towards the points. The
 * popping routines hold a Pending so that the end waits for them, and popped_ is set before a
 * bubble goes so that it is not handled twice.
 */
#include "minigames/bubble_blast/bubble_blast_manager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/statics.h"
#include "minigames/frame/mini_game_sound.h"
#include "services/instance.h"

eng::Ref<BubbleBlastManager> BubbleBlastManager::instance;
bool BubbleBlastManager::HaveColor = true;
bool BubbleBlastManager::HaveDestoyer = true;
bool BubbleBlastManager::HaveNumber = true;

namespace {

// True means no special or number is owed: CreatePrefab drops a new one only after using up the
// old one has lowered its flag.
eng::StaticReset reset{[] {
  BubbleBlastManager::instance = {};
  BubbleBlastManager::HaveColor = BubbleBlastManager::HaveDestoyer = BubbleBlastManager::HaveNumber = true;
}};

constexpr const char* kBoardName = "Caseeee";
// Indexed by a bubble's What and by the drawn colour, so the order must match Prefabs, ListNormal,
// ListSelected and the first five Particles.
constexpr const char* kColorNames[BubbleBlastManager::kColors] = {"Red", "Yellow", "Green", "Blue", "Purple"};
constexpr double kEffectSeconds = 1.5;  // a pop effect's copy lives this long
constexpr double kLastPopRemoval = 0.01;

// A draw of 0..top rounded to the nearest whole number, a half to the even one: the ends come up less.
int RoundedDraw(eng::Random& rng, float top) {
  return static_cast<int>(std::lrint(rng.Range(0.0f, top)));
}

eng::Vec2 XY(eng::Vec3 v) {
  return {v.x, v.y};
}

}  // namespace

void BubbleBlastManager::OnCreate() {
  game::Register(instance, this);
}

void BubbleBlastManager::OnFirstFrame() {
  // The first specials and number come with the starting board.
  HaveColor = HaveDestoyer = HaveNumber = true;
}

// --- runs -------------------------------------------------------------------------------------------

void BubbleBlastManager::PlayAgain() {
  CanMouse = true;
  game_over_asked_ = false;
  Steps_ = kStartSteps;
  // Adds nothing, but StepAd also writes the label, which would otherwise keep the old count.
  StepAd(0);
}

void BubbleBlastManager::ClearWorld() {
  // Comes first so that no waiting pop wakes up on the next board; the Pending guards end with
  // their routines and take pending_ down.
  StopAllRoutines();  // pops of a board that goes
  if (eng::GameObject* old = GetEngine().Find(kBoardName)) GetEngine().Remove(old);
  if (eng::GameObject* board = CaseFor.get()) GetEngine().Remove(board);
  CaseFor = {};
  ListOfBubbles.clear();
  if (eng::LineRenderer* line = Line.get()) line->points.clear();
  game::SetActive(Mask, false);
  Clicked = CollectedFirst = false;
  // A DestroyIt stopped midway never reaches its own reopening of input, so it is done here.
  CanMouse = true;
}

void BubbleBlastManager::CreateFirstPrefab() {
  if (eng::GameObject* board = CaseFor.get()) GetEngine().Remove(board);
  eng::GameObject* board = GetEngine().Spawn(FirstPrefab);
  board->SetName(kBoardName);
  CaseFor = board;
  dropped_ = 0;
  for (eng::GameObject* child : board->Children())
    if (BubbleControl* b = child->Get<BubbleControl>()) {
      // One running number serves all kinds, so a board may hold BubbleRed1, Destroyer2 and
      // BubbleBlue3.
      child->SetName(b->IsDestoyer ? "Destroyer" + std::to_string(++dropped_)
                     : b->IsColorSelector
                         ? "ColorSelector" + std::to_string(++dropped_)
                         : "Bubble" + std::string(kColorNames[b->What]) + std::to_string(++dropped_));
      // A number set in the template is kept; CreateStep adds the badge and raises HaveNumber.
      if (b->HaveNumb > 0) CreateStep(*b);
    }
}

void BubbleBlastManager::StepAd(int i) {
  // The floor is 0: a charge with no steps left is lost and leaves no debt.
  Steps_ = std::max(0, Steps_ + i);
  if (eng::Text* t = TextSteps.get()) t->text = std::to_string(Steps_);
}

// Mended: the end is asked for once nothing is left to pop, so the numbers still popping count first.
void BubbleBlastManager::AskForGameOverWhenDone() {
  if (!Playing() || Steps_ > 0 || pending_ > 0 || game_over_asked_ || !CaseFor) return;
  // GameFrame calls this every frame, so the flag limits the request to one per run; PlayAgain
  // lowers it.
  game_over_asked_ = true;
  if (MiniGameControl* frame = PanelsControl.get()) frame->GameOverED(true, kGameOverDelay);
}

void BubbleBlastManager::CollectPoint() {
  // CreatePrefab calls this once per drop, so a removal counts through its replacement: eight
  // calls return here, the ninth scores and starts again from 0.
  if (++Counter < kPointsEvery) return;
  Counter = 0;
  if (MiniGameControl* frame = PanelsControl.get()) frame->SetPrefs(CollectPoints);
  ShowPoints();
}

void BubbleBlastManager::Report(nlohmann::ordered_json& game) const {
  // Keeps three decimals: 1.23456 is reported as 1.235.
  auto rounded = [](float v) { return std::round(static_cast<double>(v) * 1000) / 1000; };
  nlohmann::ordered_json bubbles = nlohmann::ordered_json::array();
  if (eng::GameObject* board = CaseFor.get())
    for (eng::GameObject* child : board->Children()) {
      const eng::Vec3 at = child->LocalPosition();
      bubbles.push_back({child->Name(), rounded(at.x), rounded(at.y)});
    }
  game = {{"score", MiniGameControl::Points},
          {"steps", Steps_},
          {"chain", ListOfBubbles.size()},
          {"pending", pending_},
          {"bubbles", bubbles}};
}

void BubbleBlastManager::ResetGame() {
  // Reloads the whole scene, whereas PlayAgain only resets the steps and the input.
  GetEngine().LoadScene(SceneName(), eng::LoadMode::Replace);
}

// --- the finger -------------------------------------------------------------------------------------

void BubbleBlastManager::GameFrame() {
  AskForGameOverWhenDone();
  if (CanMouse && Steps_ > 0 && Playing()) ReadFinger();
  // While it is drawn, the line follows the chain's bubbles as they settle; it goes with the release.
  if (eng::LineRenderer* line = Line.get()) {
    line->points.clear();
    if (Clicked)
      for (const auto& ref : ListOfBubbles)
        if (BubbleControl* b = ref.get()) line->points.push_back(b->Object().Position());
  }
}

void BubbleBlastManager::ReadFinger() {
  const GamePointer& finger = Pointer();
  if (finger.pressed) {
    ListOfBubbles.clear();
    CollectedFirst = false;
    Clicked = true;
  }
  if (Clicked && finger.held) {
    if (BubbleControl* b = BubbleUnderFinger()) {
      game::SetActive(Mask, true);
      CurrectBall = b;
      // The first bubble the press reaches decides between a special and a chain, even when the
      // finger went down on an empty spot. Specials met later in a chain are passed over.
      if (!CollectedFirst) {
        if (b->IsSpecial()) {
          // A special goes off at once; the rest of the press draws nothing.
          SetLook(*b, true, kSelectedScale);
          if (b->IsDestoyer)
            b->DestoyerCollection();
          else
            ColorDestoyer(*b);
          // If this used the last step, GameFrame stops reading the finger and the release may
          // never reach EndPress, so the mask and the press are closed here.
          game::SetActive(Mask, false);
          Clicked = false;
        } else {
          First = b->What;
          CollectedFirst = true;
        }
      }
      // The bubble that has just set First joins here too, as LinksToChain accepts anything while
      // the chain is empty. Collected keeps a bubble the finger rests on from joining again.
      if (Clicked && !b->IsSpecial() && b->What == First && !b->Collected && LinksToChain(*b)) Join(*b);
    }
  }
  if (finger.released) EndPress();
}

void BubbleBlastManager::EndPress() {
  Clicked = CollectedFirst = false;
  First = -1;
  CurrectBall = {};
  // Also runs after a special or an empty press; the chain is then empty, so no step is charged
  // and no sound plays.
  StartRoutine(DestroyIt());
  game::SetActive(Mask, false);
}

BubbleControl* BubbleBlastManager::BubbleUnderFinger() const {
  eng::Camera* camera = eng::Camera::Main();
  eng::PhysicsWorld2D* world = eng::PhysicsWorld2D::ForScene(Object().Scene());
  if (!camera || !world) return nullptr;
  const eng::Renderer& r = GetEngine().Render();
  // The pointer is scaled by the view's size to get pixels: 0.5 across a view 1080 wide gives 540.
  const eng::Vec2 px{Pointer().screen.x * static_cast<float>(r.ViewWidth()),
                     Pointer().screen.y * static_cast<float>(r.ViewHeight())};
  for (eng::Collider2D* c : world->OverlapPoint(XY(camera->ScreenToWorldOnPlane(px, 0)), false)) {
    eng::GameObject& o = c->ContactObject();
    // A bubble whose object lacks this tag cannot be picked by the finger.
    BubbleControl* b = o.CompareTag("Finish") ? o.Get<BubbleControl>() : nullptr;
    if (b && !b->Popped()) return b;
  }
  return nullptr;
}

// Any bubble of the chain will do, not just the last, so a chain can branch. Only x and y count,
// in board units: an offset of (0.6, 0.6) is about 0.849 long and links, while (0.6, 0.65) is
// about 0.885 and does not.
bool BubbleBlastManager::LinksToChain(const BubbleControl& bubble) const {
  if (ListOfBubbles.empty()) return true;
  const eng::Vec2 at = XY(bubble.Object().LocalPosition());
  for (const auto& ref : ListOfBubbles)
    if (BubbleControl* b = ref.get(); b && (XY(b->Object().LocalPosition()) - at).Length() < kLinkDistance)
      return true;
  return false;
}

void BubbleBlastManager::Join(BubbleControl& bubble) {
  SetLook(bubble, true, kSelectedScale);
  ListOfBubbles.push_back(&bubble);
  MiniGameSound::PlaySound(kSoundLink, 0);
  bubble.Collected = true;
}

// The chain's look grows the picture only: a bubble that pushed its neighbours would break the chain.
void BubbleBlastManager::SetLook(BubbleControl& bubble, bool selected, float scale) {
  const auto& parts = bubble.Object().Children();
  if (parts.empty()) return;
  // Child 0 is the picture and is scaled relative to the normal size: 0.45 / 0.38 is about 1.18,
  // and 0.38 / 0.38 gives 1 again.
  parts[0]->SetLocalScale(scale / kNormalScale);
  auto* picture = parts[0]->Get<eng::SpriteRenderer>();
  if (!picture) return;
  picture->sorting_order = selected ? kSelectedOrder : kNormalOrder;
  if (!bubble.IsSpecial()) picture->sprite = (selected ? ListSelected : ListNormal)[bubble.What];
  // The number badge keeps to its bubble's layer (it sits nearer, so it draws on top).
  for (size_t i = 1; i < parts.size(); ++i)
    for (eng::Drawable* d : parts[i]->GetAllInChildren<eng::Drawable>())
      d->sorting_order = picture->sorting_order;
}

// --- popping ----------------------------------------------------------------------------------------

eng::Routine BubbleBlastManager::DestroyIt() {
  Pending pending(this);
  // Closed until the last pop, so no new press can refill ListOfBubbles while this routine waits
  // between pops.
  CanMouse = false;
  std::vector<eng::Ref<BubbleControl>> chain = ListOfBubbles;
  if (chain.size() <= 2) {
    for (const auto& ref : chain)
      if (BubbleControl* b = ref.get()) {
        // Without this a released bubble could not join a later chain, since ReadFinger skips
        // collected ones.
        b->Collected = false;
        SetLook(*b, false, kNormalScale);
      }
    if (!chain.empty()) MiniGameSound::PlaySound(kSoundShort, 0);
  } else {
    for (const auto& ref : chain) {
      BubbleControl* b = ref.get();
      // During the gaps a selector's pop may take a bubble of this chain, so each one is checked
      // again just before its turn.
      if (!b || b->Popped()) continue;
      Pop(*b);
      co_await eng::Wait(kChainPopGap);
    }
    // One step whatever the length: from 10 steps, a chain of four holding a 5 ends at 10 + 5 - 1
    // = 14.
    StepAd(-1);  // after the chain's numbers
  }
  ListOfBubbles.clear();
  CanMouse = true;
}

void BubbleBlastManager::Pop(BubbleControl& bubble) {
  if (bubble.popped_) return;
  bubble.popped_ = true;
  CreateParticle(bubble.What, bubble.Object().Position(), 0);
  MiniGameSound::PlaySound(kSoundPop, 0);
  if (bubble.HaveNumb > 0) {
    // Lowered before CreatePrefab below, so the replacement itself can carry the next number.
    HaveNumber = false;
    StepAd(bubble.HaveNumb);
  }
  GetEngine().Remove(&bubble.Object());
  CreatePrefab();
}

void BubbleBlastManager::SetOff(BubbleControl& destroyer, bool charged) {
  if (destroyer.popped_) return;
  destroyer.popped_ = true;
  destroyer.CanDestroy = true;
  destroyer.Object().SetLocalScale(kSelectedScale);  // its collider grows too: it reaches its neighbours
  // The whole object has already grown, so the picture gets scale 1; kSelectedScale here would
  // enlarge it twice.
  SetLook(destroyer, true, kNormalScale);
  HaveDestoyer = false;
  CreateParticle(kDestroyerEffect, destroyer.Object().Position(), 0);
  MiniGameSound::PlaySound(kSoundDestroyer, 0);
  CreatePrefab();
  if (charged) StepAd(-1);
  // The replacement has already been dropped above, so Fuse only removes the destroyer and must
  // not drop another.
  StartRoutine(Fuse(&destroyer));
}

// Mended: the selector that goes off is the one tapped or touched, never the bubble under the finger.
void BubbleBlastManager::ColorDestoyer(BubbleControl& selector) {
  if (selector.popped_) return;
  selector.popped_ = true;
  // Raised before each use, so the first matching bubble pops after 2 * 0.1 = 0.2 s, the next
  // after 0.3 s.
  counter = 1;
  CreateParticle(kSelectorEffect, selector.Object().Position(), 0);
  MiniGameSound::PlaySound(kSoundSelector, 0);
  GetEngine().Remove(&selector.Object());
  CreatePrefab();
  // Charged however the selector was set off, unlike a destroyer, which pays only when `charged`.
  StepAd(-1);
  // Lowered after the replacement has dropped, so a flag still raised keeps that drop from being a
  // selector; SetOff lowers its flag first.
  HaveColor = false;
  // The colour is drawn here, not read from the selector. 4.47 rounds to 4 at most, the last
  // colour; if no bubble has the drawn colour, nothing more pops.
  const int color = RoundedDraw(GetEngine().Rng(), 4.47f);
  eng::GameObject* board = CaseFor.get();
  if (!board) return;
  for (eng::GameObject* child : board->Children()) {
    BubbleControl* b = child->Get<BubbleControl>();
    if (!b || b->IsSpecial() || b->Popped() || b->What != color) continue;
    ++counter;
    StartRoutine(WaitCreate(b, counter * kSelectorGap));
  }
}

eng::Routine BubbleBlastManager::Fuse(eng::Ref<BubbleControl> destroyer) {
  Pending pending(this);
  co_await eng::Wait(kFuseSeconds);
  if (BubbleControl* d = destroyer.get()) GetEngine().Remove(&d->Object());
}

eng::Routine BubbleBlastManager::WaitCreate(eng::Ref<BubbleControl> ref, double delay) {
  Pending pending(this);
  co_await eng::Wait(delay);
  // A chain may have popped this bubble during the delay; its replacement has then been dropped
  // already.
  BubbleControl* b = ref.get();
  if (!b || b->Popped()) co_return;
  SetLook(*b, true, kSelectedScale);
  b->popped_ = true;
  CreateParticle(b->What, b->Object().Position(), 0);
  MiniGameSound::PlaySound(kSoundPop, 0);
  if (b->HaveNumb > 0) {
    StepAd(b->HaveNumb);
    HaveNumber = false;
  }
  // The object stays a moment longer in its selected look; popped_ is already set, so Pop ignores
  // it meanwhile.
  GetEngine().Remove(&b->Object(), kLastPopRemoval);
  CreatePrefab();
}

void BubbleBlastManager::CreateParticle(int i, eng::Vec3 position, float time) {
  StartRoutine(Create(i, position, time));
}

// Holds no Pending, so effects do not delay the end of the run. The position is a copy because the
// bubble may be gone by the time the effect spawns.
eng::Routine BubbleBlastManager::Create(int i, eng::Vec3 position, double time) {
  co_await eng::Wait(time);
  if (i < 0 || i >= static_cast<int>(Particles.size()) || !Particles[i]) co_return;
  eng::GameObject* effect = GetEngine().Spawn(Particles[i], position, {});
  GetEngine().Remove(effect, kEffectSeconds);
}

// --- refilling --------------------------------------------------------------------------------------

void BubbleBlastManager::CreatePrefab() {
  eng::GameObject* board = CaseFor.get();
  if (!board) return;
  eng::Random& rng = GetEngine().Rng();
  const eng::Template* chosen = nullptr;
  std::string name;
  // While a destroyer is owed, no selector is drawn for, even if one is owed too; it waits until a
  // destroyer has dropped.
  if (!HaveDestoyer) {
    if (rng.Range(0, 100) < 2) {
      chosen = &Destroyer;
      HaveDestoyer = true;
      name = "Destroyer";
    }
  } else if (!HaveColor && rng.Range(0, 100) < 2) {
    chosen = &Color;
    HaveColor = true;
    name = "ColorSelector";
  }
  // Stays -1 for a special, which keeps it from being given a number below.
  int color = -1;
  if (!chosen) {
    // 4.4 rounds to 4 at most, so the index fits Prefabs. Colour 0 gets only draws up to 0.5,
    // about 11 percent; colours 1 to 3 get about 23 percent each.
    color = RoundedDraw(rng, 4.4f);
    chosen = &Prefabs[color];
    name = std::string("Bubble") + kColorNames[color];
  }
  const eng::Vec3 from{rng.Range(-kDropHalfWidth, kDropHalfWidth), kDropHeight, 0};
  eng::GameObject* dropped = GetEngine().Spawn(*chosen, from, {}, board);
  dropped->SetName(name + std::to_string(++dropped_));
  BubbleControl* b = dropped->Get<BubbleControl>();
  if (b && color >= 0 && !HaveNumber) CreateStep(*b);
  CollectPoint();
}

// A numbered bubble wears a badge with its number.
void BubbleBlastManager::CreateStep(BubbleControl& bubble) {
  HaveNumber = true;
  // Only a bubble without a number draws one.
  if (bubble.HaveNumb <= 0) bubble.HaveNumb = GetEngine().Rng().Range(1, 10);
  // Without a badge template the number still counts: Pop reads HaveNumb, not the badge.
  if (!StepObj) return;
  eng::GameObject* badge = GetEngine().Spawn(StepObj, &bubble.Object());
  badge->SetLocalPosition({0, 0, -0.1f});  // just in front of the bubble
  const auto& children = badge->Children();
  if (children.size() > 1)
    if (auto* text = children[1]->Get<eng::WorldText>()) text->text = std::to_string(bubble.HaveNumb);
}
