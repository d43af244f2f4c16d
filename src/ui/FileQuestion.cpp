/*
 * Runs the modal file dialogs and remembers between them where the user last chose something. The
 * open, save and folder calls go through one helper, which builds the dialog, runs it and returns
 * the chosen paths. An accepted choice updates a folder held in memory for the process, and the
 * next dialog reads it back as its starting point. Cancelling leaves that folder as it was.
 */
#include "ui/FileQuestion.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace zuvenika {

namespace {

// The folder of the last file chosen in this run; empty before the first.
QString& lastFolder()
{
    static QString folder;
    return folder;
}

QStringList ask(QWidget* parent, const QString& title, const QString& proposed, const QString& filters,
                QFileDialog::AcceptMode mode, QFileDialog::FileMode files, const QString& defaultSuffix = QString())
{
    QFileDialog dialog(parent, title, FileQuestion::startFolder(), filters);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(files);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (files == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(defaultSuffix);
    // A proposed folder replaces the starting folder set above, while a proposed file name is
    // first made into a full path inside it.
    if (!proposed.isEmpty()) {
        if (files == QFileDialog::Directory)
            dialog.setDirectory(proposed);
        else
            dialog.selectFile(FileQuestion::inStartFolder(proposed));
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList chosen;
    for (const QString& path : dialog.selectedFiles())
        if (!path.trimmed().isEmpty())
            chosen << path.trimmed();
    // With several files chosen, the first one decides the remembered folder.
    if (!chosen.isEmpty())
        FileQuestion::remember(chosen.first(), files == QFileDialog::Directory);
    return chosen;
}

} // namespace

QString FileQuestion::startFolder()
{
    // Checked again on every call, since the remembered folder may have been deleted or unmounted
    // since.
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString FileQuestion::inStartFolder(const QString& proposedName)
{
    // An empty name must return early: joined to the folder, it would come back as the folder's
    // own path.
    if (proposedName.isEmpty() || QFileInfo(proposedName).isAbsolute())
        return proposedName;
    return QDir(startFolder()).filePath(proposedName);
}

void FileQuestion::remember(const QString& chosen, bool isFolder)
{
    const QFileInfo info(chosen);
    // For a file "/a/b/x.txt" this keeps "/a/b"; a folder "/a/b" passed without isFolder would
    // keep "/a".
    lastFolder() = isFolder ? info.absoluteFilePath() : info.absolutePath();
}

QString FileQuestion::open(QWidget* parent, const QString& title, const QString& filters)
{
    // On cancel the list is empty, and value(0) then gives an empty string instead of reading out
    // of range.
    return ask(parent, title, QString(), filters, QFileDialog::AcceptOpen, QFileDialog::ExistingFile).value(0);
}

QStringList FileQuestion::openMany(QWidget* parent, const QString& title, const QString& filters)
{
    return ask(parent, title, QString(), filters, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
}

QString FileQuestion::save(QWidget* parent, const QString& title, const QString& proposedName, const QString& filters,
                           const QString& defaultSuffix)
{
    return ask(parent, title, proposedName, filters, QFileDialog::AcceptSave, QFileDialog::AnyFile, defaultSuffix)
        .value(0);
}

QString FileQuestion::folder(QWidget* parent, const QString& title, const QString& start)
{
    return ask(parent, title, start, QString(), QFileDialog::AcceptOpen, QFileDialog::Directory).value(0);
}

QString FileQuestion::safeFileName(const QString& text)
{
    QString out = text;
    // Replaced one for one, so the length stays the same: "A/B: 5" becomes "A_B_ 5".
    for (QChar& c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    return out;
}

} // namespace zuvenika
