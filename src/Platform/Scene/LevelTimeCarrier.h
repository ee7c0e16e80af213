#pragma once

#include "Platform/Tasks/IntrusiveList.h"

namespace Tessvane::inline Platform {

/// Keeps a stored level time naming the same moment: each level restart sets it back by as much as the clock. That
/// happens within the restart, so the variable is always of the present level, whoever reads or writes it.
class LevelTimeCarrier {
public:
    /// Acts for as long as it lives, and needs no world to be made. `levelTime` has to outlive it.
    explicit LevelTimeCarrier(float& levelTime) noexcept;

private:
    friend class World;

    static void SetAllBack(float seconds) noexcept;

    Detail::IntrusiveList<float>::Link _link;
};

} // namespace Tessvane::inline Platform
