#pragma once

#include "UnityExtensions/UnityPoolManager/UnityObjectPoolContainer.h"

#include "Catalogue.h"
#include "Piece.h"

namespace Game {

/// The script of the battle: an archer shoots at a charging knight. It has to outlive its `Play`.
class Round {
public:
    explicit Round(Ref<UnityObjectPoolContainer> pools) : _pools(std::move(pools)) {}

    Task<> Play();

    [[nodiscard]] int SpawnsServed() const noexcept { return _spawnsServed; }

private:
    Task<Ref<Piece>> Deploy(const char* path, Vector3 square, float facing);
    Task<> Shoot(Ref<Piece> archer, Ref<Piece> target, int number);

    Ref<UnityObjectPoolContainer> _pools;
    int _spawnsServed = 0;
};

} // namespace Game
