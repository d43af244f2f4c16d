// Foreign vendor bills: booked in the supplier's currency at the booking day's rate, settled at the
// payment day's. The payable is cleared at what it was booked at; the bank pays what the settlement
// rate asks, and the difference stands as a realised exchange gain or loss.
#include "store/VaultDatabase.h"

#include "store/common/OperationHelpers.h"
#include "store/frame/FamilyList.h"
#include "store/families/FamilyPostings.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/FamilyStock.h"
#include "store/ledger/LedgerAccountHelpers.h"
#include "store/families/suppliers/ForeignVendorBillSettlement.h"

#include <cmath>

namespace zuvenika {

namespace {

using ForeignBills = FamilyList<ForeignVendorBillSettlement>;
const FamilyCodec<ForeignVendorBillSettlement> kForeignBillCodec{
    foreignVendorBillSettlementFromJson, foreignVendorBillSettlementToJson, &ForeignVendorBillSettlement::id,
    &ForeignVendorBillSettlement::ref_number};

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
bool postFxSettlement(VaultDatabase& store, const QString& tenant, ForeignVendorBillSettlement& b, QString* error)
{
    const double booked = b.foreign_amount * b.booking_spot_rate;
    const double settled = b.foreign_amount * b.settlement_spot_rate;
    const double difference = booked - settled;
    const QString memo = QStringLiteral("FX Bill Settlement %1 (%2 %3 settled @ %4 vs booked @ %5)")
                             .arg(b.ref_number, b.foreign_currency, FamilyStock::twoDecimals(b.foreign_amount),
                                  fourDecimals(b.settlement_spot_rate), fourDecimals(b.booking_spot_rate));
    QList<JournalLine> lines{
        JournalLine{QStringLiteral("2000"), foreignPayableName(b), booked, 0, memo},
        JournalLine{QStringLiteral("1010"), QStringLiteral("Business Bank Account (FX Wire)"), 0, settled, memo}};
    if (std::abs(difference) > 0.005) {
        const bool gain = difference > 0;
        const QString code = gain ? QStringLiteral("4900") : QStringLiteral("6800");
        const QString name =
            gain ? QStringLiteral("Realized Foreign Exchange Gain") : QStringLiteral("Realized Foreign Exchange Loss");
        if (!store.ensureDefaultChartOfAccounts(tenant))
            return FamilyFrame::failSaving(error, QStringLiteral("journal"));
        ensureLedgerAccount(&store, tenant, code, name, gain ? QStringLiteral("Income") : QStringLiteral("Expense"),
                            gain ? QStringLiteral("OtherIncome") : QStringLiteral("OperatingExpense"), b.base_currency);
        lines.append(JournalLine{code, name, gain ? 0 : -difference, gain ? difference : 0, memo});
    }
    b.settlement_journal_number.clear();
    return FamilyPostings::journalLines(store, tenant, memo, lines, b.settled_at, error, &b.settlement_journal_number);
}

} // namespace

std::vector<ForeignVendorBillSettlement> VaultDatabase::getForeignVendorBills(const QString& tenantId) const
{
    return ForeignBills::get(*this, FamilyRegistry::foreignVendorBills, kForeignBillCodec, tenantId);
}

bool VaultDatabase::bookForeignVendorBill(const QString& tenantId, ForeignVendorBillSettlement& record, QString* error)
{
    if (!FamilyFrame::filled({record.supplier_name}, record.foreign_amount) || record.booking_spot_rate <= 0)
        return failWith(error,
                        QStringLiteral("Enter supplier name, foreign invoice amount, and booking spot FX rate."));
    ForeignVendorBillSettlement done = record;
    const bool saved = writeTransaction(
        [&] {
            ForeignBills bills(*this, FamilyRegistry::foreignVendorBills, kForeignBillCodec, tenantId);
            if (bills.unreadable())
                return bills.refuseUnreadable(error);
            const QString& tenant = bills.tenant();
            bills.stamp(done, QStringLiteral("FX-SET"));
            done.tenant_id = tenant;
            done.base_currency = FamilyStock::currency(*this, done.base_currency);
            done.settlement_spot_rate = done.booking_spot_rate;
            done.status = QStringLiteral("open_payable");
            if (done.created_at.isEmpty())
                done.created_at = nowIsoUtc();
            FamilyPostings::Journal journal;
            journal.memo =
                QStringLiteral("Foreign Vendor Bill %1 (%2 %3 @ %4 %5)")
                    .arg(done.ref_number, done.foreign_currency, FamilyStock::twoDecimals(done.foreign_amount),
                         fourDecimals(done.booking_spot_rate), done.base_currency);
            journal.debitCode = QStringLiteral("5000");
            journal.debitName = QStringLiteral("Foreign Purchases / Cost of Sales");
            journal.creditCode = QStringLiteral("2000");
            journal.creditName = foreignPayableName(done);
            journal.amount = done.foreign_amount * done.booking_spot_rate;
            journal.createdAt = done.created_at;
            done.booking_journal_number.clear();
            if (!FamilyPostings::journal(*this, tenant, journal, error, &done.booking_journal_number))
                return false;
            bills.insertFront(done);
            return bills.save(*this, error);
        },
        error);
    if (saved)
        record = done;
    return saved;
}

bool VaultDatabase::settleForeignVendorBillWithRealizedFx(const QString& tenantId, const QString& billId,
                                                          double settlementSpotRate,
                                                          ForeignVendorBillSettlement* outRecord, QString* error)
{
    if (settlementSpotRate <= 0)
        return failWith(error, QStringLiteral("Enter a positive settlement-date FX spot rate."));
    ForeignVendorBillSettlement done;
    const bool saved = writeTransaction(
        [&] {
            ForeignBills bills(*this, FamilyRegistry::foreignVendorBills, kForeignBillCodec, tenantId);
            const int at = bills.find(billId, QStringLiteral("Foreign vendor bill not found."), error);
            if (at < 0)
                return false;
            done = bills.records()[std::size_t(at)];
            if (done.status == QLatin1String("settled"))
                return failWith(error, QStringLiteral("Foreign vendor bill is already settled."));
            done.settlement_spot_rate = settlementSpotRate;
            done.status = QStringLiteral("settled");
            done.settled_at = nowIsoUtc();
            if (!postFxSettlement(*this, bills.tenant(), done, error))
                return false;
            bills.edit(std::size_t(at)) = done;
            return bills.save(*this, error);
        },
        error);
    if (saved && outRecord)
        *outRecord = done;
    return saved;
}

} // namespace zuvenika
