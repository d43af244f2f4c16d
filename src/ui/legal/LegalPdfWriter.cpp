#include "ui/legal/LegalPdfWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QTextDocument>

namespace zuvenika {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

bool LegalPdfWriter::looksLikeCompletePdf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 64)
        return false;
    if (f.read(5) != "%PDF-")
        return false;
    // The end-of-file marker sits in the last bytes of a finished PDF.
    const qint64 tail = qMin<qint64>(f.size(), 1024);
    f.seek(f.size() - tail);
    return f.read(tail).contains("%%EOF");
}

bool LegalPdfWriter::write(const QString& html, const QString& path, QString* error)
{
    if (path.isEmpty()) {
        setError(error, QStringLiteral("No file name was given."));
        return false;
    }
    const QFileInfo target(path);
    if (!target.absoluteDir().exists()) {
        setError(error, QStringLiteral("The folder %1 does not exist.").arg(target.absolutePath()));
        return false;
    }
    const QString partPath = target.absoluteFilePath() + QStringLiteral(".part");
    QFile::remove(partPath);

    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(partPath);
        printer.setPageMargins(QMarginsF(14, 14, 14, 14), QPageLayout::Millimeter);
        QTextDocument doc;
        doc.setDefaultFont(QFont(QStringLiteral("Inter"), 10));
        doc.setHtml(html);
        doc.print(&printer);
    } // the printer finishes the file when it goes away

    if (!looksLikeCompletePdf(partPath)) {
        QFile::remove(partPath);
        setError(error, QStringLiteral("The PDF could not be written to %1.").arg(target.absolutePath()));
        return false;
    }
    if (QFile::exists(path) && !QFile::remove(path)) {
        QFile::remove(partPath);
        setError(error, QStringLiteral("%1 is in use or read-only.").arg(target.fileName()));
        return false;
    }
    if (!QFile::rename(partPath, path)) {
        QFile::remove(partPath);
        setError(error, QStringLiteral("The PDF could not be saved as %1.").arg(target.fileName()));
        return false;
    }
    return true;
}

} // namespace zuvenika
