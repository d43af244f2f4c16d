#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace zuvenika {

// QR Code symbols (model 2, byte mode) for receipts, documents, credential cards, pairing links
// and report seals. The encoding is libzint's; the modules are painted here.
class QrCodeGenerator
{
public:
    enum class Ecc { Low = 0, Medium = 1, Quartile = 2, High = 3 };

    // The largest symbol made: version 20, 97 modules a side. Larger symbols do not read reliably
    // from a phone camera at the sizes the program prints and shows them.
    static constexpr int kMaxVersion = 20;

    // An encoded symbol: count modules per side, row by row; empty when count is 0.
    struct Matrix
    {
        int count = 0;
        std::vector<bool> modules;

        bool isEmpty() const { return count == 0; }
        // A size above 0 with exactly count x count modules.
        bool isConsistent() const { return count > 0 && modules.size() == size_t(count) * size_t(count); }
        bool isDark(int x, int y) const { return modules[size_t(y) * size_t(count) + size_t(x)]; }
        // 1 to 40 for a symbol, 0 for the empty matrix.
        int version() const { return count >= 21 ? (count - 17) / 4 : 0; }
    };

    // The UTF-8 bytes of text in the smallest version from 1 to 20 that holds them at the level;
    // above Low, text that fits none is tried again at Low. Empty when nothing up to version 20
    // holds it (or the text is empty).
    static Matrix encodeText(const QString& text, Ecc ecc);

    // Draws the symbol centred in rect: the light ground as a rounded rectangle (radius 4, unless
    // light is fully transparent), then each dark module as a square 1.02 times the module size,
    // which closes the hairlines between neighbours. The module size is rect's shorter side over
    // the modules plus twice the quiet zone. Nothing for a null painter, an empty or inconsistent
    // matrix or an empty rect. The painter's state is restored afterwards; the last argument is
    // accepted for callers that pass it and has no effect.
    static void paint(QPainter* painter, const QRectF& rect, const Matrix& matrix, const QColor& dark,
                      const QColor& light, int quietZone, bool unused = false);

    // A transparent square image of size pixels with the symbol and its quiet zone of light modules
    // painted centred in it, without antialiasing, each module as many whole pixels as fit; what
    // that leaves at the edges stays transparent. An empty matrix, or a size too small to give each
    // module a pixel, leaves the whole image transparent; a size below 1 gives a null image.
    static QImage toImage(const Matrix& matrix, int size, const QColor& dark, const QColor& light, int quietZone);
};

} // namespace zuvenika
