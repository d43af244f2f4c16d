#include "core/BarcodeGenerator.h"

#include <QPainter>
#include <QRandomGenerator>

#include <zint.h>

#include <memory>

namespace zuvenika {

namespace {

struct SymbolDeleter
{
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

bool printableAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

} // namespace

int BarcodeGenerator::ean13CheckDigit(const QString& digits)
{
    if (digits.size() != 12)
        return -1;
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        const QChar c = digits.at(i);
        if (c < u'0' || c > u'9')
            return -1;
        sum += (c.unicode() - u'0') * (i % 2 == 0 ? 1 : 3);
    }
    return (10 - sum % 10) % 10;
}

QString BarcodeGenerator::generateEan13(const QString& seed)
{
    QString digits = QStringLiteral("616");
    for (const QChar c : seed) {
        if (digits.size() == 12)
            break;
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    while (digits.size() < 12)
        digits.append(QChar(u'0' + int(QRandomGenerator::global()->bounded(10))));
    return digits + QString::number(ean13CheckDigit(digits));
}

std::vector<bool> BarcodeGenerator::encodeCode128B(const QString& text)
{
    std::vector<bool> out;
    // Checked here rather than left to libzint, which would switch to code set A for control
    // characters or to an extended mode for others: such a code gets no bars at all.
    if (text.isEmpty() || !printableAscii(text))
        return out;
    const QByteArray bytes = text.toLatin1();
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        return out;
    symbol->symbology = BARCODE_CODE128B; // never code set C, so every character stays in set B
    symbol->input_mode = DATA_MODE;
    const int rc =
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()));
    if (rc >= ZINT_ERROR || symbol->rows < 1 || symbol->width < 1)
        return out;
    out.resize(size_t(symbol->width));
    for (int x = 0; x < symbol->width; ++x)
        out[size_t(x)] = (symbol->encoded_data[0][x >> 3] >> (x & 7)) & 1;
    return out;
}

void BarcodeGenerator::paintBars(QPainter& painter, const QRectF& rect, const std::vector<bool>& modules,
                                 const QColor& dark)
{
    if (modules.empty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    const qreal module = rect.width() / qreal(modules.size());
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark);
    // One rectangle per run of dark modules, so adjacent bars do not show seams between them.
    size_t i = 0;
    while (i < modules.size()) {
        if (!modules[i]) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < modules.size() && modules[end])
            ++end;
        painter.drawRect(QRectF(rect.left() + qreal(i) * module, rect.top(), qreal(end - i) * module, rect.height()));
        i = end;
    }
    painter.restore();
}

} // namespace zuvenika
