#pragma once

#include <QFont>
#include <QHashFunctions>
#include <QLabel>
#include <QMargins>
#include <QString>

namespace zuvenika {

// A text label whose measures are remembered: its size hints, and its height for each width it
// was asked about. Each answer lays the text out again (three times for one hint of a plain label;
// a wrapped one also searches for a pleasing width, rich text through a document), laying out a
// dialog asks again and again, and a register shows the same texts every time it opens. The
// measures are kept for the whole program, keyed by everything they depend on (the text, its
// format and alignment, the font, margins and frame, the least and the widest the label may be),
// so a label showing the same text in the same looks is measured once.
class HeightCachedLabel : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

private:
    // What the measures depend on: the key of the program's table of them.
    struct Looks
    {
        QString text;
        QFont font;
        QMargins margins;
        int format = 0, wrap = 0, alignment = 0, indent = 0, margin = 0, frame = 0, maxWidth = 0, buddy = 0;
        QSize minSize; // the hints grow to it
        bool operator==(const Looks& o) const
        {
            return text == o.text && font == o.font && font.resolveMask() == o.font.resolveMask()
                   && margins == o.margins && format == o.format && wrap == o.wrap && alignment == o.alignment
                   && indent == o.indent && margin == o.margin && frame == o.frame && maxWidth == o.maxWidth
                   && buddy == o.buddy && minSize == o.minSize;
        }
        friend size_t qHash(const Looks& l, size_t seed = 0)
        {
            return qHashMulti(seed, l.text, l.font, l.margins.left(), l.margins.top(), l.margins.right(),
                              l.margins.bottom(), l.format, l.wrap, l.alignment, l.indent, l.margin, l.frame,
                              l.maxWidth, l.buddy, l.minSize.width(), l.minSize.height());
        }
    };
    // False when the label shows no plain or rich text (then QLabel measures it).
    bool currentLooks(Looks* looks) const;
    QSize hint(bool minimum) const;
};

} // namespace zuvenika
