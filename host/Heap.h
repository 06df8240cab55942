#pragma once

/// Has every big block of memory, such as a decoded picture, given back to the system as soon as it
/// is freed, so that the program holds what it uses and not the most that it ever used.
void configureHeap();
