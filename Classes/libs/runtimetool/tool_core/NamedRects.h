#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace vx {
class Armature;
class Node;
}  // namespace vx

/// Rectangles in world coordinates, in byte order of their names.
using RectMap = std::map<std::string, vx::Rect>;

/// The name of the first rectangle that holds the point, and of the first that meets the area.
std::optional<std::string> findRectAt(const RectMap& rects, vx::Vec2 point);
std::optional<std::string> findRectMeeting(const RectMap& rects, const vx::Rect& area);

/// The places where a tool does its work. A rectangle is taken once and follows nothing.
class NamedRects {
public:
    /// A name that is taken is logged, and keeps its rectangle.
    void addRect(const std::string& name, const vx::Rect& rect);
    /// The rectangle of what the bone shows, under the bone's name. A bone that the armature lacks
    /// is logged; one that shows nothing adds nothing.
    void addBoneRect(vx::Armature* armature, const std::string& name);
    void addBoneRect(vx::Armature* armature, const std::vector<std::string>& names);
    /// The bones `base`_1 to `base`_`count`.
    void addBoneRects(vx::Armature* armature, const std::string& base, int count);
    /// False, after a line in the log, when there is none of that name.
    virtual bool removeBoneRect(const std::string& name);

    /// The empty rectangle at the origin when there is none of that name.
    vx::Rect getBoneRect(const std::string& name) const;
    int getBoneRectCount() const { return static_cast<int>(rects.size()); }
    const RectMap& getRects() const { return rects; }

protected:
    ~NamedRects() = default;

    /// Measures a bone's display and adds its rectangle.
    virtual void addDisplayRect(vx::Node& display, const std::string& name) = 0;
    void clearRects() { rects.clear(); }

private:
    RectMap rects;
};
