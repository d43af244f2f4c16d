/*
 * Builds a bare page with an empty layout, then fills it with the section's panel on the first
 * show event.
 */
#include "pages/placeholders/PlaceholderPage.h"

#include "ui/widgets/EmptyStateWidget.h"

#include <QVBoxLayout>

namespace zuvenika {

PlaceholderPage::PlaceholderPage(char32_t glyph, const QString& sectionTitle, QWidget* parent)
    : QWidget(parent)
    , glyph(glyph)
    , title(sectionTitle)
{
    // Constructing the layout with the page as parent installs it, which is what lets showEvent
    // reach it through layout().
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void PlaceholderPage::showEvent(QShowEvent* event)
{
    // Show events repeat, so the null test keeps the page to one panel.
    if (!emptyState) {
        emptyState = new EmptyStateWidget(glyph, QStringLiteral("#2563EB"), title,
                                          QStringLiteral("This section is not available in this version yet."),
                                          QString(), this);
        layout()->addWidget(emptyState);
        emptyState->show(); // with the page, not in a later pass of the event loop
    }
    QWidget::showEvent(event);
}

} // namespace zuvenika
