#include "engine/resources/Resources.h"
#include "engine/scene2d/SpriteCache.h"

#include "tests/engine/render/RenderTestFixture.h"

namespace vb {

using SpriteCacheTest = RenderTest;

TEST_F(SpriteCacheTest, LoadsContentSpritesOnceAndRemembersFailures) {
    ImageLoader loader(Renderer(), SpriteCache::ContentResolver(Resources::DefaultRoot()));
    SpriteCache cache(loader);
    auto sparkle = cache.Load("Sprites/Effects/Sparkle");
    ASSERT_TRUE(sparkle);
    EXPECT_TRUE(sparkle->IsValid());
    EXPECT_NEAR(sparkle->size.x, 1.0f, 1e-4f);  // a 100-pixel drawing is one world unit
    EXPECT_EQ(cache.Load("Sprites/Effects/Sparkle"), sparkle);  // the same shared sprite
    EXPECT_TRUE(cache.Load("Sprites/UI/ButtonNo"));             // a .sprite.json recolouring

    for (const char* bad : {"Sprites/Effects/NoSuchSprite", "../content/Sprites/Effects/Sparkle",
                            "/etc/passwd", "Sprites/Effects/Sparkle.svg/"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(cache.Load(bad), nullptr);
        EXPECT_FALSE(cache.Contains(bad));
    }
    EXPECT_EQ(cache.Size(), 6u);  // failures are kept, so they are not read again
    cache.Clear();
    EXPECT_TRUE(sparkle->IsValid());  // holders keep theirs
    EXPECT_EQ(cache.Size(), 0u);
}

}  // namespace vb
