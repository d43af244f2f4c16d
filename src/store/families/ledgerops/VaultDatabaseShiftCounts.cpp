// Shift cash counts: the drawer counted note by note at the end of a shift, against the cash the
// store expected it to hold since the last Z closure.
#include "store/common/JsonFields.h"
#include "store/families/FamilyOperations.h"
#include "store/families/ledgerops/ShiftCashDenominationCount.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(ShiftCashDenominationCount, ZUVENIKA_SHIFT_CASH_DENOMINATION_COUNT);

double ShiftCashDenominationCount::countedTotal() const
{
    // Face values beside the members that count them, notes then coins.
    static constexpr std::pair<int ShiftCashDenominationCount::*, int> kFaces[] = {
        {&ShiftCashDenominationCount::n1000, 1000}, {&ShiftCashDenominationCount::n500, 500},
        {&ShiftCashDenominationCount::n200, 200},   {&ShiftCashDenominationCount::n100, 100},
        {&ShiftCashDenominationCount::n50, 50},     {&ShiftCashDenominationCount::c40, 40},
        {&ShiftCashDenominationCount::c20, 20},     {&ShiftCashDenominationCount::c10, 10},
        {&ShiftCashDenominationCount::c5, 5},       {&ShiftCashDenominationCount::c1, 1}};
    double total = 0;
    for (const auto& [count, face] : kFaces)
        total += double(this->*count) * face;
    return total;
}

QString ShiftCashDenominationCount::varianceStatus(double variance)
{
    if (std::abs(variance) < 0.5)
        return QStringLiteral("BALANCED");
    return variance > 0 ? QStringLiteral("OVER") : QStringLiteral("SHORT");
}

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

// A drawer short by more than one unit is a warning.
const FamilySpec<ShiftCashDenominationCount> kShiftCashCounts{
    .family = FamilyRegistry::shiftCashCounts,
    .audit = {.type = "shift_cash_count",
              .summary =
                  [](const ShiftCashDenominationCount& c) {
                      return QStringLiteral("Shift Cash Count %1 (%2): Counted %3 %4 vs Expected %3 %5 (%6 %3 %7)")
                          .arg(c.count_number, c.cashier_name, c.currency, familyAmount(c.countedTotal()),
                               familyAmount(c.system_expected_cash),
                               ShiftCashDenominationCount::varianceStatus(c.variance()), familyAmount(c.variance()));
                  },
              .severityOf = [](const ShiftCashDenominationCount& c) { return c.variance() < -1 ? "warning" : "info"; }},
    .operatorName = &ShiftCashDenominationCount::cashier_name,
};

ZUVENIKA_FAMILY_GET(VaultCore::getShiftCashCounts, kShiftCashCounts);

double VaultCore::computeExpectedShiftDrawerCash(const QString& tenantId) const
{
    const QString tenant = tenantOr(tenantId);
    double cash = 0;
    for (const FinancialDocument& doc : getDocumentsCreatedAfter(tenant, lastZClosureIso(tenant)))
        cash += drawerCashOf(doc);
    return std::max(0.0, cash + openingFloatAmount() + computeOpenPeriodCashMovementNet(tenant)
                             - computeOpenPeriodBackOfficeCashPaid(tenant));
}

bool VaultCore::recordShiftCashDenominationCount(const QString& tenantId, ShiftCashDenominationCount& count)
{
    const auto record = [&](ShiftCounts& counts, ShiftCashDenominationCount& done) {
        if (!(done.system_expected_cash > 0.001))
            done.system_expected_cash = computeExpectedShiftDrawerCash(counts.tenant());
        return true;
    };
    return ShiftCounts::create(*this, kShiftCashCounts, tenantId, count, nullptr, {.step = record});
}

} // namespace zuvenika
