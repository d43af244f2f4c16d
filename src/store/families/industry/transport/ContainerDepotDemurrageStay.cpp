// Container depot stays: a container gated out against its customs release and receipted for its
// stay, in one commit.
#include "store/families/industry/transport/ContainerDepotDemurrageStay.h"
#include "store/families/industry/transport/TransportOperations.h"

#include <algorithm>

namespace zuvenika {

using Stay = ContainerDepotDemurrageStay;

ZUVENIKA_RECORD_DEFINE(ContainerDepotDemurrageStay, ZUVENIKA_CONTAINER_DEPOT_DEMURRAGE_STAY);

namespace {

// Shared by the required fields and the amount check, so a missing container number and a zero
// charge give the same message.
constexpr const char* kEnterStay = "Enter consignee/agent, container #, and valid depot tariff.";

} // namespace

// The initial status is already the cleared one, because a stay is first stored at the moment the
// container leaves. The audit summary works the amount out again with containerGateOutAmount, the
// function the receipt uses, so the two agree as long as both keep calling it.
const FamilySpec<Stay> kContainerDepotStays{
    .family = FamilyRegistry::containerDepotStays, .initialStatus = kContainerDepotDemurrageStayGatedOutCleared,
    .require = {{.texts = {&Stay::consignee_or_clearing_agent, &Stay::container_number_and_size},
                 .message = kEnterStay}},
    .audit = {.type = "icd_container_gated_out", .summary = [](const Stay& s) {
                  return LabelledText::fill(QStringLiteral("Gated out %1 (%2 · RO %3 · %4 %5)"),
                                            {s.release_order_number, s.container_number_and_size,
                                             s.customs_release_order_ref, s.currency,
                                             fixed(containerGateOutAmount(s), 0)});
              }}};
// releaseContainerAndBillDemurrage reads the gate and its text from here. The charge is not
// described in the policy, since it depends on two day counts and three fees;
// containerGateOutAmount holds it.
const Policy<Stay> industry::kContainerDepotPolicy{
    .spec = kContainerDepotStays, .party = &Stay::consignee_or_clearing_agent,
    .gate = {.reference = &Stay::customs_release_order_ref,
             .text = "ICD Gate-Out Blocked: Valid Customs Release Order / DO reference is mandatory before container "
                     "lift-off."},
    .variant = Variant::Receipt, .document = &Stay::receipt_doc_number};
ZUVENIKA_FAMILY_GET(TransportVault::getContainerDepotDemurrageStays, kContainerDepotStays);

int containerChargeableDays(const Stay& s)
{
    // 9 days in the yard with 4 free gives 5, and 3 days with 4 free gives 0 rather than -1. The
    // inner limit keeps negative free days from adding to the charge: -2 free days still give 9,
    // not 11.
    return std::max(s.total_days_in_yard - std::max(s.free_storage_days_allowed, 0), 0);
}

double containerGateOutAmount(const Stay& s)
{
    // With the defaults this is 12000 plus 5 days at 8500, or 54500. A reefer fee of 1500 adds 9
    // times 1500, since the free days do not apply to it, and makes 68000.
    return std::max(s.handling_lift_on_off_fee, 0.0) + containerChargeableDays(s) * std::max(s.daily_demurrage_rate, 0.0)
        + std::max(s.reefer_plugin_daily_fee, 0.0) * std::max(s.total_days_in_yard, 0);
}

bool TransportVault::releaseContainerAndBillDemurrage(const QString& tenantId, Stay& stay, bool enforceComplianceGate,
                                                      const QString& paymentMethod, FinancialDocument* outDocument,
                                                      QString* error)
{
    const auto checked = [&](FamilyList<Stay>&, Stay& s) {
        // Written as a negated comparison so that an amount that is not a number is refused too. A
        // stay inside its free days with no handling or reefer fee comes to 0 and is also refused.
        if (!(containerGateOutAmount(s) > 0.01))
            return failWith(error, QString::fromUtf8(kEnterStay));
        // Switching the gate off lets a missing customs reference through, but not the amount
        // check above, which runs either way.
        return !enforceComplianceGate || passes(kContainerDepotPolicy.gate, s)
            || failWith(error, QString::fromUtf8(kContainerDepotPolicy.gate.text));
    };
    FinancialDocument receipt;
    const auto gateOut = [&](FamilyList<Stay>& list, Stay& s) {
        // Worked out once and used for both the single line and the total, so the receipt always
        // adds up. Handling, demurrage and reefer fees are not itemised on it.
        const double amount = containerGateOutAmount(s);
        Issue doc{.method = paymentMethod, .currency = s.currency, .customer = s.consignee_or_clearing_agent,
                  .total = amount, .failure = QStringLiteral("Failed to issue ICD container gate-out receipt.")};
        doc.notes = LabelledText::fill(QStringLiteral("ICD Container Gate-Out %1 (%2 · Customs RO %3 · %4 chargeable days)"),
                                       {s.release_order_number, s.container_number_and_size,
                                        s.customs_release_order_ref, QString::number(containerChargeableDays(s))});
        doc.lines = {FamilyPostings::line(QStringLiteral("%1 — Container Handling & Storage Demurrage (%2)")
                                              .arg(s.release_order_number, s.container_number_and_size),
                                          QStringLiteral("teu"), 1, amount)};
        if (!issue(core(), list.tenant(), doc, &receipt, error))
            return false;
        // Set inside the step so that the number is stored with the new stay. If the receipt
        // cannot be issued, the step has already returned false.
        s.receipt_doc_number = receipt.doc_number;
        return true;
    };
    return postedOut(FamilyList<Stay>::create(core(), kContainerDepotStays, tenantId, stay, error,
                                              {.check = checked, .step = gateOut}),
                     outDocument, receipt);
}

} // namespace zuvenika
