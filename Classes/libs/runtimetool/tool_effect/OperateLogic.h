#pragma once

#include <vector>

#include "Classes/libs/runtimetool/tool_core/ToolBean.h"

class Tool;
namespace vx {
class Armature;
}

/// What a tool does. It hears the world position of the tool's response point; on its own it shows
/// the record's particle while the tool is in use.
class OperateLogic : public vx::Ref {
public:
    static vx::Ref* createRuntime() { return vx::create<OperateLogic>(); }
    virtual bool init() { return true; }

    /// `node` is the layer that the manager serves. The logic owns neither.
    virtual void setToolAndNode(Tool* newTool, vx::Node* node);
    void setData(ToolBean* record);
    virtual void dataRefresh();

    virtual void touchDown(vx::Vec2 point);
    virtual void touchMove(vx::Vec2 previous, vx::Vec2 current);
    virtual void touchEnd(vx::Vec2 point);
    virtual void touchClick(vx::Vec2 /*point*/) {}
    /// The use is over and no `touchEnd` will come: stops what `touchDown` started, telling nobody.
    virtual void abandonUse();

    /// The results are the nodes that the logic has made.
    void addResult(vx::Node* node);
    virtual void clearResults() {}

protected:
    ~OperateLogic() override;

    /// The record's target node, when that is an armature.
    vx::Armature* getTargetArmature() const;

    std::vector<vx::RefPtr<vx::Node>> results;
    vx::RefPtr<ToolBean> bean;
    Tool* tool = nullptr;
    vx::WeakPtr<vx::Node> targetNode;

private:
    void placeParticle();
    void hideParticle();

    vx::RefPtr<vx::Node> particle;
};
