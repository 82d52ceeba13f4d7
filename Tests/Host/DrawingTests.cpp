/*
 * Draws small scenes off screen and compares single pixels or whole pictures with what the
 * geometry, blending or a second way of drawing demands. The fixture makes one design unit one
 * pixel of a 100 x 100 screen and offers a four-part flag whose corners tell turning from
 * mirroring. Frames are lists of quads drawn in order, later ones on top. Further tests cover the
 * area that differs between two frames, partial redrawing, the picture file formats with damaged
 * data, and the setting of text.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "Host/Headless/OffScreen.h"
#include "Host/Shared/Canvas.h"
#include "Host/Shared/PixFile.h"
#include "Host/Shared/Redrawer.h"
#include "Support/LogLines.h"
#include "Support/TempFolder.h"

using namespace engine;
using namespace host;

namespace {

constexpr Rect SCREEN{0, 0, 100, 100};
constexpr Color BLUE{0, 0, 255};

struct Drawing : testing::Test {
    Drawing() { graphics.setDesignSize(SCREEN.size()); }

    /// White, with a red top left quarter and a blue bottom right one.
    static Bitmap flag() {
        // Rows run from the top. Where x / 20 and y / 20 differ the pixel lies in a white quarter,
        // and where they agree it is red if both are 0 and blue if both are 1.
        Bitmap bitmap{40, 40, {}};
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x)
                bitmap.pixels.push_back(x / 20 != y / 20 ? Color::WHITE : x < 20 ? Color::RED : BLUE);
        }
        return bitmap;
    }
    static Quad fill(Rect area, Color color) {
        // The transform takes the unit square to the area: its two columns are the images of the x
        // and y axes, and the origin is the lower left corner.
        return {.transform = {{area.width, 0}, {0, area.height}, area.origin()}, .color = color, .clip = SCREEN};
    }
    static testing::AssertionResult shows(const Bitmap& screen, Vec2 point, Color wanted) {
        // Design y grows upwards while bitmap rows run from the top, so the point (10, 10) is read
        // from row 100 - 1 - 10 = 89. The point must lie on the screen, as nothing checks the
        // index.
        const auto [r, g, b, a] = screen.pixels[(screen.height - 1 - int(point.y)) * screen.width + int(point.x)];
        // The differences of the three channels together must stay under 16, which leaves room for
        // rounding in scaling and blending. Alpha is not compared.
        if (std::abs(r - wanted.r) + std::abs(g - wanted.g) + std::abs(b - wanted.b) < 16)
            return testing::AssertionSuccess();
        // The plus signs turn the bytes into ints, which would otherwise be printed as characters.
        return testing::AssertionFailure() << "it shows " << +r << ' ' << +g << ' ' << +b;
    }

    LogLines log;
    OffScreen graphics{Language::English};
};

}  // namespace

// The probes are given in the picture's own unit square and sent through the same transform, so
// one set of expectations fits each case. The centre of the red quarter is (0.25, 0.75) and that
// of the blue one (0.75, 0.25). The point at height 1.2 is just above the picture, where the empty
// screen is black.
TEST_F(Drawing, PicturesLandWhereTheirTransformSays) {
    const auto placed = [](Vec2 scale, float degrees) {
        return Transform::placing({0.5f, 0.5f}, {50, 50}, scale, degrees);
    };
    const std::map<std::string, Transform> cases = {
        {"upright", placed({40, 40}, 0)},           {"stretched", placed({80, 30}, 0)},
        {"mirrored", placed({-40, 40}, 0)},         {"upside down", placed({40, 40}, 180)},
        {"turned", placed({60, 40}, 70)},           {"turned and mirrored", placed({-60, 40}, 70)},
        {"sheared", {{40, 0}, {25, 40}, {20, 30}}},
    };
    const auto image = graphics.upload(flag());
    for (const auto& [name, transform] : cases) {
        const Bitmap screen = graphics.draw({{.image = image, .transform = transform, .clip = SCREEN}});
        EXPECT_TRUE(shows(screen, transform(Vec2{0.25f, 0.75f}), Color::RED)) << name;
        EXPECT_TRUE(shows(screen, transform(Vec2{0.75f, 0.25f}), BLUE)) << name;
        EXPECT_TRUE(shows(screen, transform(Vec2{0.25f, 1.2f}), Color::BLACK)) << name;
    }
}

TEST_F(Drawing, APictureEnlargedBeyondTheScreenShowsItsRightPart) {
    for (const float mirror : {1.0f, -1.0f}) {
        // The centre goes to x = 30, or to 70 when mirrored, which keeps all three probes on the
        // screen. Unmirrored, (0.67, 0.33) lands at (30 + 0.17 * 400, 70 - 0.17 * 400) = (98, 2),
        // close to the corner.
        const Transform transform = Transform::placing({0.5f, 0.5f}, {50 - 20 * mirror, 70}, {400 * mirror, 400});
        const Bitmap screen =
            graphics.draw({{.image = graphics.upload(flag()), .transform = transform, .clip = SCREEN}});
        EXPECT_TRUE(shows(screen, transform(Vec2{0.47f, 0.53f}), Color::RED)) << mirror;
        EXPECT_TRUE(shows(screen, transform(Vec2{0.53f, 0.47f}), BLUE)) << mirror;
        EXPECT_TRUE(shows(screen, transform(Vec2{0.67f, 0.33f}), BLUE)) << mirror;
    }
}

TEST_F(Drawing, TintsBlendsClipsAndUpdates) {
    // The tint multiplies the picture, so its white lower left quarter turns magenta. At alpha 128
    // over green that gives about (128, 127, 128).
    Quad picture = fill({0, 0, 40, 40}, {255, 0, 255, 128}), clipped = fill(SCREEN, Color::RED);
    picture.image = graphics.upload(flag());
    // The lower left corner of the clip belongs to it: (60, 70) is red, and (60, 69), one below,
    // is still green.
    clipped.clip = {60, 70, 40, 30};
    const Frame frame{fill(SCREEN, Color::RED), fill(SCREEN, {0, 255, 0}), picture, clipped};
    Bitmap screen = graphics.draw(frame);
    EXPECT_TRUE(shows(screen, {10, 10}, {128, 127, 128}));
    EXPECT_TRUE(shows(screen, {60, 70}, Color::RED));
    EXPECT_TRUE(shows(screen, {60, 69}, {0, 255, 0}));

    Bitmap changed = flag();
    changed.pixels[30 * 40 + 10] = Color::CLEAR;
    // The area counts rows from the top, like the bitmap: row 30 of a picture 40 high at the
    // bottom of the screen is y = 39 - 30 = 9. The quad in the frame shares this image, so the
    // same frame shows the change.
    picture.image->update(changed, {10, 30, 1, 1});
    screen = graphics.draw(frame);
    EXPECT_TRUE(shows(screen, {10, 9}, {0, 255, 0}));
    EXPECT_TRUE(shows(screen, {11, 9}, {128, 127, 128}));
}

TEST_F(Drawing, TheChangedAreaHoldsEveryPixelThatDiffers) {
    const Quad wall = fill(SCREEN, Color::WHITE), a = fill({10, 10, 20, 20}, Color::RED),
               moved = fill({15.5f, 12.5f, 20, 20}, Color::RED), b = fill({25, 25, 20, 20}, BLUE),
               far = fill({80, 80, 10, 10}, BLUE);
    // Each pair is compared both ways and with itself. The frames differ by a quad added, moved to
    // half pixels, swapped with one it overlaps, or drawn twice. The last quad is the same in all,
    // so the changed area must not reach it.
    const std::vector<Frame> frames = {{wall, far},       {wall, a, far},    {wall, moved, far},
                                       {wall, a, b, far}, {wall, b, a, far}, {wall, a, a, far}};
    for (const Frame& before : frames) {
        for (const Frame& after : frames) {
            const Rect area = changedArea(before, after);
            // What counts is the list of quads, not the pixels: a second identical red square
            // changes no pixel and still must give an area.
            EXPECT_EQ(area.isEmpty(), before == after);
            EXPECT_FALSE(area.contains({85, 85}));
            const Bitmap old = graphics.draw(before), now = graphics.draw(after);
            for (int i = 0; i < 100 * 100; ++i) {
                // Index i is turned into the centre of its pixel in the design: 250 is column 50
                // of row 2, thus (50.5, 97.5).
                ASSERT_TRUE(old.pixels[i] == now.pixels[i] || area.contains({i % 100 + 0.5f, 99.5f - i / 100}));
            }
        }
    }
}

// A stretched, see-through scene under veils that fade, with a dot that moves, things in between that change, and a
// cover, as the window shows them.
TEST_F(Drawing, RedrawingOnlyWhatChangesGivesThePixelsOfAWholeDrawing) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGB888);
    // The renderer draws into the surface, so it has to go first. The textures are declared after
    // the renderer and are therefore destroyed before it.
    const Renderer renderer(SDL_CreateSoftwareRenderer(screen), [screen](SDL_Renderer* unused) {
        SDL_DestroyRenderer(unused);
        SDL_FreeSurface(screen);
    });
    const auto target = [&] {
        return Texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, 100, 100));
    };
    const Texture redrawn = target(), whole = target();
    const auto pixelsOf = [&](SDL_Texture* texture) {
        SDL_SetRenderTarget(renderer.get(), texture);
        std::vector<uint32_t> pixels(100 * 100);
        // A row is 100 pixels of 4 bytes, hence the pitch of 400. The texture read stays the
        // render target, which is why the loop below sets the target before each drawing.
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), 400);
        return pixels;
    };

    // The flag is uploaded once and kept in the lambda, so quads placed alike in different frames
    // hold the same image and can compare equal.
    const auto placed = [image = graphics.upload(flag())](Rect area, uint8_t alpha) {
        Quad quad = fill(area, {255, 255, 255, alpha});
        quad.image = image;
        return quad;
    };
    const Quad scene = placed({-15, -10, 130, 130}, 200), otherScene = placed({-14, -10, 130, 130}, 200),
               inner = placed({20, 20, 60, 60}, 255), movedInner = placed({22, 20, 60, 60}, 255),
               cover = fill(SCREEN, Color::WHITE), dot = fill({10, 10, 5, 5}, BLUE),
               movedDot = fill({12, 10, 5, 5}, BLUE);
    const auto veil = [](uint8_t alpha) { return fill(SCREEN, {40, 20, 10, alpha}); };
    // The number is how many of the lowest quads the redrawer should be keeping as a backdrop. It
    // stays at 2 while only things above scene and inner change, falls to 1 once inner has moved,
    // and to 0 when the scene itself does.
    const std::vector<std::pair<Frame, size_t>> framesAndBackdrops = {
        {{scene, inner}, 0},
        {{scene, inner, veil(30)}, 2},
        {{scene, inner, veil(90)}, 2},
        {{scene, inner, veil(90), dot}, 2},
        {{scene, inner, veil(90), movedDot}, 2},
        {{scene, inner}, 2},
        {{scene, movedInner, veil(90)}, 1},
        {{scene, movedInner, cover, veil(90)}, 1},
        {{otherScene, veil(90)}, 0},
        {{otherScene, cover, veil(150)}, 0},
        {{otherScene, veil(150)}, 1},
        {{otherScene, veil(200)}, 1},
    };
    Redrawer redrawer(renderer, SCREEN.size());
    for (size_t step = 0; step < framesAndBackdrops.size(); ++step) {
        const auto& [frame, backdrop] = framesAndBackdrops[step];
        SDL_SetRenderTarget(renderer.get(), redrawn.get());
        EXPECT_TRUE(redrawer.show(frame)) << step;
        EXPECT_EQ(redrawer.backdropQuads(), backdrop) << step;
        SDL_SetRenderTarget(renderer.get(), whole.get());
        Canvas(renderer, SCREEN.size()).draw(frame, SCREEN);
        // No tolerance is allowed here. The redrawn texture keeps its pixels from step to step, so
        // a spot that was wrongly left out would show up as a difference.
        ASSERT_EQ(pixelsOf(redrawn.get()), pixelsOf(whole.get())) << step;
    }
    SDL_SetRenderTarget(renderer.get(), redrawn.get());
    // Showing the same frame again has nothing to redraw, which the result tells.
    EXPECT_FALSE(redrawer.show(framesAndBackdrops.back().first));
}

TEST_F(Drawing, KnowsTheSizeOfAPictureFileAndNoticesDamage) {
    const TempFolder folder;
    const Bitmap bitmap{300, 20, std::vector(300 * 20, Color::RED)};
    ASSERT_TRUE(savePng(bitmap, folder / "png"));
    ASSERT_EQ(IMG_SaveJPG(viewOf(bitmap).get(), (folder / "jpeg").c_str(), 90), 0);
    folder.write("pix", pix::pack({300, 20}, std::vector<uint32_t>(300 * 20, 0xFFFF0000)));

    for (const std::string kind : {"pix", "png", "jpeg"}) {
        const std::string file = folder.read(kind);
        const auto picture = Picture::open(file);
        ASSERT_TRUE(picture) << kind;
        EXPECT_EQ(picture->size(), (Size{300, 20}));
        EXPECT_TRUE(picture->decode() && picture->isOpaque());
        // A file that lacks its last 5 bytes is already refused on opening, whereas the altered
        // bytes further down are noticed only by decoding.
        EXPECT_FALSE(Picture::open(file.substr(0, file.size() - 5))) << kind;
    }
    // Wherever a pixel lets the background through: in the first block that is looked at, a later one, or the rest.
    for (const size_t seeThrough : {0, 3000, 5999}) {
        std::vector<uint32_t> pixels(300 * 20, 0xFFFF0000);
        // An alpha of 254 instead of 255 in a single pixel is enough to make the picture not
        // opaque.
        pixels[seeThrough] = 0xFEFF0000;
        const auto picture = Picture::open(pix::pack({300, 20}, pixels));
        EXPECT_TRUE(picture->decode() && !picture->isOpaque()) << seeThrough;
    }
    std::string spoilt = folder.read("png");
    // The chunk's data begin 4 bytes after the start of its name, and 2 bytes of zlib header come
    // first, so this alters the first byte of the compressed stream and leaves the file's
    // structure whole.
    spoilt[spoilt.find("IDAT") + 6] ^= 0x55;
    EXPECT_FALSE(Picture::open(spoilt)->decode());
    spoilt = folder.read("pix");
    spoilt.back() ^= 0x55;
    EXPECT_FALSE(Picture::open(spoilt)->decode());
    EXPECT_FALSE(Picture::open(""));
}

TEST_F(Drawing, APictureDecodedInTheBackgroundIsWaitedForAndDrawnAsAnyOther) {
    std::vector<uint32_t> pixels(100 * 100, 0xFF0000FF);
    // The first 50 rows, the upper half, are half see-through red above opaque blue. The green
    // laid underneath makes a wrong alpha visible.
    std::fill_n(pixels.begin(), 100 * 50, 0x80FF0000);
    const std::string file = pix::pack({100, 100}, pixels);
    const auto inPlace = Picture::open(file), inBackground = Picture::open(file);
    ASSERT_TRUE(inPlace->decode());
    ASSERT_TRUE(inBackground->decodeInBackground());
    const auto drawn = [&](std::shared_ptr<Image> image) {
        return graphics.draw(
            {fill(SCREEN, {0, 255, 0}), {.image = image, .transform = fill(SCREEN, {}).transform, .clip = SCREEN}});
    };
    const Bitmap expected = drawn(inPlace);
    EXPECT_TRUE(shows(expected, {50, 25}, BLUE));
    EXPECT_EQ(drawn(inBackground).pixels, expected.pixels);
    EXPECT_FALSE(inBackground->isOpaque());

    std::string spoilt = file;
    spoilt.back() ^= 0x55;
    const auto corrupt = Picture::open(spoilt);
    // Starting succeeds even for damaged data. The damage comes out when the picture is drawn: it
    // is left out, so the green shows, and one line is logged.
    ASSERT_TRUE(corrupt->decodeInBackground());
    EXPECT_TRUE(shows(drawn(corrupt), {50, 75}, {0, 255, 0}));
    EXPECT_THAT(log.take(), testing::ElementsAre("corrupt picture of 100 x 100"));

    // A file of another kind is left to be decoded as usual.
    const TempFolder folder;
    ASSERT_TRUE(savePng(flag(), folder / "png"));
    const auto png = Picture::open(folder.read("png"));
    EXPECT_FALSE(png->decodeInBackground());
    EXPECT_TRUE(png->decode() && png->isOpaque());
}

TEST_F(Drawing, TextWrapsInEveryLanguageAndOnlyOurOwnMayNotLackGlyphs) {
    for (const auto& [language, text] : {std::pair(Language::English, "Have a look around the room."),
                                         {Language::Japanese, "部屋の中をよく見てみよう。"},
                                         {Language::Korean, "방 안을 잘 살펴보세요."}}) {
        const Typesetter typesetter(language);
        const Size line = typesetter.measure(text, {}), block = typesetter.measure(text, {.wrapWidth = 150});
        // A height of at least 1.8 lines means that the text was broken at least once. The
        // Japanese sentence has no spaces, so it must break between characters.
        EXPECT_GE(block.height, 1.8f * line.height) << text;
        const Bitmap ink = typesetter.render(text, {.wrapWidth = 150});
        EXPECT_EQ((Size{float(ink.width), float(ink.height)}), block);
        EXPECT_THAT(ink.pixels, testing::Contains(Color::WHITE));
    }
    // This is a private use character without a glyph, then a byte that is not valid UTF-8. Marked
    // as typed, neither is logged, while the same character in the game's own text is.
    graphics.measureText("\U0010FFF0 \xFF", {.typed = true});
    EXPECT_THAT(log.take(), testing::IsEmpty());
    graphics.measureText("\U0010FFF0", {});
    EXPECT_THAT(log.take(), testing::ElementsAre(testing::HasSubstr("missing glyph")));
}
