#include "Platform/Scene/LevelTimeCarrier.h"

#include "Platform/Scene/World.h"

namespace Tessvane::inline Platform {

LevelTimeCarrier::LevelTimeCarrier(float& levelTime) : _link(&levelTime) {
    World::Current()._carriedTimes.PushBack(_link);
}

} // namespace Tessvane::inline Platform
