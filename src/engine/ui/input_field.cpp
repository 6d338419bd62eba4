/*
 * Edits a line of UTF-8 text while focused. Focus and EndEdit keep focused_ and the input router's
 * focus in step, and edits pass through Refresh before a listener is told, so the label is already
 * current.
 */
#include "engine/ui/input_field.h"

#include "engine/engine.h"
#include "engine/input/input_router.h"
#include "engine/ui/text.h"

namespace eng {
namespace {
// Counts characters by skipping continuation bytes (10xxxxxx), so a two-byte letter counts once.
size_t Utf8Length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

void InputField::SetText(const std::string& t) {
  text = t;
  Refresh();
}

void InputField::Refresh() {
  if (GameObject* l = text_label.get())
    if (auto* label = l->Get<Text>()) label->text = focused_ ? text + "|" : text;
  if (GameObject* p = placeholder.get()) p->SetActive(text.empty() && !focused_);
}

void InputField::Focus() {
  if (!interactable || focused_) return;
  focused_ = true;
  GetEngine().Input().SetFocus(this);
  Refresh();
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the calls below, so an EndEdit made from within them returns at once.
  focused_ = false;
  GetEngine().Input().SetFocus(nullptr);
  Refresh();
  if (on_end_edit) on_end_edit(text);
}

void InputField::Type(const std::string& utf8) {
  if (!focused_) return;
  std::string next = text + utf8;
  // Input that would pass the limit is refused whole, not trimmed to fit.
  if (character_limit > 0 && Utf8Length(next) > static_cast<size_t>(character_limit)) return;
  text = next;
  Refresh();
  if (on_value_changed) on_value_changed(text);
}

void InputField::Backspace() {
  if (!focused_ || text.empty()) return;
  // Steps back over continuation bytes to the lead byte, so a multi-byte character goes whole.
  size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.erase(end);
  Refresh();
  if (on_value_changed) on_value_changed(text);
}

void InputField::OnRelease(const Touch& touch) {
  if (touch.over) Focus();
}

void InputField::OnDeactivate() {
  EndEdit();
}

}  // namespace eng
