#include "tests/support/FullDisk.h"

#include <csignal>

FullDisk::FullDisk() {
    constexpr rlim_t FEW_BYTES = 16;
    // Otherwise the write past the limit ends the process.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{FEW_BYTES, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual);
}
