#pragma once

#include <functional>
#include <vector>

#include "Classes/libs/kfr_extends/RecyclableNode.h"
#include "engine/scene/Sprite.h"

/// The squirrel's trunks and the frog's leaves: rows of one picture that come down a row at each
/// jump, and are reused once they are out of sight. A piece's tag is its row: the player is in row
/// 0, and row -1 has just gone by.
class SteppingColumn {
public:
    /// The rows from 0 up that are there between two steps; a new one enters above them.
    static constexpr int ROW_COUNT = 4;
    static constexpr float STEP_DURATION = 0.1f;

    /// Rows lie `overlap` points less than the picture's height apart.
    SteppingColumn(const char* frame, float overlap) : frame(frame), overlap(overlap) {}

    /// A piece without a name, anchored at its foot, for the caller to place. Null when the
    /// picture is missing.
    vx::Sprite* add(vx::Node& parent, int row);
    float getRowHeight(const vx::Sprite& piece) const {
        return piece.getContentSize().height - overlap;
    }

    /// In the order in which they were added.
    const std::vector<vx::RefPtr<vx::Sprite>>& getPieces() const { return pieces; }
    /// The first piece of the row, or null.
    vx::Sprite* findRow(int row) const;

    /// Moves every piece down a row. Those that leave are given to `strip`, and `onEnd` follows
    /// when the others have arrived.
    void stepDown(const std::function<void(vx::Sprite&)>& strip, std::function<void()> onEnd = {});
    bool isJumping() const { return movingCount > 0; }

private:
    const char* frame;
    float overlap;
    std::vector<vx::RefPtr<vx::Sprite>> pieces;
    namespaceBQ::RecyclableNode<vx::Sprite*> pool;
    int movingCount = 0;
};
