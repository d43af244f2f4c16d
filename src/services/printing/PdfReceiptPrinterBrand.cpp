// The business logo of printed documents and the vendor credit line under their footer.
#include "services/printing/PdfReceiptPrinter.h"

#include "store/settings/TenantConfig.h"
#include "store/VaultCore.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace zuvenika {

namespace {

// None has two uses: the stored text declared no type, or the decoded bytes carry neither
// signature.
enum class BrandLogoKind { None, Png, Jpeg };

// Goes by the leading bytes alone, whatever type the text declared. Input shorter than a
// signature, empty input included, matches neither and gives None.
BrandLogoKind brandLogoKindOf(const QByteArray& bytes)
{
    if (bytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)))
        return BrandLogoKind::Png;
    if (bytes.startsWith(QByteArray("\xff\xd8\xff", 3)))
        return BrandLogoKind::Jpeg;
    return BrandLogoKind::None;
}

// The stored logo as a data: URI when it is a PNG or JPEG image in Base64 (bare, or already a
// data: URI of that type); empty otherwise. White space inside the Base64 is dropped.
QString brandStoredLogoDataUri(const QString& stored)
{
    QString text = stored.trimmed();
    if (text.isEmpty())
        return {};
    BrandLogoKind declared = BrandLogoKind::None;
    if (text.startsWith(QLatin1String("data:"))) {
        static const QRegularExpression header(QStringLiteral("^data:image/(png|jpeg);base64,"));
        const QRegularExpressionMatch m = header.match(text);
        // Another type, such as data:image/gif, or a header in other letter case stops here with
        // an empty result, and resolveBrandLogoDataUri goes on to the icon.
        if (!m.hasMatch())
            return {};
        declared = m.captured(1) == QLatin1String("png") ? BrandLogoKind::Png : BrandLogoKind::Jpeg;
        text = text.mid(m.capturedLength());
    }
    text.remove(QRegularExpression(QStringLiteral("\\s+")));
    // A character outside Latin-1 becomes "?", which Base64 does not have, so the strict decoding
    // refuses the whole text instead of skipping over it.
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return {};
    const BrandLogoKind actual = brandLogoKindOf(decoded.decoded);
    // Bare Base64 declares nothing and passes on its signature; a text headed image/png over JPEG
    // bytes is refused.
    if (actual == BrandLogoKind::None || (declared != BrandLogoKind::None && declared != actual))
        return {};
    // Built anew from the decoded bytes, so no character of the stored text reaches the img tag,
    // where the HTML page places this URI unescaped.
    return (actual == BrandLogoKind::Png ? QStringLiteral("data:image/png;base64,") : QStringLiteral("data:image/jpeg;base64,"))
           + QString::fromLatin1(decoded.decoded.toBase64());
}

QString brandPngDataUri(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// "acme trading ltd" gives "AT", "kiosk" gives "K", and a blank name gives "ZS". Skipping empty
// parts is what makes at(0) valid after a double space.
QString brandMonogramInitials(const QString& name)
{
    QString initials;
    for (const QString& part : name.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        initials += part.at(0).toUpper();
        if (initials.size() == 2)
            break;
    }
    return initials.isEmpty() ? QStringLiteral("ZS") : initials;
}

} // namespace

QString PdfReceiptPrinter::resolveBrandLogoDataUri(const TenantConfig& tenant)
{
    const QString stored = brandStoredLogoDataUri(tenant.business_logo_base64);
    if (!stored.isEmpty())
        return stored;

    QFile icon(QStringLiteral(":/icons/zuvenika-128.png"));
    if (icon.open(QIODevice::ReadOnly))
        return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(icon.readAll().toBase64());

    QImage badge(96, 96, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so the corners outside the rounded square need this
    // fill.
    badge.fill(Qt::transparent);
    QPainter p(&badge);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1E, 0x3A, 0x8A));
    p.drawRoundedRect(QRectF(2, 2, 92, 92), 20, 20);
    QFont font(QStringLiteral("Sans"));
    font.setPointSize(34);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    p.setFont(font);
    // Text is drawn with the pen, which was switched off for the square.
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.drawText(badge.rect(), Qt::AlignCenter, brandMonogramInitials(tenant.name));
    p.end();
    return brandPngDataUri(badge);
}

bool PdfReceiptPrinter::shouldShowPoweredByFooter(const VaultCore* store)
{
    if (!store || !store->isOpen())
        return true;
    return store->getSecret(QStringLiteral("hide_quellarocode_footer"), QStringLiteral("false")) != QLatin1String("true");
}

} // namespace zuvenika
