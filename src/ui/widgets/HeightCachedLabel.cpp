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

} // namespace

bool HeightCachedLabel::currentLooks(Looks* now) const
{
    if (!pixmap().isNull())
        return false;
    // The style sheet gives the font, the margins and the frame.
    ensurePolished();
    now->text = text();
    if (now->text.isEmpty())
        return false;
    now->font = font();
    now->margins = contentsMargins();
    now->format = int(textFormat());
    now->wrap = wordWrap() ? 1 : 0;
    now->alignment = int(alignment());
    now->indent = indent();
    now->margin = margin();
    now->frame = frameWidth();
    now->maxWidth = maximumWidth();
    now->buddy = buddy() ? 1 : 0;
    now->minSize = minimumSize();
    return true;
}

namespace {

template <typename Key>
Measures& measuresFor(const Key& key)
{
    static QHash<Key, Measures> table; // GUI thread only, as every widget
    if (table.size() >= kMaxMeasured && !table.contains(key))
        table.clear();
    return table[key];
}

} // namespace

// The label's hints, measured by QLabel the first time its looks are seen.
QSize HeightCachedLabel::hint(bool minimum) const
{
    Looks looks;
    if (!currentLooks(&looks))
        return minimum ? QLabel::minimumSizeHint() : QLabel::sizeHint();
    Measures& m = measuresFor(looks);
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
    Looks looks;
    if (!currentLooks(&looks))
        return QLabel::heightForWidth(width);
    Measures& m = measuresFor(looks);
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
