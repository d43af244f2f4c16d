#include "core/CredentialCardRenderer.h"

#include <QBuffer>
#include <QPainter>
#include <QRandomGenerator>

namespace zuvenika {

QString CredentialCardRenderer::generateCardSerial()
{
    const quint32 random = QRandomGenerator::system()->bounded(0x1000000u); // six hex digits
    return QStringLiteral("ZSN-%1-%2")
        .arg(Clock::today().year() % 100, 2, 10, QLatin1Char('0'))
        .arg(random, 6, 16, QLatin1Char('0'))
        .toUpper();
}

QImage CredentialCardRenderer::decodePassportPhoto(const QString& text)
{
    QString body = text.trimmed();
    if (body.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        const qsizetype comma = body.indexOf(u',');
        if (comma < 0)
            return QImage();
        body = body.mid(comma + 1);
    }
    QByteArray base64;
    base64.reserve(body.size());
    for (const QChar c : std::as_const(body))
        if (!c.isSpace()) // line breaks of wrapped Base64
            base64.append(char(c.unicode() < 128 ? c.unicode() : '?'));
    if (base64.isEmpty())
        return QImage();
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return QImage();
    return QImage::fromData(decoded.decoded);
}

QString CredentialCardRenderer::encodePassportPhoto(const QImage& image)
{
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return QString();
    // The widest (or tallest) centred 4:5 part of the picture.
    QRect crop = image.rect();
    if (qint64(image.width()) * 5 > qint64(image.height()) * 4) {
        const int w = qMax(1, int(qint64(image.height()) * 4 / 5));
        crop = QRect((image.width() - w) / 2, 0, w, image.height());
    } else {
        const int h = qMax(1, int(qint64(image.width()) * 5 / 4));
        crop = QRect(0, (image.height() - h) / 2, image.width(), h);
    }
    const QImage portrait =
        image.copy(crop).scaled(kPhotoWidth, kPhotoHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // JPEG has no transparency: what was transparent becomes white, not black.
    QImage flat(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter p(&flat);
        p.drawImage(0, 0, portrait);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!flat.save(&buffer, "JPG", 88))
        return QString();
    return QString::fromLatin1(jpeg.toBase64());
}

} // namespace zuvenika
