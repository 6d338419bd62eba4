// The clip kit now lives below the mini-games, in widgets/motion.h; include that.
#pragma once

#include "widgets/motion.h"
