#pragma once

/// Gets the memory for the game's pictures from the system now, and keeps it. Otherwise every big
/// picture gets new pages, and the first touch of those can take longer than decoding it.
void reserveHeap();
