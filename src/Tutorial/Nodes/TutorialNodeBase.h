#pragma once

#include "Platform/NodeGraph/GraphNode.h"
#include "Tutorial/Helper/TutorialEnums.h"
#include "Tutorial/Ports/TutorialPorts.h"

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tessvane::Tutorial {

class TutorialGraph;

/// The base of every step and branch point of a tutorial. A tutorial flows from an output of one node to the `Enter`
/// port of the next:
///
///     entry->GetExitPort()->Connect(wait->GetEnterPort());
///
/// Nodes are data for the game's runner. They are made and owned by a `TutorialGraph`.
class TutorialNodeBase : public GraphNode {
public:
    std::int32_t Id = 0; ///< Given by the graph. Nothing keeps it unique afterwards.
    ETutorialNodeType NodeType = ETutorialNodeType::None;
    std::string Comment;
    EnterPort Enter;
    ExitPort Exit;

    /// The runner's to use. It is neither saved nor copied.
    ETutorialNodeStateType NodeStateType = ETutorialNodeStateType::None;

    /// None without a graph, and in a graph of another class.
    [[nodiscard]] Ref<TutorialGraph> AsTutorialGraph() const;

    /// `Id`, as a `std::int32_t`, for every port. So the input value of `Enter` says which node leads to it.
    [[nodiscard]] std::any GetValue(const Ref<Port>& port) const override;

    [[nodiscard]] Ref<Port> GetEnterPort() const { return FindInput("Enter"); }
    [[nodiscard]] Ref<Port> GetExitPort() const { return FindOutput("Exit"); }

    /// The title of the kind, which a new node gets as its name.
    [[nodiscard]] virtual std::string GetTitleName() const = 0;

    static void Describe(Fields<TutorialNodeBase, GraphNode>& fields);

protected:
    TutorialNodeBase() = default;

    /// Does nothing when there is no such port.
    void ClearConnectionsOf(std::string_view portName);
};

} // namespace Tessvane::Tutorial
