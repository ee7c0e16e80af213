/*
 * Registers a text field annotated as the path of a scene object, and logs that text when the
 * component starts without loading anything.
 */
#include "UnityExtensions/CustomAttribute/Examples/TestAttr.h"

#include "Platform/Core/Log.h"
#include "Platform/Scene/SceneObject.h"
#include "UnityExtensions/CustomAttribute/ObjectPathReferenceAttribute.h"

namespace Tessvane::Unity::Extension {

void TestAttr::Describe(Fields<TestAttr, Component>& fields) {
    fields.Saved("BulletPrefabPath", &TestAttr::BulletPrefabPath,
                 ObjectPathReferenceAttribute{.ObjType = &ClassOf<SceneObject>()});
}

void TestAttr::OnStart() {
    // With an empty path the line holds just the prefix.
    Log::Info("11111111111    " + BulletPrefabPath);
}

} // namespace Tessvane::Unity::Extension
