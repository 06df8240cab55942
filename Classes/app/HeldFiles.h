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

private:
    std::vector<ScreenFiles> tables;
};

/// The pictures that the tables of the holders other than `above` name, less those that the tables
/// of `above` or `alsoAbove` name: those of the screens under the one that holds `above`.
std::unordered_set<std::string> picturesUnder(const HeldFiles& above,
                                              const ScreenFiles& alsoAbove = {});

/// The one way in which a screen lets files go: the sprite frames, textures, painted texts and
/// decoded effects that nothing uses go, but for the sheets and pictures of the held tables,
/// which then have their sounds and texts prepared ahead again.
void releaseUnusedFiles();
