#pragma once

#include "Platform/Core/Asset.h"
#include "Platform/Scene/SceneObject.h"

#include <functional>
#include <string_view>

namespace Tessvane::Testing {

/// Passes each of its hooks to a test: "create", "enable", "start", "frame", "end", "disable" or "destroy".
class Probe : public Component {
public:
    using Script = std::function<void(Probe& probe, std::string_view hook)>;

    /// The clones of the probe run the same script.
    static Ref<Probe> AddTo(const Ref<SceneObject>& object, const Script& script);

    /// Runs `action` in one hook only.
    static Ref<Probe> AddTo(const Ref<SceneObject>& object, std::string_view hook,
                            const std::function<void(Probe&)>& action);

    static void Describe(Fields<Probe, Component>& fields) { fields.Saved("_script", &Probe::_script); }

private:
    /// A function cannot be a saved field, but a reference to an asset can.
    struct ScriptAsset : Asset {
        Script Run;
        static void Describe(Fields<ScriptAsset, Asset>& /*fields*/) {}
    };

    void OnCreate() override { Run("create"); }
    void OnEnable() override { Run("enable"); }
    void OnStart() override { Run("start"); }
    void OnFrame() override { Run("frame"); }
    void OnEndOfFrame() override { Run("end"); }
    void OnDisable() override { Run("disable"); }
    void OnDestroy() override { Run("destroy"); }

    void Run(std::string_view hook) { _script->Run(*this, hook); }

    Ref<ScriptAsset> _script;
};

} // namespace Tessvane::Testing
