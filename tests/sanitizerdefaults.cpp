// Leaks that LeakSanitizer would report but that are not ours: caches that
// Qt, fontconfig, FreeType and GLib keep for the life of the process, and
// the locale search path that glibc's newlocale builds from LOCPATH and never
// frees. Built into every test program, so that no run depends on its
// environment.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6Core\n"
           "leak:libQt6Gui\n"
           "leak:libQt6Widgets\n"
           "leak:libfontconfig\n"
           "leak:libfreetype\n"
           "leak:libglib-2.0\n"
           "leak:libdbus-1\n"
           // The path is allocated by glibc's argz_add_sep, the frame that
           // calls the allocator, which every unwinder reports. Symbolisers
           // name it argz_add_sep or __argz_add_sep (its internal name, given
           // by glibc's debugging symbols); a pattern matches any frame whose
           // name contains it, so this one matches both and nothing of ours.
           "leak:argz_add_sep\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
