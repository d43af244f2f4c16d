// CncFabBureauJobOrder (CNC-FAB): the invoice checks of InvoicedContractCases.h on its own rows.
#include "../InvoicedContractCases.h"
#include "TestRegistry.h"

#include "store/families/industry/construction/CncFabBureauJobOrder.h"
#include "store/families/industry/construction/ConstructionVault.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const char* const kCncInput = "Enter client/engineer name and valid machine runtime & material fee.";
const char* const kCncGate = "CAD Tolerance QC Gate Blocked: Passed dimensional tolerance inspection and engineer "
                             "sign-off are required.";

} // namespace

class TstCncFabBureauJobOrder : public InvoicedContractCases
{
    Q_OBJECT

    // The family's operation and the evidence its gate asks for.
    static const Invoiced& family()
    {
        static const Invoiced f = invoiced(&ConstructionVault::inspectToleranceAndInvoiceCncJob,
                                           {{"client_or_engineer_name", "Eng. P. Mwangi"},
                                            {"cad_tolerance_qc_passed", true},
                                            {"qc_inspector_sign_off", "Insp. L. Achieng"}});
        return f;
    }

private slots:
    void fabricationJobs_data()
    {
        caseColumns();
        QTest::newRow("worked")
            << QJsonObject{} << true << "" << 35000.0 << 1 << 1.0 << 35000.0
            << "CNC / 3D Fab Order CNC-FAB-0001 (Bracket_v4.step · 6061-T6 Aluminum · 6.0 hrs · QC "
               "Insp. L. Achieng) | CNC-FAB-0001 — CNC / 3D Precision Fabrication (Bracket_v4.step · "
               "6061-T6 Aluminum) | Invoiced CNC-FAB-0001 (Eng. P. Mwangi · 6.0 hrs · KES 35000)";
        QTest::newRow("0 hours billed a quarter")
            << QJsonObject{{"spindle_or_print_hours", 0}, {"hourly_machine_rate", 4000}, {"material_stock_mass_fee", 0}}
            << true << "" << 1000.0 << 1 << 1.0 << 1000.0 << "· 0.0 hrs · QC | · 0.0 hrs · KES 1000)";
        QTest::newRow("0.1 hours at 100") << QJsonObject{{"spindle_or_print_hours", 0.1},
                                                         {"hourly_machine_rate", 100},
                                                         {"material_stock_mass_fee", 0}}
                                          << true << "" << 25.0 << 1 << 1.0 << 25.0 << "";
        QTest::newRow("material 0.01 only")
            << QJsonObject{{"spindle_or_print_hours", 2}, {"hourly_machine_rate", 0}, {"material_stock_mass_fee", 0.01}}
            << true << kCncInput << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("negative rate") << QJsonObject{{"hourly_machine_rate", -10}} << true << "" << 8000.0 << 1 << 1.0
                                       << 8000.0 << "";
        QTest::newRow("sign-off of spaces")
            << QJsonObject{{"qc_inspector_sign_off", " "}} << true << kCncGate << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("tolerance not passed")
            << QJsonObject{{"cad_tolerance_qc_passed", false}} << true << kCncGate << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("client of spaces, gate failing")
            << QJsonObject{{"client_or_engineer_name", ""}, {"cad_tolerance_qc_passed", false}} << true << kCncInput
            << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("gate off") << QJsonObject{{"cad_tolerance_qc_passed", false}, {"qc_inspector_sign_off", ""}}
                                  << false << "" << 35000.0 << 1 << 1.0 << 35000.0 << "";
    }
    void fabricationJobs() { runCase(family()); }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCncFabBureauJobOrder)
#include "tst_cncfabbureaujoborder.moc"
