/*
 * Uses the library as a program of its own would: it supplies a loader and an allocator, puts a
 * pool container into a world, and runs the README's example against it. `RunClient` reports
 * success as a bool, after a save and load of a graph where `SAVES_GRAPHS` is defined.
 */
#include "Platform/Scene/World.h"
#include "UnityExtensions/UnityPoolManager/UnityPoolManager.h"

#ifdef SAVES_GRAPHS
#include "Platform/NodeGraph/Text/GraphText.h"
#include "Tutorial/Graph/TutorialGraph.h"
#include "Tutorial/Nodes/TutorialNodeKinds.h"
#endif

using namespace Tessvane;
using namespace Tessvane::Unity::Extension;

/// From the README.
Task<> ShowArrow(Vector3 position);

namespace {

struct Loader : IAssetLoader {
    Task<Ref<Object>> LoadObjectAsync(std::string assetPath, const ClassInfo& /*type*/) override {
        // Makes a template on the spot, without waiting for anything, so a spawn can finish within
        // the call that starts it.
        co_return World::Current().CreateTemplate(assetPath);
    }
};

struct Allocator : IAssetLoaderAllocator {
    std::shared_ptr<IAssetLoader> AllocatorLoader() override { return std::make_shared<Loader>(); }
    void DisposeLoader(const std::shared_ptr<IAssetLoader>& /*loader*/) override {}
};

bool SpawnsAndReturns() {
    World world;
    UnityPoolManager::Instance().SetAssetLoaderAllocator(std::make_shared<Allocator>());
    const auto pools = world.CreateObject("Pools")->AddComponent<UnityObjectPoolContainer>();
    // Runs the container's start hook, which registers it with `Instance()`. The allocator has to
    // be set by then, or registration throws.
    world.Step(0);

    ShowArrow({1, 2, 3}).Forget();
    // Read straight after the call, with no step between: the arrow must already hang under the
    // container.
    const Ref<Transform> arrow = pools->GetTransform()->GetChild(0);
    const bool shown = arrow->Owner()->ActiveSelf() && arrow->Position() == Vector3{1, 2, 3};
    world.Step(1);
    // Inactive but still there to be asked, as a returned object is parked and not destroyed.
    return shown && !arrow->Owner()->ActiveSelf();
}

} // namespace

bool RunClient() {
#ifdef SAVES_GRAPHS
    using namespace Tessvane::Tutorial;
    const Ref<TutorialGraph> graph = Make<TutorialGraph>();
    graph->AddNode<TutorialEntryNode>();
    // The entry node must be found again after the round trip through text.
    if (IsNull(LoadGraph<TutorialGraph>(SaveGraph(graph), TutorialNodeKinds())->GetEntryNode())) return false;
#endif
    return SpawnsAndReturns();
}
