/*
 * Fills the handover report from a single pass over the tenant's documents. The operator and the
 * time window are settled first, because the period text, the choice of documents and the duration
 * all rest on them. Inside the window a settled sale gets a log row and goes whole to one tender,
 * a cash refund lowers the cash, and cash taken on account raises it without being a sale. The
 * tiles and the tender summary print those sums, so they are built after the loop. The caller sets
 * preparedBy beforehand: it names the operator when neither a shift nor the request does.
 */
#include "services/reports/ShiftHandoverBody.h"

#include "core/Clock.h"
#include "services/reports/ReportBuildContext.h"
#include "services/reports/ReportSaleRules.h"
#include "services/reports/TypesetDocument.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/staff/AttendanceRecord.h"

#include <QDateTime>
#include <QJsonObject>

#include <algorithm>
#include <optional>

namespace zuvenika {

namespace {

// Qt::AlignVCenter (128) plus Qt::AlignLeft (1), and below plus Qt::AlignRight (2), held as int
// like the column's alignment field.
constexpr int kShiftLeft = 129;  // left, vertically centred
constexpr int kShiftRight = 130; // right, vertically centred

// The four tenders a handover counts; a wallet payment is none of them.
enum class ShiftTender { Cash, Mpesa, Card, Bank, Wallet };

// The whole grand total goes to one tender, by the recorded method alone: the drawer is handed over
// by what the cashier rang up, not by the split legs.
ShiftTender shiftTenderOf(const QString& method)
{
    // The tests run in order and the first match wins, so a method naming two tenders goes to the
    // earlier test: "M-Pesa wallet" is Wallet, "bank card" is Card.
    const QString m = method.toLower();
    if (m.trimmed().contains(QLatin1String("wallet")))
        return ShiftTender::Wallet;
    if (m.contains(QLatin1String("mpesa")) || m.contains(QLatin1String("m-pesa")))
        return ShiftTender::Mpesa;
    if (m.contains(QLatin1String("card")))
        return ShiftTender::Card;
    if (m.contains(QLatin1String("bank")))
        return ShiftTender::Bank;
    // An empty or unknown method counts as cash, so its amount shows up in the sum the cashier has
    // to hand over.
    return ShiftTender::Cash;
}

// A time that does not read is earlier than every time that does.
bool notLaterThan(const QDateTime& a, const QDateTime& b)
{
    // Two unreadable times pass as well, since this test comes before b is looked at.
    if (!a.isValid())
        return true;
    return b.isValid() && a <= b;
}

// Text with a UTC offset or a Z is converted to local time, text without one is taken as local
// already. What does not read stays invalid, which the callers test with isValid or leave to
// notLaterThan.
QDateTime localTimeOf(const QString& iso)
{
    return QDateTime::fromString(iso.trimmed(), Qt::ISODateWithMs).toLocalTime();
}

ReportTableColumn shiftColumn(const QString& title, double weight, int alignment, bool monospace)
{
    return {.title = title, .weight = weight, .alignment = alignment, .monospace = monospace};
}

ReportTableRow shiftRow(const QStringList& cells, ReportRowStyle style = ReportRowStyle::Normal)
{
    return {.cells = cells, .style = style, .indent = 0};
}

// Whose drawer is handed over and between which times; start or end is invalid when the stored
// time of the shift does not read.
struct ShiftWindow
{
    // Empty only when the store holds no attendance at all; start and end are then the report's
    // own dates.
    std::optional<AttendanceRecord> shift;
    QDateTime start;
    QDateTime end;
    QString operatorName;
};

// Picks the shift in three steps: the one the request asks for, else the first in the store's
// list, else no shift and the report's dates.
ShiftWindow shiftWindowOf(const ReportBuildContext& context, const QString& preparedBy)
{
    ShiftWindow w;
    const ReportFilterParams& request = context.request;
    const QList<AttendanceRecord> shifts = context.store->getAttendances(context.tenantId);
    if (!request.shiftId.isEmpty()) {
        const auto it = std::find_if(shifts.begin(), shifts.end(),
                                     [&](const AttendanceRecord& a) { return a.id == request.shiftId; });
        if (it != shifts.end())
            w.shift = *it;
    }
    // Also reached when the requested id matches no record, so the report then covers the first
    // shift of the list.
    if (!w.shift && !shifts.isEmpty())
        w.shift = shifts.first();
    if (w.shift) {
        w.start = localTimeOf(w.shift->check_in);
        // An open shift ends at the moment the report is made, so printing it again later can take
        // in more documents.
        w.end = w.shift->isOpen() ? Clock::nowUtc().toLocalTime() : localTimeOf(w.shift->check_out);
        w.operatorName = w.shift->staff_name;
    } else {
        // Without a shift the window runs from midnight of the first day to 23:59:59 of the last.
        w.start = QDateTime(context.from, QTime(0, 0, 0));
        w.end = QDateTime(context.to, QTime(23, 59, 59));
        w.operatorName = request.operatorName.isEmpty() ? preparedBy : request.operatorName;
    }
    return w;
}

// Part minutes are dropped and the least shown is one minute: 29,130 seconds are 485 minutes,
// printed "8h 05m". An unreadable start or end makes secsTo return 0, which prints "0h 01m".
QString durationText(const QDateTime& start, const QDateTime& end)
{
    const qint64 minutes = std::max<qint64>(1, start.secsTo(end) / 60);
    return QStringLiteral("%1h %2m").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// Needs a store in the context and a fresh document: tables and notes are appended, so a second
// call on the same d would print them twice.
void ShiftHandoverBody::fill(const ReportBuildContext& context, TypesetDocument& d)
{
    d.reference = QStringLiteral("REG-Y");
    d.badgeText = QStringLiteral("SHIFT / CASHIER HANDOVER Y-REPORT");
    d.title = QStringLiteral("Shift Y-Report — Cashier Accountability & Handover");
    d.subtitle =
        QStringLiteral("Interim shift performance, tender collection, and drawer handover verification (non-resetting).");

    const ShiftWindow w = shiftWindowOf(context, d.preparedBy);
    const QString pattern = QStringLiteral("dd MMM yyyy HH:mm");
    const QString startText = w.start.isValid() ? context.english.toString(w.start, pattern) : QString();
    // An open shift prints words in place of the time, though its window still closes at the
    // current time; a time that does not read prints empty.
    const QString endText = w.shift && w.shift->isOpen() ? QStringLiteral("Active Now")
        : w.end.isValid()                                ? context.english.toString(w.end, pattern)
                                                         : QString();
    // One arg call with all three texts fills the places in a single pass, so a "%2" inside an
    // operator's name is not taken for a place.
    d.periodText = QStringLiteral("Shift Operator: %1   ·   Window: %2 → %3").arg(w.operatorName, startText, endText);

    const QString currency = context.currency;
    ReportTable log;
    log.section = QStringLiteral("§ 2");
    log.title = QStringLiteral("Shift Transaction Log");
    // The rows below give their cells in this order. The weights add up to 9.0, so the customer
    // column takes 2.2 / 9.0, about 24% of the width.
    log.columns = {shiftColumn(QStringLiteral("Receipt / Doc #"), 1.5, kShiftLeft, true),
                   shiftColumn(QStringLiteral("Time"), 1.3, kShiftLeft, true),
                   shiftColumn(QStringLiteral("Customer"), 2.2, kShiftLeft, false),
                   shiftColumn(QStringLiteral("Tender"), 1.3, kShiftLeft, false),
                   shiftColumn(QStringLiteral("VAT"), 1.2, kShiftRight, true),
                   shiftColumn(QStringLiteral("Total (") + currency + u')', 1.5, kShiftRight, true)};

    // Cash can end below zero, when the refunds paid out exceed the cash taken in the window.
    double cash = 0, mpesa = 0, card = 0, bank = 0;
    double taxSum = 0, totalSum = 0;
    int count = 0;
    // Both ends belong to the window. A document whose own time does not read falls in it only
    // when the start does not read either.
    const auto inWindow = [&](const FinancialDocument& doc) {
        const QDateTime at = localTimeOf(doc.created_at);
        return notLaterThan(w.start, at) && notLaterThan(at, w.end);
    };
    for (const FinancialDocument& doc : context.store->getDocuments(context.tenantId, QString())) {
        if (doc.doc_type == QLatin1String("credit_note")) {
            // A refund paid out of the drawer leaves the cash the cashier hands over.
            if (ReportSaleRules::isCashRefund(doc) && inWindow(doc))
                cash -= doc.grand_total;
            // No credit note gets past here, so a refund leaves the gross and the log as they are:
            // cash sales of 5,000 and a cash refund of 800 give 4,200 to hand over and a gross of
            // 5,000.
            continue;
        }
        const bool receipt = doc.doc_type == QLatin1String("receipt");
        // A receipt passes whatever its status, anything else has to be paid; what is no sale
        // among them is sorted out by isSale below.
        if (!receipt && doc.status != QLatin1String("paid"))
            continue;
        if (!inWindow(doc))
            continue;
        const QJsonObject metadata = ReportSaleRules::metadataOf(doc);
        const ShiftTender tender = shiftTenderOf(doc.payment_method);
        if (!ReportSaleRules::isSale(doc, metadata)) {
            // Money taken on account is no sale, but its cash is in the drawer.
            if (receipt && doc.status != QLatin1String("void") && ReportSaleRules::isMoneyOnAccount(doc, metadata)
                && tender == ShiftTender::Cash)
                cash += doc.grand_total;
            // Such cash gets no log row, so the cash figure can exceed the cash sales listed.
            // Money on account taken by another tender enters no sum here.
            continue;
        }
        // Listing each tender without a default lets the compiler warn when a new one is added and
        // not handled.
        switch (tender) {
        case ShiftTender::Cash:
            cash += doc.grand_total;
            break;
        case ShiftTender::Mpesa:
            mpesa += doc.grand_total;
            break;
        case ShiftTender::Card:
            card += doc.grand_total;
            break;
        case ShiftTender::Bank:
            bank += doc.grand_total;
            break;
        case ShiftTender::Wallet: // spent from money taken earlier: a sale, but no tender
            break;
        }
        // After the switch, so that a wallet sale is logged, counted and totalled like the others.
        log.rows << shiftRow({doc.doc_number, context.english.toString(localTimeOf(doc.created_at), u"dd MMM HH:mm"),
                              doc.customer_name.isEmpty() ? QStringLiteral("Walk-in Customer") : doc.customer_name,
                              doc.payment_method, context.bare(doc.tax_total), context.bare(doc.grand_total)});
        ++count;
        taxSum += doc.tax_total;
        totalSum += doc.grand_total;
    }
    // Written even when nothing was sold. With wallet sales this total is higher than the sum of
    // the tenders.
    log.rows << shiftRow({QStringLiteral("Shift Total (%1 transactions)").arg(count), QString(), QString(), QString(),
                          context.cur(taxSum), context.cur(totalSum)},
                         ReportRowStyle::GrandTotal);

    const QString duration = durationText(w.start, w.end);
    d.tiles = {
        {.caption = QStringLiteral("SHIFT OPERATOR"),
         .valueText = w.operatorName,
         .note = QStringLiteral("Duration: ") + duration,
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("SHIFT GROSS SALES"),
         .valueText = context.cur(totalSum),
         .note = QStringLiteral("%1 receipts completed").arg(count),
         .positive = true,
         .alert = false},
        {.caption = QStringLiteral("CASH TO HAND OVER"),
         .valueText = context.cur(cash),
         .note = QStringLiteral("Excl. opening float"),
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("DIGITAL TENDERS"),
         .valueText = context.cur(bank + card + mpesa),
         .note = QStringLiteral("M-Pesa + Card + Bank"),
         .positive = false,
         .alert = false},
    };

    // Printed first as § 1, yet built last because its rows need the finished sums.
    ReportTable tenders;
    tenders.section = QStringLiteral("§ 1");
    tenders.title = QStringLiteral("Shift Tender & Handover Summary");
    tenders.columns = {shiftColumn(QStringLiteral("Tender Instrument"), 3.5, kShiftLeft, false),
                       shiftColumn(QStringLiteral("Verification Basis"), 2.0, kShiftLeft, false),
                       shiftColumn(QStringLiteral("Collected (") + currency + u')', 1.8, kShiftRight, true)};
    tenders.rows << shiftRow({QStringLiteral("Cash Collected During Shift"), QStringLiteral("Physical Drawer Handover"),
                              context.bare(cash)})
                 << shiftRow({QStringLiteral("M-Pesa Till / Paybill Receipts"), QStringLiteral("Mobile Money Statement"),
                              context.bare(mpesa)})
                 << shiftRow({QStringLiteral("Card / PDQ Terminal Slips"), QStringLiteral("Merchant Batch"),
                              context.bare(card)})
                 << shiftRow({QStringLiteral("Bank Transfers Confirmed"), QStringLiteral("Bank Advice"),
                              context.bare(bank)})
                 // The rows above, so the summary adds up: a wallet sale is in the shift's gross but
                 // was paid with no tender, and the cash row carries the refunds and money on account.
                 << shiftRow({QStringLiteral("Total Shift Collections"), duration + QStringLiteral(" on shift"),
                              context.cur(cash + mpesa + card + bank)},
                             ReportRowStyle::GrandTotal);
    // This order sets the order on paper, not the order in which the tables were built.
    d.tables << tenders << log;

    d.preparerCaption = QStringLiteral("Outgoing Cashier (Handed Over By)");
    // The shift's operator signs as preparer, who may be someone other than the person who made
    // the report.
    d.preparerName = w.operatorName;
    d.reviewerCaption = QStringLiteral("Incoming Cashier / Supervisor (Received By)");
    d.notes << QStringLiteral("Note: A Y-Report reconciles an individual cashier or shift handover while keeping the "
                              "daily Z-Report register open.");
}

} // namespace zuvenika
