#pragma once

#include <string>
#include <vector>

enum class AssetKind {
    Png,
    Jpeg,
    Sheet,
    Rig,
    Layout,
    Particles,
    BitmapFont,
    Typeface,
    Table,
    Sound
};

/// The baked files of one kind, by their paths from the resource folder, in order.
std::vector<std::string> findAssets(AssetKind kind);
