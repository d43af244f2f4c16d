#pragma once
// The small widget makers the sale screen's two cards share (PosPageLayout.cpp,
// PosPageSaleCard.cpp).

#include <QString>

class QLabel;
class QPushButton;
class QTableView;
class QWidget;

namespace zuvenika {

// The cart's rows (a line with serials takes two lines of text) and its header: low, so that the
// sale card shows whole on a 1366 x 768 screen.
constexpr int kPosCartRowHeight = 40;
constexpr int kPosCartCompactRowHeight = 32; // on a low window
constexpr int kPosCartLinesInView = 6;       // on a low window too
constexpr int kPosCartTwoLineRowHeight = 54;
constexpr int kPosCartHeaderHeight = 32;
// The catalogue's rows: two lines of a name, and a third for its tags where any item has them.
constexpr int kPosCatalogRowHeight = 52;
constexpr int kPosCatalogTaggedRowHeight = 60;

// A counter-desk, header or action button of the sale card.
QPushButton* posLayoutButton(const QString& text, const QString& objectName, char32_t glyph, const QString& colour,
                             int glyphSize, QWidget* parent, const QString& toolTip = QString());

QLabel* posLayoutLabel(const QString& text, QWidget* parent, const QString& objectName = QString(),
                       const QString& style = QString());

// A table over a model in the shared table look, with rows of one fixed height (a long list then
// never measures its rows), the first column stretched and the others as wide as the rows on
// screen need.
void posLayoutStyleTable(QTableView* table, int rowHeight, int iconSize, int minSection);

} // namespace zuvenika
