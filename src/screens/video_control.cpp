#include "screens/video_control.h"

#include "engine/statics.h"
#include "game/instance.h"

eng::Ref<VideoControl> VideoControl::instance;

namespace {
eng::StaticReset reset{[] { VideoControl::instance = {}; }};
}

void VideoControl::OnCreate() {
  game::Register(instance, this);
}

// There is no video player yet: the panel cannot be opened.
bool VideoControl::EDPanel(int) {
  return false;
}
