#pragma once

#include "UnityExtensions/BaseInterface/IAssetLoader.h"

#include <utility>

namespace Tessvane::Benchmarks {

/// Answers every path at once with the same template.
class BenchLoader : public Unity::Extension::IAssetLoader {
public:
    explicit BenchLoader(Ref<SceneObject> prefab) : _prefab(std::move(prefab)) {}

private:
    Task<Ref<Object>> LoadObjectAsync(std::string /*assetPath*/, const ClassInfo& /*type*/) override {
        co_return _prefab;
    }

    Ref<SceneObject> _prefab;
};

} // namespace Tessvane::Benchmarks
