/*
 * Checks that a typed load gives its asset to both the task and the callback, and yields null when
 * the asset is of another type.
 */
#include "Support/FakeLoader.h"
#include "Support/WorldTest.h"

namespace Tessvane::Testing {
namespace {

using AssetLoaderTest = WorldTest;

TEST_F(AssetLoaderTest, TheTypedLoadYieldsTheAssetOnlyAsItsOwnType) {
    FakeLoader loader;
    loader.AnswersLater = true;
    const Ref<SceneObject> knight = loader.AddTemplate("knight");
    Ref<SceneObject> calledBackWith;

    const auto asObject = loader.LoadGameObjectAsync("knight", [&](Ref<SceneObject> asset) { calledBackWith = asset; });
    const auto asTransform = loader.LoadAsync<Transform>("knight");
    // Both requests are pending until here, so the results pass through the delayed path.
    loader.AnswerAll();

    EXPECT_EQ(asObject.Result(), knight);
    EXPECT_EQ(calledBackWith, knight);
    EXPECT_TRUE(IsNull(asTransform.Result()));
}

} // namespace
} // namespace Tessvane::Testing
