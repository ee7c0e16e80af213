/*
 * Covers asset path references: stripping the extension from a path, the annotation on a field,
 * and the example component that logs its path.
 */
#include "UnityExtensions/CustomAttribute/Examples/TestAttr.h"
#include "UnityExtensions/CustomAttribute/ObjectPathReferenceAttribute.h"
#include "UnityExtensions/CustomAttribute/ObjectPathReferenceHelper.h"

#include "Support/WorldTest.h"

namespace Tessvane::Testing {
namespace {

using namespace Unity::Extension;
using ObjectPathReferenceHelper::GetPathWithoutExt;

using ObjectPathReferenceTest = WorldTest;

TEST_F(ObjectPathReferenceTest, OnlyTheLastExtensionOfTheLastElementGoes) {
    // A dot counts only after the last slash, so "Items/old.set/Sword" stays whole, and "a.b.c"
    // loses only ".c".
    const std::pair<const char*, const char*> cases[] = {
        {"Items/Sword.dat", "Items/Sword"},
        {"Items/old.set/Sword", "Items/old.set/Sword"},
        {"Sword.", "Sword"},
        {".dat", ""},
        {"a.b.c", "a.b"},
        {"", ""},
    };
    for (const auto& [path, stripped] : cases) EXPECT_EQ(GetPathWithoutExt(path), stripped);
    EXPECT_EQ(GetPathWithoutExt(std::nullopt), std::nullopt);
    // The explicit length keeps the embedded zero, at which a plain literal would end.
    EXPECT_THROW((void)GetPathWithoutExt(std::string("a\0b", 3)), ArgumentError);
}

TEST_F(ObjectPathReferenceTest, TheAnnotationExistsInEditorBuildsOnly) {
    const auto* annotation = ClassOf<TestAttr>().Field("BulletPrefabPath").Notes.Find<ObjectPathReferenceAttribute>();
    // The constant and the tests' own build setting must both agree with the annotation.
    EXPECT_EQ(annotation != nullptr, IsEditorBuild);
    EXPECT_EQ(annotation != nullptr, TESSVANE_TESTS_IN_EDITOR);
}

TEST_F(ObjectPathReferenceTest, TheExampleLogsItsPathOnceAtStart) {
    world->CreateObject("gun")->AddComponent<TestAttr>()->BulletPrefabPath = "Bullets/Arrow";
    // The second frame would reveal a line logged on every update.
    Step(2);
    EXPECT_EQ(TakeInfos(), Lines{"11111111111    Bullets/Arrow"});
}

} // namespace
} // namespace Tessvane::Testing
