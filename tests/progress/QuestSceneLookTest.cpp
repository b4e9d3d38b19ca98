#include "progress/QuestSceneFixture.h"

#include "engine/base/MissingAssets.h"
#include "engine/render/Sprite.h"

namespace marlovex::testing {
namespace {

/// The sprite of the scene that shows `picture`, or null.
const Sprite* spriteShowing(Node& scene, std::string_view picture) {
    for (const Ptr<Node>& child : scene.children())
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            sprite != nullptr && sprite->shownPicture().name == picture)
            return sprite;
    return nullptr;
}

// The cover is a picture of its own laid over the patient: drawn at its real size, it must hide him from the chin
// down across his whole width and leave his head showing, or he lies on top of his quilt.
TEST_F(QuestSceneTest, BothHouseCallsFindEveryPictureAndTuckTheirPatientUnderHisQuilt) {
    for (SceneCall kind : {SceneCall::Gentry, SceneCall::Palace}) {
        const SceneCallLook& look = sceneCallLook(kind);
        SCOPED_TRACE(look.background);
        missingAssets::take();
        onCall(kind);
        frames(30);
        EXPECT_EQ(missingAssets::take(), std::vector<std::string>{});

        const Sprite* cover = spriteShowing(scene(), look.bedCover);
        ASSERT_NE(cover, nullptr);
        const Rect quilt = cover->boundingBox();
        const Rect lying = patient().boundingBox();
        EXPECT_NEAR(quilt.centre().x, lying.centre().x, 1);
        EXPECT_GE(quilt.width, lying.width);
        EXPECT_LT(quilt.bottom, lying.bottom) << "his feet show below the quilt";
        EXPECT_LT(quilt.top(), lying.top() - 0.4f * lying.height) << "the quilt hides his face";
        EXPECT_GT(quilt.top(), lying.bottom + 0.3f * lying.height) << "the quilt leaves his body bare";
    }
}

} // namespace
} // namespace marlovex::testing
