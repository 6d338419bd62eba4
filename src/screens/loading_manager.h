// The first screen: a turning mark while the house loads behind it, then the start button. While
// the mark turns, the pictures and sounds the house will ask for are read in slices, a few a frame,
// so that the tap lets the house in without waiting for files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

class LoadingManager : public eng::Component {
 public:
  eng::ObjectRef CircleLoading;  // the turning mark
  eng::ObjectRef ButtonClick;    // the start button
  // Under assets/: {"pictures": [paths], "sounds": [paths]}, what the house reads as it is built.
  std::string PreloadList = "preload_main.json";

  void ClickButton();
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  eng::Routine Loading();
  void ReadPreloadList();

  std::shared_ptr<eng::SceneLoad> pending_;
  std::vector<std::string> pictures_, sounds_;  // still to read, last first
};
