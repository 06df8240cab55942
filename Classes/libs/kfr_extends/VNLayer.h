#pragma once

#include <functional>
#include <memory>

#include "Classes/libs/kfr_extends/KeypadDelegate.h"
#include "engine/scene/Layer.h"

/// The base of every screen and dialog: three stacked layers to put nodes into, and a say in the
/// back key while it is on stage.
class VNLayer : public vx::Layer, public KeypadDelegate {
public:
    /// A screen that builds its content after a loading cover calls this a second time. The three
    /// layers then stay as they are.
    bool init() override;

    /// A null node is ignored.
    void addToBgLayer(vx::Node* node, int z = 0, int tag = 0) { bgLayer->addChild(node, z, tag); }
    void addToContentLayer(vx::Node* node, int z = 0, int tag = 0) {
        contentLayer->addChild(node, z, tag);
    }
    void addToUILayer(vx::Node* node, int z = 0, int tag = 0) { uiLayer->addChild(node, z, tag); }

    /// The function returns whether it has handled the key.
    virtual void setBackFunc(std::function<bool()> function);
    bool onBackKeyDown() override;

    static bool isNodeVisiable(const vx::Node* node) { return node->isVisibleInTree(); }

    void onEnter() override;
    void onExit() override;

protected:
    vx::RefPtr<vx::Layer> bgLayer;
    vx::RefPtr<vx::Layer> contentLayer;
    vx::RefPtr<vx::Layer> uiLayer;

private:
    /// Shared, so that it may replace itself while it runs and still keeps its state between calls.
    std::shared_ptr<std::function<bool()>> backFunc;
};
