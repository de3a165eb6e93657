// Leaks inside system libraries that the project cannot free; linked into
// every test so that the leak checker of the sanitizer build ignores them.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libQt6Core\n"
           "leak:libQt6Gui\n"
           "leak:libdbus\n";
}
