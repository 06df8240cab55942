#pragma once

#include <cstddef>
#include <vector>

#include "Classes/libs/SingleTon.h"

namespace namespaceBQ {

class CoverLayer;

/// The open dialogs, of which only the newest may close. It does not own them. A dialog that goes
/// without closing keeps its place, so the older ones below it stay shut in.
class BackStack : public SingleTon<BackStack> {
public:
    /// Forgets every entry.
    static void destroy();

    /// Does nothing for the dialog that is on top already.
    void pushBackLayer(CoverLayer* layer);
    /// Both give null when the stack is empty or its top dialog has been destroyed.
    CoverLayer* popBackLayer();
    CoverLayer* getTopBackLayer() const { return layers.empty() ? nullptr : layers.back(); }

    /// Blanks the entries of a dialog that is being destroyed, so that a new one at its address is
    /// not taken for it, and drops the blanks that shut nothing in.
    void markDestroyed(CoverLayer* layer);

    std::size_t size() const { return layers.size(); }

private:
    std::vector<CoverLayer*> layers;  ///< Oldest first.
};

}  // namespace namespaceBQ
