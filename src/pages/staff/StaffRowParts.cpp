/*
 * Formats figures and times, and builds the cell widgets for table rows. A button cell is made in
 * three steps that must keep their order: rowButtonCell gives the widget its layout, addRowButton
 * appends to that layout, and finishRowCell closes it with a stretch and polishes it. Times are
 * written as UTC text by utcToTheSecond, and localShiftTime turns such text into local time for
 * display.
 */
#include "pages/staff/StaffRowParts.h"

#include "core/Clock.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"

#include <QColor>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QWidget>

namespace zuvenika {

QString StaffRowParts::englishFigure(double value, int decimals)
{
    // Fixed to English whatever the system locale: 1234.5 with 2 decimals gives "1,234.50".
    static const QLocale english(QLocale::English, QLocale::AnyScript, QLocale::AnyTerritory);
    return english.toString(value, 'f', decimals);
}

QString StaffRowParts::utcNowToTheSecond()
{
    return utcToTheSecond(Clock::nowUtc());
}

QString StaffRowParts::utcToTheSecond(const QDateTime& when)
{
    // Converted to UTC first, since the Z is added as plain text and would otherwise label a local
    // time as UTC. Milliseconds are cut, not rounded: 14:05:09.870 becomes 14:05:09Z.
    return when.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'Z';
}

QString StaffRowParts::localShiftTime(const QString& iso)
{
    // The form with milliseconds is tried first, then plain ISO.
    QDateTime when = QDateTime::fromString(iso.trimmed(), Qt::ISODateWithMs);
    if (!when.isValid())
        when = QDateTime::fromString(iso.trimmed(), Qt::ISODate);
    if (!when.isValid())
        return QString();
    static const QLocale english(QLocale::English, QLocale::AnyScript, QLocale::AnyTerritory);
    return english.toString(when.toLocalTime(), QStringLiteral("dd MMM, HH:mm"));
}

QWidget* StaffRowParts::pillCell(const QString& text, const char* colour, const char* background, char32_t glyph)
{
    auto* cell = new QWidget;
    auto* box = new QHBoxLayout(cell);
    box->setContentsMargins(8, 4, 8, 4);
    box->addWidget(
        IconFont::makePillChip(text, QString::fromLatin1(colour), QString::fromLatin1(background), glyph, cell));
    box->addStretch();
    return cell;
}

QWidget* StaffRowParts::rowButtonCell()
{
    auto* cell = new QWidget;
    auto* box = new QHBoxLayout(cell);
    box->setContentsMargins(8, 4, 14, 4);
    box->setSpacing(6);
    return cell;
}

// The cell must already have a layout, as one from rowButtonCell does; buttons appear in the order
// they are added.
QPushButton* StaffRowParts::addRowButton(QWidget* cell, const QString& label, char32_t glyph, const char* colour,
                                         int iconSize)
{
    auto* button = new QPushButton(label, cell);
    button->setObjectName(QStringLiteral("TableActionBtn"));
    button->setFixedHeight(30);
    button->setIcon(IconFont::icon(glyph, QColor(QString::fromLatin1(colour)), iconSize));
    button->setCursor(Qt::PointingHandCursor);
    cell->layout()->addWidget(button);
    return button;
}

QWidget* StaffRowParts::finishRowCell(QWidget* cell)
{
    // addStretch belongs to box layouts, hence the cast, which holds only for cells laid out with
    // a QHBoxLayout.
    static_cast<QHBoxLayout*>(cell->layout())->addStretch();
    return UiKit::polishTableActionCell(cell);
}

} // namespace zuvenika
