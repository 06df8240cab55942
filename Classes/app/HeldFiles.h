#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "Classes/app/ScreenFiles.h"

/// Spares the files of its tables from `releaseUnusedFiles` for as long as it lives: a screen
/// holds one while it is there, under other screens too.
class HeldFiles {
public:
    HeldFiles();
    explicit HeldFiles(const ScreenFiles& files) : HeldFiles() { add(files); }
    ~HeldFiles();
    HeldFiles(const HeldFiles&) = delete;
    HeldFiles& operator=(const HeldFiles&) = delete;

    void add(const ScreenFiles& files) { tables.push_back(files); }
    void clear() { tables.clear(); }
    const std::vector<ScreenFiles>& getTables() const { return tables; }
    /// While another screen covers its own, as the chooser covers the screen that opened it.
    bool isCovered() const { return covered; }

private:
    friend void coverScreensUnder(const HeldFiles& above);
    friend void uncoverScreens();

    std::vector<ScreenFiles> tables;
    bool covered = false;
};

/// The pictures that the tables of the holders other than `above` name, less those that the tables
/// of `above` or `alsoAbove` name: those of the screens under the one that holds `above`.
std::unordered_set<std::string> picturesUnder(const HeldFiles& above,
                                              const ScreenFiles& alsoAbove = {});

/// The pictures that the covered screens show only later, as their tables say, less those that
/// any other table names.
std::unordered_set<std::string> picturesShownLater();

/// A screen that another covers needs at once on coming back only what it shows: its pictures,
/// sheets and rigs stay, or are set aside and restored before it shows again, but for those that
/// it shows only later, which are set aside now and restored in the background by
/// `uncoverScreens`. What it plays and the texts of its popups it may take back in the background,
/// so while it is covered its sounds go as soon as nothing plays them, but for those that the
/// tables of `above` name, and neither they nor its texts are prepared ahead again.
void coverScreensUnder(const HeldFiles& above);
/// The covered screens are no longer covered, and the pictures that they show only later are
/// restored in the background. The release at the end of the change that shows them again has
/// their sounds decoded and their texts painted in the background, once the screen above, with all
/// that it holds, has gone.
void uncoverScreens();

/// The one way in which a screen lets files go, which runs too once every screen has come: the
/// sprite frames, textures, painted texts and decoded effects that nothing uses go, but for the
/// sheets and pictures of the held tables and the sounds of those that are not covered. Those
/// tables then have their sounds and texts prepared ahead again.
void releaseUnusedFiles();
