#pragma once

#include "ui/EmptyStateWidget.h"

namespace zuvenika {

// The common face of the stand-in pages: an empty panel naming the section, until the section's
// own page is built. Each stand-in page records the calls made on it in PlaceholderCalls.
class PlaceholderPage : public EmptyStateWidget
{
    Q_OBJECT
public:
    PlaceholderPage(char32_t glyph, const QString& sectionTitle, QWidget* parent);
};

} // namespace zuvenika
