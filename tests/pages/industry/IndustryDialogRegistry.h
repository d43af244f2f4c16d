#pragma once
// The industry dialogs built on the dialog builder, every member's rows (BuiltDialog.h), for the
// harness that runs every one of them alike. The build lists the members' files it finds
// (tests/CMakeLists.txt), so a new member adds its own file and no row here.

#include "BuiltDialog.h"
#include "MemberDialogCases.h"

#include <QByteArray>
#include <QString>

namespace zuvenika::test {

// The row of the dialog with this code (a test that names one member's worked values) and, where
// two registers share a code, this title.
inline const BuiltDialog& builtDialogOf(const char* code, const QString& title = {})
{
    const BuiltDialog* found = nullptr;
    for (const BuiltDialog& b : kBuiltDialogs)
        if (qstrcmp(b.code, code) == 0 && (title.isEmpty() || title == QString::fromUtf8(b.title))) {
            if (found)
                qFatal("two built dialogs are %s: name the one meant by its title", code);
            found = &b;
        }
    if (!found)
        qFatal("no built dialog %s %s", code, qPrintable(title));
    return *found;
}

} // namespace zuvenika::test
