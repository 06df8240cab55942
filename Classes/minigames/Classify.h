#pragma once

#include <deque>
#include <vector>

#include "Classes/minigames/MiniGameLayer.h"
#include "engine/armature/Armature.h"

/// Sorting: the lowest item of a column is swiped toward the box of its kind. Good sorting opens
/// two more boxes. Boxes and items are named after their kind.
class Classify : public MiniGameLayer {
public:
    static Classify* create() { return vx::create<Classify>(); }
    bool init() override;

private:
    bool initBoxes();
    bool generateGear(int row);
    void setTouchEnable();
    /// Judges a swipe, which is given as its start less its end, and sorts or shakes the item.
    bool isRightDirection(vx::Vec2 swipe);
    void putAway(vx::Armature* item, vx::Vec2 boxCenter);
    void moveDown();
    void openNextBox();

    std::vector<vx::RefPtr<vx::Sprite>> boxes;   ///< By kind.
    std::deque<vx::RefPtr<vx::Armature>> items;  ///< Lowest first.
    namespaceBQ::RecyclableNode<vx::Armature*> itemPool;
    bool swipeHandled = false;
    int sortedCount = 0;
    int kindCount = 2;
    int kindsSeen = 0;  ///< A bit for each kind that has entered the column.
};
