/*
 * Proposes a file in the documents folder through Qt's own save dialog and returns the chosen
 * path.
 */
#include "pages/inventory/stock/PdfSavePrompt.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace zuvenika {

QString PdfSavePrompt::ask(QWidget* parent, const QString& caption, const QString& fileName, const QString& filter)
{
    const QString proposed =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(fileName);
    QFileDialog ask(parent, caption, proposed, filter);
    ask.setAcceptMode(QFileDialog::AcceptSave);
    ask.setOption(QFileDialog::DontUseNativeDialog);
    ask.selectFile(proposed);
    if (ask.exec() != QDialog::Accepted)
        return QString();
    // value(0) yields an empty string if nothing is selected; a path of blanks alone counts as
    // cancelled, any other is returned untrimmed.
    const QString path = ask.selectedFiles().value(0);
    return path.trimmed().isEmpty() ? QString() : path;
}

} // namespace zuvenika
