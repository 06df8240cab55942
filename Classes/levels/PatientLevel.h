#pragma once

#include <vector>

#include "Classes/levels/ItemList.h"
#include "Classes/levels/TreatmentLevel.h"

/// One of the four treatments: a patient in a room. It loads and builds both, has the tools that
/// several treatments share, and ends with fireworks.
class PatientLevel : public TreatmentLevel {
public:
    bool init() override;
    void onTransitionEnd() override;
    void onExit() override;
    void uiButtonCallback(vx::Widget* sender, vx::TouchEvent event) override;
    void backToMapScene() override;

protected:
    struct Room {
        int number;  ///< From 1, as the names of its files have it.
        const char* background;
        std::vector<std::string> furtherRigFiles = {};
        float endDelay = 0.1f;
        bool stopsEffectsOnExit = true;
        bool keepsToolTipLoaded = false;
    };

    PatientLevel(const Plan& plan, Room room) : TreatmentLevel(plan), room(std::move(room)) {}
    ~PatientLevel() override;

    template <class Level>
    static Level* createLoading(int model) {
        return vx::createWith<Level>([model](Level& level) { return level.initAsync(model); });
    }

    void loadResourcesAsync() override;
    void initModel() override;
    vx::Armature* getModel() const override { return bodyArmature; }
    /// What is particular to the level, once the patient and the tray are there.
    virtual void initWidgets() = 0;

    /// The list has to be a member of the level.
    void addItemList(ItemList& list, const ItemList::Plan& listPlan, ItemList::Apply onPick);
    /// The tools rest until an item has been picked.
    void askForItem(ItemList& list);

    /// Celebrates the tool if it has just finished its last region.
    void markDone(BQTool* tool, bool praise = true);
    /// Lets the sprite work until the region's bone has faded, and marks the tool. `then` comes
    /// before the mark.
    void workUntilFaded(const Region& region, vx::Sprite* sprite, const Done& then = {});
    /// Takes the region and its arrow from a tool that stays in hand.
    void clearRegion(const Region& region);
    /// Knocks a copy of the sprite's picture off its place.
    void knockOff(const vx::Sprite* sprite, float seconds);

    /// Knocks the bone off at once. The use goes on until the last one.
    void scrape(const Region& region);
    void pump(const Region& region, const std::string& frameName, const Done& then = {});
    /// Shakes the sprite on the region and throws off dust, until the bone has gone.
    void polish(const Region& region, vx::Sprite* sprite);

    vx::RefPtr<vx::Armature> bodyArmature;

private:
    std::vector<std::string> getRigFiles() const;
    void addCoverIfDue();
    void playEnding();

    const Room room;
    std::string armatureName;
    std::string armatureFile;
    std::vector<ItemList*> itemLists;
    bool built = false;
    bool coverDue = false;  ///< The fade may end before the loads do.
};
