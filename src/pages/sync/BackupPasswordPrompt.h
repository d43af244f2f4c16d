#pragma once

#include <QString>

class QWidget;

namespace zuvenika {

// The masked prompts of the backup password. A new password is typed twice, so that a slip of
// the finger cannot seal backups with a password nobody knows.
class BackupPasswordPrompt
{
public:
    // One masked entry, empty at first; false when cancelled (entry untouched then).
    static bool ask(QWidget* over, const QString& title, const QString& label, QString* entry);
    // The second entry of a new password: true when it is the same as first. Otherwise false,
    // and when it was typed but differs the warning toast over toastOver says nothing changed.
    static bool confirm(QWidget* over, QWidget* toastOver, const QString& title, const QString& first);
};

} // namespace zuvenika
