/*
 * Answers through the owning node; without one, removal does nothing and the listener is inactive.
 */
#include "engine/input/Listener.h"

#include "engine/scene/Node.h"

namespace vx {

void Listener::remove() {
    if (node) node->removeListener(*this);
}

bool Listener::isActive() const {
    return node && node->isListening();
}

}  // namespace vx
