/*
 * Fills a typeset document with a register reading, either live or of a closure that is sealed or
 * previewed. One record is chosen first, together with what the books posted to the money accounts
 * over its period; the tiles, tenders and drawer lines are drawn from that pair and so describe
 * the same period. Most figures are printed as the record holds them, while shares, the drawer's
 * movement line and the account movements are worked out on the way. The money accounts must join
 * the drawer table before that table is copied into the document. The kind of reading then decides
 * whether a third table follows.
 */
#include "services/reports/RegisterReadingBody.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "services/reports/LiveRegisterState.h"
#include "services/reports/RegisterLedgerMoney.h"
#include "services/reports/ReportBuildContext.h"
#include "services/reports/TypesetDocument.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/VaultCore.h"
#include "store/staff/AttendanceRecord.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// Both values are sums of Qt alignment flags: 1 for left or 2 for right, plus 128 for the vertical
// centre.
constexpr int kRegisterLeft = 129;  // left, vertically centred
constexpr int kRegisterRight = 130; // right, vertically centred
// Given to the detail lines under a section heading; headings, subtotals and grand totals stay at
// indent 0, which sets them apart.
constexpr int kRegisterIndent = 16;

// Chosen once in registerSourceOf. The two Z kinds share their layout and differ in the badge and
// in whether the ledger of earlier closures follows.
enum class RegisterKind { X, ZSealed, ZPreview };

// The record a reading prints, and what it needs to say about it.
struct RegisterSource
{
    // A copy, either of a stored closure or of the live state, so the functions that print it need
    // not know which of the two it is.
    ZReportRecord z;
    RegisterKind kind = RegisterKind::X;
    // Counted by the live reading only; it stays 0 for a sealed closure, whose record is not
    // worked out again.
    int unreadableTimes = 0;
    // The order matters: closureLedger takes its rows from the front without sorting.
    std::vector<ZReportRecord> sealed; // newest first; read for the Z-report only
    RegisterLedgerMoney money;         // what the books posted to the money accounts in the period
};

// Takes a UTF-8 literal, so it serves the fixed titles. A title that includes the currency is a
// QString, and those columns are built in place.
ReportTableColumn registerColumn(const char* title, double weight, int alignment, bool monospace)
{
    return {.title = QString::fromUtf8(title), .weight = weight, .alignment = alignment, .monospace = monospace};
}

// Style and indent are left to their defaults by the plain rows of the tender, staff and closure
// tables.
ReportTableRow registerRow(const QStringList& cells, ReportRowStyle style = ReportRowStyle::Normal, int indent = 0)
{
    return {.cells = cells, .style = style, .indent = indent};
}

// Leaves the currency out, for detail lines; expected cash, variance and the totals use the forms
// that pass the currency to moneyText.
QString bare(double amount)
{
    return moneyText(amount, {.bracketNegative = true});
}

// A tender's share of the gross sales, "0.0%" when nothing was sold.
QString shareOf(double amount, double gross)
{
    // The threshold sits just under one cent, so a gross that is zero, negative or mere rounding
    // dust is not divided by. An amount of 250 out of 1,000 gives "25.0%".
    return gross > 0.009 ? QString::number(amount * 100 / gross, 'f', 1) + u'%' : QStringLiteral("0.0%");
}

// Picks the record to print. A Z-report whose requested id is found returns early with the stored
// closure; an X-report, a Z-report without an id and one whose id matches nothing all go on to the
// live reading.
RegisterSource registerSourceOf(const ReportBuildContext& context, bool zReport)
{
    RegisterSource source;
    const ReportFilterParams& request = context.request;
    if (zReport) {
        // Loaded even when no id is requested, because the preview lists these closures below its
        // own figures.
        source.sealed = context.store->getZReports(context.tenantId);
        if (!request.zReportId.isEmpty()) {
            const auto it = std::find_if(source.sealed.begin(), source.sealed.end(),
                                         [&](const ZReportRecord& r) { return r.id == request.zReportId; });
            // An id that is not in the list is no error here: control falls through and the
            // reading becomes a preview.
            if (it != source.sealed.end()) {
                source.z = *it;
                source.kind = RegisterKind::ZSealed;
                // Both ends of the stored period are passed, so postings made after the closure do
                // not enter its reprint.
                source.money = RegisterLedgerMoney::read(*context.store, context.tenantId, source.z.period_start,
                                                         source.z.period_end);
                return source;
            }
        }
    }
    // An X-report, or a Z-report without a sealed record to show: the closure as it would be now.
    source.z = LiveRegisterState::read(context.store, request.countedCash, request.closedBy, request.closureNotes,
                                       &source.unreadableTimes);
    // Reaching this point with zReport set means that no sealed record was found to print, hence
    // the preview.
    source.kind = zReport ? RegisterKind::ZPreview : RegisterKind::X;
    // The period is still open, so no end is passed and the books are read up to their last
    // record.
    if (context.store)
        source.money = RegisterLedgerMoney::read(*context.store, context.tenantId, source.z.period_start);
    return source;
}

// An X-reading gets a fixed reference and no sign-off captions, since it closes nothing. Both Z
// kinds take their reference and title from the record's number and name the people who sign.
void fillIdentity(const RegisterSource& source, TypesetDocument& d)
{
    const ZReportRecord& z = source.z;
    if (source.kind == RegisterKind::X) {
        d.reference = QStringLiteral("REG-X");
        d.badgeText = QStringLiteral("NON-RESETTING LIVE X-READING");
        d.title = QStringLiteral("Register X-Report (Mid-Day Live Reading)");
        d.subtitle = QStringLiteral(
            "Interim audit snapshot of current open register period — counters remain open and unreset.");
    } else {
        d.reference = z.z_number;
        // The badge is the one place in this heading where a preview can be told from a sealed
        // closure, as the title and subtitle are the same for both.
        d.badgeText = source.kind == RegisterKind::ZSealed
            ? QStringLiteral("SEALED FISCAL Z-CLOSURE  ·  ") + z.z_number
            : QStringLiteral("PREVIEW  ·  UPCOMING ") + z.z_number + QStringLiteral(" CLOSURE");
        d.title = QStringLiteral("Official Z-Report — End-of-Day Register Closure (") + z.z_number + u')';
        d.subtitle = QStringLiteral("Sequential daily fiscal register reconciliation, cumulative Grand Totalizer, and "
                                    "drawer cash audit.");
        d.preparerCaption = QStringLiteral("Cashier / Operator Sign-Off");
        d.preparerName = z.closed_by;
        d.reviewerCaption = QStringLiteral("Store Manager / Auditor Sign-Off");
    }
    const QString pattern = QStringLiteral("dd MMM yyyy, HH:mm");
    // The two times go into one arg() call, which replaces both markers in a single pass and so
    // does not read the inserted text for markers again.
    d.periodText = QStringLiteral("%1  →  %2")
                       .arg(TypesetReportEngine::formatIsoTimestamp(z.period_start, pattern),
                            TypesetReportEngine::formatIsoTimestamp(z.period_end, pattern));
}

// Replaces the document's tiles as a whole. Three of the amounts come from the record and the
// taxable sales from the books, so the latter cannot be checked against the record's fields alone.
void fillTiles(const RegisterSource& source, const QString& currency, TypesetDocument& d)
{
    const ZReportRecord& z = source.z;
    const auto cur = [&](double amount) { return moneyText(amount, {.currency = currency, .bracketNegative = true}); };
    d.tiles = {
        {.caption = QStringLiteral("GROSS SALES COLLECTED"),
         .valueText = cur(z.gross_sales),
         .note = QStringLiteral("%1 settled receipts/invoices").arg(z.tx_count),
         .positive = true,
         .alert = false},
        {.caption = QStringLiteral("NET TAXABLE SALES"),
         // Only the lines that carry tax: an untaxed service is no taxable sale.
         .valueText = cur(source.money.taxableSales),
         .note = QStringLiteral("Taxed lines, excl. VAT"),
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("OUTPUT TAX / VAT"),
         .valueText = cur(z.tax_total),
         .note = QStringLiteral("Collected on taxable items"),
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("EXPECTED DRAWER CASH"),
         .valueText = cur(z.expected_cash),
         .note = QStringLiteral("Float + Cash tender sales"),
         .positive = false,
         .alert = false},
    };
}

// The rows need not add up to the last line, which prints the gross sales and a fixed "100.0%".
// With a gross of 1,000, cash of 600 and cards of 300, the shares read 60.0% and 30.0%, and the
// remaining 100 shows in no tender row.
ReportTable tenderTable(const ZReportRecord& z, const QString& currency)
{
    ReportTable t;
    t.section = QStringLiteral("§ 1");
    t.title = QStringLiteral("Payment Tender Reconciliation");
    t.description = QStringLiteral("Breakdown of settled sales by payment instrument across the register window.");
    t.columns = {registerColumn("Payment Tender / Channel", 3.2, kRegisterLeft, false),
                 registerColumn("Share %", 1.2, kRegisterRight, true),
                 {.title = QStringLiteral("Collected Amount (") + currency + u')',
                  .weight = 2.0,
                  .alignment = kRegisterRight,
                  .monospace = true}};
    // The order here is the print order. Cards and bank transfers are separate tenders, although
    // the books keep both in account 1010, which addMoneyAccounts prints as one line.
    const std::pair<const char*, double> tenders[] = {{"Cash (Physical Notes & Coins)", z.cash_sales},
                                                      {"M-Pesa / Mobile Money", z.mpesa_sales},
                                                      {"Debit / Credit Card (POS PDQ)", z.card_sales},
                                                      {"Bank Transfer / EFT / Cheque", z.bank_sales}};
    for (const auto& [label, amount] : tenders)
        t.rows << registerRow({QString::fromUtf8(label), shareOf(amount, z.gross_sales), bare(amount)});
    // The total is the gross sales: a wallet payment is a sale that credits no tender, and so is
    // the part of an invoice paid on an earlier day (taken on account then).
    t.rows << registerRow({QStringLiteral("Total Settled Tender Receipts"), QStringLiteral("100.0%"),
                           moneyText(z.gross_sales, {.currency = currency, .bracketNegative = true})},
                          ReportRowStyle::GrandTotal);
    return t;
}

// Names the closure that the opening grand total comes from: sequence 5 gives the number of
// closure 4, while sequence 1 has none before it and gives "Initial".
QString priorClosureOf(const ZReportRecord& z)
{
    return z.z_seq < 2 ? QStringLiteral("Initial") : zReportNumber(z.z_seq - 1);
}

// The opening lines down to the expected cash are common to both reports; zReport then selects the
// count and grand total, or the X-reading's control figures.
ReportTable drawerTable(const ZReportRecord& z, bool zReport, const QString& currency)
{
    const auto cur = [&](double amount) { return moneyText(amount, {.currency = currency, .bracketNegative = true}); };
    ReportTable t;
    t.section = QStringLiteral("§ 2");
    t.title = zReport ? QStringLiteral("Cash Drawer Count & Cumulative Fiscal Grand Totalizer")
                      : QStringLiteral("Cash Drawer Accountability & Register Control Summary");
    t.columns = {registerColumn("Register Control Line Item", 3.8, kRegisterLeft, false),
                 registerColumn("Reference / Basis", 1.8, kRegisterLeft, false),
                 {.title = QStringLiteral("Amount (") + currency + u')',
                  .weight = 1.8,
                  .alignment = kRegisterRight,
                  .monospace = true}};
    // The movement line is the remainder, not a sum of its own: with a float of 1,000, cash sales
    // of 4,000 and 4,700 expected, it carries minus 300. A change to how the record works out its
    // expected cash therefore shows up in this line.
    t.rows << registerRow({QStringLiteral("Cash Drawer Reconciliation"), QString(), QString()}, ReportRowStyle::Section)
           << registerRow({QStringLiteral("Opening Till Float"), QStringLiteral("Start of Shift"), bare(z.opening_float)},
                          ReportRowStyle::Normal, kRegisterIndent)
           << registerRow({QStringLiteral("Add: Cash Sales Rung Up"), QStringLiteral("%1 total tx").arg(z.tx_count),
                           bare(z.cash_sales)},
                          ReportRowStyle::Normal, kRegisterIndent)
           // Whatever else moved the drawer's cash, so that the lines add up to the expected cash
           // (also when that was floored at 0, and for a sealed record).
           << registerRow({QStringLiteral("Drawer Movements, Refunds & Cash on Account (Net)"),
                           QStringLiteral("Pay-ins − payouts − refunds + cash on account − back-office cash paid"),
                           bare(z.expected_cash - z.opening_float - z.cash_sales)},
                          ReportRowStyle::Normal, kRegisterIndent)
           << registerRow({QStringLiteral("Expected Cash in Drawer"), QStringLiteral("System Computed"),
                           cur(z.expected_cash)},
                          ReportRowStyle::Subtotal);
    if (zReport) {
        // A difference below one cent either way counts as balanced, so floating-point residue is
        // not reported as missing cash. A variance of 0.004 reads "Balanced Exact", 5 reads "Cash
        // OVER" and minus 5 "Cash SHORT".
        const QString variance = std::abs(z.variance_cash) < 0.01 ? QStringLiteral("Balanced Exact")
            : z.variance_cash > 0                                 ? QStringLiteral("Cash OVER")
                                                                  : QStringLiteral("Cash SHORT");
        // An empty first document number marks a period without sales, so the last number is not
        // looked at then.
        const QString range = z.first_doc_no.isEmpty() ? QStringLiteral("No sales")
                                                        : z.first_doc_no + QStringLiteral(" .. ") + z.last_doc_no;
        // The counted cash, the variance and both grand totals are the record's own values.
        // Nothing is added up here, so a reprint shows what was stored, even if the rules for
        // working it out have changed since.
        t.rows << registerRow({QStringLiteral("Actual Physical Cash Counted"), QStringLiteral("Operator Count"),
                               cur(z.counted_cash)},
                              ReportRowStyle::Normal, kRegisterIndent)
               << registerRow({QStringLiteral("Cash Variance — Over / (Short)"), variance, cur(z.variance_cash)},
                              ReportRowStyle::GrandTotal)
               << registerRow({QStringLiteral("Non-Resettable Fiscal Grand Totalizer (GT)"), QString(), QString()},
                              ReportRowStyle::Section)
               << registerRow({QStringLiteral("Opening Cumulative Grand Total (Prior Z)"), priorClosureOf(z),
                               bare(z.prev_grand_total)},
                              ReportRowStyle::Normal, kRegisterIndent)
               << registerRow({QStringLiteral("Add: Period Gross Sales (") + z.z_number + u')', range,
                               bare(z.gross_sales)},
                              ReportRowStyle::Normal, kRegisterIndent)
               // The grand total is cumulative gross sales: the reversals are shown, not taken off.
               << registerRow({QStringLiteral("Memo: Credit Notes / Voided Reversals (not deducted)"),
                               QStringLiteral("Audit Memo"), bare(z.refunds_total)},
                              ReportRowStyle::Normal, kRegisterIndent)
               << registerRow({QStringLiteral("Closing Cumulative Grand Totalizer (GT)"),
                               QStringLiteral("Permanent Ledger"), cur(z.new_grand_total)},
                              ReportRowStyle::GrandTotal);
    } else {
        // The same test as on the Z-report, with a dash instead of words when the period has no
        // document.
        const QString range = z.first_doc_no.isEmpty() ? QStringLiteral("—")
                                                        : z.first_doc_no + QStringLiteral(" → ") + z.last_doc_no;
        // Nothing is counted or carried forward on an X-reading, so these lines take the place of
        // the variance and the grand total.
        t.rows << registerRow({QStringLiteral("Discounts Granted in Period"), QStringLiteral("Line Discounts"),
                               bare(z.discount_total)},
                              ReportRowStyle::Normal, kRegisterIndent)
               << registerRow({QStringLiteral("Credit Notes / Voided Documents"), QStringLiteral("Reversals"),
                               bare(z.refunds_total)},
                              ReportRowStyle::Normal, kRegisterIndent)
               << registerRow({QStringLiteral("Receipt / Document Sequence Range"), range,
                               QString::number(z.tx_count) + QStringLiteral(" docs")},
                              ReportRowStyle::Subtotal);
    }
    return t;
}

// Each money account as the books moved it in the period: takings, other money in, money paid out
// (refunds, bills, salaries, advances and margins) and what that leaves the account.
void addMoneyAccounts(const RegisterLedgerMoney& money, ReportTable& t)
{
    // Appends to the table it is given, so the section lands below whatever rows drawerTable has
    // already written.
    t.rows << registerRow({QStringLiteral("Money Accounts as Posted to the Books"),
                           QStringLiteral("Takings + other in − paid out"), QString()},
                          ReportRowStyle::Section);
    // The pointers refer to the caller's accounts, which outlive the loop. Mobile money comes
    // before the bank, in the order of the tender table rather than of the codes.
    const std::pair<const char*, const RegisterLedgerMoney::Account*> accounts[] = {
        {"1000 · Cash", &money.cash}, {"1020 · M-Pesa / Mobile Money", &money.mobile},
        {"1010 · Bank & Card", &money.bank}};
    // The middle cell spells out the sum that the last cell gives: takings of 500, 200 of other
    // money in and 150 paid out leave 550.
    for (const auto& [label, a] : accounts)
        t.rows << registerRow({QString::fromUtf8(label),
                               QStringLiteral("%1 + %2 − %3").arg(bare(a->takings), bare(a->otherIn), bare(a->paidOut)),
                               bare(a->movement())},
                              ReportRowStyle::Normal, kRegisterIndent);
}

// Today's shifts, and any shift still open from an earlier day.
ReportTable staffTable(const ReportBuildContext& context)
{
    ReportTable t;
    t.section = QStringLiteral("§ 3");
    t.title = QStringLiteral("Today's Staff Check-In & Shift Status");
    t.columns = {registerColumn("Staff Member", 2.4, kRegisterLeft, false),
                 registerColumn("Check-In Time", 1.6, kRegisterLeft, true),
                 registerColumn("Check-Out Time", 1.6, kRegisterLeft, true),
                 registerColumn("Shift Status", 1.4, kRegisterRight, false)};
    // Read once before the loop, so that every row is held against the same day even if midnight
    // passes meanwhile.
    const QDate today = Clock::today();
    const QString pattern = QStringLiteral("dd MMM HH:mm");
    for (const AttendanceRecord& a : context.store->getAttendances(context.tenantId)) {
        // Converted to local time before its date is compared: a check-in stored as 22:30Z belongs
        // to the next day in a zone at +03:00.
        const QDateTime checkIn = QDateTime::fromString(a.check_in.trimmed(), Qt::ISODateWithMs).toLocalTime();
        const bool open = a.check_out.trimmed().isEmpty();
        // A closed shift is dropped when its check-in does not read, as its day is unknown. An
        // open shift stays whatever its check-in says, with an empty time cell if that is
        // unreadable.
        if (!open && !(checkIn.isValid() && checkIn.date() == today))
            continue;
        t.rows << registerRow({a.staff_name, checkIn.isValid() ? context.english.toString(checkIn, pattern) : QString(),
                               open ? QStringLiteral("ON ACTIVE SHIFT")
                                    : TypesetReportEngine::formatIsoTimestamp(a.check_out, pattern),
                               open ? QStringLiteral("On Duty") : QStringLiteral("Checked Out")});
    }
    // Keeps the section from printing as a bare heading.
    if (t.rows.isEmpty())
        t.rows << registerRow({QStringLiteral("No staff check-ins recorded yet today"), QStringLiteral("—"),
                               QStringLiteral("—"), QStringLiteral("Idle")});
    return t;
}

// The newest twelve sealed closures, under the preview of the next one.
ReportTable closureLedger(const std::vector<ZReportRecord>& sealed)
{
    ReportTable t;
    t.section = QStringLiteral("§ 3");
    t.title = QStringLiteral("Recent Sealed Z-Closures Ledger");
    t.columns = {registerColumn("Z-No.", 1.0, kRegisterLeft, true),
                 registerColumn("Closed At", 1.8, kRegisterLeft, true),
                 registerColumn("Closed By", 1.8, kRegisterLeft, false),
                 registerColumn("Gross Sales", 1.5, kRegisterRight, true),
                 registerColumn("Cash Variance", 1.4, kRegisterRight, true),
                 registerColumn("Closing GT", 1.7, kRegisterRight, true)};
    // The type is spelled out because the literal 12 is an int and the size is not. With three
    // closures three rows are printed, with forty the first twelve.
    const std::size_t shown = std::min<std::size_t>(12, sealed.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const ZReportRecord& r = sealed.at(i);
        t.rows << registerRow({r.z_number,
                               TypesetReportEngine::formatIsoTimestamp(r.period_end, QStringLiteral("dd MMM yyyy HH:mm")),
                               r.closed_by, bare(r.gross_sales), bare(r.variance_cash), bare(r.new_grand_total)});
    }
    return t;
}

// The shared path of both reports. The record is settled first, since the heading, the tiles and
// the choice of tables all depend on it.
void fillReading(const ReportBuildContext& context, TypesetDocument& d, bool zReport)
{
    const RegisterSource source = registerSourceOf(context, zReport);
    fillIdentity(source, d);
    fillTiles(source, context.currency, d);
    // Not const, because the money accounts are still to be added; rows added after the table has
    // gone into the document would not be printed.
    ReportTable drawer = drawerTable(source.z, zReport, context.currency);
    addMoneyAccounts(source.money, drawer);
    d.tables << tenderTable(source.z, context.currency) << drawer;
    // A sealed closure gets no third table, and neither does a preview when nothing has been
    // sealed yet.
    if (source.kind == RegisterKind::X)
        d.tables << staffTable(context);
    else if (source.kind == RegisterKind::ZPreview && !source.sealed.empty())
        d.tables << closureLedger(source.sealed);
    // The brackets are needed: << binds tighter than the conditional operator.
    d.notes << (zReport ? QStringLiteral("Fiscal Certification: Sequential Z-Reports form an immutable audit trail of "
                                         "daily register closures and cumulative Grand Totals.")
                        : QStringLiteral("Note: An X-Report is an informational reading only. It does NOT close the "
                                         "fiscal day or advance the Z-counter."));
    // The note typed when the register was closed is part of the closure's record.
    if (zReport && !source.z.notes.trimmed().isEmpty())
        d.notes << QStringLiteral("Closing Note: ") + source.z.notes.trimmed();
    // Tells the reader that the live figures may be incomplete; a reprinted closure does not get
    // this note, because its count stays 0.
    if (source.unreadableTimes > 0)
        d.notes << QStringLiteral("%1 document(s) with an unreadable time were left out of this register period.")
                       .arg(source.unreadableTimes);
}

} // namespace

void RegisterReadingBody::fillXReport(const ReportBuildContext& context, TypesetDocument& document)
{
    fillReading(context, document, false);
}

void RegisterReadingBody::fillZReport(const ReportBuildContext& context, TypesetDocument& document)
{
    fillReading(context, document, true);
}

} // namespace zuvenika
