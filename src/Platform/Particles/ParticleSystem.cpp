/*
 * Emits particles on request into one array and drops them once game time reaches their expiry.
 * `Emit` and `Particles` both call `DropExpired` first, so neither counts nor shows a particle
 * that is due. They share `_earliestExpiry`, which must never be later than the expiry of a held
 * particle, or that particle would outstay its time. `Emit` lowers it, and a sweep works it out
 * afresh.
 */
#include "Platform/Particles/ParticleSystem.h"

#include "Platform/Scene/World.h"

#include <algorithm>

namespace Tessvane::inline Platform {

void Burst::Describe(Fields<Burst>& fields) {
    fields.Saved("Time", &Burst::Time);
    fields.Saved("Count", &Burst::Count);
}

void ParticleSystem::Emit(const EmitParams& params, std::int32_t count) {
    ThrowIfDestroyed();
    if (!Enabled() || !Owner()->ActiveInHierarchy()) return;
    CatchUpIfNotRunning();

    DropExpired();
    // With a maximum of 1000 and 990 particles held, a `count` of 25 becomes 10. If `MaxParticles`
    // was lowered below the number held, the room is negative and nothing is emitted.
    const std::int32_t room = std::clamp(MaxParticles, 0, ParticleLimit) - static_cast<std::int32_t>(_particles.size());
    count = std::min(count, room);
    if (count <= 0) return;

    const Vector3 position = params.Position.has_value() ? *params.Position : GetTransform()->Position();
    // In this order of arguments, a lifetime of NaN counts as 0.
    const double expiryTime = World::Current().Clock().GameTime() + static_cast<double>(std::max(0.0f, StartLifetime));
    // The whole batch shares one position and one expiry, but each particle gets a size of its
    // own.
    for (std::int32_t index = 0; index < count; ++index) _particles.push_back({position, NextSize(params), expiryTime});
    _earliestExpiry = std::min(_earliestExpiry, expiryTime);
    _emittedCount += static_cast<std::uint64_t>(count);
}

std::span<const Particle> ParticleSystem::Particles() {
    ThrowIfDestroyed();
    DropExpired();
    return _particles;
}

void ParticleSystem::Describe(Fields<ParticleSystem, Component>& fields) {
    fields.Annotate(RunsInEditMode{});
    fields.Saved("Duration", &ParticleSystem::Duration);
    fields.Saved("StartDelay", &ParticleSystem::StartDelay);
    fields.Saved("StartLifetime", &ParticleSystem::StartLifetime);
    fields.Saved("StartSize", &ParticleSystem::StartSize);
    fields.Saved("StartSize3D", &ParticleSystem::StartSize3D);
    fields.Saved("StartSizeX", &ParticleSystem::StartSizeX);
    fields.Saved("StartSizeY", &ParticleSystem::StartSizeY);
    fields.Saved("StartSizeZ", &ParticleSystem::StartSizeZ);
    fields.Saved("MaxParticles", &ParticleSystem::MaxParticles);
    fields.Saved("EmissionEnabled", &ParticleSystem::EmissionEnabled);
    fields.Saved("RateOverTime", &ParticleSystem::RateOverTime);
    fields.Saved("Bursts", &ParticleSystem::Bursts);
    fields.Saved("SizeOverLifetimeEnabled", &ParticleSystem::SizeOverLifetimeEnabled);
    fields.Saved("SizeOverLifetimeSeparateAxes", &ParticleSystem::SizeOverLifetimeSeparateAxes);
}

void ParticleSystem::OnDisable() {
    // `_earliestExpiry` may stay behind: a bound that is too early costs one needless sweep, which
    // resets it.
    _particles.clear();
}

// Done when somebody looks rather than in every frame, so that an idle system costs nothing.
void ParticleSystem::DropExpired() {
    const double now = World::Current().Clock().GameTime();
    if (now < _earliestExpiry) return;
    // Keeps the order of the survivors, oldest first. A particle with a lifetime of 0 is already
    // due at the next look.
    std::erase_if(_particles, [now](const Particle& particle) { return particle.ExpiryTime <= now; });
    _earliestExpiry = std::numeric_limits<double>::infinity();
    // Needs a full pass, since `StartLifetime` may change between emissions and the oldest
    // particle need not be the first to expire.
    for (const Particle& particle : _particles) _earliestExpiry = std::min(_earliestExpiry, particle.ExpiryTime);
}

Vector3 ParticleSystem::NextSize(const EmitParams& params) {
    if (params.StartSize3D.has_value()) return *params.StartSize3D;
    if (params.StartSize.has_value()) return {*params.StartSize, *params.StartSize, *params.StartSize};

    // One draw serves all three axes, so they sit at the same point of their ranges: at 0.5,
    // ranges of 1 to 3 and 10 to 20 give 2 and 15. Overridden sizes return earlier and leave
    // `_random` where it was.
    const float factor = _random.Value();
    if (StartSize3D) {
        return {StartSizeX.Evaluate(0, factor), StartSizeY.Evaluate(0, factor), StartSizeZ.Evaluate(0, factor)};
    }
    const float size = StartSize.Evaluate(0, factor);
    return {size, size, size};
}

} // namespace Tessvane::inline Platform
