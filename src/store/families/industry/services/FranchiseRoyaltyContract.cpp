// FranchiseContract royalties: contracts enrolled with nothing posted, each "active" contract billed once a
// month on an "unpaid" invoice of its royalty and marketing levy (the run in one commit, a contract
// whose invoice fails left unbilled).
#include "store/families/industry/services/FranchiseRoyaltyContract.h"
#include "store/families/industry/services/ServicesOperations.h"

#include <algorithm>

namespace zuvenika {

using FranchiseContract = FranchiseRoyaltyContract;

ZUVENIKA_RECORD_DEFINE(FranchiseRoyaltyContract, ZUVENIKA_FRANCHISE_ROYALTY_CONTRACT);

// The message also speaks of the rates, though only the name and the gross sales are tested here.
// Enrolment tests the rates and reuses the text through require[0], so this entry must stay first.
const FamilySpec<FranchiseContract> kFranchiseRoyaltyContracts{
    .family = FamilyRegistry::franchiseRoyaltyContracts, .initialStatus = kFranchiseRoyaltyContractActive,
    .require = {{.texts = {&FranchiseContract::franchisee_branch_name},
                 .above = {{&FranchiseContract::reported_monthly_gross_sales, 0.01}},
                 .message = "Enter franchisee branch name, reported monthly gross sales, and royalty/marketing % rates."}},
    .audit = {.type = "franchise_contract_enrolled", .summary = [](const FranchiseContract& c) {
                  // Both rates are printed to one decimal. The "%" that follows %3 and %4 is a
                  // plain percent sign, giving "5.0% + 1.5% levy".
                  return QStringLiteral("Enrolled %1 (%2 · %3% + %4% levy)")
                      .arg(c.franchise_contract_number, c.franchisee_branch_name, fixed(c.royalty_percent, 1),
                           fixed(c.marketing_levy_percent, 1));
              }}};
const Policy<FranchiseContract> industry::kFranchiseRoyaltyPolicy{.spec = kFranchiseRoyaltyContracts,
                                                          .party = &FranchiseContract::franchisee_branch_name,
                                                          .document = &FranchiseContract::last_invoice_doc_number};
ZUVENIKA_FAMILY_GET(ServicesVault::getFranchiseRoyaltyContracts, kFranchiseRoyaltyContracts);

namespace {

// Gross and rate are each floored at 0 before multiplying; otherwise two negatives would give a
// positive charge. A gross of 1200000 at 5 percent gives 60000, and at 1.5 percent 18000.
double shareOfGross(const FranchiseContract& c, double percent)
{
    return std::max(c.reported_monthly_gross_sales, 0.0) * std::max(percent, 0.0) / 100;
}

} // namespace

// This and the levy below stand outside the unnamed namespace because the header declares them, so
// other code can show the very figures the run bills.
double franchiseRoyaltyAmount(const FranchiseContract& c)
{
    return shareOfGross(c, c.royalty_percent);
}

double franchiseLevyAmount(const FranchiseContract& c)
{
    return shareOfGross(c, c.marketing_levy_percent);
}

namespace {

// Bills one contract for one month. The royalty and levy are reckoned once and used for both the
// lines and the total, 60000 + 18000 = 78000 with the default figures. The invoice number and the
// billed amount go back through the pointers given to issueMonthInvoice; the unnamed last
// parameter is not used.
bool billFranchise(VaultCore& store, const QString& tenant, FranchiseContract& c, const QString& month, double* amount,
                   QString*)
{
    const double royalty = franchiseRoyaltyAmount(c), levy = franchiseLevyAmount(c);
    Issue doc{.variant = Variant::Invoice, .currency = c.currency, .customer = c.franchisee_branch_name,
              .notes = QStringLiteral("Franchise Royalty & Brand Levy Settlement %1 — %2 (Gross Sales %3 %4)")
                           .arg(month, c.franchise_contract_number, c.currency, fixed(c.reported_monthly_gross_sales, 2)),
              .total = royalty + levy};
    // A contract may carry only one of the two charges, so each line is added only when it has an
    // amount; a levy rate of 0 leaves the royalty alone on the invoice.
    if (royalty > 0.01)
        doc.lines.append(FamilyPostings::line(QStringLiteral("%1 — Franchise Brand Royalty (%2% of Gross Sales · %3)")
                                                  .arg(c.franchisee_branch_name, fixed(c.royalty_percent, 1), month),
                                              QStringLiteral("mo"), 1, royalty));
    if (levy > 0.01)
        doc.lines.append(FamilyPostings::line(QStringLiteral("%1 — National Marketing Fund Levy (%2% · %3)")
                                                  .arg(c.franchisee_branch_name, fixed(c.marketing_levy_percent, 1), month),
                                              QStringLiteral("mo"), 1, levy));
    return issueMonthInvoice(store, tenant, doc, &c.last_invoice_doc_number, amount);
}

// Ties the shared month run to this family: lastBilled names the field holding the month last
// billed, due picks the contracts, and billFranchise issues each invoice.
const MonthRun<FranchiseContract> kRoyaltyRun{
    .spec = kFranchiseRoyaltyContracts, .lastBilled = &FranchiseContract::last_billed_year_month,
    .due = [](const FranchiseContract& c) {
        // Status and amount must both hold. An active contract with no gross sales comes to 0 and
        // is passed over rather than given an empty invoice.
        return c.status == QLatin1String(kFranchiseRoyaltyContractActive)
            && franchiseRoyaltyAmount(c) + franchiseLevyAmount(c) > 0.01;
    },
    .bill = billFranchise, .auditType = "franchise_royalties_billed", .summary = [](const QString& month, int count, double) {
        return QStringLiteral("Generated %1 Franchise Royalty invoice(s) for %2").arg(QString::number(count), month);
    }};

} // namespace

// Enrolment posts nothing; it adds one check to the spec's requirements. It looks at the sum of
// the rates, so a royalty of 5 with a levy of 0 passes, while 0 and 0 is refused. Rates of 5 and
// -1 pass with a sum of 4, and the run then bills the 5 percent in full.
bool ServicesVault::enrollOrUpdateFranchiseRoyaltyContract(const QString& tenantId, FranchiseContract& contract,
                                                           QString* error)
{
    // The rates are tested as given; the run counts a negative one as 0.
    const auto rated = [error](FamilyList<FranchiseContract>&, FranchiseContract& c) {
        return c.royalty_percent + c.marketing_levy_percent > 0.01
            || failWith(error, QString::fromUtf8(kFranchiseRoyaltyContracts.require[0].message));
    };
    return FamilyList<FranchiseContract>::create(core(), kFranchiseRoyaltyContracts, tenantId, contract, error,
                                                 {.check = rated});
}

// No error text is passed on: the null last argument leaves the caller with the returned result
// and the two figures.
bool ServicesVault::billFranchiseRoyaltiesMonth(const QString& tenantId, const QString& billingMonth, int* billedCount,
                                                double* billedTotal)
{
    return billMonth(core(), kRoyaltyRun, tenantId, billingMonth, billedCount, billedTotal, nullptr);
}

} // namespace zuvenika
