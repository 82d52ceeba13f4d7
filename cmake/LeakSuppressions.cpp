// Linked into every program that is built with the sanitizers.

/// Fontconfig keeps its tables by offsets in place of pointers, so the leak checker takes them for lost.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
