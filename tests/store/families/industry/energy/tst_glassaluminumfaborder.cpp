// GlassAluminumFabOrder (GLS-ALU): the invoice checks of InvoicedContractCases.h on its own rows.
#include "../InvoicedContractCases.h"
#include "TestRegistry.h"

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/GlassAluminumFabOrder.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const char* const kGlazingInput = "Enter client/site name and valid glazing dimensions/rate.";

} // namespace

class TstGlassAluminumFabOrder : public InvoicedContractCases
{
    Q_OBJECT

    // The family's operation and the evidence its gate asks for.
    static const Invoiced& family()
    {
        static const Invoiced f =
            invoiced(&EnergyVault::certifyAndInvoiceGlassFabOrder,
                     {{"client_or_site_name", "Riverside Towers"}, {"tempered_safety_certified", true}});
        return f;
    }

private slots:
    void glazingOrders_data()
    {
        caseColumns();
        QTest::newRow("worked") << QJsonObject{} << true << "" << 275000.0 << 1 << 22.0 << 12500.0
                                << "Glass & Aluminum Fabrication GLS-ALU-0001 (Thermal Break Aluminum · 8mm Toughened "
                                   "Clear · 22.0 sqm incl. 10% offcut) | GLS-ALU-0001 — Certified Toughened Glazing & "
                                   "Aluminum Install (4 units) | Billed GLS-ALU-0001 (22.0 sqm · KES 275000)";
        QTest::newRow("margin 55 held at 40") << QJsonObject{{"offcut_waste_margin_pct", 55}} << true << "" << 350000.0
                                              << 1 << 28.0 << 12500.0 << "28.0 sqm incl. 55% offcut";
        QTest::newRow("negative margin") << QJsonObject{{"offcut_waste_margin_pct", -5}} << true << "" << 250000.0 << 1
                                         << 20.0 << 12500.0 << "incl. -5% offcut";
        QTest::newRow("width 0, one unit, no offcut")
            << QJsonObject{{"opening_width_meters", 0}, {"window_units_count", 1}, {"offcut_waste_margin_pct", 0}}
            << true << "" << 250.0 << 1 << 0.02 << 12500.0 << "0.0 sqm";
        QTest::newRow("units 0 bill one")
            << QJsonObject{{"window_units_count", 0}} << true << "" << 68750.0 << 1 << 5.5 << 12500.0 << "(0 units)";
        QTest::newRow("rate 0") << QJsonObject{{"rate_per_sq_meter_installed", 0}} << true << kGlazingInput << 0.0 << 0
                                << 0.0 << 0.0 << "";
        QTest::newRow("not certified")
            << QJsonObject{{"tempered_safety_certified", false}} << true
            << "Glazing Safety Gate Blocked: Toughened / Laminated safety glass certification is mandatory before site "
               "dispatch."
            << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("gate off, not certified") << QJsonObject{{"tempered_safety_certified", false}} << false << ""
                                                 << 275000.0 << 1 << 22.0 << 12500.0 << "";
    }
    void glazingOrders() { runCase(family()); }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGlassAluminumFabOrder)
#include "tst_glassaluminumfaborder.moc"
