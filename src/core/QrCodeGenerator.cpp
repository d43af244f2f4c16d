/*
 * Turns text into a square grid of QR modules through libzint and draws such a grid, either with a
 * caller's painter or into a new image. Encoding and drawing meet only in the matrix, so one
 * result can be drawn at several sizes. paint uses fractional module sizes to fill its rectangle,
 * while toImage gives each module a whole number of pixels to keep edges sharp. A failed encoding
 * shows only as an empty matrix.
 */
#include "core/QrCodeGenerator.h"

#include <QPainter>
#include <QPainterPath>

#include <zint.h>

#include <algorithm>
#include <memory>

namespace zuvenika {

namespace {

// Lets unique_ptr free the symbol on each way out of encodeAt, early returns included.
struct SymbolDeleter
{
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

// Modules are packed eight to a byte, lowest bit first: column 10 is bit 2 of byte 1.
bool moduleSet(const zint_symbol& s, int row, int col)
{
    return (s.encoded_data[row][col >> 3] >> (col & 7)) & 1;
}

// A QR symbol of version v is 17 + 4v modules wide, so version 1 has 21.
constexpr int kMaxModules = 17 + 4 * QrCodeGenerator::kMaxVersion;

// libzint picks the smallest version that holds the bytes at the level; a symbol larger than the
// largest we make counts as no symbol.
QrCodeGenerator::Matrix encodeAt(const QByteArray& bytes, QrCodeGenerator::Ecc ecc)
{
    QrCodeGenerator::Matrix out;
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        return out;
    symbol->symbology = BARCODE_QRCODE;
    symbol->input_mode = DATA_MODE;  // the bytes as they are, no character-set conversion
    symbol->option_1 = int(ecc) + 1; // libzint counts the levels L, M, Q, H from 1
    const int rc =
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()));
    // Codes below ZINT_ERROR are warnings and still come with a symbol.
    if (rc >= ZINT_ERROR || symbol->rows <= 0 || symbol->rows != symbol->width || symbol->width > kMaxModules)
        return out;
    out.count = symbol->width;
    // Stored row by row, module (x, y) at y * count + x.
    out.modules.resize(size_t(out.count) * size_t(out.count));
    for (int y = 0; y < out.count; ++y)
        for (int x = 0; x < out.count; ++x)
            out.modules[size_t(y) * size_t(out.count) + size_t(x)] = moduleSet(*symbol, y, x);
    return out;
}

} // namespace

QrCodeGenerator::Matrix QrCodeGenerator::encodeText(const QString& text, Ecc ecc)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty())
        return {};
    Matrix out = encodeAt(bytes, ecc);
    if (out.isEmpty() && ecc != Ecc::Low)
        out = encodeAt(bytes, Ecc::Low); // a readable symbol with less correction beats none
    return out;
}

void QrCodeGenerator::paint(QPainter* painter, const QRectF& rect, const Matrix& matrix, const QColor& dark,
                            const QColor& light, int quietZone, bool)
{
    if (!painter || !matrix.isConsistent() || rect.isEmpty())
        return;
    const int quiet = std::max(quietZone, 0);
    // The quiet zone counts on both sides: 21 modules with a zone of 4 span 29, so a 290 by 400
    // rectangle gives modules of 10, centred in its height.
    const double module = std::min(rect.width(), rect.height()) / double(matrix.count + 2 * quiet);
    const double side = module * double(matrix.count + 2 * quiet);
    const QPointF origin(rect.center().x() - side / 2.0 + module * quiet,
                         rect.center().y() - side / 2.0 + module * quiet);
    // The 2% overlap covers hairline gaps that smoothing can leave between neighbours at
    // fractional positions.
    const double square = module * 1.02;

    painter->save();
    painter->setPen(Qt::NoPen);
    if (light.alpha() > 0) {
        painter->setBrush(light);
        painter->drawRoundedRect(rect, 4.0, 4.0);
    }
    // One path for all dark modules: a single fill, however many modules there are.
    QPainterPath darkModules;
    for (int y = 0; y < matrix.count; ++y)
        for (int x = 0; x < matrix.count; ++x)
            if (matrix.isDark(x, y))
                darkModules.addRect(origin.x() + x * module, origin.y() + y * module, square, square);
    darkModules.setFillRule(Qt::WindingFill); // overlapping squares stay filled
    painter->fillPath(darkModules, dark);
    painter->restore();
}

QImage QrCodeGenerator::toImage(const Matrix& matrix, int size, const QColor& dark, const QColor& light, int quietZone)
{
    if (size < 1)
        return QImage();
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const int quiet = std::max(quietZone, 0);
    const int span = matrix.count + 2 * quiet;
    // Too few pixels for one per module gives a fully transparent image, not a null one.
    if (!matrix.isConsistent() || size < span)
        return image;
    // Whole-number division: size 100 with a span of 29 gives scale 3, field 87 and offset 6, and
    // the pixels left over stay transparent around the field.
    const int scale = size / span;
    const int field = scale * span;
    const int offset = (size - field) / 2;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::CompositionMode_Source); // the colours as given, alpha included
    p.fillRect(offset, offset, field, field, light);
    const int symbol = offset + quiet * scale;
    for (int y = 0; y < matrix.count; ++y)
        for (int x = 0; x < matrix.count; ++x)
            if (matrix.isDark(x, y))
                p.fillRect(symbol + x * scale, symbol + y * scale, scale, scale, dark);
    return image;
}

} // namespace zuvenika
