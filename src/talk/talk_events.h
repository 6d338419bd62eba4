// The events of the recorder and the player, as signals (services/signal.h).
#pragma once

#include <memory>

#include "services/signal.h"

namespace eng {
class AudioClip;
}

using AudioRecorderEvent = game::Signal<>;
using AudioRecorderClipEvent = game::Signal<std::shared_ptr<eng::AudioClip>>;
using AudioPlayerEvent = game::Signal<>;
using AudioPlayerBoolEvent = game::Signal<bool>;
