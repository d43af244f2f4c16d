#include "services/printing/PdfFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <cstdio>

namespace zuvenika {

namespace {

void tell(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Runs produce(printer) on a part file beside the target, checks what came out and moves it over
// the target. The printer is gone (and its file finished) before the check.
bool writeThroughPart(const QString& path, const PdfFileWriter::PageSetup& page,
                      const std::function<bool(QPrinter&)>& produce, QString* error)
{
    const QFileInfo target(path);
    if (path.isEmpty() || target.isDir()) {
        tell(error, QStringLiteral("No file name was given."));
        return false;
    }
    if (!target.absoluteDir().exists()) {
        tell(error, QStringLiteral("The folder %1 does not exist.").arg(target.absolutePath()));
        return false;
    }
    // A fixed working name beside the target: the rename below then stays on one file system.
    const QString partPath = target.absoluteFilePath() + QStringLiteral(".part");
    QFile::remove(partPath);
    bool produced = false;
    {
        QPrinter printer(page.highResolution ? QPrinter::HighResolution : QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        if (page.dotsPerInch > 0)
            printer.setResolution(page.dotsPerInch);
        printer.setOutputFileName(partPath);
        printer.setPageSize(page.size);
        printer.setPageMargins(page.marginsMm, QPageLayout::Millimeter);
        produced = produce(printer) && printer.printerState() != QPrinter::Error
            && printer.printerState() != QPrinter::Aborted;
    }
    if (!produced || !PdfFileWriter::looksLikeCompletePdf(partPath)) {
        QFile::remove(partPath);
        tell(error, QStringLiteral("The PDF could not be written to %1.").arg(target.absolutePath()));
        return false;
    }
    // rename() replaces the target in one step, so there is never a moment without a whole file.
    if (std::rename(QFile::encodeName(partPath).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData())
        != 0) {
        QFile::remove(partPath);
        tell(error, QStringLiteral("The PDF could not be saved as %1.").arg(target.fileName()));
        return false;
    }
    QFile::setPermissions(target.absoluteFilePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

} // namespace

bool PdfFileWriter::looksLikeCompletePdf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 64)
        return false;
    if (f.read(5) != "%PDF-")
        return false;
    const qint64 tail = qMin<qint64>(f.size(), 1024);
    f.seek(f.size() - tail);
    return f.read(tail).contains("%%EOF");
}

bool PdfFileWriter::writeHtml(const QString& path, const QString& html, const PageSetup& page,
                              const std::optional<QFont>& defaultFont, bool fitToPage, QString* error)
{
    return writeThroughPart(
        path, page,
        [&](QPrinter& printer) {
            QTextDocument text;
            if (defaultFont)
                text.setDefaultFont(*defaultFont);
            text.setHtml(html);
            if (fitToPage)
                text.setPageSize(QSizeF(printer.width(), printer.height()));
            text.print(&printer);
            return true;
        },
        error);
}

bool PdfFileWriter::writePainted(const QString& path, const PageSetup& page, int pageCount, const PagePainter& paint,
                                 QString* error)
{
    if (pageCount < 1) {
        tell(error, QStringLiteral("There is nothing to write."));
        return false;
    }
    return writeThroughPart(
        path, page,
        [&](QPrinter& printer) {
            QPainter painter;
            if (!painter.begin(&printer))
                return false;
            for (int i = 0; i < pageCount; ++i) {
                if (i > 0 && !printer.newPage())
                    return false;
                paint(painter, printer, i);
            }
            return painter.end();
        },
        error);
}

} // namespace zuvenika
