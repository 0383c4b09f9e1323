// Draws the display tree as placeholder art: boxes with captions, shapes, masks, opacity.
#include "Renderer.h"

#include "Caption.h"
#include "Raster.h"
#include "ReadableText.h"
#include "runtime/Clip.h"
#include "runtime/Config.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

#include <cmath>
#include <string>

namespace render {

namespace {

constexpr int captionInset = 3; // pixels between a box's corner and its caption

// Position then scale about the origin, as the runtime composes them (no rotation).
struct Transform {
    double ax = 1, ay = 1, bx = 0, by = 0;

    // Composes so that the object's own scale and position act first and this transform second.
    // With scale 2 and offset 10 here, a child at x 5 with scale 3 gives ax 6 and bx 20; its local
    // x 1 lands on 26, the same as (1 * 3 + 5) * 2 + 10.
    Transform then(const rt::DisplayObject& o) const {
        return {ax * o.scaleX(), ay * o.scaleY(), ax * o.x() + bx, ay * o.y() + by};
    }
    double mapX(double x) const { return ax * x + bx; }
    double mapY(double y) const { return ay * y + by; }
    PixelRect map(const rt::Rect& r) const {
        // A negative scale swaps the mapped edges, so they are sorted before the pixel rectangle
        // is made.
        double x0 = mapX(r.x), x1 = mapX(r.right()), y0 = mapY(r.y), y1 = mapY(r.bottom());
        return pixelRect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
    }
    Ellipse map(const rt::Circle& c) const {
        // Each axis scales the radius by itself, so unequal scales turn the circle into an
        // ellipse; the absolute value keeps mirrored radii positive.
        return {mapX(c.x), mapY(c.y), std::abs(ax) * c.radius, std::abs(ay) * c.radius};
    }
};

// The transform from an object's coordinates to the stage's, from its own ancestors.
Transform transformOf(const rt::DisplayObject& o) {
    std::vector<const rt::DisplayObject*> chain;
    for (const rt::DisplayObject* p = &o; p; p = p->parent())
        chain.push_back(p);
    Transform t;
    // The chain was gathered from the object upwards and is composed from the root down, because
    // then() expects the parent's transform on its left. The stage is left out to match
    // renderStageInto, which starts its children from the identity.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (!dynamic_cast<const rt::Stage*>(*it))
            t = t.then(**it);
    return t;
}

int alpha255(double opacity) {
    return static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
}

class TreePainter {
public:
    explicit TreePainter(const PixelTarget& target) : canvas_(target) {}

    void paint(const rt::DisplayObject& o, const Transform& parent, double parentOpacity,
               const std::uint8_t* clip) {
        // Returning here skips the whole subtree. A mask is not painted as art; it acts only
        // through coverageOf.
        if (!o.visible() || o.isMask())
            return;
        Transform t = parent.then(o);
        // Opacity multiplies down the tree and is applied to each drawing separately, not to a
        // flattened group: 0.5 inside 0.5 is 0.25, which alpha255 turns into 64.
        double opacity = parentOpacity * std::clamp(o.alpha(), 0.0, 1.0);
        if (opacity <= 0)
            return;
        // Owns the mask's bytes for the length of this call, because clip points into it while the
        // children are painted.
        std::vector<std::uint8_t> ownClip;
        if (const rt::DisplayObject* mask = o.mask()) {
            ownClip = coverageOf(*mask, clip);
            clip = ownClip.data();
        }
        // The clip must be set before the object's own art; its box comes first, then its fills,
        // then its children in order, so later children cover earlier ones.
        canvas_.setClip(clip);
        int alpha = alpha255(opacity);
        if (const rt::Box* box = o.art())
            paintBox(o, *box, t, alpha);
        if (auto* shape = dynamic_cast<const rt::Shape*>(&o))
            paintFills(*shape, t, opacity);
        for (const auto& child : o.children()) {
            paint(*child, t, opacity, clip);
            // A masked child leaves its own clip on the canvas, so this object's clip is put back.
            canvas_.setClip(clip);
        }
    }

private:
    void paintBox(const rt::DisplayObject& o, const rt::Box& box, const Transform& t, int alpha) {
        PixelRect r = t.map(box.rect);
        if (r.empty())
            return;
        Rgb fill = rgbOf(box.color);
        canvas_.fillRect(r, fill, alpha);
        canvas_.outlineRect(r, darker(fill), alpha);
        std::string caption = captionOf(o, box);
        PixelRect inside{r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1};
        // Drawn opaque, in the colour that reads over the box as it now shows (its fill at its
        // opacity over what lies beneath), whatever that opacity is.
        drawReadableText(canvas_, r.x0 + captionInset, r.y0 + captionInset, caption, inside);
    }

    void paintFills(const rt::Shape& shape, const Transform& t, double opacity) {
        for (const rt::Fill& fill : shape.graphics().fills()) {
            // The list is a member so that its storage is reused between fills. The circles of one
            // fill go to the canvas together, while separate fills are drawn one after another,
            // each with its own colour and alpha.
            ellipses_.clear();
            for (const rt::Circle& c : fill.circles)
                ellipses_.push_back(t.map(c));
            canvas_.fillEllipses(ellipses_, rgbOf(fill.color), alpha255(opacity * fill.alpha));
        }
    }

    // The pixels a mask lets through: wherever its content (its own and its descendants') is
    // painted, within what the enclosing masks let through. Visibility and opacity of a mask
    // do not matter; a mask with nothing painted lets nothing through.
    std::vector<std::uint8_t> coverageOf(const rt::DisplayObject& mask, const std::uint8_t* outer) {
        const int w = canvas_.width(), h = canvas_.height();
        // One byte per pixel, row by row, starting at 0 (blocked).
        std::vector<std::uint8_t> cover(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        // The mask is placed by its own ancestors, not by those of the object it masks.
        markContent(mask, transformOf(mask), cover, w, h);
        // A null outer means no enclosing mask. Its bytes are reduced to 0 or 1 first, since a
        // bitwise AND of 1 with another nonzero value such as 2 would give 0.
        if (outer)
            for (std::size_t i = 0; i < cover.size(); ++i)
                cover[i] &= outer[i] ? 1 : 0;
        return cover;
    }

    // Here t already includes the object's own transform, unlike paint(), which receives the
    // parent's; hence the then() call when descending.
    void markContent(const rt::DisplayObject& o, const Transform& t,
                     std::vector<std::uint8_t>& cover, int w, int h) {
        auto mark = [&](int y, int x0, int x1) {
            std::fill(cover.begin() + y * w + x0, cover.begin() + y * w + x1, 1);
        };
        if (const rt::Box* box = o.art()) {
            // Cutting the rectangle to the image keeps mark(), which checks no bounds, inside the
            // buffer.
            PixelRect r = t.map(box->rect).intersect({0, 0, w, h});
            for (int y = r.y0; y < r.y1; ++y)
                mark(y, r.x0, r.x1);
        }
        if (auto* shape = dynamic_cast<const rt::Shape*>(&o)) {
            // Circles of all fills are gathered into one union, as colour and alpha play no part
            // in coverage.
            std::vector<Ellipse> shapes;
            for (const rt::Fill& fill : shape->graphics().fills())
                for (const rt::Circle& c : fill.circles)
                    shapes.push_back(t.map(c));
            forEachUnionSpan(std::span<const Ellipse>(shapes), w, h, mark);
        }
        for (const auto& child : o.children())
            markContent(*child, t.then(*child), cover, w, h);
    }

    Canvas canvas_;
    std::vector<Ellipse> ellipses_;
};

int stageSide(double v) {
    if (!std::isfinite(v))
        return 1;
    // Clamped before it is rounded: a side past what a long holds must not wrap.
    return static_cast<int>(std::lround(std::clamp(v, 1.0, rt::config::maxStageSide)));
}

// What the first paint of a subtree, in drawing order, is.
enum class FirstPaint { Nothing, CoversAll, Other };

// Follows the painter's order to the first thing it paints. When that is an opaque box over
// the whole picture, the background would be painted over at once and need not be cleared.
FirstPaint firstPaint(const rt::DisplayObject& o, const Transform& parent, double parentOpacity,
                      const PixelRect& all) {
    if (!o.visible() || o.isMask())
        return FirstPaint::Nothing;
    Transform t = parent.then(o);
    double opacity = parentOpacity * std::clamp(o.alpha(), 0.0, 1.0);
    if (opacity <= 0)
        return FirstPaint::Nothing;
    if (o.mask())
        return FirstPaint::Other;
    if (const rt::Box* box = o.art()) {
        PixelRect r = t.map(box->rect);
        if (!r.empty()) {
            bool covers = r.x0 <= all.x0 && r.y0 <= all.y0 && r.x1 >= all.x1 && r.y1 >= all.y1;
            return covers && alpha255(opacity) == 255 ? FirstPaint::CoversAll : FirstPaint::Other;
        }
    }
    if (auto* shape = dynamic_cast<const rt::Shape*>(&o))
        for (const rt::Fill& fill : shape->graphics().fills())
            if (!fill.circles.empty())
                return FirstPaint::Other;
    for (const auto& child : o.children())
        if (FirstPaint first = firstPaint(*child, t, opacity, all); first != FirstPaint::Nothing)
            return first;
    return FirstPaint::Nothing;
}

bool backgroundCovered(const rt::Stage& stage, const PixelRect& all) {
    for (const auto& child : stage.children())
        if (FirstPaint first = firstPaint(*child, Transform{}, 1.0, all);
            first != FirstPaint::Nothing)
            return first == FirstPaint::CoversAll;
    return false;
}

} // namespace

std::string captionOf(const rt::DisplayObject& o, const rt::Box& box) {
    std::string caption = box.caption.empty() ? o.name() : box.caption;
    // Only clips with more than one frame show their frame number: "cat" on frame 3 reads "cat 3",
    // and with no caption or name just "3".
    if (auto* clip = dynamic_cast<const rt::Clip*>(&o); clip && clip->totalFrames() > 1)
        caption += (caption.empty() ? "" : " ") + std::to_string(clip->currentFrame());
    return caption;
}

PictureSize pictureSize(const rt::Stage& stage) {
    return {stageSide(stage.stageWidth()), stageSide(stage.stageHeight())};
}

void renderStageInto(const rt::Stage& stage, const PixelTarget& target) {
    TreePainter painter(target);
    if (!backgroundCovered(stage, {0, 0, target.width, target.height}))
        Canvas(target).clear(rgbOf(backgroundColor));
    for (const auto& child : stage.children())
        painter.paint(*child, Transform{}, 1.0, nullptr);
}

void renderStageInto(const rt::Stage& stage, Image& image) {
    PictureSize size = pictureSize(stage);
    image.width = size.width;
    image.height = size.height;
    image.rgba.resize(static_cast<std::size_t>(image.width) *
                      static_cast<std::size_t>(image.height) * 4);
    renderStageInto(stage, targetOf(image));
}

Image renderStage(const rt::Stage& stage) {
    Image image;
    renderStageInto(stage, image);
    return image;
}

} // namespace render
