/*
 * Writes small SVG, PNG and sprite JSON files into a temporary folder, loads them with ImageLoader
 * and checks sizes, pivots and drawn pixels. An SVG sprite keeps its art and makes a texture when
 * FrameAt asks for a density in texture pixels per world unit; a PNG has its texture from the
 * start. World size comes from the art at 100 art pixels per unit, whatever the density. Draw
 * copies a texture into a target and reads it back so that its colours can be compared. The last
 * tests catch the log and check what bad input reports.
 */
#include "engine/render/ImageLoader.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/engine/render/RenderTestFixture.h"
#include "tests/engine/storage/TempDir.h"

namespace vb {

namespace fs = std::filesystem;

// Writes content files into a fresh folder; resource paths resolve to "<folder>/<path>.svg"
// (or .png) when such a file exists.
class ImageLoaderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // When the base class has skipped the test, no loader is made.
        if (IsSkipped()) return;
        _root = _folder.Path();
        _loader = std::make_unique<ImageLoader>(
            Renderer(), [this](std::string_view resource) -> std::optional<std::string> {
                // The first existing file wins, so an SVG hides a PNG or a sprite JSON of the same
                // name. An empty result tells the loader that the resource does not exist.
                for (const char* ext : {".svg", ".png", ".sprite.json"}) {
                    fs::path file = _root / (std::string(resource) + ext);
                    if (fs::exists(file)) return file.string();
                }
                return std::nullopt;
            });
    }
    void TearDown() override {
        // The loader was built on the base fixture's renderer, so it is let go before the base
        // class tears down.
        _loader.reset();
        RenderTest::TearDown();
    }

    // Creates the parent folders, replaces an existing file and returns the full path, ready for
    // LoadSprite. Binary mode matters because PNG bytes pass through here too and must not have
    // line endings translated.
    std::string Write(const std::string& name, const std::string& text) {
        fs::path file = _root / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

    // The colour at the centre of the texture, drawn unblended into a render texture.
    RgbaImage Draw(const Texture& texture) {
        // The target has the texture's own size, so the copy is one to one and a pixel of the
        // returned image is the texel at the same place. Without blending, the texture's alpha is
        // copied instead of being mixed with the cleared background.
        RenderTexture target(Renderer(), texture.Width(), texture.Height());
        Device().SetTarget(&target);
        Device().Clear(Color::Clear());
        Device().DrawQuad(
            texture,
            Rect(0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())),
            Color::White(), BlendMode::NONE);
        // Drawing goes back to the default target before this one is read and destroyed at the end
        // of the function.
        Device().SetTarget(nullptr);
        return *target.ReadPixels();
    }

    // A 40 x 20 drawing: the left half pink (#e86a92), the right half green (#22aa44).
    static constexpr const char* HAIR_SVG =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
        "<rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#E86A92\"/>"
        "<rect x=\"20\" y=\"0\" width=\"20\" height=\"20\" style=\"fill:#22aa44\"/></svg>";
    // These are the hex colours of the drawing and of the recolouring maps, each byte divided by
    // 255 because Color holds channels from 0 to 1.
    static constexpr Color PINK{0xe8 / 255.0f, 0x6a / 255.0f, 0x92 / 255.0f, 1};
    static constexpr Color BLUE{0x6a / 255.0f, 0x9b / 255.0f, 0xe8 / 255.0f, 1};
    static constexpr Color GREEN{0x22 / 255.0f, 0xaa / 255.0f, 0x44 / 255.0f, 1};

    TempDir _folder;
    fs::path _root;
    std::unique_ptr<ImageLoader> _loader;
};

// The 40 x 20 drawing is 0.4 x 0.2 units. At 200 texture pixels per unit the frame becomes 80 x
// 40, so x = 20 falls in the pink half and x = 60 in the green one.
TEST_F(ImageLoaderTest, SvgIsRasterisedAtTheDensityItIsDrawnAtWithWorldSizeFromTheArt) {
    auto sprite = _loader->LoadSprite(Write("Sprites/Hair.svg", HAIR_SVG));
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->art);
    EXPECT_FALSE(sprite->texture) << "nothing is made before it is drawn";
    EXPECT_FLOAT_EQ(sprite->size.x, 0.4f);
    EXPECT_FLOAT_EQ(sprite->size.y, 0.2f);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 200);  // default oversampling 2
    EXPECT_EQ(sprite->pivot, Vector2(0.5f, 0.5f));
    SpriteFrame frame = sprite->FrameAt(200);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame.texture->Width(), 80);
    EXPECT_EQ(frame.texture->Height(), 40);
    RgbaImage pixels = Draw(*frame.texture);
    EXPECT_TRUE(PixelNear(pixels, 20, 20, PINK));
    EXPECT_TRUE(PixelNear(pixels, 60, 20, GREEN));
}

TEST_F(ImageLoaderTest, InterfaceArtOnDemandIsMadeWhenDrawnAndNeverBeyondItsOwnSize) {
    // With an oversampling of 1 and the density capped at one texture pixel per art pixel, this
    // loader never enlarges art. It needs no resolver because the sprite is loaded by file path
    // and names no other resource.
    ImageLoader flat(Renderer(), nullptr, 1, ImageLoader::PIXELS_PER_UNIT);
    auto sprite = flat.LoadSprite(Write("Sprites/UI/Hair.svg", HAIR_SVG));
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->art);
    EXPECT_EQ(sprite->art->Density(), 0) << "nothing is made before it is drawn";
    // Half the natural density gives 0.4 * 50 = 20 pixels across.
    SpriteFrame shrunk = sprite->FrameAt(50);
    ASSERT_TRUE(shrunk);
    EXPECT_EQ(shrunk.texture->Width(), 20) << "shown at half its size";
    // A density of 140 would give 56 pixels, but the cap of 100 holds it at 40.
    SpriteFrame magnified = sprite->FrameAt(140);
    ASSERT_TRUE(magnified);
    EXPECT_EQ(magnified.texture->Width(), 40) << "its own size, however large it is drawn";
    EXPECT_EQ(magnified.texture->Height(), 20);
    RgbaImage pixels = Draw(*magnified.texture);
    EXPECT_TRUE(PixelNear(pixels, 10, 10, PINK));
    EXPECT_TRUE(PixelNear(pixels, 30, 10, GREEN));
}

// The drawing spells its pink in capitals and the map in small letters, so colours must match
// regardless of case. The green half checks that a colour the map doesn't name stays as it was.
TEST_F(ImageLoaderTest, ColourMapRecoloursOnlyTheNamedColour) {
    Write("Sprites/Hair.svg", HAIR_SVG);
    auto sprite =
        _loader->LoadSprite(Write("Sprites/Hair_Blue.sprite.json",
                                  R"({"svg": "Sprites/Hair", "colors": {"#e86a92": "#6a9be8"}})"));
    ASSERT_TRUE(sprite);
    SpriteFrame frame = sprite->FrameAt(100);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame.texture->Width(), 40);
    RgbaImage pixels = Draw(*frame.texture);
    Dump(pixels, "svg_recoloured");
    EXPECT_TRUE(PixelNear(pixels, 10, 10, BLUE));
    EXPECT_TRUE(PixelNear(pixels, 30, 10, GREEN));
}

// The JSON gives the pivot and the colours, while the size still comes from the SVG it names. The
// pivot differs from the default centre, so a field that was ignored would show.
TEST_F(ImageLoaderTest, SpriteJsonNamesAnSvgWithColoursAndAPivot) {
    Write("Sprites/Items/Hair/Hair_03.svg", HAIR_SVG);
    std::string file = Write("Sprites/Items/Hair/Hair_03_Blue.sprite.json",
                             R"({"svg": "Sprites/Items/Hair/Hair_03",
                                 "colors": {"#E86A92": "#6a9be8"}, "pivot": [0.25, 1]})");
    auto sprite = _loader->LoadSprite(file);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->pivot, Vector2(0.25f, 1));
    EXPECT_FLOAT_EQ(sprite->size.x, 0.4f);
    SpriteFrame frame = sprite->FrameAt(200);
    ASSERT_TRUE(frame);
    RgbaImage pixels = Draw(*frame.texture);
    EXPECT_TRUE(PixelNear(pixels, 20, 20, BLUE));

    // Loading by resource name goes through the resolver, which finds no .svg or .png of this name
    // and ends at the .sprite.json file.
    auto byResource = _loader->LoadSpriteResource("Sprites/Items/Hair/Hair_03_Blue");
    ASSERT_TRUE(byResource);
    EXPECT_EQ(byResource->pivot, Vector2(0.25f, 1));
}

// A PNG has a fixed number of pixels, so the loader's oversampling of 2 does not apply: 30 x 50
// pixels at 100 per unit make 0.3 x 0.5 units.
TEST_F(ImageLoaderTest, PngSpriteIsOneArtPixelPerTexel) {
    RgbaImage image(30, 50);
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 30; ++x) image.Set(x, y, GREEN);
    }
    auto png = ImageCodec::EncodePng(image);
    std::string file = Write("Sprites/Bg.png", std::string(png.begin(), png.end()));
    auto sprite = _loader->LoadSprite(file);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture->Width(), 30);
    EXPECT_FLOAT_EQ(sprite->size.x, 0.3f);
    EXPECT_FLOAT_EQ(sprite->size.y, 0.5f);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100);
    EXPECT_TRUE(PixelNear(Draw(*sprite->texture), 15, 25, GREEN));
}

TEST_F(ImageLoaderTest, SoftArtIsNeverMadeBeyondTheMaximumItsSpriteNames) {
    // This resolver always answers with an .svg path and doesn't check that the file exists, which
    // is enough for the one resource the sprite names.
    ImageLoader world(
        Renderer(),
        [this](std::string_view resource) -> std::optional<std::string> {
            return (_root / (std::string(resource) + ".svg")).string();
        },
        1);
    Write("Sprites/Effects/Glow.svg", HAIR_SVG);
    auto sprite = world.LoadSprite(Write("Sprites/Effects/Soft.sprite.json",
                                         R"({"svg": "Sprites/Effects/Glow", "maxDensity": 50})"));
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->art);
    // A glow growing from twice to four times its size is drawn from one small picture.
    for (float drawnAt : {200.0f, 282.0f, 400.0f}) {
        SCOPED_TRACE(drawnAt);
        // The density wanted is the smaller of the one drawn at and the sprite's maximum. All
        // three sizes therefore want 50, and the texture stays 0.4 * 50 = 20 pixels wide.
        EXPECT_EQ(sprite->art->WantedDensity(drawnAt), 50);
        SpriteFrame frame = sprite->FrameAt(drawnAt);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame.texture->Width(), 20) << "40 art pixels at half a texture pixel each";
    }
    EXPECT_EQ(sprite->art->WantedDensity(25), 25) << "drawn smaller, smaller still";
}

// Loads one broken sprite after another. Each must give null and a single log line that names the
// file and, for a bad field, the field too.
TEST_F(ImageLoaderTest, BadInputLogsOneLineNamingFileAndFieldAndGivesNull) {
    // The good drawing lets the pivot, colour and density cases get past their "svg" field and
    // fail on their own. The second file exists under a resource name but is no SVG, so that case
    // fails on the kind of file, not on a missing one.
    Write("Sprites/Good.svg", HAIR_SVG);
    Write("Sprites/NotSvg.png", "not a png at all");
    struct Case {
        const char* name;
        std::string file;  // written when `text` is not empty
        std::string text;
        std::string expectInLog;
    };
    // Expected texts have the form file:field: reason. Broken JSON has no field to name, which
    // leaves two colons in a row.
    const std::vector<Case> cases = {
        {"missing png", "Sprites/Missing.png", "", "Missing.png: cannot be opened"},
        {"missing svg", "Sprites/Missing.svg", "", "Missing.svg: cannot be opened"},
        {"corrupt png", "Sprites/Corrupt.png", "garbage", "Corrupt.png: not a readable image"},
        {"svg without size", "Sprites/NoSize.svg", "<svg><rect/></svg>",
         "NoSize.svg:svg: not an SVG drawing"},
        // The rasteriser forgives almost anything; a root tag it cannot size is what breaks.
        {"malformed svg", "Sprites/Broken.svg", "<svg width=\"4\" height=\"4\" <<<",
         "Broken.svg:svg: not an SVG drawing"},
        {"not svg at all", "Sprites/Junk.svg", "\x89PNG\r\n", "Junk.svg:svg: not an SVG drawing"},
        {"unknown extension", "Sprites/Thing.gif", "GIF89a", "Thing.gif: not a sprite"},
        {"broken json", "Sprites/A.sprite.json", "{\"svg\": ", "A.sprite.json:: not valid JSON"},
        {"svg not a string", "Sprites/B.sprite.json", R"({"svg": 3})", "B.sprite.json:svg:"},
        {"svg missing", "Sprites/C.sprite.json", R"({"pivot": [0, 0]})", "C.sprite.json:svg:"},
        {"svg unresolved", "Sprites/D.sprite.json", R"({"svg": "Sprites/Nope"})",
         "D.sprite.json:svg: no resource \"Sprites/Nope\""},
        {"svg names a png", "Sprites/E.sprite.json", R"({"svg": "Sprites/NotSvg"})",
         "E.sprite.json:svg: \"Sprites/NotSvg\" is not an SVG"},
        {"bad pivot", "Sprites/F.sprite.json", R"({"svg": "Sprites/Good", "pivot": "centre"})",
         "F.sprite.json:pivot:"},
        {"short pivot", "Sprites/G.sprite.json", R"({"svg": "Sprites/Good", "pivot": [1]})",
         "G.sprite.json:pivot:"},
        {"bad colour key", "Sprites/H.sprite.json",
         R"({"svg": "Sprites/Good", "colors": {"red": "#6a9be8"}})", "H.sprite.json:colors:"},
        {"bad colour value", "Sprites/I.sprite.json",
         R"({"svg": "Sprites/Good", "colors": {"#e86a92": "#6a9"}})", "I.sprite.json:colors:"},
        {"unknown field", "Sprites/J.sprite.json", R"({"svg": "Sprites/Good", "pivto": [0, 0]})",
         "J.sprite.json:pivto: unknown field"},
        {"maxDensity not a number", "Sprites/K.sprite.json",
         R"({"svg": "Sprites/Good", "maxDensity": "low"})", "K.sprite.json:maxDensity:"},
        {"maxDensity below the smallest", "Sprites/L.sprite.json",
         R"({"svg": "Sprites/Good", "maxDensity": 0})", "L.sprite.json:maxDensity:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case with empty text writes nothing, so its path points at a file that isn't there.
        std::string file = c.text.empty() ? (_root / c.file).string() : Write(c.file, c.text);
        std::vector<std::string> lines;
        Log::SetSink([&](std::string_view line) { lines.emplace_back(line); });
        auto sprite = _loader->LoadSprite(file);
        // The sink holds a reference to this round's `lines`, so it is removed before the fatal
        // assertion can leave the test and destroy them.
        Log::SetSink({});
        EXPECT_FALSE(sprite);
        // Exactly one line is allowed, so a failure reported once by an inner step and again by
        // its caller would fail here.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.expectInLog), std::string::npos) << lines[0];
    }
}

TEST_F(ImageLoaderTest, UnknownResourceLogsItsPath) {
    std::vector<std::string> lines;
    Log::SetSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(_loader->LoadSpriteResource("Sprites/Nowhere"));
    Log::SetSink({});
    ASSERT_EQ(lines.size(), 1u);
    // Nothing was resolved, so there is no file to name, and the message begins with the resource
    // path as it was asked for.
    EXPECT_EQ(lines[0], "Sprites/Nowhere: no such resource");
}

}  // namespace vb
