#pragma once

#include <sys/resource.h>

/// While it lives, no file can grow beyond a few bytes, much as on a disk that is full: a write
/// past them fails with "File too large".
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual{};
};
