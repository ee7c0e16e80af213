#pragma once

#include "Platform/Core/Random.h"
#include "Platform/Math/Vectors.h"
#include "Platform/Particles/MinMaxCurve.h"
#include "Platform/Scene/Component.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace Tessvane::inline Platform {

struct Burst {
    float Time = 0; ///< Seconds from the start of a play.
    MinMaxCurve Count;

    static void Describe(Fields<Burst>& fields);
};

/// What an emission overrides; whatever is unset comes from the system.
struct EmitParams {
    std::optional<Vector3> Position; ///< In world space.
    std::optional<float> StartSize;
    std::optional<Vector3> StartSize3D; ///< Wins over `StartSize`.
};

struct Particle {
    Vector3 Position; ///< In world space.
    Vector3 Size;
    double ExpiryTime = 0; ///< In game time.
};

/// Holds an effect's settings and the particles emitted on request. There is no simulation: particles stay where they
/// were emitted until they expire or the system is switched off, and the system never emits by itself.
class ParticleSystem final : public Component {
public:
    /// No system holds more than this, whatever `MaxParticles` says.
    static constexpr std::int32_t ParticleLimit = 1 << 20;

    float Duration = 5; ///< Seconds of one play.
    MinMaxCurve StartDelay;
    float StartLifetime = 5; ///< Seconds of scaled game time.
    MinMaxCurve StartSize = 1;
    bool StartSize3D = false; ///< Sizes come from the three below instead of `StartSize`.
    MinMaxCurve StartSizeX = 1;
    MinMaxCurve StartSizeY = 1;
    MinMaxCurve StartSizeZ = 1;
    std::int32_t MaxParticles = 1000; ///< Reserves nothing.

    bool EmissionEnabled = true; ///< The switch of its own emission; `Emit` does not ask it.
    MinMaxCurve RateOverTime = 10;
    std::vector<Burst> Bursts;

    bool SizeOverLifetimeEnabled = false;
    bool SizeOverLifetimeSeparateAxes = false;

    /// Emits as many of `count` as there is room for; none while it is disabled or its object is not active. Never
    /// draws from the shared random generator.
    void Emit(const EmitParams& params, std::int32_t count);

    /// The particles that are alive, oldest first. Valid until the next operation on the system.
    [[nodiscard]] std::span<const Particle> Particles();

    /// All the particles it has ever emitted.
    [[nodiscard]] std::uint64_t EmittedCount() const noexcept { return _emittedCount; }

    static void Describe(Fields<ParticleSystem, Component>& fields);

private:
    void OnDisable() override;

    void DropExpired();
    [[nodiscard]] Vector3 NextSize(const EmitParams& params);

    std::vector<Particle> _particles;
    double _earliestExpiry = std::numeric_limits<double>::infinity();
    std::uint64_t _emittedCount = 0;
    Random _random;
};

} // namespace Tessvane::inline Platform
