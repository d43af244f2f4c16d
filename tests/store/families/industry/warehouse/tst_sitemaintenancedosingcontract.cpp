// SiteMaintenanceDosingContract (LND-MNT): the invoice checks of InvoicedContractCases.h on its own rows.
#include "../InvoicedContractCases.h"
#include "TestRegistry.h"

#include "store/families/industry/warehouse/SiteMaintenanceDosingContract.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Expected when the client is blank or the fees come to too little. It also wins when the gate
// would fail as well, so the input is judged before the gate.
const char* const kDosingInput = "Enter client estate/hotel and valid monthly retainer / chemical fee.";
// Expected when either piece of gate evidence is missing, in the same words for both, so a row
// cannot tell from the text which one was lacking.
const char* const kDosingGate = "Site Dosing Safety Gate Blocked: Safe chemical/pH dosing pass and supervisor sign-off "
                                "are required before billing.";

} // namespace

class TstSiteMaintenanceDosingContract : public InvoicedContractCases
{
    Q_OBJECT

    // The family's operation and the evidence its gate asks for.
    static const Invoiced& family()
    {
        // Built on the first call and kept for the whole run, so the returned reference stays
        // valid. These three values pass both checks; each row then overrides only the fields it
        // is about.
        static const Invoiced f = invoiced(&WarehouseVault::logMaintenanceDosingAndInvoice,
                                           {{"client_estate_or_hotel", "Lakeview Hotel"},
                                            {"chlorine_or_pesticide_safe_passed", true},
                                            {"supervisor_site_sign_off", "Sup. M. Njeri"}});
        return f;
    }

private slots:
    void siteMaintenanceVisits_data()
    {
        // The columns must exist before the first row is added, because Qt Test does not accept
        // rows without them.
        caseColumns();
        // With nothing overridden the invoice is 57000. The negative retainer row below leaves
        // 12000 of that, so the remaining 45000 is the retainer.
        QTest::newRow("worked")
            << QJsonObject{} << true << "" << 57000.0 << 1 << 1.0 << 57000.0
            << "Site, Pool & Grounds Maintenance LND-MNT-0001 (Olympic Pool & 3-Acre Grounds · Weekly "
               "· Signed Sup. M. Njeri) | LND-MNT-0001 — Recurring Site Maintenance & Chemical Dosing "
               "(Olympic Pool & 3-Acre Grounds · Weekly) | Serviced LND-MNT-0001 (Lakeview Hotel · KES "
               "57000)";
        // The smallest total billed here: 0.02 passes while 0.01 in the next row is refused. The
        // summary shows the retainer alone, hence KES 0.
        QTest::newRow("materials 0.02") << QJsonObject{{"monthly_retainer_fee", 0},
                                                       {"chemical_dosing_material_fee", 0.02}}
                                        << true << "" << 0.02 << 1 << 1.0 << 0.02 << "(Lakeview Hotel · KES 0)";
        QTest::newRow("retainer 0.01") << QJsonObject{{"monthly_retainer_fee", 0.01},
                                                      {"chemical_dosing_material_fee", 0}}
                                       << true << kDosingInput << 0.0 << 0 << 0.0 << 0.0 << "";
        // A negative fee counts as nothing and is not subtracted: the result is 12000, not 12000 -
        // 5000 = 7000.
        QTest::newRow("negative retainer")
            << QJsonObject{{"monthly_retainer_fee", -5000}} << true << "" << 12000.0 << 1 << 1.0 << 12000.0 << "";
        // Both checks fail at once here, which pins their order: the answer must be the input
        // message.
        QTest::newRow("client of spaces, gate failing")
            << QJsonObject{{"client_estate_or_hotel", "  "}, {"chlorine_or_pesticide_safe_passed", false}} << true
            << kDosingInput << 0.0 << 0 << 0.0 << 0.0 << "";
        // Spaces alone are no signature, so the text has to be trimmed before it is tested for
        // being empty.
        QTest::newRow("sign-off of spaces")
            << QJsonObject{{"supervisor_site_sign_off", "  "}} << true << kDosingGate << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("dosing not passed") << QJsonObject{{"chlorine_or_pesticide_safe_passed", false}} << true
                                           << kDosingGate << 0.0 << 0 << 0.0 << 0.0 << "";
        // With the gate switched off the same missing evidence no longer matters, and the full
        // 57000 is billed.
        QTest::newRow("gate off, nothing checked")
            << QJsonObject{{"chlorine_or_pesticide_safe_passed", false}, {"supervisor_site_sign_off", ""}} << false
            << "" << 57000.0 << 1 << 1.0 << 57000.0 << "Grounds · Weekly)";
    }
    void siteMaintenanceVisits() { runCase(family()); }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSiteMaintenanceDosingContract)
#include "tst_sitemaintenancedosingcontract.moc"
