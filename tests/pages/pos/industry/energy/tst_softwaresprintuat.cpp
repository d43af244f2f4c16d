// The sale screen's desk "Custom Software, SaaS Implementation & Cloud Migration UAT Sign-Off Desk
// (DEV-UAT)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../CheckedReleaseDeskCases.h.
#include "TestRegistry.h"
#include "../CheckedReleaseDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::checked_release_cases {

class TstSoftwareSprintUat : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aClientAloneIsRefusedByTheGate_data()
    {
        checked_release_cases::aClientAloneIsRefusedByTheGate_columns();
        checked_release_cases::aClientAloneIsRefusedByTheGate_row("DEV-UAT", "Software UAT Sign-Off Gate Blocked",
            "Software UAT Sign-Off Gate Blocked: Passed User Acceptance Testing and client approval ref are required.");
    }
    void aClientAloneIsRefusedByTheGate() { checked_release_cases::aClientAloneIsRefusedByTheGate(); }

    void theWorkedValuesBillTheReceipt_data()
    {
        checked_release_cases::theWorkedValuesBillTheReceipt_columns();
        QTest::newRow("DEV-UAT") << "DEV-UAT" << "UAT Go-Live Billed"
                                 << "ERP Cloud Migration & M-Pesa API Integration \u00B7 Sprint 4"
                                 << "UAT-PROD-GO-LIVE-2026-08 \u2713" << "KES 485,000" << "Bank Transfer" << 485000.0
                                 << "Software UAT Sign-Off Gate Blocked";
    }
    void theWorkedValuesBillTheReceipt() { checked_release_cases::theWorkedValuesBillTheReceipt(); }

    void theInputsEdgesAreTheStores_data()
    {
        checked_release_cases::theInputsEdgesAreTheStores_columns();
        QTest::newRow("sprint of one hour, the floor")
            << "DEV-UAT" << QStringList{"Jamii Bank", "UAT-PROD-GO-LIVE-2026-08"} << QList<double>{1} << QStringList{}
            << QStringList{"Jamii Bank \u00B7 ERP Cloud Migration & M-Pesa API Integration \u00B7 Sprint 4",
                           "UAT-PROD-GO-LIVE-2026-08 \u2713", "KES 50,500"};
        QTest::newRow("sprint of 12.25 hours")
            << "DEV-UAT" << QStringList{"Jamii Bank", "UAT-PROD-GO-LIVE-2026-08"} << QList<double>{12.25}
            << QStringList{}
            << QStringList{"Jamii Bank \u00B7 ERP Cloud Migration & M-Pesa API Integration \u00B7 Sprint 4",
                           "UAT-PROD-GO-LIVE-2026-08 \u2713", "KES 112,375"};
    }
    void theInputsEdgesAreTheStores() { checked_release_cases::theInputsEdgesAreTheStores(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        checked_release_cases::storedRecordsShowWhatTheyHold_columns();
        QTest::newRow("sprint of half an hour")
            << "DEV-UAT"
            << R"("uat_approval_cert_ref":"UAT-1","client_uat_sign_off_passed":true,"engineering_hours_logged":0.5)"
            << QStringList{"UAT-1 \u2713", "KES 50,500", "\u2014"};
    }
    void storedRecordsShowWhatTheyHold() { checked_release_cases::storedRecordsShowWhatTheyHold(); }

    void aShopInAnotherCurrencyBillsInIt_data()
    {
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_columns();
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_rowsOf1(4);
    }
    void aShopInAnotherCurrencyBillsInIt() { checked_release_cases::aShopInAnotherCurrencyBillsInIt(); }
};

} // namespace zuvenika::test::checked_release_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::checked_release_cases::TstSoftwareSprintUat)
#include "tst_softwaresprintuat.moc"
