#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace zuvenika {

// QR Code symbols (model 2, byte mode) for the fiscal and payment blocks of receipts and
// documents. The encoding is libzint's; the modules are painted here.
class QrCodeGenerator
{
public:
    enum class Ecc { Low = 0, Medium = 1, Quartile = 2, High = 3 };

    // An encoded symbol: count modules per side, row by row; empty when count is 0.
    struct Matrix
    {
        int count = 0;
        std::vector<bool> modules;

        bool isEmpty() const { return count == 0; }
        bool isDark(int x, int y) const { return modules[size_t(y) * size_t(count) + size_t(x)]; }
    };

    // The UTF-8 bytes of text as one symbol at the given level; empty when they fit none.
    static Matrix encodeText(const QString& text, Ecc ecc);

    // A square image of size pixels: the symbol centred in a light field with quietZone light
    // modules around it, each module as many whole pixels as fit. A null image for an empty matrix
    // or a size too small to give each module a pixel.
    static QImage toImage(const Matrix& matrix, int size, const QColor& dark, const QColor& light, int quietZone);
};

} // namespace zuvenika
