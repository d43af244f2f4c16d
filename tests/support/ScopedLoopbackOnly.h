#pragma once

#include "ScopedVariable.h"

namespace zuvenika::test {

// Turns loopback-only mode (ZUVENIKA_LOOPBACK_ONLY) on or off for one test and puts back what was
// there before. Off only where every peer of the test is on 127.0.0.1 and every link the test may
// open goes to a RecordingUrlHandler.
class ScopedLoopbackOnly
{
public:
    explicit ScopedLoopbackOnly(bool on);
    ScopedLoopbackOnly(const ScopedLoopbackOnly&) = delete;
    ScopedLoopbackOnly& operator=(const ScopedLoopbackOnly&) = delete;

private:
    ScopedVariable variable;
};

} // namespace zuvenika::test
