// ColocationDataCenterLease (CLD-DTA): the invoice checks of InvoicedContractCases.h on its own rows.
#include "../InvoicedContractCases.h"
#include "TestRegistry.h"

#include "store/families/industry/energy/ColocationDataCenterLease.h"
#include "store/families/industry/energy/EnergyVault.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Checks a monthly lease bill made of rack space and metered power, less a credit when uptime
// falls short. Each row lists only the fields it changes, and the shared case runner applies them
// to the operation named in family(). The unchanged figures are a rack fee of 140,000 and 126,000
// for power, 266,000 in all. The text held here is the single refusal expected both for a blank
// tenant and for a month with nothing to charge.
const char* const kColoInput = "Enter enterprise colocation tenant and valid rack/power tariff.";

} // namespace

class TstColocationDataCenterLease : public InvoicedContractCases
{
    Q_OBJECT

    // The family's operation and the evidence its gate asks for.
    static const Invoiced& family()
    {
        // Built once, on first use, and then shared by the rows. The tenant name is supplied here,
        // so a row has to blank it explicitly to test its absence.
        static const Invoiced f =
            invoiced(&EnergyVault::billColocationRackAndSlaUptime, {{"enterprise_tenant_name", "Savanna Pay"}});
        return f;
    }

private slots:
    void colocationMonths_data()
    {
        // Sets up the columns, which QtTest needs before the first row.
        caseColumns();
        QTest::newRow("worked")
            << QJsonObject{} << true << "" << 266000.0 << 1 << 1.0 << 266000.0
            << "Data Center Colocation CLD-DTA-0001 (Tier-3 Hall A · Rack R14 (42U) · 6.0 kW × PUE "
               "1.40 · Uptime 99.98% · SLA Credit 0) | CLD-DTA-0001 — Rack Colocation & Metered PUE "
               "Power (Net of SLA Credit) | Billed CLD-DTA-0001 (Uptime 99.98% · Net 266000) | "
               "billed_sla_compliant";
        // Below the 99.95 target ten percent is credited: 266,000 − 26,600 = 239,400.
        QTest::newRow("breached") << QJsonObject{{"measured_uptime_percent", 99.90}} << true << "" << 239400.0 << 1
                                  << 1.0 << 239400.0 << "Uptime 99.90% · SLA Credit 26600) | billed_with_sla_credit";
        QTest::newRow("at the target") << QJsonObject{{"measured_uptime_percent", 99.95}} << true << "" << 266000.0 << 1
                                       << 1.0 << 266000.0 << "billed_sla_compliant";
        // Only 0.000005 short, within the tolerance, so no credit is given.
        QTest::newRow("short by less than 0.00001") << QJsonObject{{"measured_uptime_percent", 99.949995}} << true << ""
                                                    << 266000.0 << 1 << 1.0 << 266000.0 << "billed_sla_compliant";
        // The credit is capped at 50 percent: half of 266,000 is 133,000, where 80 percent would
        // leave 53,200.
        QTest::newRow("credit 80 held at 50")
            << QJsonObject{{"measured_uptime_percent", 99}, {"sla_breach_credit_percent", 80}} << true << "" << 133000.0
            << 1 << 1.0 << 133000.0 << "SLA Credit 133000";
        // A negative credit counts as zero and adds nothing to the bill, but the status still
        // follows the missed uptime.
        QTest::newRow("credit -5 still credited status")
            << QJsonObject{{"measured_uptime_percent", 99}, {"sla_breach_credit_percent", -5}} << true << "" << 266000.0
            << 1 << 1.0 << 266000.0 << "SLA Credit 0) | billed_with_sla_credit";
        // A multiplier under 1 is billed as 1: 10 × 1,000 × 1 = 10,000, not 8,000. The text keeps
        // the entered 0.80.
        QTest::newRow("PUE 0.8 counts 1") << QJsonObject{{"monthly_rack_space_fee", 0},
                                                         {"metered_power_kw_draw", 10},
                                                         {"rate_per_kw_month", 1000},
                                                         {"pue_multiplier", 0.8}}
                                          << true << "" << 10000.0 << 1 << 1.0 << 10000.0 << "× PUE 0.80 ·";
        // The negative fee counts as zero, leaving the 126,000 for power rather than 121,000.
        QTest::newRow("negative fee") << QJsonObject{{"monthly_rack_space_fee", -5000}} << true << "" << 126000.0 << 1
                                      << 1.0 << 126000.0 << "";
        // Both parts must be zero, as either one alone makes a valid bill.
        QTest::newRow("nothing charged") << QJsonObject{{"monthly_rack_space_fee", 0}, {"metered_power_kw_draw", 0}}
                                         << true << kColoInput << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("tenant of spaces")
            << QJsonObject{{"enterprise_tenant_name", "   "}} << true << kColoInput << 0.0 << 0 << 0.0 << 0.0 << "";
    }
    void colocationMonths() { runCase(family()); }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstColocationDataCenterLease)
#include "tst_colocationdatacenterlease.moc"
