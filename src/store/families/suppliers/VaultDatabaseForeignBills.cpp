// Foreign vendor bills: booked in the supplier's currency at the booking day's rate, settled at the
// payment day's. The payable is cleared at what it was booked at; the bank pays what the settlement
// rate asks, and the difference stands as a realised exchange gain or loss.
#include "store/families/FamilyOperations.h"
#include "store/families/suppliers/ForeignVendorBillSettlement.h"
#include "store/ledger/LedgerAccountHelpers.h"

#include <cmath>

namespace zuvenika {

// Books a foreign vendor bill and later settles it, each with a journal in the base currency.
// Booking runs as the step of a create and settling as the step of an update, so each callback
// fills in the record, posts its journal and keeps the returned journal number on the same record.
// Settlement relies on the amount and booking rate stored at booking, because the payable must be
// cleared at exactly the value it was raised at.
ZUVENIKA_RECORD_DEFINE(ForeignVendorBillSettlement, ZUVENIKA_FOREIGN_VENDOR_BILL_SETTLEMENT);

namespace {

using ForeignBills = FamilyList<ForeignVendorBillSettlement>;

// Used by both the booking credit and the settlement debit, so the two postings to account 2000
// carry the same name for a given currency.
QString foreignPayableName(const ForeignVendorBillSettlement& b)
{
    return QStringLiteral("Foreign Accounts Payable (%1)").arg(b.foreign_currency);
}

QString fourDecimals(double v)
{
    return QString::number(v, 'f', 4);
}

// The payable at its booked value against the bank at the settled value; the rest is the realised
// difference, on an account ensured first so that it stands in the balances.
bool postFxSettlement(VaultCore& store, const QString& tenant, ForeignVendorBillSettlement& b, QString* error)
{
    // With 1,000 units booked at 130 and settled at 128, booked is 130,000, settled is 128,000 and
    // the difference of 2,000 is a gain. Settled at 133, the difference is -3,000, a loss.
    const double booked = b.foreign_amount * b.booking_spot_rate;
    const double settled = b.foreign_amount * b.settlement_spot_rate;
    const double difference = booked - settled;
    const QString memo = QStringLiteral("FX Bill Settlement %1 (%2 %3 settled @ %4 vs booked @ %5)")
                             .arg(b.ref_number, b.foreign_currency, familyAmount(b.foreign_amount),
                                  fourDecimals(b.settlement_spot_rate), fourDecimals(b.booking_spot_rate));
    QList<JournalLine> lines{
        JournalLine{QStringLiteral("2000"), foreignPayableName(b), booked, 0, memo},
        JournalLine{QStringLiteral("1010"), QStringLiteral("Business Bank Account (FX Wire)"), 0, settled, memo}};
    // A difference of half a cent or less gets no line of its own, so the two main lines then
    // stand alone and may differ by that much.
    if (std::abs(difference) > 0.005) {
        const bool gain = difference > 0;
        const QString code = gain ? QStringLiteral("4900") : QStringLiteral("6800");
        const QString name =
            gain ? QStringLiteral("Realized Foreign Exchange Gain") : QStringLiteral("Realized Foreign Exchange Loss");
        if (!store.ensureDefaultChartOfAccounts(tenant))
            return FamilyFrame::failSaving(error, QStringLiteral("journal"));
        ensureLedgerAccount(&store, tenant, code, name, gain ? QStringLiteral("Income") : QStringLiteral("Expense"),
                            gain ? QStringLiteral("OtherIncome") : QStringLiteral("OperatingExpense"), b.base_currency);
        // A gain is credited and a loss debited, with the sign flipped so that the amount is
        // positive. In the example above, the loss of 3,000 joins the debit of 130,000 to match
        // the bank credit of 133,000.
        lines.append(JournalLine{code, name, gain ? 0 : -difference, gain ? difference : 0, memo});
    }
    b.settlement_journal_number.clear();
    return FamilyPostings::journalLines(store, tenant, memo, lines, b.settled_at, error, &b.settlement_journal_number);
}

} // namespace

// The status opens as "open_payable" and the guard names "settled" as the state that bars an
// update; a second settlement would debit the payable twice.
const FamilySpec<ForeignVendorBillSettlement> kForeignVendorBills{
    .family = FamilyRegistry::foreignVendorBills,
    .currency = &ForeignVendorBillSettlement::base_currency,
    .initialStatus = "open_payable",
    .notFound = "Foreign vendor bill not found.",
    .guard = {.member = &ForeignVendorBillSettlement::status,
              .never = {"settled"},
              .message = "Foreign vendor bill is already settled."},
};

ZUVENIKA_FAMILY_GET(VaultCore::getForeignVendorBills, kForeignVendorBills);

bool VaultCore::bookForeignVendorBill(const QString& tenantId, ForeignVendorBillSettlement& record, QString* error)
{
    if (!FamilyFrame::filled({record.supplier_name}, record.foreign_amount) || record.booking_spot_rate <= 0)
        return failWith(error,
                        QStringLiteral("Enter supplier name, foreign invoice amount, and booking spot FX rate."));
    const auto book = [&](ForeignBills& bills, ForeignVendorBillSettlement& done) {
        // Until it is settled the bill carries the booking rate in both fields, so comparing them
        // shows no exchange difference yet.
        done.settlement_spot_rate = done.booking_spot_rate;
        FamilyPostings::Journal journal;
        journal.memo =
            QStringLiteral("Foreign Vendor Bill %1 (%2 %3 @ %4 %5)")
                .arg(done.ref_number, done.foreign_currency, familyAmount(done.foreign_amount),
                     fourDecimals(done.booking_spot_rate), done.base_currency);
        journal.debitCode = QStringLiteral("5000");
        journal.debitName = QStringLiteral("Foreign Purchases / Cost of Sales");
        journal.creditCode = QStringLiteral("2000");
        journal.creditName = foreignPayableName(done);
        // Base-currency value of the invoice: 1,000 units at 130 are posted as 130,000. Settlement
        // recomputes the same product to clear the payable.
        journal.amount = done.foreign_amount * done.booking_spot_rate;
        journal.createdAt = done.created_at;
        done.booking_journal_number.clear();
        return FamilyPostings::journal(*this, bills.tenant(), journal, error, &done.booking_journal_number);
    };
    return ForeignBills::create(*this, kForeignVendorBills, tenantId, record, error, {.step = book});
}

bool VaultCore::settleForeignVendorBillWithRealizedFx(const QString& tenantId, const QString& billId,
                                                      double settlementSpotRate, ForeignVendorBillSettlement* outRecord,
                                                      QString* error)
{
    if (settlementSpotRate <= 0)
        return failWith(error, QStringLiteral("Enter a positive settlement-date FX spot rate."));
    const auto settle = [&](ForeignBills& bills, ForeignVendorBillSettlement& done) {
        done.settlement_spot_rate = settlementSpotRate;
        done.status = QStringLiteral("settled");
        // Set before posting, since postFxSettlement passes this time on to the journal.
        done.settled_at = nowIsoUtc();
        return postFxSettlement(*this, bills.tenant(), done, error);
    };
    return ForeignBills::update(*this, kForeignVendorBills, tenantId, billId, outRecord, error, {.step = settle});
}

} // namespace zuvenika
