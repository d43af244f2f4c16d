#pragma once

#include "services/backup/BackupSummary.h"

#include <QDialog>
#include <QString>

class QPushButton;

namespace zuvenika {

// The question before any restore: what the backup holds (its business id, when and by which
// version it was written, the records of each section, the family stores and the settings), that
// records with the same ids and those family stores will be replaced and nothing deleted, and,
// for a backup of another business id, that its records join this one. "Cancel" is the default.
// Every text that came from the backup is shown as plain text.
class RestoreBackupQuestion : public QDialog
{
    Q_OBJECT
public:
    // source names the file or the cloud backup.
    RestoreBackupQuestion(const QString& source, const BackupSummary& summary, const QString& signedInTenant,
                          QWidget* parent);

    // Runs the question modally: true only when "Restore" was pressed.
    static bool ask(QWidget* parent, const QString& source, const BackupSummary& summary,
                    const QString& signedInTenant);

    QPushButton* restoreButton() const { return restore; }
    QPushButton* cancelButton() const { return cancel; }

private:
    QPushButton* restore = nullptr;
    QPushButton* cancel = nullptr;
};

} // namespace zuvenika
