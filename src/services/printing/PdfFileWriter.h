#pragma once

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QMarginsF>
#include <QPageSize>
#include <QString>

#include <functional>
#include <optional>

class QPainter;
class QPrinter;

namespace zuvenika {

// The one way a PDF file is written: into a part file beside the target, checked (not empty,
// begins "%PDF-", ends with its "%%EOF" marker) and renamed over the target in one step. A failed
// write leaves an earlier file at the path untouched and no part file behind.
class PdfFileWriter
{
public:
    PdfFileWriter() = delete;

    struct PageSetup
    {
        QPageSize size = QPageSize(QPageSize::A4);
        QMarginsF marginsMm;
        bool highResolution = false; // the printer's resolution, else the screen's
        int dotsPerInch = 0;         // above 0: this resolution instead
        QString title;               // the PDF's title, when not empty
        QString creator;             // the program named as the PDF's creator, when not empty
    };

    // An HTML document laid out by the rich-text engine. With fitToPage the text takes the
    // printable area as it stands; otherwise the engine paginates with its own margins.
    static bool writeHtml(const QString& path, const QString& html, const PageSetup& page,
                          const std::optional<QFont>& defaultFont, bool fitToPage, QString* error = nullptr);

    // The same layout on a printer the caller set up (a queue, or the file the print dialog chose).
    static void printHtml(QPrinter& printer, const QString& html, const std::optional<QFont>& defaultFont,
                          bool fitToPage);

    // Pages painted by the caller: paint(painter, printer, pageIndex) for each of pageCount pages.
    using PagePainter = std::function<void(QPainter&, QPrinter&, int)>;
    static bool writePainted(const QString& path, const PageSetup& page, int pageCount, const PagePainter& paint,
                             QString* error = nullptr);

    // Any other file the program writes whole (a CSV export, a backup) takes the same part-file
    // step: written in one write, flushed to disk, then renamed over the target, so that a crash
    // leaves the old file or the whole new one. Its check is only that the part file is not empty.
    static bool writeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

    // Where a file write stopped, for callers that tell it in texts of their own.
    enum class FileStep {
        Done,
        Open,  // no part file could be opened (no name, no folder, the part name taken)
        Write, // fewer bytes were written than given, or they did not reach the disk
        Place  // the part file could not be put in the target's place
    };
    struct FileOptions
    {
        QString partSuffix = QStringLiteral(".part"); // the part file is the target path and this
        FileStep* stoppedAt = nullptr;                // when given: Done, or the step that failed
    };
    static bool writeFile(const QString& path, const QByteArray& bytes, const FileOptions& options,
                          QString* error = nullptr);
    // The same step for a file made piece by piece, too large to hold whole: produce hands each
    // piece to the writer it is given, which is false once a piece could not be written whole,
    // and returns whether the file is complete. Only then is the part file flushed to disk and
    // renamed over the target. When produce fails for a reason of its own (the writer never
    // refused), stoppedAt says Write as for a short write; the caller tells the two apart.
    using PieceWriter = std::function<bool(QByteArrayView)>;
    static bool writeStreamed(const QString& path, const std::function<bool(const PieceWriter&)>& produce,
                              const FileOptions& options, QString* error = nullptr);

    // A file that begins like a PDF and carries its end-of-file marker.
    static bool looksLikeCompletePdf(const QString& path);

    // The font as text on a printed or PDF page is drawn with: its plain letter forms. Shaped
    // text takes a font's alternates by context (Inter's hyphen, colon, brackets and plus between
    // capitals and digits); such glyphs have no character of their own in the font's map, so the
    // PDF's text layer would lose them and a search for "RCP-2026" find nothing. Latin text reads
    // the same without shaping. writeHtml and writePainted start from it; a painter's own fonts
    // pass through it.
    static QFont textFont(QFont font);

private:
    friend class PdfFileWriterTestAccess;
    // The one write of writeFile's bytes into the part file; tests put a short writer here to
    // stand in for a full disk.
    static qint64 (*writeBytes)(QFile& part, const QByteArray& bytes);
};

} // namespace zuvenika
