/*
 * Attaches probes whose hooks run a test's function, either for every hook or for a single one.
 */
#include "Support/Probe.h"

namespace Tessvane::Testing {

Ref<Probe> Probe::AddTo(const Ref<SceneObject>& object, const Script& script) {
    return object->AddComponent<Probe>([&](Probe& probe) {
        // Every hook goes through `_script`, so it has to be set before the first one runs.
        probe._script = Make<ScriptAsset>();
        probe._script->Run = script;
    });
}

Ref<Probe> Probe::AddTo(const Ref<SceneObject>& object, std::string_view hook,
                        const std::function<void(Probe&)>& action) {
    // The name is copied because the script outlives the caller's view.
    return AddTo(object, [wanted = std::string(hook), action](Probe& probe, std::string_view running) {
        if (running == wanted) action(probe);
    });
}

} // namespace Tessvane::Testing
