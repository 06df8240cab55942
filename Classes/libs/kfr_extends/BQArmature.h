#pragma once

#include <string>

#include "Classes/libs/kfr_extends/Touchable.h"
#include "engine/armature/Armature.h"

namespace namespaceBQ {

/// An armature that can be touched.
class BQArmature : public Touchable<vx::Armature> {
public:
    /// Null unless the rig has been loaded.
    static BQArmature* create(const std::string& name) { return vx::create<BQArmature>(name); }
};

}  // namespace namespaceBQ
