// The radiology register on the real inventory page and store: a scan billed to the patient's
// co-pay and the insurer's claim, its report released on the sign-off typed at the click, and the
// refusals that change nothing.
#include "../GateRegisterChecks.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/health/HealthVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::gate_register;

namespace {

// A scan billed through the form, the sign-off left as the form holds it.
void radImgBill(QDialog* d, const QString& patient)
{
    inputs<QLineEdit>(d)[0]->setText(patient);
    press(d);
}

} // namespace

class TstDiagnosticRadiology : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aWriteShowsItsReckoning_data()
    {
        gate_register::writeShowsItsReckoningColumns();
        QTest::newRow("RAD-IMG default fees, a fifth co-paid")
            << "RAD-IMG" << "  MRI Lumbar Spine w/ Contrast " << QList<double>()
            << "Scan Billed \u2014 RAD-IMG-0001" << "Co-Pay RCP-"
            << QStringList{"MRI Lumbar Spine w/ Contrast", "Co-Pay KES 5700 \u00B7 Ins 22800", "Pending Radiologist"}
            << "";
        QTest::newRow("RAD-IMG no contrast")
            << "RAD-IMG" << "CT Head" << QList<double>{10000, 0} << "Scan Billed \u2014 RAD-IMG-0001" << "Co-Pay RCP-"
            << QStringList{"CT Head", "Co-Pay KES 2000 \u00B7 Ins 8000", "Pending Radiologist"} << "";
    }
    void aWriteShowsItsReckoning() { gate_register::writeShowsItsReckoning(); }

    void aRefusalChangesNothing_data()
    {
        gate_register::refusalChangesNothingColumns();
        QTest::newRow("RAD-IMG no patient")
            << "RAD-IMG" << "   " << QList<double>()
            << QStringList{"Radiology Order Blocked", "Enter patient/modality details and valid imaging fee."} << 0;
    }
    void aRefusalChangesNothing() { gate_register::refusalChangesNothing(); }

    // The release reads the sign-off as the form holds it at the click: refused while it is empty,
    // then released on the text typed after the rows were filled, the row left without its button.
    void aReleaseTakesTheSignOffAtTheClick_data()
    {
        QTest::addColumn<QString>("signOff");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<QStringList>("cells"); // report status and action after the press
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("left empty")
            << "" << QStringList{"Radiology Sign-Off Gate Blocked",
                                 "Radiology Sign-Off Gate Blocked: Licensed radiologist registration & sign-off "
                                 "reference is required to release imaging report."}
            << QStringList{"Pending Radiologist", ""} << QStringList{"Sign & Release"};
        QTest::newRow("blanks")
            << "   " << QStringList{"Radiology Sign-Off Gate Blocked",
                                    "Radiology Sign-Off Gate Blocked: Licensed radiologist registration & sign-off "
                                    "reference is required to release imaging report."}
            << QStringList{"Pending Radiologist", ""} << QStringList{"Sign & Release"};
        QTest::newRow("typed after the fill")
            << " Dr. A. Mwangi \u00B7 KMPDC-R-0912 "
            << QStringList{"Radiology Report Released", "Signed by Dr. A. Mwangi \u00B7 KMPDC-R-0912"}
            << QStringList{"\u2713 Dr. A. Mwangi \u00B7 KMPDC-R-0912", "\u2713 Released"} << QStringList();
    }
    void aReleaseTakesTheSignOffAtTheClick()
    {
        QFETCH(QString, signOff);
        QFETCH(QStringList, toast);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, buttons);
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        const bool released = buttons.isEmpty();
        inRadPntRegister(f, QStringLiteral("RAD-IMG"), [&](QDialog* d) {
            QLineEdit* sign = inputs<QLineEdit>(d)[1];
            // It starts empty, the sample only its hint: a report is never released on it unread.
            QVERIFY(sign->text().isEmpty());
            QVERIFY(!sign->placeholderText().isEmpty());
            radImgBill(d, QStringLiteral("X-Ray Chest PA"));
            sign->setText(signOff);
            QCOMPARE(pressRowReadToast(d, 0, kRadImgAction, QStringLiteral("Sign & Release")), toast);
            QCOMPARE(newestToastIsWarningOn(d->window()), !released);
            QTableView* t = registerTable(d);
            QCOMPARE(QStringList({cellText(t, 0, 3), cellText(t, 0, kRadImgAction)}), cells);
            QCOMPARE(rowButtonTexts(t, 0, kRadImgAction, false), buttons);
            QCOMPARE(sign->text(), signOff);
        });
        const auto orders = faceOf<HealthVault>(f.whole()).getDiagnosticRadiologyOrders(InventoryFixture::kTenant);
        QCOMPARE(orders[0].report_released, released);
        QCOMPARE(orders[0].radiologist_sign_off_ref, released ? signOff.trimmed() : QString());
    }

    // A new scan pushes the rows down: each row holds its own record's button or its text, and the
    // button on the new row releases the new scan, never the one below it.
    void aNewScanLeavesEachRowItsOwnButton()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        inRadPntRegister(f, QStringLiteral("RAD-IMG"), [&](QDialog* d) {
            inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Dr. B. Otieno"));
            radImgBill(d, QStringLiteral("First Scan"));
            QCOMPARE(pressRowReadToast(d, 0, kRadImgAction, QStringLiteral("Sign & Release")).value(0),
                     QStringLiteral("Radiology Report Released"));
            radImgBill(d, QStringLiteral("Second Scan"));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Second Scan"));
            QCOMPARE(rowButtonTexts(t, 0, kRadImgAction, false), QStringList{"Sign & Release"});
            QCOMPARE(rowButtonTexts(t, 1, kRadImgAction, false), QStringList());
            QCOMPARE(cellText(t, 1, kRadImgAction), QStringLiteral("\u2713 Released"));
            inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Dr. C. Achieng"));
            pressRowReadToast(d, 0, kRadImgAction, QStringLiteral("Sign & Release"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("\u2713 Dr. C. Achieng"));
            QCOMPARE(cellText(t, 1, 3), QStringLiteral("\u2713 Dr. B. Otieno"));
        });
    }
};

ZUVENIKA_TEST_MAIN(TstDiagnosticRadiology)
#include "tst_diagnosticradiology.moc"
