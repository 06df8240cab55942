#pragma once

#include <string>
#include <vector>

#include "tools/fuzz/Mutator.h"

/// One of the game's file readers, and what the fuzzer needs to try it.
struct FuzzedReader {
    std::string name;
    Mutator::Syntax syntax;
    /// Sound files, to be damaged.
    std::vector<std::string> (*getSeeds)();
    /// Reads the file and puts whatever comes of it to work in the running scene, as the game
    /// would. False when the reader refused it.
    bool (*use)(const std::string& path);
    /// What the file must be called in the save folder.
    std::string fileName = "case";
};

const std::vector<FuzzedReader>& getFuzzedReaders();
