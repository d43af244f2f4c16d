#include "core/QrCodeGenerator.h"

#include <QPainter>

#include <zint.h>

#include <memory>

namespace zuvenika {

namespace {

struct SymbolDeleter
{
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

bool moduleSet(const zint_symbol& s, int row, int col)
{
    return (s.encoded_data[row][col >> 3] >> (col & 7)) & 1;
}

} // namespace

QrCodeGenerator::Matrix QrCodeGenerator::encodeText(const QString& text, Ecc ecc)
{
    Matrix out;
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty())
        return out;
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        return out;
    symbol->symbology = BARCODE_QRCODE;
    symbol->input_mode = DATA_MODE;  // the bytes as they are, no character-set conversion
    symbol->option_1 = int(ecc) + 1; // libzint counts the levels L, M, Q, H from 1
    const int rc =
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()));
    if (rc >= ZINT_ERROR || symbol->rows <= 0 || symbol->rows != symbol->width)
        return out;
    out.count = symbol->width;
    out.modules.resize(size_t(out.count) * size_t(out.count));
    for (int y = 0; y < out.count; ++y)
        for (int x = 0; x < out.count; ++x)
            out.modules[size_t(y) * size_t(out.count) + size_t(x)] = moduleSet(*symbol, y, x);
    return out;
}

QImage QrCodeGenerator::toImage(const Matrix& matrix, int size, const QColor& dark, const QColor& light, int quietZone)
{
    const int quiet = std::max(quietZone, 0);
    const int span = matrix.count + 2 * quiet;
    if (matrix.isEmpty() || size < span)
        return QImage();
    const int scale = size / span;
    const int offset = (size - scale * matrix.count) / 2;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(light);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    for (int y = 0; y < matrix.count; ++y)
        for (int x = 0; x < matrix.count; ++x)
            if (matrix.isDark(x, y))
                p.drawRect(offset + x * scale, offset + y * scale, scale, scale);
    return image;
}

} // namespace zuvenika
