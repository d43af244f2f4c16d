// The fixed-asset register and its monthly depreciation: one journal a month (6700 against 1500)
// and each asset's accumulated depreciation, saved together. A month is charged once: an asset
// already charged for it, or for a later month, is not charged again.
#include "core/Clock.h"
#include "store/families/FamilyOperations.h"
#include "store/families/FamilyStock.h"
#include "store/families/finance/FixedAssetRecord.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccountHelpers.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(FixedAssetRecord, ZUVENIKA_FIXED_ASSET_RECORD);

namespace {

using Assets = FamilyList<FixedAssetRecord>;

// The account codes and names are used twice, when the ledger accounts are ensured and in the
// journal lines, so both name the same accounts.
const QString kAssetAccount = QStringLiteral("1500");
const QString kAssetAccountName = QStringLiteral("Property, Equipment & Fixed Assets");
const QString kDepreciationAccount = QStringLiteral("6700");
const QString kDepreciationAccountName = QStringLiteral("Depreciation Expense");

// One month's charge, never taking the asset below its salvage value.
double monthlyCharge(const FixedAssetRecord& a)
{
    const double salvage = std::max(a.salvage_value, 0.0);
    // What may still be charged: a cost of 120,000 with 99,500 accumulated and a salvage value of
    // 20,000 leaves 500.
    const double remainder = std::max(a.purchase_cost - a.accumulated_depreciation - salvage, 0.0);
    if (remainder <= 0.005 || a.status != QLatin1String("active"))
        return 0;
    double charge = 0;
    if (a.method == QLatin1String("reducing_balance")) {
        // The yearly rate falls on the book value, a twelfth of it each month: 120,000 less 20,000
        // accumulated at 12 % gives 1,000. A rate below 1 is taken as 1 %, one above 100 as 100 %.
        const double rate = std::clamp(a.annual_rate_percent, 1.0, 100.0);
        charge = std::max(a.purchase_cost - a.accumulated_depreciation, 0.0) * rate / 100.0 / 12.0;
    } else {
        // Straight line: 120,000 less 20,000 salvage over 60 months is 1,666.67. A life of 0 or
        // less counts as one month, which also avoids dividing by zero.
        charge = std::max(a.purchase_cost - a.salvage_value, 0.0) / std::max(a.useful_life_months, 1);
    }
    // The last charge takes what is left: with 500 remaining, 1,666.67 becomes 500.
    return std::min(charge, remainder);
}

// Only builds the entry, apart from drawing its journal number; the caller saves it. It is dated
// on the day of the run, while the month charged is named in the memo.
JournalEntry depreciationJournal(VaultCore& store, const QString& tenant, const QString& month, int count, double total)
{
    JournalEntry entry;
    entry.id = VaultCore::newUuid();
    entry.tenant_id = tenant;
    entry.entry_number = store.nextAccountingNumber(tenant, QStringLiteral("JRN"));
    entry.entry_date = Clock::today().toString(Qt::ISODate);
    entry.memo = QStringLiteral("Monthly Fixed Asset Depreciation (%1 • %2 asset(s))").arg(month).arg(count);
    entry.source = QStringLiteral("asset_depreciation");
    // The expense is debited and the asset account credited with the same total, so the entry
    // balances.
    entry.lines = {JournalLine{kDepreciationAccount, kDepreciationAccountName, total, 0, entry.memo},
                   JournalLine{kAssetAccount, kAssetAccountName, 0, total, entry.memo}};
    entry.total_debit = total;
    entry.total_credit = total;
    entry.created_at = VaultCore::nowIsoUtc();
    return entry;
}

} // namespace

const FamilySpec<FixedAssetRecord> kFixedAssets{
    .family = FamilyRegistry::fixedAssets,
    .blank = {{.member = &FixedAssetRecord::purchase_date, .spaces = false}},
    .require = {{.texts = {&FixedAssetRecord::name}, .above = {{&FixedAssetRecord::purchase_cost, 0}}}},
};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getFixedAssets, VaultCore::sharedFixedAssets, kFixedAssets);

bool VaultCore::upsertFixedAsset(const QString& tenantId, FixedAssetRecord& asset)
{
    return Assets::create(*this, kFixedAssets, tenantId, asset, nullptr,
                          {.step =
                               [&](Assets& list, FixedAssetRecord&) {
                                   return ensureDefaultChartOfAccounts(list.tenant());
                               },
                           .place = Assets::Place::Put});
}

bool VaultCore::deleteFixedAsset(const QString& tenantId, const QString& assetId)
{
    return Assets::remove(*this, kFixedAssets, tenantId, assetId);
}

int VaultCore::postMonthlyAssetDepreciation(const QString& tenantId, const QString& yearMonth, double* totalOut,
                                            JournalEntry* entryOut, QString* error)
{
    // Cleared first, so a run that fails or finds nothing due reports 0. The entry behind entryOut
    // is written only when a journal was posted.
    if (totalOut)
        *totalOut = 0;
    QString why;
    const QString trimmed = yearMonth.trimmed();
    // A full date is cut to its month: "2025-03-31" becomes "2025-03". Blank input means the
    // current month.
    const QString month = trimmed.isEmpty() ? Clock::today().toString(QStringLiteral("yyyy-MM")) : trimmed.left(7);
    int count = 0;
    double total = 0;
    JournalEntry entry;
    const bool saved = FamilyFrame::operation(*this, [&] {
        // The register is read inside the operation that saves it, so the test for an already
        // charged month and the new mark belong to one unit.
        Assets list(*this, kFixedAssets, tenantId);
        const QString& tenant = list.tenant();
        if (!ensureDefaultChartOfAccounts(tenant, &why))
            return false;
        const QString currency = FamilyStock::currency(*this, QString());
        ensureLedgerAccount(this, tenant, kAssetAccount, kAssetAccountName, QStringLiteral("Asset"),
                            QStringLiteral("FixedAsset"), currency);
        ensureLedgerAccount(this, tenant, kDepreciationAccount, kDepreciationAccountName, QStringLiteral("Expense"),
                            QStringLiteral("OperatingExpense"), currency);
        if (list.unreadable()) {
            // The accounts stand; no asset can be charged while its record does not read.
            why = QStringLiteral("The fixed-asset register could not be read");
            return false;
        }
        for (std::size_t i = 0; i < list.records().size(); ++i) {
            const FixedAssetRecord& a = list.records()[i];
            // Zero-padded "yyyy-MM" strings compare in date order. A run charges one month and
            // does not catch up: after "2025-02", a run for "2025-05" charges once, and March and
            // April are then refused for that asset.
            if (a.status != QLatin1String("active")
                || (!a.last_depreciated_ym.isEmpty() && month <= a.last_depreciated_ym))
                continue;
            // Each charge is rounded before it is added, so the journal total matches what the
            // assets receive: three charges of 33.333 post 99.99, not 100.00.
            const double charge = std::round(monthlyCharge(a) * 100.0) / 100.0;
            if (charge <= 0.005)
                continue;
            FixedAssetRecord& changed = list.edit(i);
            changed.accumulated_depreciation += charge;
            changed.last_depreciated_ym = month;
            ++count;
            total += charge;
        }
        // Nothing due is a success without a journal; returning here also keeps a journal number
        // from being drawn.
        if (count == 0)
            return true;
        entry = depreciationJournal(*this, tenant, month, count, total);
        if (!upsertJournalEntry(entry, true, &why))
            return false;
        if (!list.save(*this)) {
            why = QStringLiteral("The fixed-asset register could not be saved");
            return false;
        }
        return true;
    });
    // Tested before count, which may already be above 0 when the journal or the register failed to
    // save. Callers tell -1, a failure, from 0, nothing due.
    if (!saved) {
        if (error)
            *error = (why.isEmpty() ? QStringLiteral("The depreciation could not be posted") : why)
                + QStringLiteral("; nothing was posted for %1.").arg(month);
        return -1;
    }
    if (count == 0)
        return 0;
    if (totalOut)
        *totalOut = total;
    if (entryOut)
        *entryOut = entry;
    return count;
}

} // namespace zuvenika
