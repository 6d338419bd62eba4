// Everything the app needs from the desktop platform, in one include.
#pragma once

#include "platform/sdl/audio_out.h"
#include "platform/sdl/desktop_loop.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/input_pump.h"
#include "platform/sdl/video.h"
