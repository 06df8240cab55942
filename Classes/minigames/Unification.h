#pragma once

#include <string>
#include <vector>

#include "Classes/minigames/MiniGameLayer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSliceSprite.h"

/// Flip to one kind: a tap turns an item into the other kind, and a grid is solved once all are
/// alike. A gift flips the rarer kind; ice cannot be flipped, and so decides the kind.
class Unification : public MiniGameLayer {
public:
    /// The tags of the items.
    enum Item : int { KIND_A = 943, KIND_B = 944, GIFT = 945, ICE = 946 };

    static Unification* create() { return vx::create<Unification>(); }
    bool init() override;

    int getCurrency() const override { return score / 15 * 10; }

private:
    /// One of the grid's two kinds.
    struct Material {
        Item tag;
        std::string name = {};
        vx::RefPtr<vx::SpriteFrame> frame = {};
        int count = 0;  ///< With the ice, and without the flips that are under way.
    };

    bool initCase();
    void initMaterials();
    void splitCell();
    void growGrid();
    vx::Sprite* createItem(int cell, bool special);

    void setTouchEnable();
    void touchGear();
    void flipGrid(vx::Sprite* item);
    void next();

    vx::NineSliceSprite* caseSprite = nullptr;
    vx::ColorLayer* gridLayer = nullptr;
    int gridLevel = 0;  ///< The grid has two more cells a side.
    int gridIndex = 1;  ///< The number of the grid that is being played.
    std::vector<vx::RefPtr<vx::Sprite>> materialSprites;
    Material materialA{KIND_A};
    Material materialB{KIND_B};
    bool touchEnabled = true;
};
