#pragma once

#include <QString>

class QDateTime;
class QPushButton;
class QWidget;

namespace zuvenika {

// What the team page's table rows share: figures in the English number form (comma groups,
// point decimals), the time the page writes (UTC to the second, suffix Z), a pill in a cell of
// its own, and row buttons in a cell (margins 8, 4, 14, 4; spacing 6), finished with a stretch
// and polished to fit.
class StaffRowParts
{
public:
    StaffRowParts() = delete;

    static QString englishFigure(double value, int decimals);
    static QString utcNowToTheSecond();
    static QString utcToTheSecond(const QDateTime& when);
    // A stored ISO time in local time as "dd MMM, HH:mm"; empty when it does not read.
    static QString localShiftTime(const QString& iso);
    static QWidget* pillCell(const QString& text, const char* colour, const char* background, char32_t glyph);
    static QWidget* rowButtonCell();
    static QPushButton* addRowButton(QWidget* cell, const QString& label, char32_t glyph, const char* colour,
                                     int iconSize);
    static QWidget* finishRowCell(QWidget* cell);
};

} // namespace zuvenika
