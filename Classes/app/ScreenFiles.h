#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"

/// A sprite sheet: the file of its frames and the picture that they cut up.
struct SheetFiles {
    std::string plist;
    std::string picture;
};

/// A layout whose texts are painted ahead, with those that the screen sets in place of its own.
struct LayoutTexts {
    std::string layout;
    std::map<std::string, std::string> setTexts{};
};

/// The files that a screen, a treatment or a game shows and plays, named once, so that decoding
/// them ahead, loading them and letting them go all go by the one table.
struct ScreenFiles {
    std::vector<std::string> pictures{};
    std::vector<SheetFiles> sheets{};
    /// Those that go with their screen.
    std::vector<std::string> rigs{};
    /// Those that another screen loads and drops, as the chooser does the rigs of its previews.
    std::vector<std::string> borrowedRigs{};
    std::vector<std::string> sounds{};
    /// Of the popups that it opens.
    std::vector<LayoutTexts> texts{};
    /// Its pictures show only some time after the screen comes back, as a treatment's fireworks
    /// do at its end: while another screen covers it they are set aside, and they come back in the
    /// background once it has gone.
    bool shownLater = false;

    /// The pictures that it names, and those that its rigs draw with while they are loaded.
    std::unordered_set<std::string> getPictures() const;

    /// Decodes in the background the pictures, sheets and rigs that are not there yet; `done` runs
    /// once all are in, as `Loader::run` says. The sounds are decoded beside them, and nothing
    /// waits for those. The sheets' frames wait for `loadNow`, which finds their pictures there.
    void decodeAhead(const vx::Ref* requester, std::function<void()> done) const;
    /// The same without the sounds and texts, for a screen whose fade has yet to end: the release
    /// at its end prepares those of the held tables.
    void decodePicturesAhead(const vx::Ref* requester, std::function<void()> done) const;
    /// For a screen that is being built: what is not there yet is decoded now, side by side, and
    /// the sheets are registered. The sounds are still decoded in the background.
    void loadNow() const;
    /// Has the sounds decoded and the texts painted in the background.
    void prepareAhead() const;
    /// Lets go of its own rigs and of its sounds.
    void letGo() const;
    /// Drops the frames of its sheets.
    void dropSheets() const;
};

/// Registers the sheet's frames, loading its picture now unless it is there.
void registerSheet(const SheetFiles& sheet);
