#include "Classes/libs/kfr_extends/BackStack.h"

namespace namespaceBQ {

void BackStack::destroy() {
    getInstance()->layers.clear();
}

void BackStack::pushBackLayer(CoverLayer* layer) {
    if (layer != getTopBackLayer()) layers.push_back(layer);
}

CoverLayer* BackStack::popBackLayer() {
    CoverLayer* top = getTopBackLayer();
    if (!layers.empty()) layers.pop_back();
    return top;
}

void BackStack::markDestroyed(CoverLayer* layer) {
    std::vector<CoverLayer*> entries;
    entries.swap(layers);
    // Pushing leaves out a blank on an empty stack, and a blank on top of another.
    for (CoverLayer* entry : entries) pushBackLayer(entry == layer ? nullptr : entry);
}

}  // namespace namespaceBQ
