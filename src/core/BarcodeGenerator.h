#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace zuvenika {

// Product codes: generated EAN-13 numbers for new items and variants, and the Code 128 symbol in
// code set B that labels carry. The symbol's encoding is libzint's; the bars are painted here.
class BarcodeGenerator
{
public:
    BarcodeGenerator() = delete;

    // "616", the first nine decimal digits of seed (random digits make up the rest when it holds
    // fewer), then the check digit.
    static QString generateEan13(const QString& seed);
    // The check digit of twelve digits (weights 1 and 3 from the left); -1 when digits is not
    // twelve decimal digits.
    static int ean13CheckDigit(const QString& digits);

    // The modules of the Code 128-B symbol of text, left to right (true: a dark bar module), with
    // no quiet zone; empty when text is empty or holds a character that code set B cannot carry
    // (anything outside printable ASCII).
    static std::vector<bool> encodeCode128B(const QString& text);

    // Paints modules as bars filling rect's height, scaled to its width; nothing for no modules.
    static void paintBars(QPainter& painter, const QRectF& rect, const std::vector<bool>& modules,
                          const QColor& dark = Qt::black);
};

} // namespace zuvenika
