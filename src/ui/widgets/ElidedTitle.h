#pragma once

#include <QWidget>

namespace zuvenika::ElidedTitle {

// A title that may show shortened with "…" because its tool tip holds it whole: the pinned
// badges, the sidebar's module entries and the top bar's page title. Every other text shows whole.
inline constexpr const char* kProperty = "zuvenika_elided_title";

inline void mark(QWidget* title)
{
    title->setProperty(kProperty, true);
}

inline bool isMarked(const QWidget* title)
{
    return title->property(kProperty).toBool();
}

} // namespace zuvenika::ElidedTitle
