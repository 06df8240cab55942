/// Read by the leak sanitizer, in builds that have it. Its guess at where a loaded library keeps
/// its thread-local data is wrong whenever that happens to lie 16 bytes into a page, and the check
/// at exit then crashes. It finds that data without the guess as well.
extern "C" const char* __lsan_default_options() {
    return "intercept_tls_get_addr=0";
}
