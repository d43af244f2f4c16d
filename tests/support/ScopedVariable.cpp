#include "ScopedVariable.h"

#include <QtGlobal>

namespace zuvenika::test {

// Keeps the pointer, not a copy of the name, so the text must outlive the object, as a literal
// does.
ScopedVariable::ScopedVariable(const char* name, const QString& value)
    : name(name)
    , hadValue(qEnvironmentVariableIsSet(name))
    , saved(qgetenv(name))
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value.toUtf8());
}

ScopedVariable::~ScopedVariable()
{
    // Tells a variable that was set but empty from one that was not set.
    if (hadValue)
        qputenv(name, saved);
    else
        qunsetenv(name);
}

} // namespace zuvenika::test
