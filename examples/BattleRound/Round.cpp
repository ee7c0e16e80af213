/*
 * Runs the battle as coroutines that advance while the host steps the world. Play sets the order:
 * preload, raise the banner, deploy both pieces, fight, then reuse the knight's pool and return
 * what is left. Deploy and Shoot are started as tasks and awaited later, which lets walks and
 * arrows overlap. All of them add to one spawn count.
 */
#include "Round.h"

#include "Platform/Tasks/WhenAll.h"
#include "UnityExtensions/ParticleEmitter/ParticleEmitterPool.h"
#include "UnityExtensions/UnityPoolManager/UnityPoolManager.h"

#include "Timeline.h"

#include <vector>

namespace Game {
namespace {

constexpr std::int32_t ArrowDamage = 10;

} // namespace

Task<> Round::Play() {
    Say("Preloading the arrows and the hit effect.");
    const std::vector preloads{_pools->PreloadAssets(), ParticleEmitterPool::Instance()->PreloadEffect(HitPath)};
    co_await WhenAll(preloads);

    const Ref<Transform> banner = co_await UnityPoolManager::Instance().SpawnGameObjectFromPoolAsync(BannerPath, 2.0f);
    // Counted once the spawn has been awaited, here and in the helpers. With 1 banner, 3 pieces
    // and 5 arrows a full round comes to 9.
    ++_spawnsServed;
    Say("The banner goes up and starts to turn.");

    // Both deployments are started before either is awaited, so the pieces walk in side by side.
    const auto deployingArcher = Deploy(ArcherPath, {-4, 0, 0}, 90);
    const auto deployingKnight = Deploy(KnightPath, {4, 0, 0}, 270);
    const Ref<Piece> archer = co_await deployingArcher;
    const Ref<Piece> knight = co_await deployingKnight;

    Say("The knight charges.");
    std::vector fighting{knight->WalkTo({-3, 0, 0}, 2000)};
    // With 50 health and 10 damage this shoots five arrows, since 6 * 10 exceeds 50, and the last
    // one brings health to 0. An arrow flies for 400 ms and the next starts after 300 ms, so
    // flights overlap.
    for (int arrow = 1; arrow * ArrowDamage <= knight->MaxHealth; ++arrow) {
        fighting.push_back(Shoot(archer, knight, arrow));
        co_await Delay(300);
    }
    co_await WhenAll(fighting);

    Say("The knight falls at ", Text(knight->GetTransform()->Position()), " and goes back to his pool.");
    // Has to follow the wait for all arrows. Returning clears the damage, so a later hit would
    // count against the clone's next use.
    _pools->ReturnObjectToPool(knight);

    const auto deployingSecond = Deploy(KnightPath, {4, 0, 2}, 270);
    const Ref<Piece> second = co_await deployingSecond;
    Say("The reinforcement is ", second == knight ? "the same clone again." : "a new clone.");

    Say("The round ends with the banner turned by ", banner->LocalRotation().ToEuler().y, " degrees.");
    _pools->ReturnObjectToPool(archer);
    _pools->ReturnObjectToPool(second);
    _pools->ReturnGameObjectToPool(banner);
}

Task<Ref<Piece>> Round::Deploy(const char* path, Vector3 square, float facing) {
    const Ref<Piece> piece = co_await _pools->SpawnFromPoolAsync<Piece>(path);
    ++_spawnsServed;

    // A reused clone comes with the pose of its last use.
    UnityExtensions::ResetTrans(piece->GetTransform());
    co_await piece->WalkTo(square, 500);
    co_await piece->TurnBy(facing, 200);
    Say(piece->Name(), " stands at ", Text(piece->GetTransform()->Position()), ", facing ",
        Text(piece->GetTransform()->Forward()), ", with ", piece->Health(), " health.");
    co_return piece;
}

Task<> Round::Shoot(Ref<Piece> archer, Ref<Piece> target, int number) {
    const Vector3 bow = archer->GetTransform()->Position();
    const Ref<Transform> arrow = co_await _pools->SpawnGameObjectFromPoolAsync(ArrowPath, bow, 1.0f);
    ++_spawnsServed;
    Say("Arrow ", number, " flies.");

    // Nobody returns the arrow: its auto-despawn component does, when the flight is over.
    const Ref<SimpleAnimLocalMove> flight = arrow->Owner()->GetComponent<SimpleAnimLocalMove>();
    flight->From = bow;
    // The aim is fixed at launch as an offset from the bow, while the target may keep walking. The
    // hit point is therefore read afresh after the flight.
    flight->To = target->GetTransform()->Position() - bow;
    co_await Delay(ArrowFlightMilliseconds);

    const Vector3 hitPoint = target->GetTransform()->Position();
    ParticleEmitterPool::Instance()->EmitEffect(HitPath, hitPoint);
    target->Hurt(ArrowDamage);
    Say("Arrow ", number, " hits at ", Text(hitPoint), " and is ",
        arrow->Owner()->ActiveSelf() ? "still out; " : "back in its pool; ", target->Health(), " health left.");
}

} // namespace Game
