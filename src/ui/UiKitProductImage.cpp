/*
 * Turns product pictures into text for storage and back, and draws their thumbnails.
 * encodeProductImage() shrinks and compresses a picture; decodeProductImage() reverses the text
 * step and answers a null image for what it can't read. makeProductThumbnailIcon() relies on that
 * null image to choose between the picture and the box tile, so empty and damaged texts look
 * alike.
 */
#include "ui/UiKit.h"

#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

constexpr int kMaxStoredSide = 280;
constexpr int kJpegQuality = 86;

} // namespace

QString UiKit::encodeProductImage(const QImage& image)
{
    if (image.isNull())
        return {};
    QImage picture = image;
    // Keeps the proportions and does not enlarge: 1000 x 500 becomes 280 x 140, while 200 x 100
    // stays as it is.
    if (picture.width() > kMaxStoredSide || picture.height() > kMaxStoredSide)
        picture = picture.scaled(kMaxStoredSide, kMaxStoredSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return QString();
    bool written = false;
    // JPEG holds no transparency, so a picture with an alpha channel goes to PNG.
    if (picture.hasAlphaChannel())
        written = picture.save(&buffer, "PNG");
    else
        written = picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "JPG", kJpegQuality);
    if (!written || bytes.isEmpty())
        return QString();
    return QString::fromLatin1(bytes.toBase64());
}

QImage UiKit::decodeProductImage(const QString& text)
{
    QString body = text.trimmed();
    if (body.isEmpty())
        return {};
    // Accepts a data URL too: the marker is seven characters long, and what precedes it is
    // dropped.
    const int marker = body.indexOf(QLatin1String("base64,"));
    if (marker >= 0)
        body = body.mid(marker + 7);
    // Strict decoding: a text that is not Base64 must not turn into a half-read picture.
    const auto decoded = QByteArray::fromBase64Encoding(body.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return {};
    QImage image;
    image.loadFromData(decoded.decoded);
    return image;
}

QIcon UiKit::makeProductThumbnailIcon(const QString& imageText, int size, const QString& accent)
{
    const bool dark = Theme::darkMode_;
    // Drawn at twice the size for sharp screens: size 40 gives 80 pixels, while the painter still
    // works in 0 to 40.
    QPixmap canvas(size * 2, size * 2);
    canvas.setDevicePixelRatio(2.0);
    canvas.fill(Qt::transparent);

    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The inset of 1 leaves room for the outline, which is drawn half outside the tile's edge.
    const QRectF tile(1, 1, size - 2, size - 2);
    // Size 40 gives a radius of 8.8; size 20 would give 4.4 and is raised to 6.
    const double radius = std::max(0.22 * size, 6.0);

    const QImage picture = decodeProductImage(imageText);
    if (picture.isNull()) {
        const QColor c(accent);
        QColor fill = c;
        fill.setAlpha(dark ? 46 : 24);
        QColor outline = c;
        outline.setAlpha(dark ? 96 : 64);
        p.setPen(QPen(outline, 1.0));
        p.setBrush(fill);
        p.drawRoundedRect(tile, radius, radius);
        const int glyph = std::max(int(std::floor(0.44 * size)), 12);
        const QPixmap box = IconFont::pixmap(0xF49E, c, glyph, 2.0);
        p.drawPixmap(QPointF((size - glyph) / 2.0, (size - glyph) / 2.0), box);
    } else {
        QPainterPath rounded;
        rounded.addRoundedRect(tile, radius, radius);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(dark ? "#0F172A" : "#FFFFFF"));
        p.drawPath(rounded);
        p.setClipPath(rounded);
        // In device pixels: size 40 gives 72, which is 36 in painter units, centred with 2 to
        // spare on a square picture's sides.
        const int box = std::max(2 * (size - 4), 1);
        QPixmap scaled = QPixmap::fromImage(picture.scaled(box, box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        scaled.setDevicePixelRatio(2.0);
        const QSizeF logical = scaled.deviceIndependentSize();
        p.drawPixmap(QPointF((size - logical.width()) / 2.0, (size - logical.height()) / 2.0), scaled);
        // The clip is lifted first, or it would cut the outer half of the outline.
        p.setClipping(false);
        p.setPen(QPen(QColor(dark ? "#334155" : "#CBD5E1"), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(tile, radius, radius);
    }
    // The painter must let go of the canvas before the icon takes it.
    p.end();
    return QIcon(canvas);
}

} // namespace zuvenika
