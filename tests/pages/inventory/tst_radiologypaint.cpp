// The radiology and paint registers on the real inventory page and store: a scan billed to the
// patient's co-pay and the insurer's claim, its report released on the sign-off typed at the click,
// a blend stocked in pails once its flashpoint is measured, and the refusals that change nothing.
#include "InventoryFixture.h"
#include "TestRegistry.h"
#include "../industry/IndustryDialogDriver.h"

#include "pages/inventory/InventoryPage.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/ChemicalPaintBlendingBatch.h"
#include "store/families/industry/SplitBilledPlans.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kRadImgTitle =
    QStringLiteral("Diagnostic Radiology (MRI / CT / X-Ray) Contrast Billing & Radiologist Sign-Off Gate (RAD-IMG)");
const QString kChmPntTitle =
    QStringLiteral("Chemical & Paint Blending Flashpoint SDS Safety Gate & Drum Stock Intake (CHM-PNT)");
constexpr int kRadImgAction = 4;

void inRadPntRegister(InventoryFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const bool radiology = code == QLatin1String("RAD-IMG");
    inDeskDialog(radiology ? kRadImgTitle : kChmPntTitle, act, [&f, radiology] {
        if (radiology)
            f.page().openDiagnosticRadiologyDialog();
        else
            f.page().openChemicalPaintBatchesDialog();
    });
}

QString radPntStored(InventoryFixture& f, const QString& code)
{
    return f.store().getSecret(QString::fromUtf8(code == QLatin1String("RAD-IMG") ? "diagnostic_radiology_orders_"
                                                                                   : "chemical_paint_batches_")
                               + InventoryFixture::kTenant);
}

// The first line edit takes `text` (a null text leaves it); the number boxes the values, left to
// right, a negative one leaving its box unset (a measured box) or as it is.
void radPntType(QDialog* d, const QString& text, const QList<double>& numbers)
{
    if (!text.isNull())
        inputs<QLineEdit>(d)[0]->setText(text);
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    for (int i = 0; i < numbers.size() && i < boxes.size(); ++i)
        if (numbers[i] >= 0 || boxes[i]->minimum() < 0)
            measure(boxes[i], numbers[i]);
}

QStringList radPntRow(QTableView* t, int row)
{
    QStringList out;
    for (int c = 1; c < columnCount(t); ++c)
        out << cellText(t, row, c);
    return out;
}

// A scan billed through the form, the sign-off left as the form holds it.
void radImgBill(QDialog* d, const QString& patient)
{
    inputs<QLineEdit>(d)[0]->setText(patient);
    press(d);
}

} // namespace

class TstRadiologyPaint : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // A write with the form's values: the row and the toast it reckons, what the form keeps, and
    // the page shown the change at once.
    void aWriteShowsItsReckoning_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail"); // its start
        QTest::addColumn<QStringList>("cells"); // row 0 after the number, without an action cell
        QTest::addColumn<QString>("kept"); // the first line edit after the write
        QTest::newRow("RAD-IMG default fees, a fifth co-paid")
            << "RAD-IMG" << "  MRI Lumbar Spine w/ Contrast " << QList<double>()
            << "Scan Billed \u2014 RAD-IMG-0001" << "Co-Pay RCP-"
            << QStringList{"MRI Lumbar Spine w/ Contrast", "Co-Pay KES 5700 \u00B7 Ins 22800", "Pending Radiologist"}
            << "";
        QTest::newRow("RAD-IMG no contrast")
            << "RAD-IMG" << "CT Head" << QList<double>{10000, 0} << "Scan Billed \u2014 RAD-IMG-0001" << "Co-Pay RCP-"
            << QStringList{"CT Head", "Co-Pay KES 2000 \u00B7 Ins 8000", "Pending Radiologist"} << "";
        QTest::newRow("CHM-PNT the worked blend, flashpoint 68")
            << "CHM-PNT" << QString() << QList<double>{-1, 68} << "Paint Batch Stocked \u2014 CHM-PNT-0001"
            << "50 pails added"
            << QStringList{"Exterior Acrylic Silk \u00B7 Brilliant White", "1000 L", "68C SDS \u2713", "50 pails"}
            << "Exterior Acrylic Silk \u00B7 Brilliant White";
        QTest::newRow("CHM-PNT flashpoint 21 at the bound, 60 L one pail")
            << "CHM-PNT" << "Primer" << QList<double>{60, 21} << "Paint Batch Stocked \u2014 CHM-PNT-0001"
            << "1 pails added" << QStringList{"Primer", "20 L", "21C SDS \u2713", "1 pails"} << "Primer";
    }
    void aWriteShowsItsReckoning()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(QList<double>, numbers);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        QFETCH(QStringList, cells);
        QFETCH(QString, kept);
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        const bool radiology = code == QLatin1String("RAD-IMG");
        inRadPntRegister(f, code, [&](QDialog* d) {
            radPntType(d, text, numbers);
            const int refreshes = f.a().refreshes();
            const QStringList toast = press(d);
            QCOMPARE(toast.value(0), title);
            QVERIFY2(toast.value(1).startsWith(detail), qPrintable(toast.value(1)));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QStringList row = radPntRow(t, 0);
            if (radiology) {
                QVERIFY2(toast.value(1).contains(QStringLiteral(" \u00B7 Insurer INV-")), qPrintable(toast.value(1)));
                QCOMPARE(rowButtonTexts(t, 0, kRadImgAction, false), QStringList{"Sign & Release"});
                row.removeLast();
            }
            QCOMPARE(row, cells);
            QCOMPARE(inputs<QLineEdit>(d)[0]->text(), kept);
            QVERIFY(f.a().refreshes() > refreshes);
            if (!radiology) // the reading belongs to this batch alone
                QVERIFY(inputs<QDoubleSpinBox>(d)[1]->value() <= inputs<QDoubleSpinBox>(d)[1]->minimum());
        });
        const QString tenant = InventoryFixture::kTenant;
        if (radiology) {
            const auto orders = f.store().getDiagnosticRadiologyOrders(tenant);
            QVERIFY(!orders[0].report_released);
            QVERIFY(orders[0].radiologist_sign_off_ref.isEmpty());
            const QList<FinancialDocument> claims = f.store().getDocuments(tenant, "invoice");
            QCOMPARE(claims.size(), 1);
            QCOMPARE(claims[0].doc_number, orders[0].insurer_claim_invoice_doc);
            QCOMPARE(claims[0].status, QStringLiteral("unpaid"));
        } else {
            const auto batches = f.store().getChemicalPaintBatches(tenant);
            QVERIFY(batches[0].sds_safety_sheet_verified);
            QCOMPARE(batches[0].flashpoint_celsius, numbers[1]);
        }
    }

    // A refused write: the warning under the register's title with the family's (or the form's)
    // text, nothing stored, the table as it was and every input keeping its value.
    void aRefusalChangesNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<int>("rows"); // already listed
        QTest::newRow("RAD-IMG no patient")
            << "RAD-IMG" << "   " << QList<double>()
            << QStringList{"Radiology Order Blocked", "Enter patient/modality details and valid imaging fee."} << 0;
        QTest::newRow("CHM-PNT flashpoint not measured")
            << "CHM-PNT" << QString() << QList<double>()
            << QStringList{"Not Measured", "Enter the measured Flashpoint; nothing was saved."} << 0;
        QTest::newRow("CHM-PNT flashpoint 20.9")
            << "CHM-PNT" << QString() << QList<double>{-1, 20.9}
            << QStringList{"Chemical SDS Blocked",
                           "Chemical SDS Gate Blocked: Verified Material Safety Data Sheet (SDS) & safe flashpoint "
                           "(>= 21C) required before filling drums."} << 1;
        QTest::newRow("CHM-PNT 59 L gives no pail")
            << "CHM-PNT" << QString() << QList<double>{59, 68}
            << QStringList{"Chemical SDS Blocked", "Enter paint/chemical formula and blended liters yielding >= 1 "
                                                   "drum/pail."} << 1;
        QTest::newRow("CHM-PNT no formula")
            << "CHM-PNT" << " " << QList<double>{-1, 68}
            << QStringList{"Chemical SDS Blocked", "Enter paint/chemical formula and blended liters yielding >= 1 "
                                                   "drum/pail."} << 0;
    }
    void aRefusalChangesNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(QList<double>, numbers);
        QFETCH(QStringList, toast);
        QFETCH(int, rows);
        InventoryFixture f;
        QVERIFY(f.open());
        if (rows > 0) {
            ChemicalPaintBlendingBatch earlier;
            earlier.sds_safety_sheet_verified = true;
            QVERIFY(f.store().blendVerifySdsAndStockPaintBatch(InventoryFixture::kTenant, earlier, true));
        }
        f.page();
        const QString before = radPntStored(f, code);
        inRadPntRegister(f, code, [&](QDialog* d) {
            radPntType(d, text, numbers);
            const QStringList form = formAsShown(d);
            QTableView* t = registerTable(d);
            const QStringList firstRow = rows > 0 ? radPntRow(t, 0) : QStringList();
            const int refreshes = f.a().refreshes();
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(rowCount(t), rows);
            if (rows > 0)
                QCOMPARE(radPntRow(t, 0), firstRow);
            QCOMPARE(formAsShown(d), form);
            QCOMPARE(f.a().refreshes(), refreshes);
        });
        QCOMPARE(radPntStored(f, code), before);
    }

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
        const auto orders = f.store().getDiagnosticRadiologyOrders(InventoryFixture::kTenant);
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

ZUVENIKA_TEST_MAIN(TstRadiologyPaint)
#include "tst_radiologypaint.moc"
