#pragma once

// What a game has to supply: an asset loader, and an allocator that hands one to each pool container.

#include "Platform/Tasks/TaskLoop.h"
#include "UnityExtensions/BaseInterface/IAssetLoaderAllocator.h"

#include "Catalogue.h"
#include "Timeline.h"

#include <memory>
#include <string>
#include <utility>

namespace Game {

/// Serves the catalogue, a few frames late, as reading from storage would.
class SlowLoader final : public IAssetLoader {
public:
    explicit SlowLoader(Catalogue catalogue) : _catalogue(std::move(catalogue)) {}

private:
    Task<Ref<Object>> LoadObjectAsync(std::string assetPath, const ClassInfo& /*type*/) override {
        const Task<> reading = Delay(100);
        co_await reading;
        const auto found = _catalogue.find(assetPath);
        if (found == _catalogue.end()) co_return nullptr;
        Say("  loaded ", assetPath);
        co_return found->second;
    }

    Catalogue _catalogue;
};

class SlowLoaderAllocator final : public IAssetLoaderAllocator {
public:
    explicit SlowLoaderAllocator(Catalogue catalogue) : _catalogue(std::move(catalogue)) {}

    std::shared_ptr<IAssetLoader> AllocatorLoader() override {
        Say("A pool container registers and gets its loader.");
        return std::make_shared<SlowLoader>(_catalogue);
    }

    void DisposeLoader(const std::shared_ptr<IAssetLoader>& /*loader*/) override {
        Say("The pool container goes and gives its loader back.");
    }

private:
    Catalogue _catalogue;
};

} // namespace Game
