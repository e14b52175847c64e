// The sanitizers' defaults for the window tests. LeakSanitizer reads the
// dynamic TLS blocks it saw handed out; on this glibc it can take a block
// for one of an older layout and read a range that is not there, and its
// tracer then dies at the program's end after every test passed ("Tracer
// caught signal 11", google/sanitizers#1322). Whether it does depends only
// on where the blocks land, so any change of the program may bring it.
// Those blocks are not followed: a leak held only by a module's thread-local
// variable goes unreported, every other is still found. ASAN_OPTIONS given
// at run time still win.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
