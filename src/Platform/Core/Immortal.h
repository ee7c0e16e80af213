#pragma once

namespace Tessvane::inline Platform {

/// Holds process-wide state and never runs its destructor, so that it stays usable while other statics (a world,
/// say) are being destroyed at exit.
template <class T>
union Immortal {
    constexpr Immortal() : Value() {}
    ~Immortal() {} // NOLINT(modernize-use-equals-default): a union's defaulted destructor would be deleted

    T Value;
};

} // namespace Tessvane::inline Platform
