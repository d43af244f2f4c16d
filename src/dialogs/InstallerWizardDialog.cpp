/*
 * Asks for the install folder and three options, and installs nothing itself. The caller runs the
 * dialog and, once it is accepted, reads the choices through the accessors, which look straight at
 * the widgets and so work only while the dialog object lives. Install accepts only when the folder
 * field holds text; Cancel rejects. Browse merely fills the same field that can be typed into, so
 * there is one source for the folder.
 */
#include "dialogs/InstallerWizardDialog.h"

#include "ui/UiKit.h"
#include "ui/forms/FormEnterKey.h"
#include "ui/theme/IconFont.h"

#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

InstallerWizardDialog::InstallerWizardDialog(const QString& proposedDirectory, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Zuvenika Rovez Setup"));
    auto* layout = new QVBoxLayout(this);
    // In a vertical layout a strut sets a minimum width: 464 here, and with the side margins of 28
    // each the dialog is at least 520 wide.
    layout->addStrut(520 - 56);
    layout->setContentsMargins(28, 24, 28, 22);
    layout->setSpacing(14);

    layout->addWidget(UiKit::makePageHeader(QStringLiteral("Install Zuvenika Rovez"),
                                            QStringLiteral("Choose where the program goes and how your desktop "
                                                           "should use it."),
                                            0xF019, QStringLiteral("#4F46E5"), this));

    auto* folderCaption = new QLabel(QStringLiteral("Install Folder"), this);
    folderCaption->setStyleSheet(QStringLiteral("font-weight: 700;"));
    layout->addWidget(folderCaption);
    auto* folderRow = new QHBoxLayout;
    folderRow->setSpacing(8);
    directoryEdit = new QLineEdit(proposedDirectory, this);
    directoryEdit->setObjectName(QStringLiteral("InstallDirectory"));
    IconFont::attachLeadingIcon(directoryEdit, 0xF07B, QColor(QStringLiteral("#64748B")));
    folderRow->addWidget(directoryEdit, 1);
    auto* browseButton = new QPushButton(QStringLiteral("Browse..."), this);
    connect(browseButton, &QPushButton::clicked, this, &InstallerWizardDialog::browse);
    folderRow->addWidget(browseButton);
    layout->addLayout(folderRow);
    problemLabel = new QLabel(this);
    problemLabel->setStyleSheet(QStringLiteral("color: #DC2626; font-weight: 600;"));
    problemLabel->setWordWrap(true);
    problemLabel->hide();
    layout->addWidget(problemLabel);

    shortcutBox = new QCheckBox(QStringLiteral("Create a desktop shortcut"), this);
    fileTypeBox = new QCheckBox(QStringLiteral("Open backup files (.bkp) with Zuvenika Rovez"), this);
    launchBox = new QCheckBox(QStringLiteral("Launch Zuvenika Rovez when setup finishes"), this);
    // All three options start ticked, so leaving them alone means yes to each.
    for (QCheckBox* box : {shortcutBox, fileTypeBox, launchBox}) {
        box->setChecked(true);
        layout->addWidget(box);
    }
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    auto* installButton = new QPushButton(QStringLiteral("Install"), this);
    installButton->setObjectName(QStringLiteral("PrimaryBtn"));
    installButton->setIcon(IconFont::icon(0xF00C, Qt::white, 13));
    connect(installButton, &QPushButton::clicked, this, &InstallerWizardDialog::install);
    // Enter in the folder field goes through the button's click, so it meets the same check as
    // pressing Install.
    connect(directoryEdit, &QLineEdit::returnPressed, installButton, &QPushButton::click);
    buttons->addWidget(installButton);
    layout->addLayout(buttons);
    FormEnterKey::clearButtonDefaults(this);
    directoryEdit->setFocus();
}

// Trimming here means a field of spaces counts as empty for browse() and install() too, and the
// caller never gets stray blanks around the path.
QString InstallerWizardDialog::installDirectory() const
{
    return directoryEdit->text().trimmed();
}

bool InstallerWizardDialog::createDesktopShortcut() const
{
    return shortcutBox->isChecked();
}

bool InstallerWizardDialog::registerBackupFileType() const
{
    return fileTypeBox->isChecked();
}

bool InstallerWizardDialog::launchAfterInstall() const
{
    return launchBox->isChecked();
}

void InstallerWizardDialog::browse()
{
    const QString start = installDirectory().isEmpty() ? QDir::homePath() : installDirectory();
    QFileDialog ask(this, QStringLiteral("Choose Install Folder"), start);
    ask.setFileMode(QFileDialog::Directory);
    ask.setOption(QFileDialog::ShowDirsOnly);
    ask.setOption(QFileDialog::DontUseNativeDialog);
    // Cancelling leaves the typed folder as it was.
    if (ask.exec() != QDialog::Accepted || ask.selectedFiles().isEmpty())
        return;
    // Qt reports paths with forward slashes; on Windows C:/Apps is shown as C:\Apps.
    directoryEdit->setText(QDir::toNativeSeparators(ask.selectedFiles().first()));
}

void InstallerWizardDialog::install()
{
    // The result names the folder the installer writes into; an empty one would leave it guessing.
    if (installDirectory().isEmpty()) {
        // The dialog stays open with the cursor back in the field. The message needs no hiding
        // later, because the next successful try closes the dialog.
        problemLabel->setText(QStringLiteral("Enter the folder to install into."));
        problemLabel->show();
        directoryEdit->setFocus();
        return;
    }
    // Only emptiness has been checked: whether the folder exists or can be written to is still
    // unknown to the caller.
    accept();
}

} // namespace zuvenika
