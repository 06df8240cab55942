/*
 * Clears the two capabilities that let root pass over file permissions from the calling thread's
 * effective set, and leaves its other rights as they were.
 */
#include "tests/support/FileRights.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

void obeyFilePermissions() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3];
    ASSERT_EQ(syscall(SYS_capget, &header, rights), 0);
    // Both capabilities have numbers below 32, so their bits lie in the first word.
    rights[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
    ASSERT_EQ(syscall(SYS_capset, &header, rights), 0);
}
