#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/render/Pipeline.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture.h"

namespace vx {

/// Which pixels a stencil lets through.
struct StencilRule {
    /// Only the stencil's pixels whose alpha is above this count; at 1 all of them do.
    float alphaThreshold = 1;
    bool inverted = false;
};

/// Batches the quads of a draw pass by texture and blend mode, and hands them to GL.
class Renderer {
public:
    /// Draws once in each way that quads are drawn in. A driver may compile its shaders anew for
    /// each, which is better waited for at the start than in the middle of play.
    void warmUp();

    /// Without `rasterise` the pass runs and nothing reaches GL.
    void beginFrame(bool rasterise);
    void endFrame();
    /// A pass of its own, on a clear canvas of this many pixels, one to a point.
    Image drawToImage(int width, int height, const std::function<void()>& drawContent);

    bool isRasterising() const { return rasterising; }
    /// The part of the world that can be drawn on now.
    Rect getClip() const { return clips.back(); }
    /// Whether something drawn in this world rectangle might be seen.
    bool shows(const Rect& worldRect) const {
        return rasterising && getClip().intersects(worldRect);
    }

    void draw(const Texture& texture, const Affine& toWorld, const Quad& quad, Paint paint) {
        if (rasterising) submit(&texture, toWorld, quad, paint);
    }
    /// `alpha` runs from 0 to 1.
    void fill(const Affine& toWorld, const Rect& rect, Color color, float alpha);

    /// Until the matching pop, only what lies in this world rectangle, and in those pushed before
    /// it, is drawn.
    void pushScissor(const Rect& worldRect);
    void popScissor();
    /// Shows the content only where the stencil, which is not seen itself, lets it through. These
    /// nest eight deep; deeper ones, and those inside a stencil, clip nothing.
    void drawClipped(StencilRule rule, const std::function<void()>& drawStencil,
                     const std::function<void()>& drawContent);

    /// The last rasterised frame, until it is presented.
    Image readScreen() const;
    /// Waits until GL has drawn everything it was given.
    void finish() const;
    /// Of the last rasterised frame.
    int getDrawCallCount() const { return frameDrawCalls; }
    /// How much of that frame's draw pass went by inside GL's calls to clear and draw.
    std::chrono::nanoseconds getTimeInGl() const { return timeInGl; }

private:
    /// The quads that wait for one draw call.
    struct Batch {
        RefPtr<const Texture> texture;                 ///< Null for plain colour.
        Pipeline::Mode mode = Pipeline::Mode::Opaque;  ///< The quickest that suits them all.
        std::size_t cornerCount = 0;
        std::vector<Pipeline::Vertex> corners{4 * Pipeline::MOST_QUADS};
    };

    void beginPass(const Rect& pixels, Size points, Color background);
    void endPass();
    void submit(const Texture* texture, const Affine& toWorld, const Quad& quad, Paint paint);
    void flush();
    void applyScissor() const;
    void writeStencil(StencilRule rule, const std::function<void()>& drawStencil);
    void setStencilDepth(int depth);

    bool rasterising = false;
    Batch batch;
    std::vector<Rect> clips{Rect{}};  ///< The whole target, then one for each scissor.
    Rect viewport;
    int stencilDepth = 0;  ///< Each stencil in force has one bit of the buffer.
    bool writingStencil = false;
    int drawCalls = 0;
    int frameDrawCalls = 0;
    std::chrono::nanoseconds timeInGl{};
    std::optional<Pipeline> pipeline;
    int pipelineContextId = 0;
};

Renderer& renderer();

}  // namespace vx
