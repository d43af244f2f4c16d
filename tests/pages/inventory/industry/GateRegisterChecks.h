#pragma once
// The radiology and paint registers' shared checks on the real inventory page and store: a write
// with the form's values and a refused write, each register's rows in its own test file.
#include "../../industry/IndustryDialogDriver.h"
#include "../InventoryFixture.h"
#include "store/families/industry/health/DiagnosticRadiologyOrder.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/construction/ChemicalPaintBlendingBatch.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/health/HealthVault.h"
#include <QtTest/QTest>

namespace zuvenika::test::gate_register {

inline const QString kRadImgTitle =
    QStringLiteral("Diagnostic Radiology (MRI / CT / X-Ray) Contrast Billing & Radiologist Sign-Off Gate (RAD-IMG)");
inline const QString kChmPntTitle =
    QStringLiteral("Chemical & Paint Blending Flashpoint SDS Safety Gate & Drum Stock Intake (CHM-PNT)");
inline constexpr int kRadImgAction = 4;

inline void inRadPntRegister(InventoryFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const bool radiology = code == QLatin1String("RAD-IMG");
    inDeskDialog(radiology ? kRadImgTitle : kChmPntTitle, act, [&f, radiology] {
        if (radiology)
            f.page().openDiagnosticRadiologyDialog();
        else
            f.page().openChemicalPaintBatchesDialog();
    });
}

inline QString radPntStored(InventoryFixture& f, const QString& code)
{
    return f.store().getSecret(
        QString::fromUtf8(code == QLatin1String("RAD-IMG") ? "diagnostic_radiology_orders_" : "chemical_paint_batches_")
        + InventoryFixture::kTenant);
}

// The first line edit takes `text` (a null text leaves it); the number boxes the values, left to
// right, a negative one leaving its box unset (a measured box) or as it is.
inline void radPntType(QDialog* d, const QString& text, const QList<double>& numbers)
{
    if (!text.isNull())
        inputs<QLineEdit>(d)[0]->setText(text);
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    for (int i = 0; i < numbers.size() && i < boxes.size(); ++i)
        if (numbers[i] >= 0 || boxes[i]->minimum() < 0)
            measure(boxes[i], numbers[i]);
}

inline QStringList radPntRow(QTableView* t, int row)
{
    QStringList out;
    for (int c = 1; c < columnCount(t); ++c)
        out << cellText(t, row, c);
    return out;
}

// A write with the form's values: the row and the toast it reckons, what the form keeps, and
// the page shown the change at once.
inline void writeShowsItsReckoningColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("detail"); // its start
    QTest::addColumn<QStringList>("cells"); // row 0 after the number, without an action cell
    QTest::addColumn<QString>("kept"); // the first line edit after the write
}

inline void writeShowsItsReckoning()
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
        const auto orders = faceOf<HealthVault>(f.whole()).getDiagnosticRadiologyOrders(tenant);
        QVERIFY(!orders[0].report_released);
        QVERIFY(orders[0].radiologist_sign_off_ref.isEmpty());
        const QList<FinancialDocument> claims = f.store().getDocuments(tenant, "invoice");
        QCOMPARE(claims.size(), 1);
        QCOMPARE(claims[0].doc_number, orders[0].insurer_claim_invoice_doc);
        QCOMPARE(claims[0].status, QStringLiteral("unpaid"));
    } else {
        const auto batches = faceOf<ConstructionVault>(f.whole()).getChemicalPaintBatches(tenant);
        QVERIFY(batches[0].sds_safety_sheet_verified);
        QCOMPARE(batches[0].flashpoint_celsius, numbers[1]);
    }
}

// A refused write: the warning under the register's title with the family's (or the form's)
// text, nothing stored, the table as it was and every input keeping its value.
inline void refusalChangesNothingColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<QStringList>("toast");
    QTest::addColumn<int>("rows"); // already listed
}

inline void refusalChangesNothing()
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
        QVERIFY(faceOf<ConstructionVault>(f.whole()).blendVerifySdsAndStockPaintBatch(InventoryFixture::kTenant,
                                                                                      earlier, true));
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

} // namespace zuvenika::test::gate_register
