// The first screen: a turning mark while the house loads behind it, then the start button.
#pragma once

#include <memory>

#include "engine/engine.h"

class LoadingManager : public eng::Component {
 public:
  eng::ObjectRef CircleLoading;  // the turning mark
  eng::ObjectRef ButtonClick;    // the start button

  void ClickButton();
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  eng::Routine Loading();
  std::shared_ptr<eng::SceneLoad> pending_;
};
