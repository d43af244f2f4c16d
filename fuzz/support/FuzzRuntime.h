#pragma once

#include <functional>

class QCoreApplication;

namespace zuvenika::fuzz {

// What every fuzz target process sets up once: loopback-only networking, the offscreen platform,
// a home folder of its own (settings and caches never reach the user's), a fixed machine secret,
// and the application object the event loop needs.
class FuzzRuntime
{
public:
    static void start(int* argc, char*** argv);
    // Set by a target's static initialiser when what it feeds needs more than the core application
    // (widgets): makes the application object in place of it.
    static inline QCoreApplication* (*makeApplication)(int& argc, char** argv) = nullptr;

    // Turns the event loop until done() holds. An input that keeps a component busy longer than
    // kHangMs is a hang: the process stops with a message, which both the fuzzer and the replay
    // report as a failure.
    static void runUntil(const std::function<bool()>& done);
    // Runs what is queued, deletions left for later included, so nothing of one input lives on into the next.
    static void settle();

    static constexpr int kHangMs = 20000;
};

} // namespace zuvenika::fuzz
