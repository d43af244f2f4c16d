# -DZUVENIKA_SANITIZE=address,undefined builds everything with AddressSanitizer (leak checking on)
# and UndefinedBehaviorSanitizer; the tests then stop at the first report. Reports that come from
# Qt or a system library are suppressed in tests/sanitizers/, each with its reason.
#
# -DZUVENIKA_SANITIZE=thread builds everything with ThreadSanitizer instead (it cannot be combined
# with the other two); in a build folder of its own, e.g. build-tsan. Qt and the system libraries
# are not instrumented: what they do inside themselves is not seen at all, and the locks they take
# inside are not seen either, so tests/sanitizers/tsan.supp names the libraries whose own hand-overs
# alone make reports, each with its reason. Nothing of this project's own code is suppressed there.
# The tests of the threaded code carry the label tsan (see tests/CMakeLists.txt).
set(ZUVENIKA_SANITIZE "" CACHE STRING "Sanitizers to build with: address,undefined or thread (empty: none)")
# A folder where every process of a test run writes its reports (<tool>.<pid>), a child process's
# among them, whose report its test may not show; empty: each process's standard error.
set(ZUVENIKA_SANITIZER_LOG_DIR "" CACHE PATH "Folder of the sanitizer reports of a test run (empty: standard error)")
set(ZUVENIKA_SANITIZER_ENV "")
set(ZUVENIKA_SANITIZER_TIMEOUT_FACTOR 1)
if(ZUVENIKA_SANITIZE MATCHES "thread" AND ZUVENIKA_SANITIZE MATCHES "address|leak")
  message(FATAL_ERROR "ZUVENIKA_SANITIZE: thread cannot be combined with address or leak; use a build folder for each")
endif()
if(ZUVENIKA_SANITIZE)
  set(_flags -fsanitize=${ZUVENIKA_SANITIZE} -fno-omit-frame-pointer)
  if(ZUVENIKA_SANITIZE MATCHES "undefined")
    list(APPEND _flags -fno-sanitize-recover=undefined)
  endif()
  add_compile_options(${_flags})
  add_link_options(${_flags})
  set(_supp ${CMAKE_SOURCE_DIR}/tests/sanitizers)
  set(_tsan_log "")
  set(_asan_log "")
  set(_ubsan_log "")
  if(ZUVENIKA_SANITIZER_LOG_DIR)
    file(MAKE_DIRECTORY ${ZUVENIKA_SANITIZER_LOG_DIR})
    set(_tsan_log ":log_path=${ZUVENIKA_SANITIZER_LOG_DIR}/tsan")
    set(_asan_log ":log_path=${ZUVENIKA_SANITIZER_LOG_DIR}/asan")
    set(_ubsan_log ":log_path=${ZUVENIKA_SANITIZER_LOG_DIR}/ubsan")
  endif()
  if(ZUVENIKA_SANITIZE MATCHES "thread")
    # halt_on_error=0: a test runs on past a report, so one run shows every race it meets; the
    # process still ends with exitcode (66) once anything was reported, and its test fails.
    # second_deadlock_stack: a lock-order report names where both locks were taken.
    # history_size=4: the earlier access of a race keeps its stack through a long test.
    set(ZUVENIKA_SANITIZER_ENV
        "TSAN_OPTIONS=halt_on_error=0:exitcode=66:abort_on_error=0:second_deadlock_stack=1:history_size=4:suppressions=${_supp}/tsan.supp:print_suppressions=0${_tsan_log}")
    if(ZUVENIKA_SANITIZE MATCHES "undefined")
      list(APPEND ZUVENIKA_SANITIZER_ENV "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=${_supp}/ubsan.supp${_ubsan_log}")
    endif()
    # Several times slower still than the other build, and the threads take their turns on few cores.
    set(ZUVENIKA_SANITIZER_TIMEOUT_FACTOR 10)
  else()
    # intercept_tls_get_addr=0: the runtime of gcc 12 can misread where a loaded library's
    # thread-local block lies under Debian 12's glibc (it guesses the layout from the block's
    # alignment, which moves with the environment's size), and its leak scan at exit then crashes
    # ("Tracer caught signal 11") after every test passed. Without it those blocks alone are not
    # scanned; every other root is, and leaks are still reported.
    set(ZUVENIKA_SANITIZER_ENV
        "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0:intercept_tls_get_addr=0${_asan_log}"
        "LSAN_OPTIONS=suppressions=${_supp}/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=${_supp}/ubsan.supp${_ubsan_log}")
    set(ZUVENIKA_SANITIZER_TIMEOUT_FACTOR 6)
  endif()
  # Instrumented code runs several times slower: Qt Test's limit per test function (5 min)
  # and CTest's per test file are raised for these builds only.
  list(APPEND ZUVENIKA_SANITIZER_ENV "QTEST_FUNCTION_TIMEOUT=1800000")
endif()
