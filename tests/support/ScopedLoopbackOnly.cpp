/*
 * Turns on into the value 1 and off into a null string, which removes the variable.
 */
#include "ScopedLoopbackOnly.h"

namespace zuvenika::test {

ScopedLoopbackOnly::ScopedLoopbackOnly(bool on)
    : variable("ZUVENIKA_LOOPBACK_ONLY", on ? QStringLiteral("1") : QString())
{
}

} // namespace zuvenika::test
