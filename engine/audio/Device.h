#pragma once

#include <cstddef>

namespace vx {

/// The sound card that the mixer plays into, on one of two clocks.
///
/// On the card's clock its own thread asks the mixer for each block as it plays it, in real time.
/// On the game's clock the card is opened all the same, so that the mixer sets itself up as it
/// always does, but the card's thread is given silence: the mixer's own callback is taken from it
/// as it opens the card, and `mix` calls that on the caller's thread, for as many samples as the
/// caller asks. Then nothing plays unless the game steps, and a channel ends when the game has
/// mixed it to its end, however fast the steps come.
///
/// The callback is taken by standing in front of SDL's call that opens a card, which works where
/// this library comes before SDL's in the program's search order, as it does in every program
/// here. Where it does not, the game's clock opens no card.
namespace device {

/// False, after one log line, when there is no card to open or the mixer cannot be clocked.
bool open(bool onGameClock);
void close();
/// On the game's clock: mixes so many interleaved frames into `samples`, as the card would ask.
void mix(float* samples, std::size_t frames);
/// The frames that one game step mixes.
std::size_t framesPerStep();

}  // namespace device
}  // namespace vx
