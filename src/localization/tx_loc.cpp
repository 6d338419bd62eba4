/*
 * Keeps a label's key apart from its shown text; SetKey and OnActivate both end in Relabel.
 */
#include "localization/tx_loc.h"

#include "engine/ui/text.h"
#include "localization/text_manager.h"

void tx_LOC::SetKey(const std::string& key) {
  STRING = key;
  Relabel();
}

void tx_LOC::Relabel() {
  if (STRING.empty()) return;
  if (auto* label = Object().Get<eng::Text>()) label->text = TextManager::GetText(STRING);
}

void tx_LOC::OnActivate() {
  auto* label = Object().Get<eng::Text>();
  if (!label) {
    GetEngine().LogLine("NO_Text_Component");
    return;
  }
  // Must come before Relabel, which overwrites the label with the translation.
  if (STRING.empty()) STRING = label->text;
  Relabel();
}
