#pragma once

#include "engine/assets/Image.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace vx {

/// Batches the quads of a draw pass by texture and blend mode, and hands them to GL.
class Renderer {
public:
    /// Without `rasterise` the pass runs and nothing reaches GL.
    void beginFrame(bool rasterise);
    void endFrame();

    /// `alpha` runs from 0 to 1.
    void fill(const Affine& toWorld, const Rect& rect, Color color, float alpha);

    /// Until the matching pop, only what lies in this world rectangle, and in those pushed before
    /// it, is drawn.
    void pushScissor(const Rect& worldRect);
    void popScissor();

    /// The last rasterised frame.
    Image readScreen() const;
    /// Waits until GL has drawn everything it was given.
    void finish() const;
    /// Of the last rasterised frame.
    int getDrawCallCount() const;
};

Renderer& renderer();

}  // namespace vx
