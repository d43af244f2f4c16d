// The painting of one credential card: the three arrangements (staff ID card, event badge,
// business card) on the ID-1 card, scaled from the card's height.
#include "core/CredentialCardRenderer.h"
#include "core/QrCodeGenerator.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zuvenika {

namespace {

const QColor kQrInk(QStringLiteral("#0F172A"));

// Lengths on the card in millimetres, turned into painter units.
struct CardScale
{
    QRectF card;
    double unit = 1.0; // painter units per millimetre

    QRectF mm(double x, double y, double w, double h) const
    {
        return QRectF(card.left() + x * unit, card.top() + y * unit, w * unit, h * unit);
    }
    double px(double millimetres) const { return millimetres * unit; }
};

QFont cardFont(double pixelSize, bool bold)
{
    QFont f;
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// One line of text in box: the font shrinks (to 60 % at most) until the text fits the width,
// and only text still too long is elided.
void drawLine(QPainter& p, const QRectF& box, const QString& text, double pixelSize, bool bold, const QColor& colour,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    if (text.isEmpty() || box.width() <= 0)
        return;
    QFont f = cardFont(pixelSize, bold);
    for (double size = pixelSize; size >= pixelSize * 0.6; size -= qMax(0.5, pixelSize * 0.05)) {
        f = cardFont(size, bold);
        if (QFontMetricsF(f).horizontalAdvance(text) <= box.width())
            break;
    }
    p.setFont(f);
    p.setPen(colour);
    const QString shown = QFontMetricsF(f).elidedText(text, Qt::ElideRight, box.width());
    p.drawText(box, int(align) | Qt::TextSingleLine, shown);
}

double luminance(const QColor& c)
{
    return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
}

// The theme's strong colour for text on the card's ground: the band's, unless that is too close to
// the ground (a pale band), then the accent, else the ink.
QColor headingOn(const CredentialTheme& theme)
{
    const double ground = luminance(theme.ground);
    for (const QColor& c : {theme.bandFrom, theme.accent})
        if (qAbs(luminance(c) - ground) > 0.4)
            return c;
    return theme.ink;
}

QString initialsOf(const QString& name)
{
    QString out;
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) {
        out += word.front().toUpper();
        if (out.size() == 2)
            break;
    }
    return out.isEmpty() ? QStringLiteral("?") : out;
}

// The photo cropped to fill box (centred), or the initials on a tint of the accent.
void drawPhoto(QPainter& p, const QRectF& box, const CredentialCardFace& face, const CredentialTheme& theme,
               double radius, bool round)
{
    QPainterPath clip;
    if (round)
        clip.addEllipse(box);
    else
        clip.addRoundedRect(box, radius, radius);
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    if (!face.photo.isNull()) {
        const QSizeF source = face.photo.size();
        const double scale = qMax(box.width() / source.width(), box.height() / source.height());
        const QSizeF shown(box.width() / scale, box.height() / scale);
        const QRectF from((source.width() - shown.width()) / 2, (source.height() - shown.height()) / 2, shown.width(),
                          shown.height());
        p.drawImage(box, face.photo, from);
    } else {
        QColor tint = theme.accent;
        tint.setAlpha(60);
        p.fillRect(box, theme.ground);
        p.fillRect(box, tint);
        drawLine(p, box, initialsOf(face.name), box.height() * 0.32, true, headingOn(theme), Qt::AlignCenter);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(theme.accent, qMax(1.0, box.height() * 0.02)));
    if (round)
        p.drawEllipse(box);
    else
        p.drawRoundedRect(box, radius, radius);
}

// The QR code of the serial on a white tile, or the words that no serial was issued yet.
void drawSerialCode(QPainter& p, const QRectF& box, const CredentialCardFace& face, const CredentialTheme& theme)
{
    const QrCodeGenerator::Matrix m = face.cardSerial.isEmpty()
        ? QrCodeGenerator::Matrix()
        : QrCodeGenerator::encodeText(face.cardSerial, QrCodeGenerator::Ecc::Medium);
    if (m.isEmpty()) {
        p.setPen(QPen(theme.muted, qMax(1.0, box.height() * 0.015), Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box, 4, 4);
        drawLine(p, box.adjusted(2, 0, -2, 0), QStringLiteral("NOT ISSUED"), box.height() * 0.14, true, theme.muted,
                 Qt::AlignCenter);
        return;
    }
    QrCodeGenerator::paint(&p, box, m, kQrInk, Qt::white, 1);
}

// A caption above its value, as the card's fields are printed.
void drawField(QPainter& p, const CardScale& s, double x, double y, double w, const QString& caption,
               const QString& value, const CredentialTheme& theme)
{
    drawLine(p, s.mm(x, y, w, 2.6), caption, s.px(2.0), true, theme.muted);
    drawLine(p, s.mm(x, y + 2.5, w, 3.4), value.isEmpty() ? QStringLiteral("—") : value, s.px(2.9), true, theme.ink);
}

QString roleLine(const CredentialCardFace& face)
{
    if (face.position.isEmpty())
        return face.department;
    if (face.department.isEmpty())
        return face.position;
    return face.position + QStringLiteral(" · ") + face.department;
}

QString serialText(const CredentialCardFace& face)
{
    return face.cardSerial.isEmpty() ? QStringLiteral("Not issued") : face.cardSerial;
}

// The band's colours across (left to right) or down (top to bottom) the band.
QLinearGradient bandGradient(const QRectF& band, const CredentialTheme& theme, bool down = false)
{
    QLinearGradient g(band.topLeft(), down ? band.bottomLeft() : band.topRight());
    g.setColorAt(0, theme.bandFrom);
    g.setColorAt(1, theme.bandTo);
    return g;
}

void paintStaffIdCard(QPainter& p, const CardScale& s, const CredentialCardFace& face, const CredentialTheme& theme)
{
    const QRectF band = s.mm(0, 0, CredentialCardRenderer::kCardWidthMm, 11.5);
    p.fillRect(band, bandGradient(band, theme));
    drawLine(p, s.mm(4, 0, 52, 11.5), face.businessName, s.px(4.0), true, theme.onBand);
    drawLine(p, s.mm(56, 0, 25.6, 11.5), QStringLiteral("STAFF ID CARD"), s.px(2.3), true, theme.onBand,
             Qt::AlignRight | Qt::AlignVCenter);
    p.fillRect(s.mm(0, 11.5, CredentialCardRenderer::kCardWidthMm, 0.8), theme.accent);

    drawPhoto(p, s.mm(4, 15, 22, 27.5), face, theme, s.px(1.5), false);

    drawLine(p, s.mm(30, 14.5, 51.6, 5.6), face.name, s.px(4.4), true, theme.ink);
    drawLine(p, s.mm(30, 20, 51.6, 4), roleLine(face), s.px(2.8), false, theme.muted);
    drawField(p, s, 30, 25.5, 30, QStringLiteral("EMPLOYEE NO."), face.employeeNumber, theme);
    drawField(p, s, 30, 32, 30, QStringLiteral("CARD SERIAL"), serialText(face), theme);
    drawField(p, s, 30, 38.5, 30, QStringLiteral("EXPIRES"), face.expiryDate, theme);
    drawSerialCode(p, s.mm(63, 27, 18.6, 18.6), face, theme);

    p.fillRect(s.mm(0, 51.5, CredentialCardRenderer::kCardWidthMm, 2.5), bandGradient(band, theme));
}

void paintEventBadge(QPainter& p, const CardScale& s, const CredentialCardFace& face, const CredentialTheme& theme)
{
    // A band down the left edge with the badge's kind across it.
    const QRectF band = s.mm(0, 0, 20, CredentialCardRenderer::kCardHeightMm);
    p.fillRect(band, bandGradient(band, theme, true));
    p.save();
    p.translate(band.center());
    p.rotate(-90);
    drawLine(p, QRectF(-band.height() / 2 + s.px(3), -band.width() / 2, band.height() - s.px(6), band.width()),
             QStringLiteral("EVENT BADGE"), s.px(5.0), true, theme.onBand, Qt::AlignCenter);
    p.restore();
    p.fillRect(s.mm(20, 0, 0.8, CredentialCardRenderer::kCardHeightMm), theme.accent);

    drawLine(p, s.mm(24, 2.5, 58, 5), face.businessName, s.px(3.2), true, headingOn(theme));
    drawPhoto(p, s.mm(24, 9.5, 18, 22.5), face, theme, s.px(1.5), false);
    drawLine(p, s.mm(45, 9.5, 37, 7), face.name, s.px(5.0), true, theme.ink);
    drawLine(p, s.mm(45, 16.5, 37, 4), face.position, s.px(2.9), false, theme.muted);
    // The department as a pill in the accent colour.
    if (!face.department.isEmpty()) {
        const QRectF pill = s.mm(45, 22, 26, 5);
        QColor tint = theme.accent;
        tint.setAlpha(70);
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        drawLine(p, pill.adjusted(s.px(1.5), 0, -s.px(1.5), 0), face.department, s.px(2.5), true, theme.ink,
                 Qt::AlignCenter);
    }
    drawField(p, s, 24, 35, 20, QStringLiteral("EMPLOYEE NO."), face.employeeNumber, theme);
    drawField(p, s, 24, 42, 38, QStringLiteral("CARD SERIAL"), serialText(face), theme);
    drawField(p, s, 46, 35, 18, QStringLiteral("EXPIRES"), face.expiryDate, theme);
    drawSerialCode(p, s.mm(65, 32, 17.6, 17.6), face, theme);
}

void paintBusinessCard(QPainter& p, const CardScale& s, const CredentialCardFace& face, const CredentialTheme& theme)
{
    const QRectF bar = s.mm(0, 0, 3, CredentialCardRenderer::kCardHeightMm);
    p.fillRect(bar, bandGradient(bar, theme, true));

    drawLine(p, s.mm(7, 4, 54, 5.5), face.businessName, s.px(3.6), true, headingOn(theme));
    p.fillRect(s.mm(7, 10, 14, 0.7), theme.accent);
    drawPhoto(p, s.mm(66, 4, 15, 15), face, theme, 0, true);

    drawLine(p, s.mm(7, 15, 56, 7), face.name, s.px(5.2), true, theme.ink);
    drawLine(p, s.mm(7, 22, 56, 4), face.position, s.px(3.0), false, theme.ink);
    drawLine(p, s.mm(7, 26, 56, 4), face.department, s.px(2.7), false, theme.muted);
    drawField(p, s, 7, 34, 28, QStringLiteral("EMPLOYEE NO."), face.employeeNumber, theme);
    drawField(p, s, 7, 41.5, 30, QStringLiteral("CARD SERIAL"), serialText(face), theme);
    drawField(p, s, 39, 41.5, 22, QStringLiteral("EXPIRES"), face.expiryDate, theme);
    drawSerialCode(p, s.mm(64, 32, 17.6, 17.6), face, theme);
}

} // namespace

void CredentialCardRenderer::paintCard(QPainter& painter, const QRectF& rect, const CredentialCardFace& face,
                                       const CredentialOptions& options)
{
    if (rect.isEmpty())
        return;
    const CredentialTheme& theme = CredentialCardRenderer::theme(options.themeIndex);
    // The card keeps its proportions inside rect, centred.
    const double unit = qMin(rect.width() / kCardWidthMm, rect.height() / kCardHeightMm);
    const QSizeF size(kCardWidthMm * unit, kCardHeightMm * unit);
    const CardScale s{QRectF(rect.center() - QPointF(size.width() / 2, size.height() / 2), size), unit};

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QPainterPath outline;
    outline.addRoundedRect(s.card, s.px(3.2), s.px(3.2));
    painter.setClipPath(outline, Qt::IntersectClip);
    painter.fillRect(s.card, theme.ground);
    switch (options.type) {
    case CredentialType::EventBadge:
        paintEventBadge(painter, s, face, theme);
        break;
    case CredentialType::BusinessCard:
        paintBusinessCard(painter, s, face, theme);
        break;
    case CredentialType::StaffIdCard:
        paintStaffIdCard(painter, s, face, theme);
        break;
    }
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 40), qMax(1.0, s.px(0.2))));
    painter.drawPath(outline);
    painter.restore();
}

QImage CredentialCardRenderer::renderPreview(const CredentialCardFace& face, const CredentialOptions& options,
                                             int width)
{
    if (width < 1)
        return QImage();
    const int height = qMax(1, qRound(width * kCardHeightMm / kCardWidthMm));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintCard(p, QRectF(0, 0, width, height), face, options);
    return image;
}

} // namespace zuvenika
