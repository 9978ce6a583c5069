#pragma once
// The picture type moved to platform/core (the picture codec uses it); kept
// so includes of the old place still build.
#include "platform/core/rgba_image.h"
