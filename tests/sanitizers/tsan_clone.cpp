// Built into the test programs of the ThreadSanitizer build only (see tests/CMakeLists.txt).
//
// QProcess starts a program through a vfork-style clone (CLONE_VM | CLONE_VFORK): the child runs in
// this process's memory until it execs. The tool's own clone interceptor takes that child for a
// fork of a process with threads and, the memory being shared, does to this process what it does to
// such a child: it stops watching the calling thread and marks the process as forked, so that every
// race after the first program a test starts goes unseen and the next thread started ends the run.
// The tool turns vfork() itself into fork() for the same reason; this does the same for the clone:
// the child gets a copy of the memory (still started before the parent goes on), the interceptor
// then works on the copy, and the test process stays watched.
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

extern "C" int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...) noexcept
{
    va_list rest;
    va_start(rest, arg);
    auto* parentTid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    auto* childTid = va_arg(rest, pid_t*);
    va_end(rest);
    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    // The next clone after this program's: the tool's interceptor, which calls the C library's.
    static const auto next = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    if ((flags & CLONE_VM) && (flags & CLONE_VFORK) && !(flags & CLONE_THREAD))
        flags &= ~CLONE_VM;
    return next(fn, stack, flags, arg, parentTid, tls, childTid);
}
