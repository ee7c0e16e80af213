#include "Platform/NodeGraph/Text/GraphText.h"
#include "Tutorial/Graph/TutorialGraph.h"
#include "Tutorial/Nodes/TutorialNodeKinds.h"
#include "Tutorial/Nodes/TutorialWaitTimeNode.h"

#include <benchmark/benchmark.h>

namespace Tessvane::Tutorial {
namespace {

std::string SavedChain(std::int32_t length) {
    const Ref<TutorialGraph> graph = Make<TutorialGraph>();
    Ref<TutorialNodeBase> previous;
    for (std::int32_t id = 1; id <= length; ++id) {
        // Numbered here, since AddNode walks the whole list for each id.
        const Ref<TutorialWaitTimeNode> node = Make<TutorialWaitTimeNode>();
        node->Id = id;
        node->NodeType = ETutorialNodeType::Action;
        node->SetName(node->GetTitleName());
        graph->Append(node);
        if (!IsNull(previous)) previous->GetExitPort()->Connect(node->GetEnterPort());
        previous = node;
    }
    return SaveGraph(graph);
}

/// Loads a chain and lets it go. `PerNode` of the long chain should be at most twice that of the short one.
void GraphLoad(benchmark::State& state) {
    const auto length = static_cast<std::int32_t>(state.range(0));
    const std::string text = SavedChain(length);
    const ClassList kinds = TutorialNodeKinds();
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(LoadGraph<TutorialGraph>(text, kinds));

    using benchmark::Counter;
    state.counters["PerNode"] = Counter(length, Counter::kIsIterationInvariantRate | Counter::kInvert);
}
BENCHMARK(GraphLoad)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tessvane::Tutorial
