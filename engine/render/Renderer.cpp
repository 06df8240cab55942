/*
 * Turns textured and plain quads into as few GL draw calls as it can, clipped by scissors and
 * stencils, for the window or for an image. beginPass resets the clips and opens a pass, submit
 * culls quads and gathers them in the batch, flush draws the batch, and endPass flushes what is
 * left. GL applies its state when a draw call is made, so code here flushes before it changes the
 * scissor, stencil or colour mask. Outside a pass nothing is drawn, but callbacks given to
 * drawClipped still run.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/render/View.h"

namespace vx {
namespace {

using Clock = std::chrono::steady_clock;
using Mode = Pipeline::Mode;

constexpr int STENCIL_BITS = 8;

/// A rectangle with its edges rounded to whole pixels.
struct PixelBox {
    // Edges are rounded, not sizes, so rectangles that share an edge still meet: from 0.4 to 1.6
    // gives x 0 and width 2.
    explicit PixelBox(const Rect& rect)
        : x(std::lround(rect.minX())),
          y(std::lround(rect.minY())),
          width(std::lround(rect.maxX()) - x),
          height(std::lround(rect.maxY()) - y) {}

    // Members are initialised in this order, and width and height are worked out from x and y, so
    // those two must stay first.
    int x, y, width, height;
};

Image readPixels(const Rect& rect) {
    const PixelBox box(rect);
    Image image{box.width, box.height, std::vector<Color>(box.width * box.height)};
    // Reads whichever framebuffer is bound. Color has to be four bytes in the order r, g, b, a,
    // which also suits GL's default row alignment of four.
    glReadPixels(box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // GL's rows run from the bottom.
    const auto row = [&](int index) { return image.pixels.begin() + index * box.width; };
    for (int i = 0; i < box.height / 2; ++i)
        std::swap_ranges(row(i), row(i + 1), row(box.height - 1 - i));
    return image;
}

// Undoes premultiplying, rounded to nearest: a channel of 64 at alpha 128 gives (16320 + 64) / 128
// = 128. Additive light can leave a channel above its alpha, hence the cap at 255.
Color toStraightAlpha(Color pixel) {
    if (pixel.a == 0) return CLEAR;
    const auto scale = [&](int channel) -> std::uint8_t {
        return std::min((channel * 255 + pixel.a / 2) / pixel.a, 255);
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

/// While it lives GL draws into a texture, with a stencil buffer, instead of the window.
class OffscreenTarget {
public:
    // The Canvas use keeps the texture out of 16-bit packing, whatever its size.
    explicit OffscreenTarget(const Image& blank)
        : texture(new Texture({blank, Texture::Pixels::Use::Canvas})) {
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, blank.width, blank.height);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               texture->getName(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    }

    // Deleting the bound framebuffer makes GL bind 0 again, which is the window, so nothing else
    // has to switch back.
    ~OffscreenTarget() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &stencil);
    }

    Size getSize() const { return texture->getSize(); }

private:
    RefPtr<Texture> texture;
    GLuint stencil = 0;
    GLuint framebuffer = 0;
};

}  // namespace

void Renderer::warmUp() {
    const auto drawInEachMode = [this](const Texture* texture) {
        for (const Mode mode : {Mode::Opaque, Mode::Blended, Mode::Tinted}) {
            // One point square at the origin lies within the clip, so submit keeps it. The mode it
            // picks is then overwritten, and the flush gives each mode its own draw call.
            submit(texture, {}, {.place = {{}, {1, 1}}}, {});
            batch.mode = mode;
            flush();
        }
    };
    beginFrame(true);
    if (!rasterising) return;
    drawInEachMode(nullptr);
    // Whether a side is a power of two makes a difference too.
    RefPtr<Texture> texture;
    for (const auto& [width, height] : {std::pair(2, 2), {2, 3}, {3, 2}, {3, 3}}) {
        texture = new Texture(Image{width, height, std::vector<Color>(width * height)});
        drawInEachMode(texture);
    }
    texture->setAliased();
    drawInEachMode(texture);
    endFrame();
    finish();
}

void Renderer::beginFrame(bool rasterise) {
    if (rasterise && view().isOpen())
        beginPass(view().getViewport(), view().getWindowSize(), BLACK);
}

void Renderer::endFrame() {
    if (!rasterising) return;
    endPass();
    // Copied here because drawToImage also runs a pass and counts in drawCalls.
    frameDrawCalls = drawCalls;
}

Image Renderer::drawToImage(int width, int height, const std::function<void()>& drawContent) {
    if (!view().isOpen() || std::min(width, height) < 1) return {};
    if (std::max(width, height) > Image::LONGEST_SIDE) return {};
    const OffscreenTarget target({width, height, std::vector<Color>(width * height)});
    beginPass({{}, target.getSize()}, target.getSize(), CLEAR);
    drawContent();
    endPass();
    // The pass must have ended, so that the last batch is drawn, and the target must still be
    // alive, so that its framebuffer is the one read.
    Image image = readPixels(viewport);
    std::ranges::transform(image.pixels, image.pixels.begin(), toStraightAlpha);
    return image;
}

void Renderer::beginPass(const Rect& pixels, Size points, Color background) {
    // The exchange stores the new context's id and yields the old one; when they differ, the
    // shaders and buffers went with the old context and are made again.
    if (std::exchange(pipelineContextId, view().getContextId()) != view().getContextId())
        pipeline.emplace();
    rasterising = true;
    drawCalls = 0;
    viewport = pixels;
    clips = {Rect{{}, points}};

    const Clock::time_point start = Clock::now();
    const PixelBox box(viewport);
    glViewport(box.x, box.y, box.width, box.height);
    glClearColor(background.r / 255.0f, background.g / 255.0f, background.b / 255.0f,
                 background.a / 255.0f);
    // Clearing ignores the viewport, so margins around it are cleared too, but it heeds the
    // scissor: pushes must be popped before the next pass.
    glClear(GL_COLOR_BUFFER_BIT);
    pipeline->use(points);
    timeInGl = Clock::now() - start;
}

void Renderer::endPass() {
    flush();
    // Lets go of the last texture, so the batch does not keep it alive between passes.
    batch.texture = nullptr;
    rasterising = false;
}

void Renderer::fill(const Affine& toWorld, const Rect& rect, Color color, float alpha) {
    if (rasterising) submit(nullptr, toWorld, {.place = rect}, {color, alpha});
}

void Renderer::submit(const Texture* texture, const Affine& toWorld, const Quad& quad,
                      Paint paint) {
    // The half rounds to nearest when the value is cut to a byte: 0.5 of 255 gives 128. Below 1
    // the quad would be invisible; the negated test drops NaN as well.
    const float alpha = std::min(paint.alpha, 1.0f) * paint.tint.a + 0.5f;
    if (!(alpha >= 1)) return;

    const Vec2 corner = toWorld.apply(quad.place.origin);
    const Vec2 across = toWorld.xAxis * quad.place.size.width;
    const Vec2 up = toWorld.yAxis * quad.place.size.height;
    const Rect& clip = clips.back();
    // Twice the distance between the middles, against the sum of the sizes.
    const Vec2 apart = (corner - clip.center()) * 2 + across + up;
    // Tests the bounding box of the turned quad. With a clip from 0 to 100, a quad 10 wide at x =
    // 100 gives 110 < 110, so one that merely touches is dropped.
    if (!(std::abs(apart.x) < std::abs(across.x) + std::abs(up.x) + clip.size.width &&
          std::abs(apart.y) < std::abs(across.y) + std::abs(up.y) + clip.size.height))
        return;

    if (texture != batch.texture || batch.cornerCount == batch.corners.size()) {
        flush();
        batch.texture = texture;
    }

    Color tint = paint.tint;
    tint.a = static_cast<std::uint8_t>(alpha);
    if (tint.a < 255) tint = tint.premultiplied();
    // Light that covers nothing is added by the ordinary blend, and so needs no batch of its own.
    if (paint.additive) tint.a = 0;
    // Within a batch the mode only climbs, since a later mode can also draw the quads already
    // waiting.
    if (tint != WHITE) batch.mode = Mode::Tinted;
    if (batch.mode == Mode::Opaque && texture && !texture->isOpaque()) batch.mode = Mode::Blended;

    const Rect& source = quad.source;
    Pipeline::Vertex* const corners = &batch.corners[batch.cornerCount];
    corners[0] = {corner, source.origin, tint};
    corners[1] = {corner + across, {source.maxX(), source.minY()}, tint};
    corners[2] = {corner + up, {source.minX(), source.maxY()}, tint};
    corners[3] = {corner + across + up, {source.maxX(), source.maxY()}, tint};
    batch.cornerCount += 4;
}

void Renderer::flush() {
    if (batch.cornerCount == 0) return;
    const Clock::time_point start = Clock::now();
    pipeline->draw({batch.corners.data(), batch.cornerCount}, batch.texture, batch.mode);
    timeInGl += Clock::now() - start;
    batch.cornerCount = 0;
    batch.mode = Mode::Opaque;
    ++drawCalls;
}

void Renderer::pushScissor(const Rect& worldRect) {
    if (!rasterising) return;
    flush();
    // Clipping against the current top means the last entry alone holds the intersection of all
    // scissors.
    clips.push_back(getClip().clipped(worldRect));
    applyScissor();
}

void Renderer::popScissor() {
    if (!rasterising) return;
    flush();
    clips.pop_back();
    applyScissor();
}

void Renderer::applyScissor() const {
    if (clips.size() == 1) return glDisable(GL_SCISSOR_TEST);
    const Size points = clips.front().size;
    const Vec2 scale{viewport.size.width / points.width, viewport.size.height / points.height};
    // Scissors are set in pixels, clips kept in points: with 1280 pixels across 640 points, a clip
    // from 10 to 20 becomes 20 to 40, plus the viewport's origin.
    const PixelBox box(Affine::from(viewport.origin, 0, scale).apply(getClip()));
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
}

void Renderer::drawClipped(StencilRule rule, const std::function<void()>& drawStencil,
                           const std::function<void()>& drawContent) {
    if (!rasterising || writingStencil || stencilDepth == STENCIL_BITS) return drawContent();
    flush();
    // Written while stencilDepth is still the outer depth, which picks the first free bit; only
    // then is that bit put in force for the content.
    writeStencil(rule, drawStencil);
    setStencilDepth(stencilDepth + 1);
    drawContent();
    flush();
    setStencilDepth(stencilDepth - 1);
}

void Renderer::writeStencil(StencilRule rule, const std::function<void()>& drawStencil) {
    constexpr GLuint ALL_BITS = (1 << STENCIL_BITS) - 1;
    const GLuint bit = 1 << stencilDepth;
    // The outermost has no other bits to spare, and clearing all of them is much quicker.
    glStencilMask(stencilDepth == 0 ? ALL_BITS : bit);
    glClearStencil(rule.inverted ? bit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);

    glEnable(GL_STENCIL_TEST);
    // Drawn pixels get the bit, or lose it when inverted, as the clear has then set it everywhere.
    // Outer stencils' bits are masked off and survive.
    glStencilFunc(GL_ALWAYS, rule.inverted ? 0 : bit, bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    const Size points = clips.front().size;
    if (rule.alphaThreshold < 1) pipeline->use(points, rule.alphaThreshold);
    writingStencil = true;
    drawStencil();
    // Has to come before the state below is put back, or the stencil's last quads would be drawn
    // in colour.
    flush();
    writingStencil = false;
    pipeline->use(points);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::setStencilDepth(int depth) {
    stencilDepth = depth;
    if (depth == 0) return glDisable(GL_STENCIL_TEST);
    // A pixel must have the bits of all stencils in force: depth 3 gives 7, so bits 0, 1 and 2
    // must be set.
    const GLuint bitsInForce = (1 << depth) - 1;
    glStencilFunc(GL_EQUAL, bitsInForce, bitsInForce);
}

Image Renderer::readScreen() const {
    return view().isOpen() ? readPixels(view().getViewport()) : Image{};
}

void Renderer::finish() const {
    if (view().isOpen()) glFinish();
}

Renderer& renderer() {
    static Immortal<Renderer> instance;
    return *instance;
}

}  // namespace vx
