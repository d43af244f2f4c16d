// Solar installation projects: the deposit (held between 0 and the contract value) invoiced at
// opening, the rest once the certificate and the engineer's sign-off are given.
#include "store/families/industry/energy/EnergyOperations.h"
#include "store/families/industry/energy/SolarEpcCocProject.h"

#include <algorithm>

namespace zuvenika {

using SolarProject = SolarEpcCocProject;

// The field list is kept in the header, so a new field is added there and this line picks it up.
ZUVENIKA_RECORD_DEFINE(SolarEpcCocProject, ZUVENIKA_SOLAR_EPC_COC_PROJECT);

// The three opening requirements share one message, so a caller can't tell from it which of them
// failed. The audit entry here describes an opening; certification passes its own.
const FamilySpec<SolarProject> kSolarEpcCocProjects{
    .family = FamilyRegistry::solarEpcCocProjects, .initialStatus = kSolarEpcCocProjectInstallationInProgress,
    .notFound = "Solar EPC project not found.",
    .require = {{.texts = {&SolarProject::client_premises_name, &SolarProject::inverter_serial_number},
                 .above = {{&SolarProject::total_turnkey_contract_amount, 0.01}},
                 .message = "Enter client premises, inverter serial #, and turnkey contract value."}},
    .audit = {.type = "solar_epc_opened", .summary = [](const SolarProject& p) {
                  // The multi-argument arg fills the markers in one pass, so a client name that
                  // contains "%3" stays as typed. Chained calls would substitute into it.
                  return QStringLiteral("Opened %1 (%2 · %3 kWp)")
                      .arg(p.epc_number, p.client_premises_name, fixed(p.system_capacity_kwp, 1));
              }}};
// Names the deposit invoice as the project's document; the commissioning invoice has its own
// field. Amount and gate are absent because the two methods below work them out themselves. The
// spec is defined above this policy, and objects in one file are initialised in that order.
const Policy<SolarProject> industry::kSolarEpcPolicy{.spec = kSolarEpcCocProjects,
                                                     .party = &SolarProject::client_premises_name,
                                                     .document = &SolarProject::deposit_invoice_doc};
ZUVENIKA_FAMILY_GET(EnergyVault::getSolarEpcCocProjects, kSolarEpcCocProjects);

namespace {

// A milestone invoiced to the client in one line, its number kept in `number`.
bool invoiceSolarMilestone(VaultCore& store, const QString& tenant, SolarProject& p, const QString& notes,
                           const QString& line, double amount, const char* failure, QString* number,
                           FinancialDocument* invoice, QString* error)
{
    // One line of quantity 1 at the full amount keeps the line and the document total equal.
    return issue(store, tenant,
                 {.variant = Variant::Invoice, .currency = p.currency, .customer = p.client_premises_name,
                  .notes = notes, .lines = {FamilyPostings::line(line, QStringLiteral("milestone"), 1, amount)},
                  .total = amount, .failure = QString::fromUtf8(failure), .number = number},
                 invoice, error);
}

} // namespace

// Creates the project and invoices its deposit inside the creation step, so a failed invoice fails
// the step as well. The project is passed by reference and a deposit outside the allowed range is
// corrected, not refused.
bool EnergyVault::openSolarEpcProjectAndBillDeposit(const QString& tenantId, SolarProject& project,
                                                    FinancialDocument* invoiceOut, QString* error)
{
    FinancialDocument invoice;
    // Captures by reference: the step runs inside create and fills the invoice that is handed out
    // afterwards.
    const auto open = [&](FamilyList<SolarProject>& list, SolarProject& p) {
        // Must come before invoicing, so that the invoice, the stored deposit and the later
        // balance agree. With a contract of 1450000, a deposit of 2000000 becomes 1450000 and one
        // of -5 becomes 0. std::clamp needs an upper bound that is not below the lower one, hence
        // the requirement on the contract value.
        p.deposit_billed_amount = std::clamp(p.deposit_billed_amount, 0.0, p.total_turnkey_contract_amount);
        const QString kwp = fixed(p.system_capacity_kwp, 1);
        // A deposit of 0.01 or less succeeds without an invoice, leaving the whole contract value
        // to be billed at commissioning.
        return !(p.deposit_billed_amount > 0.01)
            || invoiceSolarMilestone(core(), list.tenant(), p,
                                     QStringLiteral("Solar EPC Deposit Milestone %1 (%2 kWp · Inverter %3)")
                                         .arg(p.epc_number, kwp, p.inverter_serial_number),
                                     QStringLiteral("%1 — Solar EPC Equipment & Installation Deposit (%2 kWp)")
                                         .arg(p.epc_number, kwp),
                                     p.deposit_billed_amount, "Failed to issue Solar EPC deposit invoice.",
                                     &p.deposit_invoice_doc, &invoice, error);
    };
    return postedOut(FamilyList<SolarProject>::create(core(), kSolarEpcCocProjects, tenantId, project, error,
                                                      {.step = open}),
                     invoiceOut, invoice);
}

// Records the certificate, closes the project and invoices what the deposit left open. The gate
// tests trimmed text, so references made of spaces are refused like empty ones.
bool EnergyVault::certifySolarCocAndBillCommissioning(const QString& tenantId, const QString& projectId,
                                                      const QString& cocCertificateRef, const QString& licensedEngineer,
                                                      FinancialDocument* invoiceOut, QString* error)
{
    // The certificate and its sign-off come before any project is looked at.
    if (cocCertificateRef.trimmed().isEmpty() || licensedEngineer.trimmed().isEmpty())
        return failWith(error, QStringLiteral("Solar CoC Commissioning Gate Blocked: Valid CoC Reference & Licensed "
                                              "Electrical Engineer sign-off are mandatory."));
    FinancialDocument invoice;
    const auto certify = [&](FamilyList<SolarProject>& list, SolarProject& p) {
        // Stored trimmed, matching what the gate tested, and set before the invoice because its
        // notes and line quote them.
        p.coc_certificate_ref = cocCertificateRef.trimmed();
        p.epra_licensed_engineer = licensedEngineer.trimmed();
        p.status = QString::fromLatin1(kSolarEpcCocProjectCocCommissionedBilled);
        // The defaults leave 1450000 - 725000 = 725000. A negative stored deposit counts as none,
        // and one above the contract value leaves 0, not a negative invoice. With no balance to
        // bill, the project is still commissioned.
        const double balance = std::max(p.total_turnkey_contract_amount - std::max(p.deposit_billed_amount, 0.0), 0.0);
        // A balance is a difference of amounts: a cent left is never exactly 0.01.
        return !(balance > 0.01 + 1e-6)
            || invoiceSolarMilestone(core(), list.tenant(), p,
                                     LabelledText::fill(
                                         QStringLiteral("Solar EPC Final Commissioning & Net-Metering CoC %1 (CoC %2 · %3)"),
                                         {p.epc_number, p.coc_certificate_ref, p.epra_licensed_engineer}),
                                     QStringLiteral("%1 — Final Commissioning & CoC Sign-Off (%2)")
                                         .arg(p.epc_number, p.coc_certificate_ref),
                                     balance, "Failed to issue commissioning milestone invoice.",
                                     &p.commissioning_invoice_doc, &invoice, error);
    };
    const FamilyAudit<SolarProject> audit{.type = "solar_epc_coc_commissioned", .summary = [](const SolarProject& p) {
                                              return LabelledText::fill(QStringLiteral("Commissioned %1 (CoC %2)"),
                                                                        {p.epc_number, p.coc_certificate_ref});
                                          }};
    // The repeat rule refuses a project that already has the commissioned status. Without it a
    // second call would bill the same balance again, since the balance is worked out from contract
    // and deposit and takes no account of an earlier commissioning invoice.
    return postedOut(FamilyList<SolarProject>::update(core(), kSolarEpcCocProjects, tenantId, projectId, nullptr, error,
                                                      {.step = certify, .audit = audit,
                                                       .repeat = {&SolarProject::status,
                                                                  kSolarEpcCocProjectCocCommissionedBilled,
                                                                  "Solar EPC project %1 is already commissioned and "
                                                                  "billed."}}),
                     invoiceOut, invoice);
}

} // namespace zuvenika
