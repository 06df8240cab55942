#pragma once

#include "engine/scene/Node.h"

namespace vx {

/// Emits the particles that a ".plist" file describes, from its position, while it is on stage.
class ParticleSystem : public Node {
public:
    /// Null when the file or its picture is missing.
    static ParticleSystem* create(const std::string& file);

    /// Whether it removes itself once it has stopped and its last particle has died.
    void setRemoveWhenFinished(bool remove);
    /// Emits no more; the living particles live on.
    void stop();
    /// Starts again from nothing.
    void restart();
};

}  // namespace vx
