#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The milling and optical lab desks of the sale screen on the real page and store: a milling run
// logged as a receipted toll or as flour and bran taken into stock (the sale screen's catalogue
// showing it at once), its yield shown as the weights are typed; a spectacle order opened with its
// deposit and dispensed against the balance the row showed, paid the way the form shows at the
// click. A step the store refuses says so and changes nothing.
#include "../../industry/IndustryDialogDriver.h"
#include "../PosFixture.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/GrainMillingTollAndBranRun.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/OpticalRefractionLabOrder.h"
#include "ui/registers/RegisterDialog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest/QTest>

namespace zuvenika::test::live_line_cases {

enum MillingOpticalKind { MillingDesk, OpticalDesk };

// The number boxes by their place in each desk's form.
enum MillingBox { MillingRaw = 2, MillingFlour, MillingBran, MillingFee };

enum OpticalBox { OpticalPd = 2, OpticalTotal, OpticalDeposit };

inline QDoubleSpinBox* millingOpticalBox(QDialog* d, int field)
{
    return static_cast<RegisterDialog*>(d)->fields().number(field);
}

inline const QString kMillingTitle =
    QStringLiteral("Posho, Maize Flour & Cold-Pressed Oil Milling Toll & Bran Ledger (MIL-TOL)");

inline const QString kOpticalTitle =
    QStringLiteral("Optician & Eye Clinic Refraction Rx (SPH/CYL/AXIS/PD) & Lens Lab (OPT-LEN)");

inline const QString kMillingKey = QStringLiteral("grain_milling_runs_") + PosFixture::kTenant;

inline const QString kOpticalKey = QStringLiteral("optical_refraction_lab_orders_") + PosFixture::kTenant;

inline void openMillingOptical(PosPage& page, int desk)
{
    if (desk == MillingDesk)
        page.openGrainMillingTollDialog();
    else
        page.openOpticalRefractionLabDialog();
}

inline void inMillingOptical(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(desk == MillingDesk ? kMillingTitle : kOpticalTitle, act,
                 [&f, desk] { openMillingOptical(f.page(), desk); });
}

// The live line under the form: the one label that starts as the desk's does.
inline QLabel* millingOpticalLiveLine(QDialog* d, int desk)
{
    const QString start = desk == MillingDesk ? QStringLiteral("Calculated Total Extraction Yield: ")
                                              : QStringLiteral("Balance Due on Pickup: ");
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text().startsWith(start))
            return l;
    return nullptr;
}

inline FinancialDocument millingOpticalReceipt(PosFixture& f, const QString& number)
{
    for (const FinancialDocument& doc : f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt")))
        if (doc.doc_number == number)
            return doc;
    return {};
}

inline int millingOpticalReceipts(PosFixture& f)
{
    return int(f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt")).size());
}

// Everything the form holds as typed: each line edit's text, each box's value, each list's entry.
inline QStringList millingOpticalForm(QDialog* d)
{
    QStringList held;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        held << e->text();
    for (QDoubleSpinBox* b : inputs<QDoubleSpinBox>(d))
        held << QString::number(b->value(), 'f', 2);
    for (QComboBox* c : inputs<QComboBox>(d))
        held << c->currentText();
    return held;
}

inline QStringList millingOpticalRows(QTableView* t)
{
    QStringList shown;
    for (int r = 0; r < rowCount(t); ++r)
        for (int c = 0; c < columnCount(t); ++c)
            shown << cellText(t, r, c);
    return shown;
}

inline void typeMillingRun(QDialog* d, const QString& customer)
{
    inputShowing(d, "Customer Name or Production Batch Ref")->setText(customer);
}

inline void typeOpticalOrder(QDialog* d, double deposit)
{
    inputShowing(d, "Patient / Client Full Name")->setText(QStringLiteral(" Amina Otieno "));
    millingOpticalBox(d, OpticalDeposit)->setValue(deposit);
}

inline void theDesksOpenOverAnyStoreAtTheirStartingSize_rowsOf1(int only)
{
    for (int desk : {int(MillingDesk), int(OpticalDesk)}) {
        if (int(desk) != only)
            continue;
        const char* name = desk == MillingDesk ? "milling" : "optical";
        QTest::newRow(qPrintable(QStringLiteral("%1 without a store").arg(name))) << desk << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1 over a store not open").arg(name))) << desk << 1;
        QTest::newRow(qPrintable(QStringLiteral("%1 over an open store").arg(name))) << desk << 2;
    }
}
inline void theDesksOpenOverAnyStoreAtTheirStartingSize_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<int>("store"); // 0 none, 1 not open, 2 open
}

inline void theDesksOpenOverAnyStoreAtTheirStartingSize()
{
    QFETCH(int, desk);
    QFETCH(int, store);
    bool shown = false;
    QSize size, minimum;
    int rows = -1;
    answerWhen<QDialog>([&](QDialog* d) {
        shown = true;
        size = d->size();
        minimum = d->minimumSize();
        rows = rowCount(registerTable(d));
        d->reject();
    });
    if (store == 2) {
        PosFixture f;
        QVERIFY(f.open());
        openMillingOptical(f.page(), desk);
    } else {
        VaultDatabase closed;
        PosPage page(store == 1 ? &closed : nullptr, nullptr, nullptr, nullptr, nullptr);
        openMillingOptical(page, desk);
    }
    QCoreApplication::processEvents();
    QCOMPARE(shown, store != 0);
    if (!shown)
        return;
    // 600 high, 980 wide or as much wider as its form needs to show its controls whole.
    QVERIFY2(size.height() == 600 && size.width() >= 980 && size.width() <= 1366 && minimum.height() < 600,
             qPrintable(QStringLiteral("%1 x %2 (minimum %3 x %4)")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(minimum.width())
                            .arg(minimum.height())));
    QCOMPARE(rows, 0);
}
inline void theLiveLineFollowsItsBoxes_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<int>("box"); // the number box changed
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("atOpening");
    QTest::addColumn<QString>("after");
}

inline void theLiveLineFollowsItsBoxes()
{
    QFETCH(int, desk);
    QFETCH(QString, currency);
    QFETCH(int, box);
    QFETCH(double, value);
    QFETCH(QString, atOpening);
    QFETCH(QString, after);
    PosFixture f;
    QVERIFY(f.open(currency));
    inMillingOptical(f, desk, [&](QDialog* d) {
        QLabel* line = millingOpticalLiveLine(d, desk);
        QVERIFY(line);
        QCOMPARE(line->text(), atOpening);
        millingOpticalBox(d, box)->setValue(value);
        QCOMPARE(line->text(), after);
        QCOMPARE(rowCount(registerTable(d)), 0);
    });
    QCOMPARE(f.store().getSecret(desk == MillingDesk ? kMillingKey : kOpticalKey), QString());
}
inline void refusalsChangeNothing_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<QStringList>("toast");
}

inline void refusalsChangeNothing()
{
    QFETCH(int, desk);
    QFETCH(int, refusal);
    QFETCH(QStringList, toast);
    PosFixture f;
    QVERIFY(f.open());
    const QString key = desk == MillingDesk ? kMillingKey : kOpticalKey;
    inMillingOptical(f, desk, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        if (desk == MillingDesk) {
            typeMillingRun(d, refusal == 2 ? QString() : QStringLiteral("Wanjiru Posho"));
            if (refusal == 0)
                millingOpticalBox(d, MillingBran)->setValue(20);
            if (refusal == 1)
                millingOpticalBox(d, MillingFee)->setValue(0);
        } else if (refusal == 2) {
            typeOpticalOrder(d, 6000);
            inputShowing(d, "Patient / Client Full Name")->setText(QStringLiteral("   "));
        } else {
            typeOpticalOrder(d, 6000);
            press(d);
            const QString id =
                faceOf<HealthVault>(f.whole()).getOpticalRefractionLabOrders(PosFixture::kTenant).at(0).id;
            QVERIFY(faceOf<HealthVault>(f.whole()).verifyLensQcAndDispenseEyewear(PosFixture::kTenant, id, true, 8500,
                                                                                  QStringLiteral("Cash")));
        }
        const QString stored = f.store().getSecret(key);
        const int receipts = millingOpticalReceipts(f);
        const QStringList form = millingOpticalForm(d);
        const QStringList rows = millingOpticalRows(t);
        QSignalSpy changes(&f.whole(), &VaultCore::dataChanged);
        const QStringList shown =
            refusal == 3 ? pressRowReadToast(d, 0, 5, QStringLiteral("Verify QC & Dispense")) : press(d);
        QCOMPARE(shown, toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(f.store().getSecret(key), stored);
        QCOMPARE(millingOpticalReceipts(f), receipts);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(millingOpticalForm(d), form);
        if (refusal == 3)
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
        else
            QCOMPARE(millingOpticalRows(t), rows);
    });
}
} // namespace zuvenika::test::live_line_cases
