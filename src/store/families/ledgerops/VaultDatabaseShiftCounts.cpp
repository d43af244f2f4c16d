// Shift cash counts: the drawer counted note by note at the end of a shift, against the cash the
// store expected it to hold since the last Z closure.
#include "core/MoneyText.h"
#include "store/common/JsonFields.h"
#include "store/families/FamilyOperations.h"
#include "store/families/ledgerops/ShiftCashDenominationCount.h"

#include <QJsonArray>

#include <algorithm>

namespace zuvenika {

namespace {

using ShiftCounts = FamilyList<ShiftCashDenominationCount>;

bool isCash(const QString& method)
{
    return method.compare(QLatin1String("Cash"), Qt::CaseInsensitive) == 0;
}

// What one document did to the drawer's cash: a cash receipt adds its total, a split tender its cash
// legs (which hold the cash applied, not what was handed over), a cash refund takes its total out.
double drawerCashOf(const FinancialDocument& doc)
{
    if (doc.status == QLatin1String("void"))
        return 0;
    if (doc.doc_type == QLatin1String("credit_note"))
        return isCash(doc.payment_method) ? -doc.grand_total : 0;
    if (doc.doc_type != QLatin1String("receipt"))
        return 0;
    if (!doc.metadata.isEmpty()) {
        const QJsonValue legs = json::parseObject(doc.metadata).value(QLatin1String("split_tenders"));
        if (legs.isArray()) {
            double cash = 0;
            for (const QJsonValue& leg : legs.toArray())
                if (isCash(leg.toObject().value(QLatin1String("method")).toString()))
                    cash += leg.toObject().value(QLatin1String("amount")).toDouble();
            return cash;
        }
    }
    return isCash(doc.payment_method) ? doc.grand_total : 0;
}

} // namespace

const FamilySpec<ShiftCashDenominationCount> kShiftCashCounts{.family = FamilyRegistry::shiftCashCounts};

ZUVENIKA_FAMILY_GET(ShiftCashCounts, kShiftCashCounts)

double VaultDatabase::computeExpectedShiftDrawerCash(const QString& tenantId) const
{
    const QString tenant = tenantOr(tenantId);
    double cash = 0;
    for (const FinancialDocument& doc : getDocumentsCreatedAfter(tenant, lastZClosureIso(tenant)))
        cash += drawerCashOf(doc);
    return std::max(0.0, cash + openingFloatAmount() + computeOpenPeriodCashMovementNet(tenant)
                             - computeOpenPeriodBackOfficeCashPaid(tenant));
}

bool VaultDatabase::recordShiftCashDenominationCount(const QString& tenantId, ShiftCashDenominationCount& count)
{
    const auto record = [&](ShiftCounts& counts, ShiftCashDenominationCount& done) {
        const QString& tenant = counts.tenant();
        if (done.cashier_name.trimmed().isEmpty())
            done.cashier_name = activeOperatorDisplayName();
        if (!(done.system_expected_cash > 0.001))
            done.system_expected_cash = computeExpectedShiftDrawerCash(tenant);
        const double variance = done.variance();
        const QString summary =
            QStringLiteral("Shift Cash Count %1 (%2): Counted %3 %4 vs Expected %3 %5 (%6 %3 %7)")
                .arg(done.count_number, done.cashier_name, done.currency,
                     moneyText(done.countedTotal(), {.grouped = false}),
                     moneyText(done.system_expected_cash, {.grouped = false}),
                     ShiftCashDenominationCount::varianceStatus(variance), moneyText(variance, {.grouped = false}));
        return FamilyPostings::audit(*this, tenant, QStringLiteral("shift_cash_count"),
                                     variance < -1 ? QStringLiteral("warning") : QStringLiteral("info"), summary,
                                     nullptr);
    };
    return ShiftCounts::create(*this, kShiftCashCounts, tenantId, count, nullptr, {.step = record});
}

} // namespace zuvenika
