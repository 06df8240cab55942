/// Read by the leak sanitizer, in builds that have it. Its guess at where a loaded library keeps
/// its thread-local data is wrong whenever that happens to lie 16 bytes into a page, and the check
/// at exit then crashes. It finds that data without the guess as well.
extern "C" const char* __lsan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// Under a desktop, SDL opens the system's message bus and never shuts that library down, since
/// anything else in the process may still use it; the library keeps a buffer to the end of the
/// process that only its shutdown would free. That is not ours, and it made every exit of the
/// game under a real display a failure. A test program with a list of its own takes that instead.
extern "C" [[gnu::weak]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
