// Kitchen and bar order tickets: one 80 mm thermal page of the lines not yet sent (or, when all
// were sent, a reprint of all of them), written whole through the PDF writer; the tables desk
// marks the lines only after the file was written.
#include "pages/pos/desks/KitchenTicket.h"

#include "core/Clock.h"
#include "services/printing/PdfFileWriter.h"
#include "store/counter/HospitalityTab.h"
#include "ui/theme/IconFont.h"

#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>

namespace zuvenika {

namespace {

// The page is 80 mm wide with 4 mm margins, which leaves 72 mm to print on: at 300 dots per inch
// that is 72 / 25.4 * 300, about 850 dots.
constexpr double kTicketWidthMm = 80;
constexpr double kTicketMarginMm = 4;
constexpr int kTicketDpi = 300;

// A quantity within 0.01 of a whole number prints without decimals, so 2.004 gives "2x"; anything
// further off keeps one decimal, so 1.5 gives "1.5x".
QString ticketQuantity(double qty)
{
    const double whole = std::round(qty);
    if (std::abs(qty - whole) <= 0.01)
        return QString::number(qlonglong(whole)) + u'x';
    return QString::number(qty, 'f', 1) + u'x';
}

// Ignores case and surrounding blanks, so " Bar " counts as "bar". It decides both the ticket's
// title and the tag of each line.
bool isStation(const QString& value, const char* station)
{
    return value.trimmed().compare(QLatin1String(station), Qt::CaseInsensitive) == 0;
}

// The painting of one ticket on a page of the printable width w.
class TicketPainter
{
public:
    TicketPainter(QPainter& p, int w)
        : painter(p)
        , width(w)
    {
    }

    // Measures the wrapped text, then draws it. The font has to be set first, because fontMetrics
    // answers for the painter's current font; the 10000 dot high rectangle only gives the wrapping
    // room to grow. The cursor moves 4 dots past the drawn box.
    void heading(const QString& text, int points, const char* colour)
    {
        painter.setFont(font(points, QFont::Bold));
        painter.setPen(QColor(QLatin1String(colour)));
        // A heading wider than the roll (a long business name, the reprint title) wraps onto
        // further lines instead of running off both edges.
        const int h = painter.fontMetrics()
                          .boundingRect(QRect(0, 0, width, 10000), Qt::AlignHCenter | Qt::TextWordWrap, text)
                          .height();
        painter.drawText(QRect(0, y, width, h + 8), Qt::AlignCenter | Qt::TextWordWrap, text);
        y += h + 12;
    }
    void separator()
    {
        y += 6;
        QPen pen(QColor(QStringLiteral("#334155")), 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
        painter.setPen(pen);
        painter.drawLine(0, y, width, y);
        y += 12;
    }
    void metaLine(const QString& text)
    {
        painter.setFont(font(8, QFont::Medium));
        painter.setPen(QColor(QStringLiteral("#1E293B")));
        const int h = painter.fontMetrics().height();
        painter.drawText(QRect(0, y, width, h + 4), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += h + 4;
    }
    // Sets no pen, so the heads take the colour left by the separator that write draws just before
    // them. The quantity column is the first fifth of the width, the same split as in line().
    void columnHeads()
    {
        const int h = QFontMetrics(font(8, QFont::Medium), painter.device()).height();
        painter.setFont(font(8, QFont::Bold));
        const int q = width / 5;
        painter.drawText(QRect(0, y, q, h + 4), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QTY"));
        painter.drawText(QRect(q, y, width - q, h + 4), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("ORDER ITEM & PREP STATION"));
        y += h + 8;
    }
    void line(const HospitalityTabItem& item)
    {
        const int q = width / 5;
        painter.setFont(font(9, QFont::Bold));
        painter.setPen(QColor(QStringLiteral("#0F172A")));
        const int h2 = painter.fontMetrics().height();
        painter.drawText(QRect(0, y, q, h2 + 6), Qt::AlignLeft | Qt::AlignTop, ticketQuantity(item.qty));
        // Any station other than bar, a blank one included, is tagged as kitchen.
        const QString tag = isStation(item.station, "bar") ? QStringLiteral("[BAR] ") : QStringLiteral("[KIT] ");
        // Receives the area the wrapped name took, so the next row starts below a name of two
        // lines instead of printing over it; h2 + 6 is the least step, for the height of the
        // quantity.
        QRect drawn;
        painter.drawText(QRect(q, y, width - q, 2 * h2 + 12), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         tag + item.name, &drawn);
        y += std::max(h2 + 6, drawn.height() + 4);
        const QString notes = item.notes.trimmed();
        if (notes.isEmpty())
            return;
        QFont italic = font(8, QFont::Normal);
        italic.setItalic(true);
        painter.setFont(italic);
        painter.setPen(QColor(QStringLiteral("#475569")));
        const int h3 = painter.fontMetrics().height();
        painter.drawText(QRect(q, y, width - q, h3 + 4), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Note: ") + notes);
        y += h3 + 4;
    }

private:
    QFont font(int points, QFont::Weight weight) const
    {
        QFont f(IconFont::uiFontFamily());
        f.setPointSize(points);
        f.setWeight(weight);
        return PdfFileWriter::textFont(f);
    }

    QPainter& painter;
    int width;
    // The cursor the drawing methods share: each draws at y and moves it down, so the order of the
    // calls in write is the order on the paper.
    int y = 10;
};

} // namespace

bool KitchenTicket::write(const HospitalityTab& tab, const QString& station, const QString& businessName,
                          const QString& path)
{
    if (path.trimmed().isEmpty())
        return false;
    const QString filter = station.trimmed();
    auto matches = [&](const HospitalityTabItem& item) {
        return filter.isEmpty() || item.station.compare(filter, Qt::CaseInsensitive) == 0;
    };
    QList<HospitalityTabItem> lines;
    // With three bar lines of which one is unsent, a bar ticket holds only that one. The second
    // pass runs only when this one found nothing, so new and already sent lines never mix on a
    // ticket.
    for (const HospitalityTabItem& item : tab.items)
        if (!item.kot_printed && matches(item))
            lines << item;
    QString suffix;
    if (lines.isEmpty()) {
        for (const HospitalityTabItem& item : tab.items)
            if (matches(item))
                lines << item;
        suffix = QStringLiteral(" [REPRINT]");
    }
    // Still empty after both passes means the tab has no line for this station; nothing is
    // written, not even a blank ticket.
    if (lines.isEmpty())
        return false;

    const QString business = businessName.trimmed();
    // This combined title stays for a blank station and for any name other than bar or kitchen.
    QString title = QStringLiteral("KITCHEN & BAR TICKET (KOT / BOT)");
    if (isStation(filter, "bar"))
        title = QStringLiteral("BAR ORDER TICKET (BOT)");
    else if (isStation(filter, "kitchen"))
        title = QStringLiteral("KITCHEN ORDER TICKET (KOT)");

    PdfFileWriter::PageSetup page;
    // The page grows with the order: 1 line gives 75 + 40 = 115 mm, as its 14 mm is below the
    // floor of 40, while 5 lines give 75 + 70 = 145 mm.
    const double heightMm = 75 + std::max(14.0 * double(lines.size()), 40.0);
    page.size = QPageSize(QSizeF(kTicketWidthMm, heightMm), QPageSize::Millimeter, QStringLiteral("Thermal80mm"),
                          QPageSize::ExactMatch);
    page.marginsMm = QMarginsF(kTicketMarginMm, kTicketMarginMm, kTicketMarginMm, kTicketMarginMm);
    page.dotsPerInch = kTicketDpi;
    const QString printedAt = Clock::nowUtc().toLocalTime().toString(QStringLiteral("dd MMM yyyy  HH:mm:ss"));
    // The callback captures locals of write by reference, so it must run before write returns;
    // kept for later, it would read destroyed objects.
    return PdfFileWriter::writePainted(path, page, 1, [&](QPainter& painter, QPrinter& printer, int) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        TicketPainter t(painter, printer.pageLayout().paintRectPixels(printer.resolution()).width());
        t.heading(business.isEmpty() ? QStringLiteral("ZUVENIKA ROVEZ HOSPITALITY") : business.toUpper(), 9, "#0F172A");
        t.heading(title + suffix, 10, "#1E293B");
        t.heading(tab.space_name.toUpper(), 13, "#0F172A");
        t.separator();
        t.metaLine(QStringLiteral("Time:   ") + printedAt);
        if (!tab.waiter_name.trimmed().isEmpty())
            t.metaLine(QStringLiteral("Server: ") + tab.waiter_name.trimmed());
        if (!tab.guest_name.trimmed().isEmpty())
            t.metaLine(QStringLiteral("Guest:  ") + tab.guest_name.trimmed());
        t.separator();
        t.columnHeads();
        for (const HospitalityTabItem& item : lines)
            t.line(item);
        t.separator();
        t.heading(QStringLiteral("Total Lines: %1  ·  Prepare Immediately").arg(lines.size()), 8, "#334155");
    });
}

// Each character other than an ASCII letter, digit, underscore or hyphen becomes an underscore, so
// "Table 4" at 19:30:05 local time gives "KOT_Table_4_193005.pdf". The name holds no date, so it
// can repeat on another day.
QString KitchenTicket::suggestedPath(const QString& spaceName)
{
    QString safe = spaceName;
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/KOT_") + safe
        + u'_' + Clock::nowUtc().toLocalTime().toString(QStringLiteral("HHmmss")) + QStringLiteral(".pdf");
}

} // namespace zuvenika
