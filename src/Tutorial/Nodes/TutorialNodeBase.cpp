/*
 * Supplies what the node kinds share: the value their ports give, the common saved fields and the
 * clearing of a port's links.
 */
#include "Tutorial/Nodes/TutorialNodeBase.h"

namespace Tessvane::Tutorial {

// The result holds a std::int32_t, and std::any_cast must ask for exactly that type.
std::any TutorialNodeBase::GetValue(const Ref<Port>& /*port*/) const {
    return Id;
}

void TutorialNodeBase::Describe(Fields<TutorialNodeBase, GraphNode>& fields) {
    fields.Saved("Id", &TutorialNodeBase::Id);
    fields.Saved("NodeType", &TutorialNodeBase::NodeType);
    fields.Saved("Comment", &TutorialNodeBase::Comment);
    fields.Saved("Enter", &TutorialNodeBase::Enter,
                 PortSettings{.Direction = PortDirection::Input, .Shown = BackingValueShown::WhileUnconnected});
    fields.Saved("Exit", &TutorialNodeBase::Exit, SingleOutput);
}

void TutorialNodeBase::ClearConnectionsOf(std::string_view portName) {
    if (const Ref<Port> port = FindPort(portName); !IsNull(port)) port->ClearConnections();
}

} // namespace Tessvane::Tutorial
