// The sale screen's desk "Commercial Agricultural Drone Crop-Spraying & KCAA RPA Pilot Gate (DRN-
// AGR)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../CheckedBillDeskCases.h.
#include "../CheckedBillDeskCases.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::checked_bill_cases {

// Supplies the DRN-AGR rows and leaves the steps to the shared functions. QtTest runs the private
// slots in declaration order and pairs each test with the slot of the same name ending in _data,
// so the two names must change together.
class TstAgriDroneSpray : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after every data row, failed ones included, so prepared answers do not
    // reach the next row.
    void cleanup() { dropDeskAnswers(); }

    void theChecksStartUnset_data()
    {
        // The columns must exist before a row is added, and each row must stream its values in the
        // same order and types.
        checked_bill_cases::theChecksStartUnset_columns();
        // The order of the choices matters: the refusal rows below pick them by index, 0 for
        // cleared and 1 for no clearance.
        QTest::newRow("drone") << "DRN-AGR" << QStringList{"Airspace Cleared \u2713", "No Clearance (Block)"};
    }
    // The namespace qualifier is needed: inside the class the bare name means this slot, which
    // would call itself.
    void theChecksStartUnset() { checked_bill_cases::theChecksStartUnset(); }

    void theWorkedAmountsAreBilled_data()
    {
        checked_bill_cases::theWorkedAmountsAreBilled_columns();
        // An empty number list leaves the acreage at its starting 150. The three rows fit 1,200 an
        // acre plus a fixed 15,000: 150 x 1,200 + 15,000 = 195,000. The spaces around client and
        // licence must be gone from the register's text.
        QTest::newRow("drone, 150 acres")
            << "DRN-AGR" << QStringList{" Kakuzi Estate ", " KCAA-RPA-2026-442 "} << QList<double>{}
            << QStringList{"Kakuzi Estate \u00B7 Hexacopter Sprayer 30L \u00B7 150-Acre Wheat Fungicide",
                           "KCAA-RPA-2026-442 \u2713", "KES 195,000", "\u2713 <doc>"}
            << 195000.0 << "M-Pesa";
        // One acre gives 1,200 + 15,000 = 16,200. The "150-Acre" in the expected text belongs to
        // the job's description and does not follow the acreage entered.
        QTest::newRow("drone, the least acreage")
            << "DRN-AGR" << QStringList{"Mwea Co-op", "KCAA-RPA-7"} << QList<double>{1}
            << QStringList{"Mwea Co-op \u00B7 Hexacopter Sprayer 30L \u00B7 150-Acre Wheat Fungicide",
                           "KCAA-RPA-7 \u2713", "KES 16,200", "\u2713 <doc>"}
            << 16200.0 << "M-Pesa";
        // Part acres are billed as they are, without rounding up: 12.75 x 1,200 + 15,000 = 30,300.
        QTest::newRow("drone, part acres")
            << "DRN-AGR" << QStringList{"Timau Farm", "KCAA-RPA-8"} << QList<double>{12.75}
            << QStringList{"Timau Farm \u00B7 Hexacopter Sprayer 30L \u00B7 150-Acre Wheat Fungicide",
                           "KCAA-RPA-8 \u2713", "KES 30,300", "\u2713 <doc>"}
            << 30300.0 << "M-Pesa";
    }
    void theWorkedAmountsAreBilled() { checked_bill_cases::theWorkedAmountsAreBilled(); }

    void theTenantsCurrencyShows_data()
    {
        checked_bill_cases::theTenantsCurrencyShows_columns();
        // The currency changes the label only; the figure stays 195,000 with no conversion. A
        // tenant with none set is shown KES.
        QTest::newRow("drone, UGX") << "DRN-AGR" << "UGX" << "UGX 195,000";
        QTest::newRow("drone, none") << "DRN-AGR" << "" << "KES 195,000";
    }
    void theTenantsCurrencyShows() { checked_bill_cases::theTenantsCurrencyShows(); }

    void theRegisterShowsWhatIsStored_data()
    {
        checked_bill_cases::theRegisterShowsWhatIsStored_columns();
        QTest::newRow("drone, no clearance with the gate off")
            << "DRN-AGR"
            << DaoSeed{[](VaultDatabase& db, const QString& t) { daoFly(db, t, QStringLiteral("KCAA-RPA-3"), false, false); }}
            << QStringList{"KCAA-RPA-3 (not verified)", "KES 195,000"};
        // The mission is first recorded as cleared and its stored flag is altered afterwards. A
        // record lacking the flag must read as not verified, even though it carries a licence
        // reference.
        QTest::newRow("drone, no clearance flag stored")
            << "DRN-AGR" << DaoSeed{[](VaultDatabase& db, const QString& t) {
                   daoFly(db, t, QStringLiteral("KCAA-RPA-3"), true, true);
                   daoSetKey(db, QStringLiteral("agri_drone_spray_missions_"), t, "airspace_cleared");
               }}
            << QStringList{"KCAA-RPA-3 (not verified)", "KES 195,000"};
        // 0.4 acres is raised to the least billable acre, so the amount is 1,200 + 15,000 = 16,200
        // rather than 15,480.
        QTest::newRow("drone, under an acre counts as one")
            << "DRN-AGR" << DaoSeed{[](VaultDatabase& db, const QString& t) {
                   daoFly(db, t, QStringLiteral("KCAA-RPA-3"), true, true, 0.4);
               }}
            << QStringList{"KCAA-RPA-3 \u2713", "KES 16,200"};
    }
    void theRegisterShowsWhatIsStored() { checked_bill_cases::theRegisterShowsWhatIsStored(); }

    void aRefusalChangesNothing_data()
    {
        checked_bill_cases::aRefusalChangesNothing_columns();
        const QString gate = QStringLiteral("<gate>");
        // The index picks the clearance choice. A licence does not make up for missing clearance,
        // nor clearance for a licence of blanks only; both meet the gate's refusal, while a blank
        // client gets the form's own message.
        QTest::newRow("drone, no clearance") << "DRN-AGR" << QStringList{"Kakuzi Estate", "KCAA-RPA-1"} << 1 << gate;
        QTest::newRow("drone, cleared without a licence")
            << "DRN-AGR" << QStringList{"Kakuzi Estate", "   "} << 0 << gate;
        QTest::newRow("drone, no client") << "DRN-AGR" << QStringList{"  ", "KCAA-RPA-1"} << 0
                                          << "Enter farm/estate client and valid sprayed acreage & rate.";
    }
    void aRefusalChangesNothing() { checked_bill_cases::aRefusalChangesNothing(); }
};

} // namespace zuvenika::test::checked_bill_cases

// The class is named in full because its namespace has closed. The moc include has to come after
// the class it describes, since a Q_OBJECT class declared in a .cpp file gets its meta-object code
// that way.
ZUVENIKA_TEST_MAIN(zuvenika::test::checked_bill_cases::TstAgriDroneSpray)
#include "tst_agridronespray.moc"
