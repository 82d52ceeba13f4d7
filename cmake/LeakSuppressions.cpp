// Linked into every program that is built with the sanitizers.

/// Fontconfig keeps its tables by offsets in place of pointers, so the leak checker takes them for lost. The D-Bus
/// library keeps a buffer of its own to the end, which SDL's connection to the session bus leaves with it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
