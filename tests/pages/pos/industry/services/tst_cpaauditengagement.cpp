// The sale screen's desk "CPA Audit, Tax Advisory & Company-Secretarial ICPAK Partner Desk (CPA-
// AUD)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../CheckedReleaseDeskCases.h.
#include "TestRegistry.h"
#include "../CheckedReleaseDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::checked_release_cases {

class TstCpaAuditEngagement : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aClientAloneIsRefusedByTheGate_data()
    {
        checked_release_cases::aClientAloneIsRefusedByTheGate_columns();
        checked_release_cases::aClientAloneIsRefusedByTheGate_row("CPA-AUD", "ICPAK Audit Partner Gate Blocked",
            "ICPAK Audit Partner Gate Blocked: Cleared working papers and licensed ICPAK partner sign-off ref are "
            "required.");
    }
    void aClientAloneIsRefusedByTheGate() { checked_release_cases::aClientAloneIsRefusedByTheGate(); }

    void theWorkedValuesBillTheReceipt_data()
    {
        checked_release_cases::theWorkedValuesBillTheReceipt_columns();
        QTest::newRow("CPA-AUD") << "CPA-AUD" << "Audit Signed" << "FY2025 Statutory Audit, iTax IT2C & Annual Returns"
                                 << "CPA A. Sample \u00B7 ICPAK-P/2048 \u2713" << "KES 225,000" << "Bank Transfer"
                                 << 225000.0 << "ICPAK Audit Partner Gate Blocked";
    }
    void theWorkedValuesBillTheReceipt() { checked_release_cases::theWorkedValuesBillTheReceipt(); }

    void theInputsEdgesAreTheStores_data()
    {
        checked_release_cases::theInputsEdgesAreTheStores_columns();
        QTest::newRow("audit partner emptied")
            << "CPA-AUD" << QStringList{"Acme Holdings Ltd", "   "} << QList<double>{}
            << QStringList{"ICPAK Audit Partner Gate Blocked",
                           "ICPAK Audit Partner Gate Blocked: Cleared working papers and licensed ICPAK partner "
                           "sign-off ref are required."}
            << QStringList{};
        QTest::newRow("audit at the least retainer")
            << "CPA-AUD" << QStringList{"Acme Holdings Ltd", "CPA J. Doe \u00B7 ICPAK-P/0001"} << QList<double>{5000}
            << QStringList{}
            << QStringList{"Acme Holdings Ltd \u00B7 FY2025 Statutory Audit, iTax IT2C & Annual Returns",
                           "CPA J. Doe \u00B7 ICPAK-P/0001 \u2713", "KES 50,000"};
    }
    void theInputsEdgesAreTheStores() { checked_release_cases::theInputsEdgesAreTheStores(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        checked_release_cases::storedRecordsShowWhatTheyHold_columns();
        QTest::newRow("audit flag missing") << "CPA-AUD" << R"("icpak_partner_sign_off_ref":"CPA-1")"
                                            << QStringList{"CPA-1 (not verified)", "KES 225,000", "\u2014"};
    }
    void storedRecordsShowWhatTheyHold() { checked_release_cases::storedRecordsShowWhatTheyHold(); }

    void aShopInAnotherCurrencyBillsInIt_data()
    {
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_columns();
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_rowsOf1(2);
    }
    void aShopInAnotherCurrencyBillsInIt() { checked_release_cases::aShopInAnotherCurrencyBillsInIt(); }
};

} // namespace zuvenika::test::checked_release_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::checked_release_cases::TstCpaAuditEngagement)
#include "tst_cpaauditengagement.moc"
