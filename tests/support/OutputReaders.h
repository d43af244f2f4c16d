#pragma once
// The PDF and QR readers the tests check output with, independent of the code that wrote it:
// poppler's pdfinfo and pdftotext, and zbarimg.

#include <QSizeF>
#include <QString>
#include <QStringList>

class QImage;

namespace zuvenika::test {

// Standard output of a tool, or empty when it fails or takes longer than 30 s.
QString runTool(const QString& tool, const QStringList& args);
// The page count of a PDF, or -1.
int pdfPages(const QString& path);
// The size of the first page in points, or an invalid size.
QSizeF pdfPageSizePoints(const QString& path);
// The text of the PDF (one page when page > 0) with white space collapsed, so line breaks of the
// layout do not matter.
QString pdfText(const QString& path, int page = 0);
// The same as laid out on the page: the cells of one table row stay on one line, in order.
QString pdfLayoutText(const QString& path);
// One page of the PDF (from 1) rendered by pdftoppm at dpi, or a null image.
QImage pdfPageImage(const QString& path, int page, int dpi);
// The QR code in the image as bytes read by zbarimg with only its QR reader on, as a phone's QR
// scanner reads it, or empty. Small images are enlarged first (whole pixels only), as a phone
// camera sees a printed symbol at its own scale. With every reader on, a run of a QR code's
// modules can also read as a short bar code, whose text zbarimg's raw output joins to the link's.
QByteArray decodeQrImage(const QImage& image);
// The bar code in the image (any kind zbarimg reads) as bytes, or empty; enlarged as above.
QByteArray decodeBarcodeImage(const QImage& image);

} // namespace zuvenika::test
