/*
 * Keeps a column of equal pictures that slides down one row at a time, and puts the pieces that
 * have gone by into a pool, from which add() takes them again before it creates new ones.
 */
#include "Classes/minigames/SteppingColumn.h"

#include <algorithm>

#include "engine/actions/Actions.h"

using namespace vx;

Sprite* SteppingColumn::add(Node& parent, int row) {
    Sprite* piece = pool.get();
    if (!piece) piece = Sprite::createWithFrameName(frame);
    if (!piece) return nullptr;
    pieces.emplace_back(piece);
    pool.pop();
    piece->setAnchor(anchor::BOTTOM);
    parent.addChild(piece, 0, row);
    return piece;
}

Sprite* SteppingColumn::findRow(int row) const {
    const auto found = std::ranges::find(pieces, row, &Node::getTag);
    return found == pieces.end() ? nullptr : found->get();
}

void SteppingColumn::stepDown(const std::function<void(Sprite&)>& strip,
                              std::function<void()> onEnd) {
    constexpr int LOWEST_ROW = -1;
    while (Sprite* gone = findRow(LOWEST_ROW)) {
        gone->removeFromParent();
        strip(*gone);
        gone->setName("");
        pool.push(gone);
        std::erase(pieces, gone);
    }

    movingCount = std::ssize(pieces);
    const auto arrive = [this, onEnd = std::move(onEnd)] {
        if (--movingCount == 0 && onEnd) onEnd();
    };
    // The tag changes at once, ahead of the slide. A piece that gets row -1 here slides out of
    // sight and stays in pieces until the next step collects it.
    for (Sprite* piece : pieces) {
        piece->setTag(piece->getTag() - 1);
        piece->runAction(act::sequence(
            {act::moveBy(STEP_DURATION, {0, -getRowHeight(*piece)}), act::call(arrive)}));
    }
}
