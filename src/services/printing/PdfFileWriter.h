#pragma once

#include <QByteArray>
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

    // Any other file the program writes whole (a CSV export) takes the same part-file step; its
    // check is only that the part file is not empty.
    static bool writeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

    // A file that begins like a PDF and carries its end-of-file marker.
    static bool looksLikeCompletePdf(const QString& path);

    // The font as text on a printed or PDF page is drawn with: its plain letter forms. Shaped
    // text takes a font's alternates by context (Inter's hyphen, colon, brackets and plus between
    // capitals and digits); such glyphs have no character of their own in the font's map, so the
    // PDF's text layer would lose them and a search for "RCP-2026" find nothing. Latin text reads
    // the same without shaping. writeHtml and writePainted start from it; a painter's own fonts
    // pass through it.
    static QFont textFont(QFont font);
};

} // namespace zuvenika
