#include "ui/widgets/HeightCachedLabel.h"

#include <QHash>
#include <QVarLengthArray>

#include <utility>

namespace zuvenika {

namespace {

struct Measures
{
    QSize hint;
    QSize minimum;
    QVarLengthArray<std::pair<int, int>, 4> heights; // (width, height)
};

// Texts a program shows are few, but a label may show changing figures: the table is let go
// whole when it grows past this.
constexpr qsizetype kMaxMeasured = 512;

QHash<QString, Measures>& measured()
{
    static QHash<QString, Measures> table; // GUI thread only, as every widget
    return table;
}

Measures& measuresFor(const QString& key)
{
    QHash<QString, Measures>& table = measured();
    if (table.size() >= kMaxMeasured && !table.contains(key))
        table.clear();
    return table[key];
}

} // namespace

QString HeightCachedLabel::measureKey() const
{
    if (!pixmap().isNull())
        return QString();
    // The style sheet gives the font, the margins and the frame.
    ensurePolished();
    Looks now;
    now.text = text();
    if (now.text.isEmpty())
        return QString();
    now.font = font();
    now.margins = contentsMargins();
    now.format = int(textFormat());
    now.wrap = wordWrap() ? 1 : 0;
    now.alignment = int(alignment());
    now.indent = indent();
    now.margin = margin();
    now.frame = frameWidth();
    now.maxWidth = maximumWidth();
    now.buddy = buddy() ? 1 : 0;
    now.minSize = minimumSize();
    if (!key.isEmpty() && now == keyLooks)
        return key;
    const QMargins& m = now.margins;
    key = QStringLiteral("%1|%2|%3|%4|%5,%6,%7|%8,%9,")
              .arg(now.font.key())
              .arg(now.format)
              .arg(now.wrap)
              .arg(now.alignment)
              .arg(now.indent)
              .arg(now.margin)
              .arg(now.frame)
              .arg(m.left())
              .arg(m.top())
          + QStringLiteral("%1,%2|%3|%4|%5,%6|")
                .arg(m.right())
                .arg(m.bottom())
                .arg(now.maxWidth)
                .arg(now.buddy)
                .arg(now.minSize.width())
                .arg(now.minSize.height())
          + now.text;
    keyLooks = std::move(now);
    return key;
}

// The label's hints, measured by QLabel the first time its key is seen.
QSize HeightCachedLabel::hint(bool minimum) const
{
    const QString key = measureKey();
    if (key.isEmpty())
        return minimum ? QLabel::minimumSizeHint() : QLabel::sizeHint();
    Measures& m = measuresFor(key);
    if (!m.hint.isValid()) {
        m.hint = QLabel::sizeHint();
        m.minimum = QLabel::minimumSizeHint();
    }
    return minimum ? m.minimum : m.hint;
}

QSize HeightCachedLabel::sizeHint() const
{
    return hint(false);
}

QSize HeightCachedLabel::minimumSizeHint() const
{
    return hint(true);
}

int HeightCachedLabel::heightForWidth(int width) const
{
    const QString key = measureKey();
    if (key.isEmpty())
        return QLabel::heightForWidth(width);
    Measures& m = measuresFor(key);
    for (const auto& [w, h] : m.heights)
        if (w == width)
            return h;
    const int height = QLabel::heightForWidth(width);
    // A dialog asks a few widths (its least and the one it is given); the oldest goes first.
    if (m.heights.size() >= 8)
        m.heights.remove(0);
    m.heights.append({width, height});
    return height;
}

} // namespace zuvenika
