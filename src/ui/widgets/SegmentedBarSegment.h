#pragma once

#include <QColor>
#include <QString>

namespace zuvenika {

// One tab of a SegmentedBar. A glyph of 0 means no icon; an empty badge means no count pill.
struct SegmentedBarSegment {
    QString label;
    char32_t glyph = 0;
    QColor accent;
    QString badge;
    bool visible = true;
};

} // namespace zuvenika
