// Linked into every test of a ThreadSanitizer build. Qt is not built with the sanitizer: the events
// it posts between threads are allocated and freed inside Qt, under locks the sanitizer cannot see.
// Our own code stays fully checked.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libQt6Core.so.6\n";
}
