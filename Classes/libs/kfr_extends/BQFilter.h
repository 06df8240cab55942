#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

namespace namespaceBQ {

/// A lens: shows a picture only through a stencil that can be slid over the screen, and reports
/// when the stencil covers one of the named targets.
class BQFilter : public vx::Node {
public:
    /// All three are null without both pictures.
    static BQFilter* create(vx::Sprite* stencil, vx::Sprite* content);
    static BQFilter* createWithPath(const std::string& stencilFile, const std::string& contentFile);
    static BQFilter* createWithFrameName(const std::string& stencilFrame,
                                         const std::string& contentFrame);

    using Node::init;
    virtual bool init(vx::Sprite* stencilSprite, vx::Sprite* contentSprite);
    virtual bool initWithPath(const std::string& stencilFile, const std::string& contentFile);
    virtual bool initWithFrameName(const std::string& stencilFrame,
                                   const std::string& contentFrame);

    virtual vx::ClippingNode* getClippingNode() const { return clippingNode; }
    virtual vx::Sprite* getStencil() const { return stencil; }
    virtual vx::Sprite* getContent() const { return content; }
    virtual vx::Sprite* getFilterEffect() const { return filterEffect; }

    void setAlphaThreshold(float threshold) { clippingNode->setAlphaThreshold(threshold); }
    void setInverted(bool inverted) { clippingNode->setInverted(inverted); }
    /// A sprite that moves with the stencil.
    void addFilterEffect(vx::Sprite* effect);

    /// The stencil stops at the edges of the screen.
    void move(vx::Vec2 delta);

    /// Whether `move` calls `checkOverlap`.
    virtual bool getOverlapEnable() const { return overlapEnable; }
    virtual void setOverlapEnable(bool enable) { overlapEnable = enable; }

    /// Targets are in world coordinates. A name that is taken keeps its rectangle.
    void addCheckRect(const std::string& name, const vx::Rect& rect);
    void addCheckObject(const std::string& name, const vx::Node* node);
    void removeCheckRect(const std::string& name) { checkRects.erase(name); }

    /// Reports the first target, by name, that fits together with the stencil into a rectangle no
    /// larger than the largest of the stencil and the targets.
    void checkOverlap();

    std::function<void(const std::string& target, const vx::Rect& window)> overlapCallback;

private:
    vx::RefPtr<vx::ClippingNode> clippingNode;
    vx::RefPtr<vx::Sprite> stencil;
    vx::RefPtr<vx::Sprite> content;
    vx::RefPtr<vx::Sprite> filterEffect;
    vx::Vec2 minPosition;
    vx::Vec2 maxPosition;
    std::map<std::string, vx::Rect> checkRects;
    const float overlapRate = 1.0f;  ///< Less than 1 would let a partial cover count.
    float maxArea = 0;
    bool overlapEnable = false;
};

}  // namespace namespaceBQ
