// The software renderer on a small fixture stage: colours, order, visibility, opacity, scale,
// circle fills and masks, captions, and PNG files.
#include "frontend/render/BitmapFont.h"
#include "frontend/render/Caption.h"
#include "frontend/render/Contrast.h"
#include "frontend/render/Raster.h"
#include "frontend/render/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "tests/support/QuietAudio.h"

#include <gtest/gtest.h>

// Reading PNGs back is the test's own business: a private copy of the decoder.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Serves both as the folder the scenes are read from and as the runtime's assets folder.
// PB_TEST_DIR has to be a string literal set by the build.
const std::filesystem::path fixtures = std::filesystem::path(PB_TEST_DIR) / "fixtures";

using testsupport::QuietAudio; // the renderer never plays a sound

// Channels are plain ints, so values computed by mixed() go in without casts. This type is
// separate from render::Rgb, and going from one to the other takes an explicit conversion.
struct Rgb {
    int r, g, b;
};

// Rows follow each other without padding, four bytes to a pixel: in the 200-wide stage, (15, 25)
// starts at byte (25 * 200 + 15) * 4 = 20060. The caller must keep x and y inside the image. The
// alpha byte is dropped.
Rgb pixel(const render::Image& image, int x, int y) {
    const auto* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

std::string show(Rgb c) {
    char s[32];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", c.r, c.g, c.b);
    return s;
}

// 58 in each channel. Tests expect it where nothing was painted, and use it as the lower colour
// when they work out a blend.
const Rgb background{0x3A, 0x3A, 0x3A};

// Colour within `tolerance` per channel (blending rounds).
::testing::AssertionResult near(Rgb got, Rgb want, int tolerance) {
    // A tolerance of 0 asks for the exact colour. Returning an AssertionResult instead of a bool
    // lets EXPECT_TRUE print both colours when the check fails.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << show(got) << ", wanted " << show(want);
}

int mixed(int top, int below, double alpha) {
    return static_cast<int>(top * alpha + below * (1 - alpha) + 0.5);
}

// GoogleTest builds a new fixture object for each test, so each one loads the scene afresh and a
// mask, scale or frame set in one test does not reach the next.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::RuntimeOptions options;
        options.audio = &audio_;
        options.assetsDir = fixtures;
        runtime_ = std::make_unique<rt::Runtime>(options);
        runtime_->start(fixtures / "render-scene.json");
    }
    rt::Clip& root() { return runtime_->root(); }
    // Draws the stage as it stands at the moment of the call, so a test can render, change a clip,
    // render again and compare the two images.
    render::Image render() { return render::renderStage(runtime_->stage()); }

    // A shape of circles, placed on the root at (x, y).
    std::shared_ptr<rt::Shape> addShape(double x, double y) {
        // The shape starts unpainted, and the returned pointer lets the test draw into it after it
        // is on the stage. Circle coordinates are relative to (x, y): a circle at (30, 30) in a
        // shape at (60, 50) is centred on stage point (90, 80).
        auto shape = rt::Shape::create();
        shape->setPosition(x, y);
        root().addChild(shape);
        return shape;
    }

    // Declared before runtime_, so it is destroyed after it: the runtime is given a bare pointer
    // to this object in SetUp.
    QuietAudio audio_;
    std::unique_ptr<rt::Runtime> runtime_;
};

TEST_F(RenderTest, ImageHasTheStageLogicalSize) {
    render::Image image = render();
    EXPECT_EQ(image.width, 200);
    EXPECT_EQ(image.height, 100);
    EXPECT_EQ(image.rgba.size(), 200u * 100u * 4u);
}

TEST_F(RenderTest, PixelsShowBoxesInOrderWithVisibilityOpacityAndScale) {
    render::Image image = render();
    struct Case {
        int x, y;
        Rgb want;
        const char* what;
    };
    // Samples sit on both sides of an edge where position or size matters: x = 10 and 11 pin the
    // outline to one pixel, and x = 27 and 31 bracket the right edge of the scaled box.
    const Case cases[] = {
        {15, 25, {255, 0, 0}, "inside the red box"},
        {10, 10, {159, 0, 0}, "the red box's corner: its darker outline"},
        {11, 25, {255, 0, 0}, "one pixel inside the red outline"},
        {35, 25, {255, 0, 0}, "red left of the blue box"},
        {45, 25, {0, 0, 255}, "the blue box drawn later covers the red one"},
        {80, 25, background, "a hidden clip and its child are not drawn"},
        {105,
         25,
         {mixed(255, 0x3A, 0.5), mixed(255, 0x3A, 0.5), mixed(255, 0x3A, 0.5)},
         "white at alpha 0.5 over the background"},
        {135,
         25,
         {mixed(255, 0x3A, 0.25), mixed(255, 0x3A, 0.25), mixed(255, 0x3A, 0.25)},
         "alpha 0.5 inside alpha 0.5 gives 0.25"},
        {165, 25, {255, 255, 255}, "alpha above 1 is fully opaque"},
        {27, 67, {0, 255, 0}, "a 10-unit box at scale 2 reaches 20 pixels"},
        {31, 67, background, "right of the scaled box"},
        {27, 71, background, "below the scaled box"},
        {5, 5, background, "nothing drawn: the background"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(near(pixel(image, c.x, c.y), c.want, 1))
            << c.what << " at " << c.x << "," << c.y;
}

TEST_F(RenderTest, MaskedClipShowsOnlyWherePaintedAndNothingBefore) {
    auto mask = addShape(60, 50); // the masked clip's own corner
    root().child("masked").setMask(mask);
    const Rgb yellow{255, 255, 0};

    // Both points lie within the masked clip, so an empty mask has to hide all of it rather than
    // count as no mask.
    render::Image unpainted = render();
    EXPECT_TRUE(near(pixel(unpainted, 90, 80), background, 0))
        << "with nothing painted into its mask the clip must not show";
    EXPECT_TRUE(near(pixel(unpainted, 65, 85), background, 0));

    // The circle is centred on stage point (90, 80) with radius 6, so x = 95 is 5 away and inside,
    // while x = 97 is 7 away and outside. The fill is magenta but the clip must stay pure yellow:
    // the mask gives coverage, not colour.
    mask->graphics().beginFill(0xFF00FF);
    mask->graphics().drawCircle(30, 30, 6);
    mask->graphics().endFill();
    render::Image painted = render();
    EXPECT_TRUE(near(pixel(painted, 90, 80), yellow, 0))
        << "the clip shows where the mask is painted (mask keeps its own position)";
    EXPECT_TRUE(near(pixel(painted, 95, 80), yellow, 0)) << "inside the circle's radius";
    EXPECT_TRUE(near(pixel(painted, 97, 80), background, 0)) << "just outside the circle";
    EXPECT_TRUE(near(pixel(painted, 65, 85), background, 0)) << "unpainted part of the clip";
    EXPECT_TRUE(near(pixel(painted, 20, 90), background, 0));
    // The scan covers the whole image because the mask is also an ordinary child of the root and
    // could be painted as one. ASSERT ends the test at the first bad pixel instead of reporting
    // each one.
    for (int y = 0; y < painted.height; ++y)
        for (int x = 0; x < painted.width; ++x) {
            Rgb p = pixel(painted, x, y);
            ASSERT_FALSE(p.r == 255 && p.g == 0 && p.b == 255)
                << "the mask's own fill is drawn at " << x << "," << y;
        }
}

TEST_F(RenderTest, HiddenMaskStillMasks) {
    auto mask = addShape(60, 50);
    mask->graphics().beginFill(0xFFFFFF);
    mask->graphics().drawCircle(30, 30, 6);
    mask->graphics().endFill();
    // The mask is a child of the root with a visibility flag of its own. Hiding it must not empty
    // the area it lets through.
    mask->setVisible(false);
    root().child("masked").setMask(mask);
    EXPECT_TRUE(near(pixel(render(), 90, 80), {255, 255, 0}, 0));
}

TEST_F(RenderTest, OverlappingCirclesOfOneFillArePaintedOnce) {
    auto shape = addShape(120, 50);
    // The circles are centred on stage points (130, 60) and (138, 60) with radius 8. x = 124 is 6
    // from the first and 14 from the second; x = 134 is 4 from both.
    shape->graphics().beginFill(0xFF0000, 0.5);
    shape->graphics().drawCircle(10, 10, 8);
    shape->graphics().drawCircle(18, 10, 8);
    shape->graphics().endFill();
    render::Image image = render();
    Rgb once = pixel(image, 124, 60);    // in the first circle only
    Rgb overlap = pixel(image, 134, 60); // in both
    EXPECT_TRUE(near(once, {mixed(255, 0x3A, 0.5), mixed(0, 0x3A, 0.5), mixed(0, 0x3A, 0.5)}, 1));
    // Painting the overlap twice would blend red over the first result and give about 206 in the
    // red channel instead of 157. Tolerance is 0 because both pixels should come from the same
    // single blend.
    EXPECT_TRUE(near(overlap, once, 0)) << "the overlap of two circles was painted twice";
    EXPECT_TRUE(near(pixel(image, 120 + 10, 50 + 19), background, 0)) << "below both circles";
}

TEST_F(RenderTest, ShapeScaledByItsParentBecomesAnEllipse) {
    auto shape = addShape(100, 70);
    shape->setScaleX(2);
    shape->graphics().beginFill(0x0000FF);
    shape->graphics().drawCircle(0, 0, 5);
    shape->graphics().endFill();
    render::Image image = render();
    // Radius 5 at x scale 2 reaches 10 pixels sideways and still 5 down. A point 8 to the right is
    // therefore inside and one 7 below is outside; scaling both axes, or neither, would fail one
    // of the two checks.
    EXPECT_TRUE(near(pixel(image, 108, 70), {0, 0, 255}, 0)) << "x radius is doubled";
    EXPECT_TRUE(near(pixel(image, 100, 77), background, 0)) << "y radius is not";
}

TEST_F(RenderTest, CaptionShowsTheCurrentFrameOfMultiFrameClips) {
    auto& counter = root().child("counter");
    auto& red = root().child("red");
    EXPECT_EQ(render::captionOf(red, *red.art()), "red") << "the instance name stands in";
    EXPECT_EQ(render::captionOf(counter, *counter.art()), "counter 1");
    // Must be rendered before gotoAndStop, since it is the picture of frame 1 that the later one
    // is compared with.
    render::Image first = render();
    root().childAs<rt::Clip>("counter").gotoAndStop(3);
    EXPECT_EQ(render::captionOf(counter, *counter.art()), "counter 3");
    render::Image third = render();
    // "counter " is 8 characters of 6 pixels; the digit starts 48 pixels after the inset.
    int digitX = 110 + 3 + 8 * 6;
    bool differs = false;
    // Looks only at the digit's own cell, 5 columns by 7 rows, so a change elsewhere in the clip
    // cannot make the test pass.
    for (int y = 83; y < 90; ++y)
        for (int x = digitX; x < digitX + 5; ++x)
            differs |= pixel(first, x, y).r != pixel(third, x, y).r;
    EXPECT_TRUE(differs) << "the frame number in the caption did not change on screen";

    rt::Box named{{0, 0, 10, 10}, 0, "Tree"};
    EXPECT_EQ(render::captionOf(red, named), "Tree") << "the scene's caption wins";
}

TEST(RenderContrast, RatiosOfKnownColourPairs) {
    // Uses render::Rgb, the type contrastRatio takes, not this file's own Rgb; the failure message
    // converts back for show().
    struct Case {
        render::Rgb a, b;
        double want;
    };
    // 21 is white against black in relative luminance: (1 + 0.05) / (0 + 0.05). The two greys
    // differ by one step per channel and fall on either side of 4.5, so the 0.01 tolerance is
    // tight enough to tell them apart.
    const Case cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},       // the widest
        {{255, 255, 255}, {0, 0, 0}, 21.0},       // either order
        {{119, 119, 119}, {255, 255, 255}, 4.48}, // the grey just short of readable on white
        {{118, 118, 118}, {255, 255, 255}, 4.54}, // and the one just past it
        {{200, 107, 216}, {200, 107, 216}, 1.0},  // a colour on itself
    };
    for (const Case& c : cases)
        EXPECT_NEAR(render::contrastRatio(c.a, c.b), c.want, 0.01)
            << show({c.a.r, c.a.g, c.a.b}) << " on " << show({c.b.r, c.b.g, c.b.b});
}

// Translucent touch areas (opacity 0.45, as the book's story 4 draws them) over a pale and over
// a dark picture, and one across the edge of the two: every pixel of each caption reads against
// the pixel it covers, as the same scene drawn with blank captions shows it.
TEST(RenderCaption, ReadsAtFourAndAHalfToOneOverWhateverLiesBeneath) {
    const std::filesystem::path scene = fixtures / "caption-scene.json";
    QuietAudio audio;
    rt::RuntimeOptions options;
    options.audio = &audio;
    options.assetsDir = fixtures;
    rt::Runtime runtime(options);
    runtime.start(scene);
    const render::Image captioned = render::renderStage(runtime.stage());
    // Swaps each captioned area for its blank twin. The twins must match in everything but the
    // caption, because any pixel that differs between the two images is taken for text.
    for (const char* name : {"overPale", "overDark", "overEdge"})
        runtime.root().child(name).setVisible(false);
    for (const char* name : {"blankOverPale", "blankOverDark", "blankOverEdge"})
        runtime.root().child(name).setVisible(true);
    const render::Image beneath = render::renderStage(runtime.stage());

    struct Area {
        const char* what;
        int x0, y0, x1, y1;
        int drawn = 0;
    };
    Area areas[] = {{"over the pale picture", 5, 5, 115, 25},
                    {"over the dark picture", 125, 5, 235, 25},
                    {"across pale and dark", 70, 32, 180, 52}};
    for (int y = 0; y < captioned.height; ++y)
        for (int x = 0; x < captioned.width; ++x) {
            Rgb top = pixel(captioned, x, y), under = pixel(beneath, x, y);
            // Equal pixels are taken as no text. Text in exactly the colour beneath it would slip
            // through here as well, which is why the drawn pixels are counted per area.
            if (top.r == under.r && top.g == under.g && top.b == under.b)
                continue;
            double ratio = render::contrastRatio(
                {std::uint8_t(top.r), std::uint8_t(top.g), std::uint8_t(top.b)},
                {std::uint8_t(under.r), std::uint8_t(under.g), std::uint8_t(under.b)});
            EXPECT_GE(ratio, render::minimumTextContrast)
                << show(top) << " over " << show(under) << " at " << x << "," << y;
            // The rectangles are half-open and do not overlap, so a pixel counts for one area at
            // most.
            for (Area& a : areas)
                if (x >= a.x0 && x < a.x1 && y >= a.y0 && y < a.y1)
                    ++a.drawn;
        }
    // Without this, a renderer that drew no captions would pass, since the ratio check would never
    // run. Each area holds 110 * 20 = 2200 pixels.
    for (const Area& a : areas)
        EXPECT_GT(a.drawn, 150) << "the caption " << a.what << " was hardly drawn";
}

TEST(RenderCanvas, TextDrawsGlyphPixelsInsideItsLimit) {
    render::Image image{12, 9, std::vector<std::uint8_t>(12 * 9 * 4, 0)};
    render::Canvas canvas(image);
    canvas.text(1, 1, "I", {255, 255, 255}, 255, canvas.bounds());
    // 'I': a bar of three on the top and bottom rows, the middle column between.
    const char* rows[] = {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."};
    // The glyph's top left corner is at (1, 1), so row r, column c lands on pixel (1 + c, 1 + r).
    // The '.' cells are checked too: text must leave them untouched.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(pixel(image, 1 + c, 1 + r).r, rows[r][c] == '#' ? 255 : 0)
                << "glyph I row " << r << " column " << c;

    render::Image cut{12, 9, std::vector<std::uint8_t>(12 * 9 * 4, 0)};
    render::Canvas cutCanvas(cut);
    // The limit ends above row 4. Pixels (3, 5) and (3, 2) both belong to the middle bar of the
    // 'I', so only the limit can make them differ.
    cutCanvas.text(1, 1, "I", {255, 255, 255}, 255, {0, 0, 12, 4});
    EXPECT_EQ(pixel(cut, 3, 5).r, 0) << "text drawn below its limit";
    EXPECT_EQ(pixel(cut, 3, 2).r, 255);
}

TEST(RenderCanvas, CharactersOutsideAsciiShowAsQuestionMarks) {
    // 0xC3 is negative where char is signed, so the lookup has to turn it into the question mark
    // before using it as an index.
    EXPECT_EQ(render::font::glyphRow('\xC3', 0), render::font::glyphRow('?', 0));
    // A glyphRow that returned 0 for everything would pass the line above; this one stops it.
    EXPECT_NE(render::font::glyphRow('A', 0), 0);
}

TEST(RenderPng, WrittenFileReadsBackToTheSamePixels) {
    render::Image image{3, 2, {}};
    // Six different pixels with unequal channels, so swapped channels, rows or columns would show.
    // The largest value is 5 * 40 = 200, which keeps each expression within a byte.
    for (int i = 0; i < 6; ++i)
        image.rgba.insert(image.rgba.end(), {std::uint8_t(i * 40), std::uint8_t(255 - i * 40),
                                             std::uint8_t(i * 7), 255});
    auto file = std::filesystem::temp_directory_path() / "pb-render-test.png";
    ASSERT_TRUE(render::writePng(image, file));
    int w = 0, h = 0, n = 0;
    // The final 4 asks for RGBA whatever the file holds, so the buffer is 3 * 2 * 4 = 24 bytes,
    // laid out like image.rgba. It belongs to the test until stbi_image_free.
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr) << "the PNG does not decode";
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(std::vector<std::uint8_t>(data, data + 24), image.rgba);
    stbi_image_free(data);
    std::filesystem::remove(file);
}

TEST(RenderPng, UnwritablePlaceFailsAndLeavesNoFile) {
    render::Image image{1, 1, {0, 0, 0, 255}};
    auto dir = std::filesystem::temp_directory_path() / "pb-render-no-such-dir";
    EXPECT_FALSE(render::writePng(image, dir / "shot.png"));
    // writePng must not create the folder it was pointed at.
    EXPECT_FALSE(std::filesystem::exists(dir));
    // A 4 by 4 image needs 64 bytes and this one has 4. The size has to be checked before pixels
    // are read, and the refusal must leave no file behind.
    render::Image broken{4, 4, {0, 0, 0, 255}}; // pixels missing
    auto file = std::filesystem::temp_directory_path() / "pb-render-broken.png";
    EXPECT_FALSE(render::writePng(broken, file));
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
