// Keeps what the system's libraries hold on to out of LeakSanitizer's report, so that every leak in it is ours.

#ifdef __SANITIZE_ADDRESS__

/// Graphics drivers keep memory in their own globals, which would seem lost once SDL has unloaded them.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

/// SDL never shuts D-Bus down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
