#include "pages/placeholders/PlaceholderPage.h"

namespace zuvenika {

PlaceholderPage::PlaceholderPage(char32_t glyph, const QString& sectionTitle, QWidget* parent)
    : EmptyStateWidget(glyph, QStringLiteral("#2563EB"), sectionTitle,
                       QStringLiteral("This section is not available in this version yet."), QString(), parent)
{
}

} // namespace zuvenika
