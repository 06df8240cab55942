#include "engine/core/Ref.h"

#include <vector>

#include "engine/core/Immortal.h"

namespace vx {
namespace {

int liveCount = 0;

using Temporaries = std::vector<RefPtr<const Ref>>;

Temporaries& temporaries() {
    static Immortal<Temporaries> list;
    return *list;
}

}  // namespace

Ref::Ref() {
    ++liveCount;
}

Ref::~Ref() {
    --liveCount;
}

void Ref::release() const {
    if (--references > 0) return;
    lifetime.reset();
    // A destructor may take and drop references to its own object; that must not delete it again.
    references = 1;
    delete this;
}

std::weak_ptr<const void> Ref::getLifetime() const {
    if (!lifetime) lifetime = std::make_shared<const char>();
    return lifetime;
}

int Ref::getLiveCount() {
    return liveCount;
}

void keepForStep(const Ref* object) {
    temporaries().emplace_back(object);
}

void releaseTemporaries() {
    // Destructors may make new temporaries.
    while (!temporaries().empty()) std::exchange(temporaries(), {});
}

}  // namespace vx
