#pragma once

/// Makes file permissions bind this thread, and the threads that it starts later, even when it is
/// root's. Fails the test when it cannot.
void obeyFilePermissions();
