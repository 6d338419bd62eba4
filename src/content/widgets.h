// The widget builders now live below the mini-games, in widgets/widgets.h; include that.
#pragma once

#include "widgets/widgets.h"
