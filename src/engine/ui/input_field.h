// A one-line text field: a tap focuses it, typed text goes in, submit or a tap elsewhere ends editing.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"

namespace eng {

class InputField : public Component {
 public:
  InputField() { SetTraits(kTraitInputField); }
  std::string text;
  int character_limit = 0;  // 0: no limit (characters, not bytes)
  bool interactable = true;
  ObjectRef text_label;   // the Text that shows `text`
  ObjectRef placeholder;  // shown while `text` is empty
  std::function<void(const std::string&)> on_value_changed;
  std::function<void(const std::string&)> on_end_edit;

  bool IsFocused() const { return focused_; }
  void SetText(const std::string& t);  // no listener is told
  void Focus();
  void EndEdit();
  void Type(const std::string& utf8);
  void Backspace();

  bool ReceivesTouches() const override { return true; }
  void OnRelease(const Touch& touch) override;
  void OnActivate() override { Refresh(); }
  void OnDeactivate() override;

 private:
  void Refresh();
  bool focused_ = false;
};

}  // namespace eng
