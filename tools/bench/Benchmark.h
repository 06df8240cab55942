#pragma once

#include <ostream>
#include <string>

#include "tools/bench/Table.h"

/// Measures the game, and sets each figure beside its target. Each part starts the game afresh.
class Benchmark {
public:
    /// Many moving sprites, against a bare GL loop.
    void measureSprites();
    /// Every step of a play-through that reaches every screen. Unless the file is empty, it gets
    /// the longest steps of each screen in the Chrome trace-event format, with what ran inside.
    void measureScreens(const std::string& traceFile = {});
    /// Whether memory grows over many rounds of treatment and mini-game.
    void measureGrowth();

    /// What has been measured, as Markdown.
    void print(std::ostream& out) const;

private:
    void addFigure(const std::string& figure, const std::string& target,
                   const std::string& measured, bool isMet);

    Table summary{{"figure", "target", "measured", "met"}};
    Table screens{{"screen", "steps", "frame median (ms)", "logic p99 (ms)",
                   "logic p99, worst 3 s of play (ms)", "frame p99 (ms)", "longest step (ms)",
                   "draw calls", "textures (MB)", "resident (MB)"}};
};
