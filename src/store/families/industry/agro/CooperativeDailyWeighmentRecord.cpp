// A produce cooperative's daily intake: each member farmer's morning and evening weights at the
// rate, settled as a paid bill on cost of goods less the store advance taken.
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/CooperativeDailyWeighmentRecord.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

using Weighment = CooperativeDailyWeighmentRecord;

ZUVENIKA_RECORD_DEFINE(CooperativeDailyWeighmentRecord, ZUVENIKA_COOPERATIVE_DAILY_WEIGHMENT_RECORD);

// Each weight is floored at 0 by itself, so a negative evening entry cannot eat into the
// morning's: 12.5 and -3 give 12.5.
double cooperativeTotalKg(const Weighment& w)
{
    return std::max(w.morning_kg, 0.0) + std::max(w.evening_kg, 0.0);
}

// 20.5 kg at 50 is 1025, and an advance of 200 leaves 825. An advance of 1200 leaves 0, never a
// negative payout, and a negative advance counts as none. The audit summaries and the bill all
// take their figure from here.
double cooperativeNetPayout(const Weighment& w)
{
    return std::max(w.rate_per_kg * cooperativeTotalKg(w) - std::max(w.agro_store_advance_deducted, 0.0), 0.0);
}

namespace {

constexpr const char* kEnterWeighment = "Enter farmer name, morning/evening weighment (kg), and rate per kg.";

} // namespace

// The guard on the status is what keeps a settled record from being paid a second time; the
// settlement below passes no repeat rule of its own. The weights are missing from the requirements
// because it is their sum that counts, and the sum is not a member.
const FamilySpec<Weighment> kCooperativeWeighments{
    .family = FamilyRegistry::cooperativeWeighments, .initialStatus = kCooperativeDailyWeighmentRecordAccumulating,
    .notFound = "Cooperative weighment record not found.",
    .require = {{.texts = {&Weighment::farmer_name}, .message = kEnterWeighment},
                {.above = {{&Weighment::rate_per_kg, 0}}, .message = kEnterWeighment}},
    .guard = {.member = &Weighment::status, .never = {kCooperativeDailyWeighmentRecordSettled},
              .message = "This cooperative weighment record has already been settled."},
    .audit = {.type = "cooperative_weighment_logged", .summary = [](const Weighment& w) {
                  return QStringLiteral("Weighed %1 (%2 · %3 kg %4 · Net %5 %6)")
                      .arg(w.cumulator_number, w.farmer_name, fixed(cooperativeTotalKg(w), 1), w.commodity_type,
                           w.currency, fixed(cooperativeNetPayout(w), 2));
              }}};
const Policy<Weighment> industry::kCooperativeWeighmentPolicy{
    .spec = kCooperativeWeighments, .party = &Weighment::farmer_name, .document = &Weighment::settlement_bill_ref};
ZUVENIKA_FAMILY_GET(AgroVault::getCooperativeWeighments, kCooperativeWeighments);

// Checks the total weight, then fills in the member code as part of the create.
bool AgroVault::recordCooperativeDailyWeighment(const QString& tenantId, Weighment& record, QString* error)
{
    const auto weighed = [error](FamilyList<Weighment>&, Weighment& w) {
        // One weighing is enough: a morning weight with no evening one passes as long as the sum
        // is above 0.005 kg.
        return cooperativeTotalKg(w) > 0.005 || failWith(error, QString::fromUtf8(kEnterWeighment));
    };
    // The member code shares the record's counter, so the two never part.
    const auto member = [](FamilyList<Weighment>& list, Weighment& w) {
        // Reads the counter back out of the record's own number, which must therefore be set
        // before this step runs.
        const qint64 counter = list.scope().counterOf(w.cumulator_number);
        // A code the caller has given is kept. When no counter can be read from the number, the
        // whole number is put after "MBR-", so the code is still tied to the record.
        if (w.member_code.trimmed().isEmpty())
            w.member_code = counter > 0 ? list.scope().number(QStringLiteral("MBR"), counter)
                                        : QStringLiteral("MBR-") + w.cumulator_number;
        return true;
    };
    return FamilyList<Weighment>::create(core(), kCooperativeWeighments, tenantId, record, error,
                                         {.check = weighed, .step = member});
}

// Pays the farmer's net through a bill, if anything is due, and marks the record as settled. The
// bill's amount is worked out from the stored weights, rate and advance; the caller chooses only
// the payment method.
bool AgroVault::settleCooperativeFarmerPayout(const QString& tenantId, const QString& weighmentId,
                                              const QString& paymentMethod, ExpenseBill* billOut, QString* error)
{
    ExpenseBill bill;
    const auto settle = [&](FamilyList<Weighment>& list, Weighment& w) {
        // Comes before the bill, which needs an account to be booked to. A failure here ends the
        // step with the record's fields untouched.
        if (!core().ensureDefaultChartOfAccounts(list.tenant()))
            return FamilyFrame::failSaving(error, QStringLiteral("bill"));
        const double net = cooperativeNetPayout(w);
        // When the advance covers the whole value, as with 1200 against 1025, no bill is posted:
        // the record is still settled, its bill reference is left alone and the local bill stays
        // as constructed.
        if (net > 0.01) {
            // The produce is passed on, kept by no item: what the farmer is paid is a cost of goods.
            FamilyBills::Spec spec{
                .vendorName = QStringLiteral("%1 (%2)").arg(w.farmer_name, w.member_code),
                .paymentMethod = paymentMethod, .currency = w.currency, .amount = net,
                .notes = QStringLiteral("Cooperative Produce Payout %1 (%2 kg %3 @ %4 less Store Advance %5)")
                             .arg(w.cumulator_number, fixed(cooperativeTotalKg(w), 1), w.commodity_type,
                                  fixed(w.rate_per_kg, 2), fixed(w.agro_store_advance_deducted, 2))};
            // Completes the spec with its account, so it has to come before the bill is posted.
            FamilyBills::bookTo(spec, FamilyMoney::Kind::CostOfGoods);
            if (!postBill(core(), list.tenant(), spec, "M-Pesa", &bill, error))
                return false;
            w.settlement_bill_ref = bill.ref_number;
        }
        // Reached only after the bill has been posted or none was due; a failed bill returns
        // earlier and leaves the status as it was. From here on the spec's guard applies.
        w.status = QString::fromLatin1(kCooperativeDailyWeighmentRecordSettled);
        return true;
    };
    // Works the net out anew; the step changes neither weights, rate nor advance, so it matches
    // the amount billed.
    const FamilyAudit<Weighment> audit{.type = "cooperative_weighment_settled", .summary = [](const Weighment& w) {
                                           return QStringLiteral("Settled Farmer Payout %1 (%2 · %3 %4)")
                                               .arg(w.cumulator_number, w.farmer_name, w.currency,
                                                    fixed(cooperativeNetPayout(w), 2));
                                       }};
    return postedOut(FamilyList<Weighment>::update(core(), kCooperativeWeighments, tenantId, weighmentId, nullptr,
                                                   error, {.step = settle, .audit = audit}),
                     billOut, bill);
}

} // namespace zuvenika
