/*
 * Turns one frame's input into touch callbacks and polled state. Dispatch takes the pointer events
 * in order: a press finds its receiver through ReceiverAt and stores it in a Finger, moves only
 * add up there, and a release removes the Finger. FlushDrag sends the summed movement through
 * Deliver, either just before a release or after the last event. Receivers are held as ObjectRef,
 * so one removed between events resolves to null and gets nothing. Text and editing keys go last,
 * to whichever field has the focus once the presses are handled.
 */
#include "engine/input/input_router.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/input_field.h"

namespace eng {
namespace {
enum { kPress, kDrag, kRelease };
}

Vec2 InputRouter::PositionPixels() const {
  const Renderer& r = engine_.Render();
  return {position_.x * r.ViewWidth(), position_.y * r.ViewHeight()};
}

bool InputRouter::KeyPressed(Key key) const {
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

// focus_ is cleared before EndEdit, so a call back into SetFocus from there does not end the same
// edit twice. Passing the field that already has the focus changes nothing.
void InputRouter::SetFocus(InputField* field) {
  if (focus_ && focus_ != field) {
    InputField* old = focus_;
    focus_ = nullptr;
    old->EndEdit();
  }
  focus_ = field;
}

// Hits are in pixels, so (0.5, 0.25) on a 1080 x 1920 view is tested as (540, 480). The list is
// walked from its end because later areas lie on top. Areas whose object is gone or inactive let
// the touch through to those below.
GameObject* InputRouter::ReceiverAt(Vec2 pos, const HitArea** hit) const {
  const Renderer& r = engine_.Render();
  Vec2 px{pos.x * r.ViewWidth(), pos.y * r.ViewHeight()};
  const std::vector<HitArea>& hits = r.Hits();
  for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
    if (!it->Contains(px)) continue;
    GameObject* o = engine_.Resolve(it->object);
    if (!o || !o->ActiveInHierarchy()) continue;
    // Set before a receiver is looked for, so the caller can get an area together with a null
    // result when that area only blocks.
    if (hit) *hit = &*it;
    // The topmost area takes the touch (or blocks it when nothing there receives touches).
    for (GameObject* p = o; p; p = p->Parent())
      for (const auto& c : p->Components())
        if (c->ReceivesTouches() && c->IsActiveAndEnabled()) return p;
    return nullptr;
  }
  return nullptr;
}

InputRouter::Finger* InputRouter::FindFinger(int id) {
  for (Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

// The component list and its size are read again on each pass, since a handler may add components
// or remove the object.
void InputRouter::Deliver(GameObject* receiver, int kind, const Touch& touch) {
  if (!receiver) return;
  ObjectRef ref(receiver);
  for (size_t i = 0; i < receiver->Components().size(); ++i) {
    if (!ref) return;  // a handler removed it
    Component* c = receiver->Components()[i].get();
    if (!c->IsActiveAndEnabled()) continue;
    if (kind == kPress)
      c->OnPress(touch);
    else if (kind == kDrag)
      c->OnDrag(touch);
    else
      c->OnRelease(touch);
  }
}

// Joins a frame's moves into one drag: steps from x 0.10 to 0.12 to 0.15 arrive as a single delta
// of 0.05. The pending state is cleared before the handlers run.
void InputRouter::FlushDrag(Finger& f) {
  if (!f.moved) return;
  f.moved = false;
  Touch t{f.pos, f.press_pos, f.pending_delta, true, f.id};
  f.pending_delta = {};
  Deliver(f.receiver.get(), kDrag, t);
}

void InputRouter::Dispatch(const FrameInput& input) {
  keys_ = input.keys;
  // Both flags last for one Dispatch, and a quick tap within a single frame sets both.
  pressed_now_ = released_now_ = false;
  for (const PointerEvent& e : input.pointer) {
    if (e.finger == 0) position_ = e.pos;
    switch (e.type) {
      case PointerEvent::Type::Press: {
        if (FindFinger(e.finger)) break;  // a second press without a release: ignore
        if (e.finger == 0) held_ = pressed_now_ = true;
        GameObject* receiver = ReceiverAt(e.pos);
        // Pressing anything but the focused field ends its edit before OnPress is delivered, so a
        // handler can then give the focus to another field.
        if (focus_ && (!receiver || receiver != &focus_->Object())) SetFocus(nullptr);
        // A finger that hit nothing is recorded too, with a null receiver, so that its release is
        // still recognised.
        fingers_.push_back({e.finger, ObjectRef(receiver), e.pos, e.pos, {}, false});
        Deliver(receiver, kPress, {e.pos, e.pos, {}, true, e.finger});
        break;
      }
      case PointerEvent::Type::Move: {
        Finger* f = FindFinger(e.finger);
        if (!f) break;
        f->pending_delta += e.pos - f->pos;
        f->pos = e.pos;
        f->moved = true;
        break;
      }
      case PointerEvent::Type::Release: {
        Finger* f = FindFinger(e.finger);
        if (!f) break;
        // A release at a new position counts as a last move, so the drags add up to the full
        // distance before OnRelease.
        if (e.pos != f->pos) {
          f->pending_delta += e.pos - f->pos;
          f->pos = e.pos;
          f->moved = true;
        }
        FlushDrag(*f);
        if (e.finger == 0) {
          held_ = false;
          released_now_ = true;
        }
        GameObject* receiver = f->receiver.get();
        bool over = receiver && ReceiverAt(e.pos) == receiver;
        Touch t{e.pos, f->press_pos, {}, over, e.finger};
        // The finger is erased before the handlers run, and f must not be used afterwards; the
        // touch was built above for that reason.
        fingers_.erase(fingers_.begin() + (f - fingers_.data()));
        Deliver(receiver, kRelease, t);
        break;
      }
    }
  }
  for (size_t i = 0; i < fingers_.size(); ++i) FlushDrag(fingers_[i]);
  if (focus_) {
    for (const std::string& s : input.text) focus_->Type(s);
    if (input.backspace && focus_) focus_->Backspace();
    if (input.submit && focus_) focus_->EndEdit();
  }
}

}  // namespace eng
