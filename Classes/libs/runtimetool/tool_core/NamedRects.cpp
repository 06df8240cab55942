#include "Classes/libs/runtimetool/tool_core/NamedRects.h"

#include "engine/armature/Armature.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

using namespace vx;

namespace {

template <class Test>
std::optional<std::string> findFirst(const RectMap& rects, Test test) {
    for (const auto& [name, rect] : rects) {
        if (test(rect)) return name;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findRectAt(const RectMap& rects, Vec2 point) {
    return findFirst(rects, [&](const Rect& rect) { return rect.contains(point); });
}

std::optional<std::string> findRectMeeting(const RectMap& rects, const Rect& area) {
    return findFirst(rects, [&](const Rect& rect) { return rect.intersects(area); });
}

void NamedRects::addRect(const std::string& name, const Rect& rect) {
    if (!rects.emplace(name, rect).second) log("此骨骼下已保存一个矩形区域,重复添加失败!");
}

void NamedRects::addBoneRect(Armature* armature, const std::string& name) {
    const Bone* bone = armature ? armature->getBone(name) : nullptr;
    if (!bone) return log("没有找到对应的骨骼! %s", name.c_str());
    if (Node* display = bone->getDisplayNode()) addDisplayRect(*display, name);
}

void NamedRects::addBoneRect(Armature* armature, const std::vector<std::string>& names) {
    for (const std::string& name : names) addBoneRect(armature, name);
}

void NamedRects::addBoneRects(Armature* armature, const std::string& base, int count) {
    for (int i = 0; i < count; ++i) addBoneRect(armature, format("%s_%d", base.c_str(), i + 1));
}

bool NamedRects::removeBoneRect(const std::string& name) {
    if (rects.erase(name) > 0) return true;
    log("没有在%s下找到要删除的区域", name.c_str());
    return false;
}

Rect NamedRects::getBoneRect(const std::string& name) const {
    const auto found = rects.find(name);
    return found == rects.end() ? Rect{} : found->second;
}
