// Linked into every sanitized program of the game, so that only its own leaks are reported.
extern "C" {

/// A graphics driver that is unloaded takes its last pointers with it, and what they held would look leaked.
int dlclose(void* /*library*/) {
    return 0;
}

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look for these names.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier)
}
