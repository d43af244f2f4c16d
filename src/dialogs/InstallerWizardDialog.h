#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace zuvenika {

// The installer's one page: where to install, three choices (a desktop shortcut, opening ".bkp"
// backup files with the program, launching it when done, all ticked at first), "Install" and
// "Cancel". The installer script that started the program reads the choices from the getters.
class InstallerWizardDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InstallerWizardDialog(const QString& proposedDirectory, QWidget* parent = nullptr);

    // The install-directory field without surrounding white space.
    QString installDirectory() const;
    bool createDesktopShortcut() const;
    bool registerBackupFileType() const;
    bool launchAfterInstall() const;

private:
    void browse();
    void install();

    QLineEdit* directoryEdit = nullptr;
    QLabel* problemLabel = nullptr;
    QCheckBox* shortcutBox = nullptr;
    QCheckBox* fileTypeBox = nullptr;
    QCheckBox* launchBox = nullptr;
};

} // namespace zuvenika
