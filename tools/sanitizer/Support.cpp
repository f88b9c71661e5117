// Linked into every sanitized program of the game, so that only its own leaks are reported.
extern "C" {

/// A graphics driver that is unloaded takes its last pointers with it, and what they held would look leaked.
int dlclose(void* /*library*/) {
    return 0;
}

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look for these names.
/// The loader's and the desktop library's own lists are reached only through thread-local storage, which is not
/// scanned (see below).
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n"
           "leak:libglib-2.0\n"
           "leak:_dl_map_object_deps\n"
           "leak:add_to_global_resize\n";
}

/// Thread-local storage is left unscanned: once the graphics driver has made its threads' dynamic storage, the
/// leak checker's record of it can hold a range that starts near address 0, and the checker crashes on it at exit.
const char* __lsan_default_options() {
    return "print_suppressions=0:use_tls=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier)
}
