// Linked into every test of a ThreadSanitizer build. Qt and GLib are not built with the sanitizer: the
// events Qt posts between threads, the image work of its thread pool and GLib's dispatcher are
// allocated and freed inside those libraries, under locks the sanitizer cannot see; glibc's time-zone
// set-up is locked internally the same way. Our own code stays fully checked.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libQt6Core.so.6\n"
           "called_from_lib:libQt6Gui.so.6\n"
           "called_from_lib:libglib-2.0.so.0\n"
           "race:tzset_internal\n";
}
