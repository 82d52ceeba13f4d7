/*
 * Draws small SVG files into a temporary Assets folder and checks what the asset compiler makes of
 * them. Some tests run the whole build and read back the layout JSON or the picture files. Others
 * open the drawing directly and compare pixels in cairo surfaces. Sources are read from disk, so a
 * test has to draw its files before it builds or opens them.
 */
#include <nlohmann/json.hpp>

#include "AssetCompiler/Preview.h"
#include "Studio.h"

// Needs <cstdio> first.
#include <jpeglib.h>

namespace {

using nlohmann::json;
using testing::IsEmpty;

// Cairo may still hold back drawing operations, so the surface is flushed before its memory is
// read. The pointer belongs to the surface and dies with it.
const unsigned char* bytesOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    return cairo_image_surface_get_data(surface);
}

// Indexes in whole 32-bit pixels, which assumes rows without padding. A pixel reads as 0xAARRGGBB
// with premultiplied colour, so opaque blue is 0xff0000ff.
uint32_t pixelAt(cairo_surface_t* surface, int x, int y) {
    return reinterpret_cast<const uint32_t*>(bytesOf(surface))[y * cairo_image_surface_get_width(surface) + x];
}

class Cutting : public Studio {
protected:
    /// The nodes under the root of a layout with this content.
    json nodesOf(const std::string& content) const {
        draw("layouts/View.svg", content);
        EXPECT_THAT(build().errors, IsEmpty());
        return json::parse(built("ObjectLayers/View.csb"))["children"];
    }
};

TEST_F(Cutting, KeepsTranslucentArtBeyondTheEdgeOfTheDrawing) {
    // The art spans -300 to 400 by -200 to 150, inside the crop of -400 to 500 by -300 to 200.
    // With the default crop, the drawing's own 200 x 100, most of it would be lost.
    const json nodes = nodesOf(R"(<rect data-node="mist" data-crop="-400 -300 900 500"
        x="-300" y="-200" width="700" height="350" fill="#00f" opacity=".5"/>)");
    EXPECT_EQ(nodes[0]["size"], json({700, 350}));
}

TEST_F(Cutting, AClippedPatchLeavesNoSeam) {
    // The clip begins at 50.5, so it covers half of pixel column 50. Clipping the black and the
    // white rectangle one by one would leave that column at 0.5 + 0.5 * 0.5 = 75% white; clipping
    // the finished group leaves it fully white.
    draw("layouts/View.svg", R"svg(<clipPath id="patch"><rect x="50.5" width="99" height="100"/></clipPath>
        <rect width="200" height="100" fill="#fff"/>
        <g clip-path="url(#patch)"><rect width="200" height="100"/><rect width="200" height="100" fill="#fff"/></g>)svg");
    assets::SvgFiles files;
    assets::Drawing drawing(folder / "source/Art/layouts/View.svg", files);
    EXPECT_EQ(pixelAt(assets::preview(drawing, {}).surface.get(), 50, 50), 0xffffffff);
}

TEST_F(Cutting, ThePiecesPutBackTogetherMatchTheWhole) {
    // Both files use the id "paint", and the second file's pattern reaches the view only through the first.
    draw("props/paper.svg", R"(<defs><pattern id="paint" width="8" height="8" patternUnits="userSpaceOnUse">
        <rect width="4" height="8" fill="#00f"/></pattern></defs>)");
    draw("props/toys.svg", R"svg(<defs><clipPath id="paint"><circle r="20"/></clipPath>
        <rect id="ball" x="-30" y="-30" width="60" height="60" fill="url(paper.svg#paint)" clip-path="url(#paint)"/>
        </defs>)svg");
    draw("layouts/parts/shelf.svg", R"(<rect data-node="shelf" y="80.5" width="300" height="9" fill="#8d5a3c"/>)");
    // The box inherits its stroke width and colour from outside and sits under a turned, scaled,
    // translucent group that is no node, so its piece must carry all of that. The knob has a
    // display attribute of its own, which the cutter has to replace while it hides the knob.
    draw("layouts/View.svg", R"svg(<rect width="200" height="100" fill="#fff"/>
        <g data-node="front" stroke-width="3">
          <use href="../props/toys.svg#ball" x="40" y="40"/>
          <g transform="translate(120.3 40) rotate(20) scale(1.5)" opacity="0.6" stroke="#4a2c23">
            <g data-node="box"><rect width="30" height="20" fill="#f28ba8"/>
              <circle data-node="knob" cx="40" r="6" fill="#ffd772" display="inline"/></g>
          </g>
          <g data-include="parts/shelf.svg"/>
        </g>)svg");

    assets::SvgFiles files;
    assets::Drawing drawing(folder / "source/Art/layouts/View.svg", files);
    const auto whole = assets::Renderer(drawing).render("", drawing.bounds()).surface;
    const auto pieces = assets::preview(drawing, {}).surface;

    // The ball's centre is at 40,40, so this pixel lies 1 to 2 units into the pattern, within its
    // blue first 4 of 8.
    EXPECT_EQ(pixelAt(whole.get(), 41, 40), 0xff0000ff) << "the pattern";
    // This is 25 units from the centre both ways: inside the 60 x 60 rectangle and on a blue
    // stripe, but about 35 away and so outside the circle of radius 20.
    EXPECT_EQ(pixelAt(whole.get(), 65, 15), 0xffffffff) << "the clip";
    EXPECT_EQ(pixelAt(whole.get(), 5, 85), 0xff8d5a3c) << "the included part";
    int worst = 0;
    // Compares each of the four channels of each pixel, not whole pixels, so that the difference
    // is a distance that can be bounded.
    for (int i = 0; i < 4 * 200 * 100; ++i) {
        worst = std::max(worst, std::abs(bytesOf(whole.get())[i] - bytesOf(pieces.get())[i]));
    }
    EXPECT_LE(worst, 8);
}

TEST_F(Cutting, ANodeIsPlacedInItsParentsBoxWithYUp) {
    // In the drawing, the box covers 20 to 100 by 10 to 70. Its anchor 0,30 lands on 20,70, which
    // is 30 above the bottom edge at 100.
    const json box = nodesOf(R"svg(<g data-node="box" transform="translate(20 10) scale(2)" data-anchor="0 30">
        <rect width="40" height="30"/>
        <rect data-node="knob" x="50" y="10" width="4" height="4" data-box="40 0 20 20"/></g>)svg")[0];
    EXPECT_EQ(box["position"], json({20, 30}));
    EXPECT_EQ(box["size"], json({80, 60})) << "its child's art is not its own";
    EXPECT_EQ(box["anchor"], json({0, 0}));

    const json knob = box["children"][0];
    // The knob's data-box becomes 100 to 140 by 10 to 50, with its middle at 120,30. Seen from the
    // bottom left of the parent's box at 20,70 that is 100,40.
    EXPECT_EQ(knob["position"], json({100, 40}));
    EXPECT_EQ(knob["size"], json({40, 40}));
    // The 8 x 8 picture has its bottom left corner at 120,38, and the knob's box has its own at
    // 100,50.
    EXPECT_EQ(knob["picture"]["origin"], json({20, 12}));
    EXPECT_EQ(knob["picture"]["size"], json({8, 8}));
}

TEST_F(Cutting, CropAndDensityDecideThePixelsOfANodeAndItsChildren) {
    // The art runs from 180 to 230 in a drawing 200 wide, so 20 units remain unless a wider crop
    // on the parent keeps all 50. Density 2 doubles the pixels in the file name but leaves the
    // node's size alone.
    const struct {
        std::string attributes, pixels;
        int width;
    } cases[] = {
        {"", "-20x10.pix", 20},
        {R"(data-crop="0 0 400 100")", "-50x10.pix", 50},
        {R"(data-density="2")", "-40x20.pix", 20},
    };
    for (const auto& [attributes, pixels, width] : cases) {
        const json node = nodesOf("<g data-node=\"\" " + attributes +
                                  R"(><rect data-node="a" x="180" width="50" height="10"/></g>)")[0]["children"][0];
        EXPECT_THAT(node["picture"]["file"].get<std::string>(), testing::EndsWith(pixels));
        EXPECT_EQ(node["size"], json({width, 10})) << attributes;
    }
}

TEST_F(Cutting, LoosePicturesAreRealJpegAndPngFiles) {
    draw("pictures/items.svg", R"svg(
        <g data-file="Apple.png" data-box="0 0 32 16"><rect width="16" height="16" fill="#f00"/></g>
        <g data-file="Apple.jpg" data-box="0 0 32 16" transform="translate(16 0)"><rect width="16" height="16" fill="#f00"/></g>)svg");
    ASSERT_THAT(build().errors, IsEmpty());

    const std::shared_ptr<cairo_surface_t> png(
        cairo_image_surface_create_from_png((folder / "built/res/Images/Apple.png").c_str()), cairo_surface_destroy);
    ASSERT_EQ(cairo_image_surface_get_width(png.get()), 32);
    EXPECT_EQ(pixelAt(png.get(), 8, 8), 0xffff0000);
    EXPECT_EQ(pixelAt(png.get(), 24, 8), 0u) << "its neighbour on the sheet stays out";

    const std::string bytes = built("Images/Apple.jpg");
    // A JPEG file starts with these three bytes.
    ASSERT_TRUE(bytes.starts_with("\xff\xd8\xff"));
    jpeg_error_mgr errors;
    // The error handler must be in place before the decompressor is created, since creating it can
    // already report errors.
    jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_decompress(&jpeg);
    // The bytes are not copied, so the string has to outlive the decompressor.
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    jpeg_start_decompress(&jpeg);
    // The row buffer below holds exactly 32 pixels, so a wider picture must stop the test here.
    ASSERT_EQ(jpeg.output_width, 32u);
    JSAMPLE rgb[32][3];
    JSAMPROW row = rgb[0];
    jpeg_read_scanlines(&jpeg, &row, 1);
    jpeg_destroy_decompress(&jpeg);

    using testing::Gt, testing::Lt;
    // JPEG loses a little precision, so the colours are checked against bounds. The box starts at
    // the red square, which fills its left 16 pixels.
    EXPECT_THAT(rgb[8], testing::ElementsAre(Gt(250), Lt(5), Lt(5)));
    EXPECT_THAT(rgb[24], testing::Each(Gt(250))) << "what is transparent becomes white";
}

}  // namespace
