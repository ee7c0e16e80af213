#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Tessvane::inline Platform::Detail {

/// Members keep their order, and numbers are floats from the start: by way of a double, they would be rounded twice
/// and print with 17 digits.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

} // namespace Tessvane::inline Platform::Detail
