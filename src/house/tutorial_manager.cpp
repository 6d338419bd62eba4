#include "house/tutorial_manager.h"

#include "engine/statics.h"

eng::Ref<TutorialManager> TutorialManager::instance;
int32_t TutorialManager::TuTCount = 0;

namespace {
eng::StaticReset reset{[] {
  TutorialManager::instance = {};
  TutorialManager::TuTCount = 0;
}};
}

// The step tutorial is not built yet: no instance is ever made, so these have nothing to drive.
void TutorialManager::GoTo(int) {}
void TutorialManager::SetRules(int) {}
void TutorialManager::SkipTut() {}
