#include "localization/text_manager.h"

#include "engine/statics.h"
#include "engine/store/save_store.h"
#include "localization/languages.h"
#include "localization/tx_loc.h"

std::optional<loc::TextTable> TextManager::textTable;
eng::Ref<TextManager> TextManager::Instance1;
eng::Ref<TextManager> TextManager::instance;

namespace {

constexpr std::string_view kPrefix = "local_";

bool first_load_done = false;

eng::StaticReset reset{[] {
  first_load_done = false;
  TextManager::textTable.reset();
  TextManager::Instance1 = {};
  TextManager::instance = {};
}};

// Only the shipped catalogs reach a path: a stored code is the player's data, never a file name.
bool IsShippedCatalog(const std::string& filename) {
  return filename.starts_with(kPrefix) &&
         loc::LanguageIndex(std::string_view(filename).substr(kPrefix.size())) >= 0;
}

}  // namespace

void TextManager::OnCreate() {
  if (Instance1) {
    GetEngine().Remove(&Object());
    return;
  }
  Instance1 = this;
  GetEngine().KeepAcrossLoads(&Object());
}

TextManager& TextManager::GetInstance() {
  if (TextManager* m = instance.get()) return *m;
  if (TextManager* m = Instance1.get()) return *(instance = m).get();
  eng::GameObject* o = eng::Engine::Current().CreateObject("_LNG");
  TextManager* m = o->Add<TextManager>();
  instance = m;
  return *m;
}

void TextManager::SetLanguage(const std::string& lang) {
  if (!LoadLanguage(lang)) LoadLanguage(std::string(kPrefix) + std::string(loc::kDefaultLanguage));
}

bool TextManager::LoadLanguage(const std::string& filename) {
  first_load_done = true;  // first: the labels relabelled by this load look their texts up again
  eng::Engine& e = GetInstance().GetEngine();
  if (filename.empty()) {
    textTable.reset();
    return false;
  }
  if (!IsShippedCatalog(filename)) return false;
  std::optional<std::string> text = e.Assets().Read("Languages/" + filename);
  if (!text) return false;
  textTable = loc::ParseCatalog(*text).table;
  // In place: switching the labels' parents off and on would end the routines of the panels they sit
  // on and re-run start-of-visit code.
  for (tx_LOC* label : e.FindComponents<tx_LOC>(true)) label->Relabel();
  return true;
}

std::string TextManager::GetText(const std::string& key) {
  if (!first_load_done && eng::Engine::HasCurrent()) {
    std::string code = GetInstance().GetEngine().Saves().Load("Language", std::string(loc::kDefaultLanguage));
    SetLanguage(std::string(kPrefix) + code);
  }
  if (!textTable) return key;
  auto it = textTable->find(key);
  return it != textTable->end() && !it->second.empty() ? it->second : key;
}
