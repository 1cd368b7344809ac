// The sanitizers' options of the sanitized build, compiled into each of its programs. The runtime
// reads these first; the variables ASAN_OPTIONS and UBSAN_OPTIONS still change them.

extern "C" {

// Stop at the first finding with a failing exit code; look for leaks at exit, for the use of a
// function's locals after it returned and for globals read before they are made.
// The leak checker of this toolchain misreads the thread storage of a library loaded at run time
// (the print system's, behind the printer dialog) and ends the program at exit with its own
// segmentation fault instead of a report; it then scans the static thread storage only.
const char* __asan_default_options() {
    return "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:"
           "strict_init_order=1:intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

}
