#pragma once

#include <QWidget>

class QShowEvent;

namespace zuvenika {

class EmptyStateWidget;

// The common face of the stand-in pages: an empty panel (EmptyStateWidget) naming the section,
// until the section's own page is built. The panel is made when the page first shows, so pages
// the operator never opens cost nothing. Each stand-in page records the calls made on it in
// PlaceholderCalls.
class PlaceholderPage : public QWidget
{
    Q_OBJECT
public:
    PlaceholderPage(char32_t glyph, const QString& sectionTitle, QWidget* parent);

    QString sectionTitle() const { return title; }
    // The panel, once the page has shown; null before.
    EmptyStateWidget* panel() const { return emptyState; }

    // A stand-in asks for no room of its own, so the window's layout never measures the pages it
    // does not show.
    QSize sizeHint() const override { return {}; }
    QSize minimumSizeHint() const override { return {}; }
    bool hasHeightForWidth() const override { return false; }
    int heightForWidth(int) const override { return -1; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    char32_t glyph = 0;
    QString title;
    EmptyStateWidget* emptyState = nullptr;
};

} // namespace zuvenika
