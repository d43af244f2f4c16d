#include "ui/FileQuestion.h"

#include <QFileDialog>

namespace zuvenika {

namespace {

QString askForFile(QWidget* parent, const QString& title, const QString& proposed, const QString& filters, bool save)
{
    QFileDialog ask(parent, title, QString(), filters);
    ask.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    ask.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    ask.setOption(QFileDialog::DontUseNativeDialog);
    if (!proposed.isEmpty())
        ask.selectFile(proposed);
    if (ask.exec() != QDialog::Accepted)
        return QString();
    return ask.selectedFiles().value(0).trimmed();
}

} // namespace

QString FileQuestion::open(QWidget* parent, const QString& title, const QString& filters)
{
    return askForFile(parent, title, QString(), filters, false);
}

QString FileQuestion::save(QWidget* parent, const QString& title, const QString& proposedName, const QString& filters)
{
    return askForFile(parent, title, proposedName, filters, true);
}

QString FileQuestion::safeFileName(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    return out;
}

} // namespace zuvenika
