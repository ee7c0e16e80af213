#pragma once

#include "Platform/Core/Errors.h"

namespace Tessvane::inline Platform {

/// A text cannot be loaded, or a graph cannot be saved. The message says where, then what:
/// "nodes[3].fields.WaitTime: Expected a whole number from -2147483648 to 2147483647, found a text."
class GraphTextError : public Error {
public:
    using Error::Error;
};

} // namespace Tessvane::inline Platform
