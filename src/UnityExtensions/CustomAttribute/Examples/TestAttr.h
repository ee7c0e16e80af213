#pragma once

#include "Platform/Scene/Component.h"

#include <string>

namespace Tessvane::Unity::Extension {

/// Shows `ObjectPathReferenceAttribute` in use; logs its path when it starts.
class TestAttr : public Component {
public:
    std::string BulletPrefabPath;

    static void Describe(Fields<TestAttr, Component>& fields);

protected:
    void OnStart() override;
};

} // namespace Tessvane::Unity::Extension
