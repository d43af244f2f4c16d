# -DZUVENIKA_SANITIZE=address,undefined builds everything with AddressSanitizer (leak checking on)
# and UndefinedBehaviorSanitizer; the tests then stop at the first report. Reports that come from
# Qt or a system library are suppressed in tests/sanitizers/, each with its reason.
set(ZUVENIKA_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined (empty: none)")
set(ZUVENIKA_SANITIZER_ENV "")
set(ZUVENIKA_SANITIZER_TIMEOUT_FACTOR 1)
if(ZUVENIKA_SANITIZE)
  set(_flags -fsanitize=${ZUVENIKA_SANITIZE} -fno-omit-frame-pointer)
  if(ZUVENIKA_SANITIZE MATCHES "undefined")
    list(APPEND _flags -fno-sanitize-recover=undefined)
  endif()
  add_compile_options(${_flags})
  add_link_options(${_flags})
  set(_supp ${CMAKE_SOURCE_DIR}/tests/sanitizers)
  # A report written to standard error is lost where a test passes although a child process of it
  # reported (the child's output is not the test's). With a folder here every instrumented process
  # writes its report there instead (asan.<pid>, ubsan.<pid>): an empty folder after a run means no
  # process reported.
  set(ZUVENIKA_SANITIZER_LOG_DIR "" CACHE PATH "Folder for every process's sanitizer report (empty: standard error)")
  set(_asan_log "")
  set(_ubsan_log "")
  if(ZUVENIKA_SANITIZER_LOG_DIR)
    file(MAKE_DIRECTORY ${ZUVENIKA_SANITIZER_LOG_DIR})
    set(_asan_log ":log_path=${ZUVENIKA_SANITIZER_LOG_DIR}/asan")
    set(_ubsan_log ":log_path=${ZUVENIKA_SANITIZER_LOG_DIR}/ubsan")
  endif()
  # intercept_tls_get_addr=0: the runtime of gcc 12 can misread where a loaded library's
  # thread-local block lies under Debian 12's glibc (it guesses the layout from the block's
  # alignment, which moves with the environment's size), and its leak scan at exit then crashes
  # ("Tracer caught signal 11") after every test passed. Without it those blocks alone are not
  # scanned; every other root is, and leaks are still reported.
  set(ZUVENIKA_SANITIZER_ENV
      "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0:intercept_tls_get_addr=0${_asan_log}"
      "LSAN_OPTIONS=suppressions=${_supp}/lsan.supp:print_suppressions=0"
      "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=${_supp}/ubsan.supp${_ubsan_log}"
      # Instrumented code runs several times slower: Qt Test's limit per test function (5 min)
      # and CTest's per test file are raised for this build only.
      "QTEST_FUNCTION_TIMEOUT=1800000")
  set(ZUVENIKA_SANITIZER_TIMEOUT_FACTOR 6)
endif()
