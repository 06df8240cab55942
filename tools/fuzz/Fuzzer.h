#pragma once

#include "tools/Driver.h"
#include "tools/fuzz/FuzzedReaders.h"

/// Feeds damaged files to one reader, in a running engine. A fault is a crash, a sanitizer's
/// report, an exception or a hang.
class Fuzzer {
public:
    explicit Fuzzer(const FuzzedReader& reader);

    /// The same seed and number always give the same file.
    std::string makeCase(unsigned seed, unsigned number) const;
    /// Loads the bytes and uses them in an empty scene. False when the reader refused them.
    bool run(const std::string& bytes);

    const std::vector<std::string>& getSeeds() const { return seeds; }
    /// The file that the reader is given. A crash leaves it behind.
    std::string getCasePath() const;

private:
    const FuzzedReader& reader;
    Driver driver{{.withHost = false}};
    std::vector<std::string> seeds;
};
