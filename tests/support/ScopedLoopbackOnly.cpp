#include "ScopedLoopbackOnly.h"

#include <QtGlobal>

namespace zuvenika::test {

namespace {
const char kLoopbackOnlyVariable[] = "ZUVENIKA_LOOPBACK_ONLY";
}

ScopedLoopbackOnly::ScopedLoopbackOnly(bool on)
    : hadValue(qEnvironmentVariableIsSet(kLoopbackOnlyVariable)), saved(qgetenv(kLoopbackOnlyVariable))
{
    if (on)
        qputenv(kLoopbackOnlyVariable, "1");
    else
        qunsetenv(kLoopbackOnlyVariable);
}

ScopedLoopbackOnly::~ScopedLoopbackOnly()
{
    if (hadValue)
        qputenv(kLoopbackOnlyVariable, saved);
    else
        qunsetenv(kLoopbackOnlyVariable);
}

} // namespace zuvenika::test
