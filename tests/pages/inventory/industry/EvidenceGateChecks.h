#pragma once
// The brewery, glazing and fabrication-bureau registers' shared fixture and checks on the real
// inventory page: how each opens, what its action stores or refuses; each register's rows in its own file.
#include "../InventoryFixture.h"
#include "../../industry/IndustryDialogDriver.h"

#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/construction/CncFabBureauRegister.h"
#include "pages/inventory/industry/energy/GlassAluminumFabRegister.h"
#include "pages/inventory/industry/warehouse/CraftBreweryRegister.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

#include <QtTest/QTest>

namespace zuvenika::test::bgc {

enum class BgcRegister { Brewery, Glazing, Cnc };

const QString kBgcBreweryTitle =
    QStringLiteral("Craft Brewery & Winery Gravity ABV%, KRA EGMS Excise Gate & Keg Racking (BRW-KGG)");
const QString kBgcGlazingTitle =
    QStringLiteral("Glass, Aluminum & UPVC Window Fabrication Sq-Meter Offcut & Glazing Desk (GLS-ALU)");
const QString kBgcCncTitle =
    QStringLiteral("3D Printing, CNC Machining & Laser-Cutting Fab Bureau CAD Tolerance QC (CNC-FAB)");
const QString kBgcExciseGate = QStringLiteral(
    "Brewery Excise Gate Blocked: Valid KRA EGMS excise stamp batch reference is mandatory before racking/bottling.");
const QString kBgcGlazingGate = QStringLiteral(
    "Glazing Safety Gate Blocked: Toughened / Laminated safety glass certification is mandatory before site dispatch.");
const QString kBgcCncGate = QStringLiteral(
    "CAD Tolerance QC Gate Blocked: Passed dimensional tolerance inspection and engineer sign-off are required.");
const QString kBgcSignOff = QStringLiteral("Eng. W. Achieng \u00B7 \u00B10.05mm OK");

template <typename Face, typename R>
inline int bgcCount(std::vector<R> (Face::*get)(const QString&) const, InventoryFixture& f)
{
    return int((faceOf<Face>(f.whole()).*get)(InventoryFixture::kTenant).size());
}

// Each register as the page opens it, in the order of BgcRegister: its title, its opener, how many
// records its family holds and the invoice issued beside the newest one (none for a brewery batch).
struct BgcOpened
{
    const QString& title;
    void (InventoryPage::*open)();
    int (*stored)(InventoryFixture&);
    QString (*invoice)(InventoryFixture&);
};
const BgcOpened kBgcOpened[] = {
    {kBgcBreweryTitle, &InventoryPage::openCraftBreweryBatchesDialog,
     [](InventoryFixture& f) { return bgcCount(&WarehouseVault::getCraftBreweryBatches, f); },
     [](InventoryFixture&) { return QString(); }},
    {kBgcGlazingTitle, &InventoryPage::openGlassAluminumFabDialog,
     [](InventoryFixture& f) { return bgcCount(&EnergyVault::getGlassAluminumFabOrders, f); },
     [](InventoryFixture& f) {
         return faceOf<EnergyVault>(f.whole())
             .getGlassAluminumFabOrders(InventoryFixture::kTenant)
             .front()
             .invoice_doc_number;
     }},
    {kBgcCncTitle, &InventoryPage::openCncFabBureauDialog,
     [](InventoryFixture& f) { return bgcCount(&ConstructionVault::getCncFabBureauJobs, f); },
     [](InventoryFixture& f) {
         return faceOf<ConstructionVault>(f.whole())
             .getCncFabBureauJobs(InventoryFixture::kTenant)
             .front()
             .invoice_doc_number;
     }},
};

inline void inBgcRegister(InventoryFixture& f, BgcRegister which, const std::function<void(QDialog*)>& act)
{
    const BgcOpened& r = kBgcOpened[int(which)];
    inDeskDialog(r.title, act, [&f, &r] { (f.page().*r.open)(); });
}

// The form filled as a user would: the line edits' texts left to right, the number boxes' values
// (negative: left as opened) and the sign-off's entry (-1: left as opened).
inline void bgcFill(QDialog* d, const QStringList& texts, const QList<double>& numbers, int signOff)
{
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    for (int i = 0; i < texts.size(); ++i)
        edits[i]->setText(texts[i]);
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    for (int i = 0; i < numbers.size(); ++i)
        if (numbers[i] >= 0)
            boxes[i]->setValue(numbers[i]);
    if (signOff >= 0)
        inputs<QComboBox>(d)[0]->setCurrentIndex(signOff);
}

// Opened, the check's evidence is unset: a reference input empty under the family's sample, a
// sign-off on its blocking entry; descriptive texts keep their starting text.
inline void opensWithEvidenceUnsetColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("hints");
    QTest::addColumn<QStringList>("numbers"); // the number boxes as shown
    QTest::addColumn<QStringList>("entries"); // the sign-off's entries; the current one last
}

inline void opensWithEvidenceUnsetCheck()
{
    QFETCH(int, which);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, hints);
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, entries);
    InventoryFixture f;
    QVERIFY(f.open());
    inBgcRegister(f, BgcRegister(which), [&](QDialog* d) {
        QCOMPARE(lineEditTexts(d, false), texts);
        QCOMPARE(lineEditTexts(d, true), hints);
        QCOMPARE(formAsShown(d).mid(texts.size()), numbers);
        QStringList shown;
        for (QComboBox* c : inputs<QComboBox>(d)) {
            for (int i = 0; i < c->count(); ++i)
                shown << c->itemText(i);
            shown << c->currentText();
        }
        QCOMPARE(shown, entries);
    });
}

// The action with the evidence given: the toast, the new row as shown, what the form keeps
// (the client emptied, references and descriptions kept, the sign-off back on its blocking
// entry) and the page refreshed; or a refusal under the register's title with nothing stored,
// the form as filled and the page left alone.
inline void actionStoresOrRefusesColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<int>("signOff");
    QTest::addColumn<QStringList>("toast"); // "%1": the invoice issued
    QTest::addColumn<QStringList>("cells"); // columns 2 to 5; "%1": the invoice issued
    QTest::addColumn<QStringList>("textsAfter");
}

inline void actionStoresOrRefusesCheck()
{
    QFETCH(int, which);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, numbers);
    QFETCH(int, signOff);
    QFETCH(QStringList, toast);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, textsAfter);
    InventoryFixture f;
    QVERIFY(f.open());
    f.page();
    const BgcRegister reg = BgcRegister(which);
    const QString tenant = InventoryFixture::kTenant;
    const int itemsBefore = int(f.store().getInventoryItems(tenant, false).size());
    const int documentsBefore = int(f.store().getNewestDocuments(tenant, 10).size());
    inBgcRegister(f, reg, [&](QDialog* d) {
        bgcFill(d, texts, numbers, signOff);
        const QStringList filled = formAsShown(d);
        const int refreshes = f.a().refreshes();
        const QStringList shown = press(d);
        QTableView* t = registerTable(d);
        if (cells.isEmpty()) {
            QCOMPARE(shown, toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(kBgcOpened[which].stored(f), 0);
            QCOMPARE(rowCount(t), 0);
            QCOMPARE(formAsShown(d), filled);
            if (signOff >= 0)
                QCOMPARE(inputs<QComboBox>(d)[0]->currentIndex(), signOff);
            QCOMPARE(f.a().refreshes(), refreshes);
            QCOMPARE(int(f.store().getInventoryItems(tenant, false).size()), itemsBefore);
            QCOMPARE(int(f.store().getNewestDocuments(tenant, 10).size()), documentsBefore);
            return;
        }
        QCOMPARE(kBgcOpened[which].stored(f), 1);
        const QString invoice = kBgcOpened[which].invoice(f);
        QStringList expected = toast;
        expected.replaceInStrings(QStringLiteral("%1"), invoice);
        QCOMPARE(shown, expected);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 0), toast[0].section(QStringLiteral(" \u2014 "), 1));
        for (int c = 0; c < cells.size(); ++c)
            QCOMPARE(cellText(t, 0, c + 1), QString(cells[c]).replace(QStringLiteral("%1"), invoice));
        QCOMPARE(lineEditTexts(d, false), textsAfter);
        // Each record asserts its own check: the sign-off returns to its blocking entry.
        for (QComboBox* c : inputs<QComboBox>(d))
            QCOMPARE(c->currentIndex(), 1);
        QCOMPARE(f.a().refreshes(), refreshes + 1);
        if (reg == BgcRegister::Brewery) {
            QCOMPARE(int(f.store().getInventoryItems(tenant, false).size()), itemsBefore + 1);
        } else {
            // The invoice is due, not paid.
            const QList<FinancialDocument> docs = f.store().getNewestDocuments(tenant, 1);
            QCOMPARE(docs.size(), 1);
            QCOMPARE(docs[0].doc_number, invoice);
            QCOMPARE(docs[0].status, QStringLiteral("unpaid"));
            QCOMPARE(docs[0].grand_total, cells[2].mid(4).toDouble());
        }
    });
}

// A record stored without the check passed (by a caller with the gate switched off) is never
// marked as checked.
inline void marksStateWhatTheRecordHoldsColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("shown");
}

inline void marksStateWhatTheRecordHoldsCheck()
{
    QFETCH(int, which);
    QFETCH(int, column);
    QFETCH(QString, shown);
    InventoryFixture f;
    QVERIFY(f.open());
    const QString tenant = InventoryFixture::kTenant;
    const BgcRegister reg = BgcRegister(which);
    QString error;
    if (reg == BgcRegister::Brewery) {
        CraftBreweryExciseBatch b;
        QVERIFY2(faceOf<WarehouseVault>(f.whole()).stampExciseAndRackBreweryBatch(tenant, b, false, &error),
                 qPrintable(error));
    } else {
        CncFabBureauJobOrder j;
        j.client_or_engineer_name = QStringLiteral("Rift Robotics");
        j.qc_inspector_sign_off = QStringLiteral("Eng. P. Otieno");
        FinancialDocument invoice;
        QVERIFY2(
            faceOf<ConstructionVault>(f.whole()).inspectToleranceAndInvoiceCncJob(tenant, j, false, &invoice, &error),
            qPrintable(error));
    }
    inBgcRegister(f, reg, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, column), shown);
    });
}

} // namespace zuvenika::test::bgc
