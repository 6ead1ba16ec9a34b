// Linked into the tests of the sanitizer build only. Drivers that the GL and sound libraries
// unload at exit would leave LeakSanitizer with frames of an "unknown module", which no
// suppression can name; keeping every loaded library mapped lets their leaks be matched by
// library in lsan.supp.
extern "C" int dlclose(void*) {
    return 0;
}
