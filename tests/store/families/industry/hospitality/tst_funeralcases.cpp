// Funeral parlour cases: admitted at the case total, paid in contributions receipted up to the
// balance, released only when nothing is owed; a blocked release keeps the contribution of its own
// call, with its warning event and one change notice.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/hospitality/FuneralParlourCaseRecord.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstFuneralCases : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    FuneralParlourCaseRecord admitted(double package = 45000, double paid = 0)
    {
        FuneralParlourCaseRecord c;
        c.deceased_full_name = QStringLiteral("Wanjiru Kamau");
        c.next_of_kin_name = QStringLiteral("Peter Kamau");
        c.next_of_kin_phone = QStringLiteral("0722000111");
        c.casket_and_hearse_package_amount = package;
        c.family_contributions_paid = paid;
        return faceOf<HospitalityVault>(t->whole()).intakeFuneralParlourCase("", c, nullptr) ? c : FuneralParlourCaseRecord();
    }
    FuneralParlourCaseRecord stored() { return faceOf<HospitalityVault>(t->whole()).getFuneralParlourCases("").front(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void intakeChargesAtLeastOneDay_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("storedDays");
        QTest::addColumn<QString>("total");
        QTest::newRow("the default five days") << 5 << 5 << "52500.00";
        QTest::newRow("0 days stores 1") << 0 << 1 << "46500.00";
        QTest::newRow("negative days store 1") << -4 << 1 << "46500.00";
    }
    void intakeChargesAtLeastOneDay()
    {
        QFETCH(int, days);
        QFETCH(int, storedDays);
        QFETCH(QString, total);
        FuneralParlourCaseRecord c;
        c.deceased_full_name = QStringLiteral("Wanjiru Kamau");
        c.next_of_kin_name = QStringLiteral("Peter Kamau");
        c.preservation_days = days;
        c.status = QStringLiteral("cleared_released");
        QVERIFY(faceOf<HospitalityVault>(t->whole()).intakeFuneralParlourCase("", c, nullptr));
        QCOMPARE(c.preservation_days, storedDays);
        QCOMPARE(c.status, QStringLiteral("in_parlour"));
        QCOMPARE(stored().preservation_days, storedDays);
        QCOMPARE(summariesOf(db(), "funeral_parlour_intake"),
                 QStringList{"Admitted MRT-CAS-0001 (Wanjiru Kamau · Total KES " + total + ")"});
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        FuneralParlourCaseRecord blank;
        blank.deceased_full_name = QStringLiteral("Someone");
        blank.next_of_kin_name = QStringLiteral("  ");
        QString error;
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).intakeFuneralParlourCase("", blank, &error));
        QCOMPARE(error, QStringLiteral("Enter deceased full name and next-of-kin contact."));
    }

    // An offer is receipted up to the balance, one above it refused; an offer of a cent is none.
    void contributionsAreReceiptedUpToTheBalance_data()
    {
        QTest::addColumn<double>("package");
        QTest::addColumn<double>("paidBefore");
        QTest::addColumn<double>("offer");
        QTest::addColumn<double>("receipted"); // 0: no receipt; below 0: refused, naming the balance
        QTest::newRow("part of the balance") << 45000.0 << 0.0 << 10000.0 << 10000.0;
        QTest::newRow("an offer above the balance is refused") << 45000.0 << 0.0 << 90000.0 << -52500.0;
        QTest::newRow("a negative package counts as 0") << -100.0 << 0.0 << 7500.0 << 7500.0;
        QTest::newRow("a negative package: more is refused") << -100.0 << 0.0 << 90000.0 << -7500.0;
        QTest::newRow("negative contributions count as 0") << 45000.0 << -500.0 << 52500.0 << 52500.0;
        QTest::newRow("a balance of a cent refuses more") << 45000.0 << 52499.99 << 100.0 << -0.01;
        QTest::newRow("an offer of a cent is none") << 45000.0 << 0.0 << 0.01 << 0.0;
    }
    void contributionsAreReceiptedUpToTheBalance()
    {
        QFETCH(double, package);
        QFETCH(double, paidBefore);
        QFETCH(double, offer);
        QFETCH(double, receipted);
        const FuneralParlourCaseRecord c = admitted(package, paidBefore);
        FinancialDocument receipt;
        QString error;
        if (receipted < 0) {
            QVERIFY(!faceOf<HospitalityVault>(t->whole()).recordFuneralContributionOrRelease("", c.id, offer, false, "",
                                                                                       &receipt, &error));
            QCOMPARE(error, QStringLiteral("The payment of KES %1 is more than the KES %2 still owed: take no more "
                                           "than the balance.")
                                .arg(QString::number(offer, 'f', 2), QString::number(-receipted, 'f', 2)));
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(stored().family_contributions_paid, paidBefore);
            QCOMPARE(eventsOf(db(), "funeral_parlour_update"), 0);
            return;
        }
        QVERIFY2(faceOf<HospitalityVault>(t->whole()).recordFuneralContributionOrRelease("", c.id, offer, false, "", &receipt,
                                                                                   &error),
                 qPrintable(error));
        const FuneralParlourCaseRecord after = stored();
        QCOMPARE(db().getDocuments("t1", QString()).size(), receipted > 0 ? 1 : 0);
        if (receipted == 0) {
            QVERIFY(receipt.id.isEmpty());
            QCOMPARE(after.family_contributions_paid, paidBefore);
        } else {
            QCOMPARE(receipt.grand_total, receipted);
            QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
            QCOMPARE(receipt.customer_name, QStringLiteral("Peter Kamau (Family of Wanjiru Kamau)"));
            QCOMPARE(receipt.customer_phone, QStringLiteral("0722000111"));
            QCOMPARE(receipt.notes, QStringLiteral("Funeral Parlour Contribution MRT-CAS-0001 (Wanjiru Kamau)"));
            QCOMPARE(receipt.line_items.size(), 1);
            QCOMPARE(receipt.line_items.front().name,
                     QStringLiteral("MRT-CAS-0001 — Preservation, Casket & Hearse Settlement"));
            QCOMPARE(receipt.line_items.front().tax_rate, 0.0);
            QCOMPARE(after.family_contributions_paid, std::max(paidBefore, 0.0) + receipted);
            QCOMPARE(after.clearance_receipt_number, receipt.doc_number);
        }
        QCOMPARE(after.status, QStringLiteral("in_parlour"));
        QCOMPARE(eventsOf(db(), "funeral_parlour_update"), 1);
    }

    void aSettledCaseIsReleasedOnce()
    {
        const FuneralParlourCaseRecord c = admitted();
        QString error;
        QVERIFY(faceOf<HospitalityVault>(t->whole()).recordFuneralContributionOrRelease("", c.id, 52500, false, "Cash",
                                                                                  nullptr, &error));
        QVERIFY2(faceOf<HospitalityVault>(t->whole()).recordFuneralContributionOrRelease("", c.id, 0, true, "M-Pesa", nullptr,
                                                                                   &error),
                 qPrintable(error));
        QCOMPARE(stored().status, QStringLiteral("cleared_released"));
        QCOMPARE(summariesOf(db(), "funeral_parlour_update").front(),
                 QStringLiteral("Updated MRT-CAS-0001 -> cleared_released (Paid KES 52500.00)"));
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).recordFuneralContributionOrRelease("", c.id, 100, false, "Cash",
                                                                                   nullptr, &error));
        QCOMPARE(error, QStringLiteral("This funeral parlour case has already been cleared and released."));
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
    }

    // A release with 0.02 still owed is refused, while the contribution of the same call stays
    // receipted and recorded, with the warning event and one notice.
    void aBlockedReleaseKeepsItsContribution()
    {
        const FuneralParlourCaseRecord c = admitted();
        FinancialDocument receipt;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).recordFuneralContributionOrRelease("", c.id, 52499.98, true, "M-Pesa",
                                                                                   &receipt, &error));
        const QString refusal =
            QStringLiteral("Clearance Gate Blocked: Outstanding balance of KES 0.02 must be settled before release!");
        QCOMPARE(error, refusal);
        QCOMPARE(changed.count(), 1);
        const FuneralParlourCaseRecord after = stored();
        QCOMPARE(after.status, QStringLiteral("in_parlour"));
        QCOMPARE(after.family_contributions_paid, 52499.98);
        QCOMPARE(after.clearance_receipt_number, receipt.doc_number);
        QCOMPARE(db().getDocuments("t1", "receipt").size(), 1);
        QCOMPARE(summariesOf(db(), "industry_refused_call_kept"),
                 QStringList{"MRT-CAS-0001 kept after refusal: " + refusal});
        QCOMPARE(eventsOf(db(), "funeral_parlour_update"), 0);
        // With nothing taken in the call, the refusal changes nothing at all.
        const QString before = db().getSecret("funeral_parlour_cases_t1");
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).recordFuneralContributionOrRelease("", c.id, 0, true, "M-Pesa", nullptr,
                                                                                   &error));
        QCOMPARE(error, refusal);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(eventsOf(db(), "industry_refused_call_kept"), 1);
        QCOMPARE(db().getSecret("funeral_parlour_cases_t1"), before);
        // The last two cents release the body.
        QVERIFY(faceOf<HospitalityVault>(t->whole()).recordFuneralContributionOrRelease("", c.id, 0.02, true, "M-Pesa",
                                                                                  nullptr, &error));
        QCOMPARE(stored().status, QStringLiteral("cleared_released"));
    }

    // A receipt that cannot be saved takes the whole call back.
    void aFailedReceiptChangesNothing()
    {
        const FuneralParlourCaseRecord c = admitted();
        QVERIFY(breakTable(t->dbPath(), "documents"));
        FinancialDocument receipt;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).recordFuneralContributionOrRelease("", c.id, 52500, true, "Cash",
                                                                                   &receipt, &error));
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        QCOMPARE(changed.count(), 0);
        QVERIFY(receipt.id.isEmpty());
        QCOMPARE(stored().family_contributions_paid, 0.0);
        QCOMPARE(stored().status, QStringLiteral("in_parlour"));
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).recordFuneralContributionOrRelease("", c.id.toUpper(), 100, false,
                                                                                   "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Funeral parlour case not found."));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFuneralCases)
#include "tst_funeralcases.moc"
