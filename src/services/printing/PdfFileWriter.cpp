#include "services/printing/PdfFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <cstdio>

#include <unistd.h>

namespace zuvenika {

namespace {

void tell(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Runs produce(partPath) on a part file beside the target, checks what came out and moves it over
// the target; `what` names the kind of file in the messages. stoppedAt, when given, learns where
// it stopped; produce may set Open or Write itself (else a failure of produce counts as Write).
bool placeThroughPart(const QString& path, const QString& partSuffix,
                      const std::function<bool(const QString&, PdfFileWriter::FileStep*)>& produce,
                      const std::function<bool(const QString&)>& check, const QString& what, QString* error,
                      PdfFileWriter::FileStep* stoppedAt = nullptr)
{
    using Step = PdfFileWriter::FileStep;
    const auto stop = [&](Step step, const QString& text) {
        if (stoppedAt)
            *stoppedAt = step;
        tell(error, text);
        return false;
    };
    const QFileInfo target(path);
    if (path.isEmpty())
        return stop(Step::Open, QStringLiteral("No file name was given."));
    if (target.isDir())
        return stop(Step::Place, QStringLiteral("No file name was given."));
    if (!target.absoluteDir().exists())
        return stop(Step::Open, QStringLiteral("The folder %1 does not exist.").arg(target.absolutePath()));
    // A fixed working name beside the target: the rename below then stays on one file system.
    const QString partPath = target.absoluteFilePath() + partSuffix;
    QFile::remove(partPath);
    Step failed = Step::Write;
    if (!produce(partPath, &failed) || !check(partPath)) {
        QFile::remove(partPath);
        return stop(failed, QStringLiteral("The %1 could not be written to %2.").arg(what, target.absolutePath()));
    }
    // rename() replaces the target in one step, so there is never a moment without a whole file.
    if (std::rename(QFile::encodeName(partPath).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData())
        != 0) {
        QFile::remove(partPath);
        return stop(Step::Place, QStringLiteral("The %1 could not be saved as %2.").arg(what, target.fileName()));
    }
    QFile::setPermissions(target.absoluteFilePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (stoppedAt)
        *stoppedAt = Step::Done;
    return true;
}

// A PDF through the part file: the printer is gone (and its file finished) before the check.
bool writeThroughPart(const QString& path, const PdfFileWriter::PageSetup& page,
                      const std::function<bool(QPrinter&)>& produce, QString* error)
{
    const auto print = [&](const QString& partPath) {
        QPrinter printer(page.highResolution ? QPrinter::HighResolution : QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        if (page.dotsPerInch > 0)
            printer.setResolution(page.dotsPerInch);
        printer.setOutputFileName(partPath);
        printer.setPageSize(page.size);
        printer.setPageMargins(page.marginsMm, QPageLayout::Millimeter);
        if (!page.title.isEmpty())
            printer.setDocName(page.title);
        if (!page.creator.isEmpty())
            printer.setCreator(page.creator);
        return produce(printer) && printer.printerState() != QPrinter::Error
            && printer.printerState() != QPrinter::Aborted;
    };
    return placeThroughPart(
        path, QStringLiteral(".part"), [&](const QString& partPath, PdfFileWriter::FileStep*) { return print(partPath); },
        &PdfFileWriter::looksLikeCompletePdf, QStringLiteral("PDF"), error);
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

QFont PdfFileWriter::textFont(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

bool PdfFileWriter::writeHtml(const QString& path, const QString& html, const PageSetup& page,
                              const std::optional<QFont>& defaultFont, bool fitToPage, QString* error)
{
    return writeThroughPart(
        path, page,
        [&](QPrinter& printer) {
            printHtml(printer, html, defaultFont, fitToPage);
            return true;
        },
        error);
}

void PdfFileWriter::printHtml(QPrinter& printer, const QString& html, const std::optional<QFont>& defaultFont,
                              bool fitToPage)
{
    QTextDocument text;
    // Every font of the HTML takes what it does not name from this one.
    text.setDefaultFont(textFont(defaultFont.value_or(text.defaultFont())));
    text.setHtml(html);
    if (fitToPage)
        text.setPageSize(QSizeF(printer.width(), printer.height()));
    text.print(&printer);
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
            painter.setFont(textFont(painter.font()));
            for (int i = 0; i < pageCount; ++i) {
                if (i > 0 && !printer.newPage())
                    return false;
                paint(painter, printer, i);
            }
            return painter.end();
        },
        error);
}

qint64 (*PdfFileWriter::writeBytes)(QFile&, const QByteArray&) = [](QFile& part, const QByteArray& bytes) {
    return part.write(bytes);
};

bool PdfFileWriter::writeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return writeFile(path, bytes, FileOptions(), error);
}

bool PdfFileWriter::writeFile(const QString& path, const QByteArray& bytes, const FileOptions& options,
                              QString* error)
{
    const auto write = [&](const QString& partPath, FileStep* failed) {
        QFile part(partPath);
        if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *failed = FileStep::Open;
            return false;
        }
        *failed = FileStep::Write;
        // On disk before the rename: a power cut after it must not leave the new name on no data.
        return writeBytes(part, bytes) == bytes.size() && part.flush() && ::fsync(part.handle()) == 0;
    };
    const auto check = [](const QString& partPath) { return QFileInfo(partPath).size() > 0; };
    return placeThroughPart(path, options.partSuffix, write, check, QStringLiteral("file"), error, options.stoppedAt);
}

bool PdfFileWriter::writeStreamed(const QString& path, const std::function<bool(const PieceWriter&)>& produce,
                                  const FileOptions& options, QString* error)
{
    const auto write = [&](const QString& partPath, FileStep* failed) {
        QFile part(partPath);
        if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *failed = FileStep::Open;
            return false;
        }
        *failed = FileStep::Write;
        const PieceWriter writer = [&](QByteArrayView piece) {
            const QByteArray bytes = QByteArray::fromRawData(piece.data(), piece.size());
            return writeBytes(part, bytes) == bytes.size();
        };
        // On disk before the rename: a power cut after it must not leave the new name on no data.
        return produce(writer) && part.flush() && ::fsync(part.handle()) == 0;
    };
    const auto check = [](const QString& partPath) { return QFileInfo(partPath).size() > 0; };
    return placeThroughPart(path, options.partSuffix, write, check, QStringLiteral("file"), error, options.stoppedAt);
}

} // namespace zuvenika
