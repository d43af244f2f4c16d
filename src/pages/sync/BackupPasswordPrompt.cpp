#include "pages/sync/BackupPasswordPrompt.h"

#include "ui/UiKit.h"

#include <QInputDialog>
#include <QLineEdit>

namespace zuvenika {

bool BackupPasswordPrompt::ask(QWidget* over, const QString& title, const QString& label, QString* entry)
{
    bool ok = false;
    const QString text = QInputDialog::getText(over, title, label, QLineEdit::Password, QString(), &ok);
    if (!ok)
        return false;
    *entry = text;
    return true;
}

bool BackupPasswordPrompt::confirm(QWidget* over, QWidget* toastOver, const QString& title, const QString& first)
{
    QString again;
    if (!ask(over, title, QStringLiteral("Type the password again:"), &again))
        return false;
    if (again == first)
        return true;
    UiKit::showToast(toastOver, QStringLiteral("Passwords do not match"),
                     QStringLiteral("Nothing was changed. Type the same password twice."), true);
    return false;
}

} // namespace zuvenika
