#pragma once

#include "Classes/levels/PatientLevel.h"

/// Colouring and decoration. A tooth is handed from tool to tool: a broken one from the rongeur to
/// the forceps, a coloured or plain one to the glue, whose blob goes to the UV light and whose
/// jewel to the scraper, which gives the tooth back to the glue.
class Level4 : public PatientLevel {
public:
    static Level4* create(int model) { return createLoading<Level4>(model); }
    Level4();

    void onToolDown(BQTool* tool, const vx::Vec2& point) override;

private:
    /// The order of the tray.
    enum ToolIndex { RONGEUR, FORCEPS, GLUE, UV_LIGHT, SCRAPER };

    const ScreenFiles& getOwnFiles() const override;
    void initWidgets() override;
    void initColorTooth();
    void initDecoration();
    void sortTeeth();
    void handTo(ToolIndex index, const std::string& boneName);

    void enterRegion(const Region& region) override;
    void moveInRegion(const Region& region) override;
    void pullStump(const Region& region);
    void wince();
    void takeTooth(const Region& region);
    void glue(const Region& region);
    void scrapeJewel(const Region& region);
    void showToothColor(int colour);
    void showDecoration(int jewel);
    /// A named sprite on the patient. It shows nothing when its picture is missing.
    vx::Sprite* stickOn(const std::string& frameName, const std::string& spriteName,
                        vx::Vec2 worldPoint, int z);

    ItemList colourList;
    ItemList decorationList;
    vx::Bone* colouringTooth = nullptr;  ///< It waits for its colour.
    vx::Bone* gluedTooth = nullptr;      ///< It waits for its jewel.
};
