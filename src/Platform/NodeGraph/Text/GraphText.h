#pragma once

// The text form of a graph: indented UTF-8 JSON with a format version. It is written and read from the classes' lists
// of saved fields, so a node class needs no code for it. Link `Tessvane::GraphText`; files are the caller's business.
//
//     const std::string text = SaveGraph(graph);
//     const Ref<NodeGraph> loaded = LoadGraph<NodeGraph>(text, ClassesOf<Relay, Lamp>());
//
// Saving what was loaded gives the same bytes. Classes are named in full, namespaces included, and a connection names
// the other node by its index in the list.

#include "Platform/NodeGraph/ClassList.h"
#include "Platform/NodeGraph/GraphTextError.h"
#include "Platform/NodeGraph/NodeGraph.h"

#include <concepts>
#include <string>
#include <string_view>

namespace Tessvane::inline Platform {

/// Refuses with a `GraphTextError` whatever would not be read back exactly: a float that is not finite, a text that is
/// not UTF-8, a reference to an object, anything destroyed, a class without a public default constructor, an optional
/// value that holds an empty one, and values nested more than 100 deep. The dynamic lists' ports catch up first, which
/// may run hooks; a graph that these still change after 100 rounds is refused too.
[[nodiscard]] std::string SaveGraph(const Ref<NodeGraph>& graph);

/// `LoadGraph` without the static type.
[[nodiscard]] Ref<NodeGraph> LoadGraphOfClass(const ClassInfo& graphClass, std::string_view text,
                                              const ClassList& classes);

/// A new graph, which the caller owns. `classes` holds the node classes that the text may name, and any graph class
/// derived from `Graph` that it may be of; no other class is ever made.
///
/// A missing field takes its default. Anything else that is amiss is a `GraphTextError`, and no node's hook has run.
template <std::derived_from<NodeGraph> Graph>
[[nodiscard]] Ref<Graph> LoadGraph(std::string_view text, const ClassList& classes) {
    return LoadGraphOfClass(ClassOf<Graph>(), text, classes).template As<Graph>();
}

} // namespace Tessvane::inline Platform
