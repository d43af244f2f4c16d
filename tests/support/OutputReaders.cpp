/*
 * Runs command-line tools as child processes and turns what they print, or the picture they write,
 * into values a test can compare. Page facts and text go through runTool, whose empty result on
 * failure matches no pattern, so a failed tool and an unexpected answer end in the same fallback
 * value. Pictures pass through a temporary folder that is removed when the function returns.
 */
#include "OutputReaders.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace zuvenika::test {

QString runTool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& path)
{
    const auto m = QRegularExpression(R"(Pages:\s+(\d+))").match(runTool("pdfinfo", {path}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QSizeF pdfPageSizePoints(const QString& path)
{
    const auto m = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(runTool("pdfinfo", {path}));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

QString pdfText(const QString& path, int page)
{
    QStringList args;
    // Page 3 gives "-f 3 -l 3"; 0 or less sets no range, so the whole document is read.
    if (page > 0)
        args << "-f" << QString::number(page) << "-l" << QString::number(page);
    args << "-enc" << "UTF-8" << path << "-";
    return runTool("pdftotext", args).simplified();
}

QString pdfLayoutText(const QString& path)
{
    return runTool("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"}).simplified();
}

QImage pdfPageImage(const QString& path, int page, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath("page");
    const QString n = QString::number(page);
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdftoppm"),
            {"-r", QString::number(dpi), "-f", n, "-l", n, "-singlefile", "-png", path, prefix});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    // QImage reads the file here, before dir goes out of scope and deletes it.
    return QImage(prefix + ".png");
}

namespace {

QByteArray zbarRead(const QImage& image, const QStringList& readers)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("qr.png");
    // Whole-number division: a width of 250 is scaled by 2 to 500, and 600 or more stays as it is.
    // The width test keeps a null image from dividing by zero.
    const int scale = image.width() > 0 ? std::max(1, 600 / image.width()) : 1;
    const QImage big = image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (image.isNull() || !big.save(png))
        return {};
    QProcess p;
    p.start(QStandardPaths::findExecutable("zbarimg"),
            QStringList{"--raw", "-q", "-Sbinary"} + readers + QStringList{png});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    QByteArray out = p.readAllStandardOutput();
    if (out.endsWith('\n'))
        out.chop(1);
    return out;
}

} // namespace

QByteArray decodeQrImage(const QImage& image)
{
    // The order matters: every reader is switched off first, then the QR one on again.
    return zbarRead(image, {"-Sdisable", "-Sqrcode.enable"});
}

QByteArray decodeBarcodeImage(const QImage& image)
{
    return zbarRead(image, {});
}

} // namespace zuvenika::test
