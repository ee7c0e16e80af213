#pragma once

#include "Platform/NodeGraph/ClassList.h"

namespace Tessvane::Tutorial {

/// Every node class of the library: the condition node, then the actions in the order of their numbers. A game adds
/// its own to the result:
///
///     ClassList kinds = TutorialNodeKinds();
///     kinds.push_back(&ClassOf<ShakeCameraNode>());
[[nodiscard]] ClassList TutorialNodeKinds();

} // namespace Tessvane::Tutorial
