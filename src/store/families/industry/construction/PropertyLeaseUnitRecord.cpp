// The rent roll: units enrolled, each billed once a month on an "unpaid" invoice of its rent and
// service charge (the run in one commit, a unit whose invoice fails left unbilled), and the base
// rent raised by the unit's annual escalation.
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/PropertyLeaseUnitRecord.h"

#include <algorithm>

namespace zuvenika {

using LeaseUnit = PropertyLeaseUnitRecord;

ZUVENIKA_RECORD_DEFINE(PropertyLeaseUnitRecord, ZUVENIKA_PROPERTY_LEASE_UNIT_RECORD);

// A unit needs a label, a tenant and a base rent above 0.005; the service charge may be left out.
// The enrolment audit shows the full monthly charge, not the base rent alone.
const FamilySpec<LeaseUnit> kPropertyLeaseUnits{
    .family = FamilyRegistry::propertyLeaseUnits, .notFound = "Property lease unit not found.",
    .require = {{.texts = {&LeaseUnit::unit_label, &LeaseUnit::lessee_tenant_name}, .above = {{&LeaseUnit::monthly_base_rent, 0.005}},
                 .message = "Enter unit/shop label, lessee tenant name, and monthly base rent."}},
    .audit = {.type = "property_lease_enrolled", .summary = [](const LeaseUnit& u) {
                  return QStringLiteral("Enrolled Lease Unit %1 (%2 · %3 · %4 %5/mo)")
                      .arg(u.unit_code, u.unit_label, u.lessee_tenant_name, u.currency,
                           fixed(propertyMonthlyCharge(u), 2));
              }}};
// No quantity or count is named, so the rent is taken once and the service charge added: 50,000 +
// 5,000 = 55,000 a month.
const Policy<LeaseUnit> industry::kPropertyLeasePolicy{
    .spec = kPropertyLeaseUnits, .party = &LeaseUnit::lessee_tenant_name,
    .amount = {.rate = &LeaseUnit::monthly_base_rent, .fee = &LeaseUnit::monthly_cam_service_charge}, .above = 0.005,
    .document = &LeaseUnit::last_invoice_doc_number};
ZUVENIKA_FAMILY_GET(ConstructionVault::getPropertyLeaseUnits, kPropertyLeaseUnits);

// The enrolment audit, the due test and the invoice total all use this one sum, so they cannot
// drift apart.
double propertyMonthlyCharge(const LeaseUnit& u)
{
    return amountOf(kPropertyLeasePolicy.amount, u);
}

namespace {

// Bills one unit for one month as the callback of kRentRollRun. It reports the invoiced sum
// through amount, which must not be null.
bool billLeaseUnit(VaultCore& store, const QString& tenant, LeaseUnit& u, const QString& month, double* amount,
                   QString* error)
{
    Issue doc{.variant = Variant::Invoice, .currency = u.currency,
              .customer = QStringLiteral("%1 (%2)").arg(u.lessee_tenant_name, u.unit_label), .phone = u.lessee_phone,
              .notes = QStringLiteral("Monthly Rent Roll %1 — %2 (%3)").arg(month, u.unit_label, u.unit_code),
              .total = propertyMonthlyCharge(u)};
    doc.lines = {FamilyPostings::line(u.unit_label + QStringLiteral(" — Monthly Base Rent (") + month + u')',
                                      QStringLiteral("mo"), 1, u.monthly_base_rent)};
    // A service charge of 0.005 or less gets no line of its own, so an invoice without one shows
    // just the rent.
    if (u.monthly_cam_service_charge > 0.005)
        doc.lines.append(FamilyPostings::line(
            u.unit_label + QStringLiteral(" — CAM / Common Area Service Charge (") + month + u')', QStringLiteral("mo"),
            1, u.monthly_cam_service_charge));
    FinancialDocument invoice;
    if (!issue(store, tenant, doc, &invoice, error))
        return false;
    // The unit and the amount are touched only once the invoice exists, so a failed unit adds
    // nothing here.
    u.last_invoice_doc_number = invoice.doc_number;
    *amount = invoice.grand_total;
    return true;
}

// The run skips units with nothing to charge and uses last_billed_year_month to tell which ones
// already have this month's invoice. Its audit gives the count and total for the run as a whole.
const MonthRun<LeaseUnit> kRentRollRun{
    .spec = kPropertyLeaseUnits, .lastBilled = &LeaseUnit::last_billed_year_month,
    .due = [](const LeaseUnit& u) { return propertyMonthlyCharge(u) > 0.005; }, .bill = billLeaseUnit,
    .auditType = "property_rent_roll_billed", .summary = [](const QString& month, int count, double total) {
        return QStringLiteral("Generated %1 Rent Roll invoice(s) for %2 (Total %3)")
            .arg(QString::number(count), month, fixed(total, 2));
    }};

} // namespace

bool ConstructionVault::enrollPropertyLeaseUnit(const QString& tenantId, LeaseUnit& unit, QString* error)
{
    return FamilyList<LeaseUnit>::create(core(), kPropertyLeaseUnits, tenantId, unit, error, {});
}

bool ConstructionVault::billPropertyRentRollMonth(const QString& tenantId, const QString& yearMonth, int* invoiceCount,
                                                  double* invoicedTotal)
{
    return billMonth(core(), kRentRollRun, tenantId, yearMonth, invoiceCount, invoicedTotal, nullptr);
}

bool ConstructionVault::applyAnnualLeaseEscalation(const QString& tenantId, const QString& unitId, QString* error)
{
    const auto escalate = [](FamilyList<LeaseUnit>&, LeaseUnit& u) {
        // The percentage is held between 0 and 100, so a negative one cannot lower the rent. It
        // applies to the current rent and therefore compounds: 50,000 at 10% becomes 55,000, and
        // the next call makes it 60,500. The service charge is not raised.
        u.monthly_base_rent *= 1 + std::clamp(u.annual_escalation_percent, 0.0, 100.0) / 100;
        return true;
    };
    // The figure after the arrow is the base rent alone, unlike the enrolment audit, which
    // includes the service charge.
    const FamilyAudit<LeaseUnit> audit{.type = "property_lease_escalated", .summary = [](const LeaseUnit& u) {
                                      return QStringLiteral("Escalated %1 (%2) by +%3% -> %4 %5/mo")
                                          .arg(u.unit_code, u.unit_label, fixed(u.annual_escalation_percent, 1),
                                               u.currency, fixed(u.monthly_base_rent, 2));
                                  }};
    return FamilyList<LeaseUnit>::update(core(), kPropertyLeaseUnits, tenantId, unitId, nullptr, error,
                                    {.step = escalate, .audit = audit});
}

} // namespace zuvenika
