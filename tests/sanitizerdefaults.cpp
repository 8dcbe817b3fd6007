// Leaks that LeakSanitizer would report but that are not ours. Built into
// every test program, so that no run depends on its environment.
//
// Qt and GLib are deliberately not named: our code runs inside their event
// loops (Qt's dispatcher is GLib's main loop), so a pattern on either would
// match every allocation of ours made from a slot or a timer. Their caches
// stay reachable through their globals and are not reported. Fontconfig,
// FreeType and D-Bus never call back into our code, so an allocation with
// one of their frames is theirs; a module name is known to every
// symboliser, with or without debugging symbols.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libfreetype\n"
           "leak:libdbus-1\n"
           // The locale search path that glibc's newlocale builds from
           // LOCPATH and never frees is allocated by argz_add_sep, the frame
           // that calls the allocator, which every unwinder reports.
           // Symbolisers name it argz_add_sep or __argz_add_sep (its
           // internal name, given by glibc's debugging symbols); a pattern
           // matches any frame whose name contains it, so this one matches
           // both and nothing of ours.
           "leak:argz_add_sep\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
