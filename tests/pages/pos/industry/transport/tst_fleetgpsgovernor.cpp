// The sale screen's desk "Commercial Fleet GPS Telematics & Speed-Governor NTSA Seal Desk (GPS-
// GOV)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../CheckedReleaseDeskCases.h.
#include "TestRegistry.h"
#include "../CheckedReleaseDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::checked_release_cases {

class TstFleetGpsGovernor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aClientAloneIsRefusedByTheGate_data()
    {
        checked_release_cases::aClientAloneIsRefusedByTheGate_columns();
        checked_release_cases::aClientAloneIsRefusedByTheGate_row("GPS-GOV", "NTSA Speed-Governor Gate Blocked",
            "NTSA Speed-Governor Gate Blocked: Verified tamper-proof seal and NTSA calibration certificate ref are "
            "required.");
    }
    void aClientAloneIsRefusedByTheGate() { checked_release_cases::aClientAloneIsRefusedByTheGate(); }

    void theWorkedValuesBillTheReceipt_data()
    {
        checked_release_cases::theWorkedValuesBillTheReceipt_columns();
        QTest::newRow("GPS-GOV") << "GPS-GOV" << "Governor Sealed" << "KDN 408G Truck \u00B7 80kph Limiter + 4G GPS"
                                 << "NTSA-GOV-2026-6620 \u2713" << "KES 36,000" << "M-Pesa" << 36000.0
                                 << "NTSA Speed-Governor Gate Blocked";
    }
    void theWorkedValuesBillTheReceipt() { checked_release_cases::theWorkedValuesBillTheReceipt(); }

    void theInputsEdgesAreTheStores_data()
    {
        checked_release_cases::theInputsEdgesAreTheStores_columns();
        QTest::newRow("governor with its own certificate")
            << "GPS-GOV" << QStringList{"Modern Coast Express", " NTSA-GOV-2026-0107 "} << QList<double>{500000}
            << QStringList{}
            << QStringList{"Modern Coast Express \u00B7 KDN 408G Truck \u00B7 80kph Limiter + 4G GPS",
                           "NTSA-GOV-2026-0107 \u2713", "KES 512,000"};
    }
    void theInputsEdgesAreTheStores() { checked_release_cases::theInputsEdgesAreTheStores(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        checked_release_cases::storedRecordsShowWhatTheyHold_columns();
        QTest::newRow("governor flag not a boolean")
            << "GPS-GOV" << R"("ntsa_calibration_cert_ref":"GOV-1","ntsa_tamper_seal_verified":"yes")"
            << QStringList{"GOV-1 (not verified)", "KES 36,000", "\u2014"};
    }
    void storedRecordsShowWhatTheyHold() { checked_release_cases::storedRecordsShowWhatTheyHold(); }

    void aShopInAnotherCurrencyBillsInIt_data()
    {
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_columns();
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_rowsOf1(1);
    }
    void aShopInAnotherCurrencyBillsInIt() { checked_release_cases::aShopInAnotherCurrencyBillsInIt(); }
};

} // namespace zuvenika::test::checked_release_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::checked_release_cases::TstFleetGpsGovernor)
#include "tst_fleetgpsgovernor.moc"
