#pragma once

#include "Platform/Tasks/Task.h"

#include <vector>

namespace Tessvane::inline Platform {

/// Completes when all the tasks have.
///
/// It faults as soon as one of them does: with the earliest in the list among those already over, otherwise with the
/// first to fault. The others run on, and their faults are dropped. If none faults but one is cancelled, so is this,
/// once the rest have ended.
Task<> WhenAll(const std::vector<Task<>>& tasks);

} // namespace Tessvane::inline Platform
