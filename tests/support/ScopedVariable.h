#pragma once

#include <QByteArray>
#include <QString>

namespace zuvenika::test {

// Sets an environment variable (or, with a null value, removes it) for the life of the object and
// puts back what was there before.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const QString& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name;
    bool hadValue = false;
    QByteArray saved;
};

} // namespace zuvenika::test
