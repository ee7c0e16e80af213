// What the scene and the components add to the arithmetic of an animation: compare AnimationFrame with BareAnimation.

#include "Platform/Scene/World.h"
#include "UnityExtensions/SimpleGameObjectAnimation/SimpleAnimLocalMove.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace Tessvane::Benchmarks {
namespace {

using namespace Unity::Extension;

constexpr float FrameTime = 1.0f / 60;

// Holds the state of one animation without a scene around it. AnimationFrame copies its settings
// from a default Move, so a changed value here reaches both benchmarks and they stay comparable.
struct Move {
    float StartTime = 0;
    float Duration = 1e6f; ///< So long that every sample of a run is in mid-pass.
    Vector3 From{1, 2, 3};
    Vector3 To{4, 5, 6};
    EaseUtils::EaseType EaseType = EaseUtils::EaseType::Linear; ///< The cheapest kind hides the least overhead.
    Vector3 Position;
};

void AnimationFrame(benchmark::State& state) {
    World world;
    for (auto count = state.range(0); count > 0; --count) {
        world.CreateObject("Piece")->AddComponent<SimpleAnimLocalMove>([](SimpleAnimLocalMove& animation) {
            const Move move;
            animation.Duration = move.Duration;
            animation.From = move.From;
            animation.To = move.To;
            animation.EaseType = move.EaseType;
        });
    }
    // A first step outside the timed loop keeps one-time start work out of the measurement.
    world.Step(FrameTime);

    for ([[maybe_unused]] auto iteration : state) world.Step(FrameTime);
    // Counts one item per animation per frame, as BareAnimation does: 50 iterations over 10000
    // animations make 500000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(AnimationFrame)->Arg(10000);

void BareAnimation(benchmark::State& state) {
    std::vector<Move> moves(static_cast<std::size_t>(state.range(0)));
    // Lets the array's address escape, so that ClobberMemory below has to treat the positions as
    // read. Without this pair the compiler could drop the writes, since nothing here reads
    // Position.
    benchmark::DoNotOptimize(moves.data());
    float time = 0;

    for ([[maybe_unused]] auto iteration : state) {
        time += FrameTime;
        for (Move& move : moves) {
            // After 60 frames time is about 1, so t is about 1e-6.
            const float t = (time - move.StartTime) / move.Duration;
            move.Position = {EaseUtils::Ease(move.From.x, move.To.x, t, move.EaseType),
                             EaseUtils::Ease(move.From.y, move.To.y, t, move.EaseType),
                             EaseUtils::Ease(move.From.z, move.To.z, t, move.EaseType)};
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BareAnimation)->Arg(10000);

} // namespace
} // namespace Tessvane::Benchmarks
