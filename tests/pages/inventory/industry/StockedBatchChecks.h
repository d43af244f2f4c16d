#pragma once
// The fish landing, flower export, coffee roastery and honey registers' shared fixture and checks on
// the real inventory page: what a record stores and shows, what is refused, how the form opens; each
// register's rows in its own file.
#include "PayoutAnswers.h"
#include "../../industry/IndustryDialogDriver.h"
#include "../InventoryFixture.h"

#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/ApiaryHoneyExtractionBatch.h"
#include "store/families/industry/agro/CoffeeRoasteryBatchRun.h"
#include "store/families/industry/agro/FisheryCatchLandingFilletBatch.h"
#include "store/families/industry/agro/FloricultureExportPackBatch.h"
#include <QtTest/QTest>

namespace zuvenika::test::cfch {

enum CatchFlowerRegister { Fishery, Flowers, Coffee, Honey };

struct CatchFlowerOpening
{
    const char* title;
    void (InventoryPage::*open)();
};

const CatchFlowerOpening kCatchFlowerOpenings[] = {
    {"Commercial Fishery Boat Catch Landing & Cold-Fillet Recovery (FSH-LND)",
     &InventoryPage::openFisheryCatchLandingDialog},
    {"Greenhouse & Floriculture Cut-Flower Export Packhouse Stem Grading (FLR-EXP)",
     &InventoryPage::openFloricultureExportPackhouseDialog},
    {"Coffee Roastery Green-Bean Weight Loss, Cupping QC & Retail Packs (RST-COF)",
     &InventoryPage::openCoffeeRoasteryBatchesDialog},
    {"Apiary Honey Raw Comb Extraction, Moisture Brix QC (<= 20%) & Jar Bottling (HNY-EXT)",
     &InventoryPage::openApiaryHoneyBatchesDialog}};

const QString kCatchFlowerUnset = QStringLiteral("\u2014 not measured \u2014");

// How many records the register's family holds, and the newest one's posted number (its voucher or
// invoice), as the store has them.
inline std::pair<std::size_t, QString> catchFlowerStored(InventoryFixture& f, int which)
{
    const QString& t = InventoryFixture::kTenant;
    switch (which) {
    case Fishery: {
        const auto l = faceOf<AgroVault>(f.whole()).getFisheryCatchLandings(t);
        return {l.size(), l.empty() ? QString() : l[0].payout_voucher_ref};
    }
    case Flowers: {
        const auto l = faceOf<AgroVault>(f.whole()).getFloricultureExportBatches(t);
        return {l.size(), l.empty() ? QString() : l[0].invoice_doc_number};
    }
    case Coffee:
        return {faceOf<AgroVault>(f.whole()).getCoffeeRoasteryBatches(t).size(), QString()};
    default: {
        const auto l = faceOf<AgroVault>(f.whole()).getApiaryHoneyBatches(t);
        return {l.size(), l.empty() ? QString() : l[0].payout_voucher_ref};
    }
    }
}

// The form filled left to right: the first line edit's text (null: as it opened), the number
// boxes' values (a negative one leaves a reading unset) and the whole-number boxes'.
inline void catchFlowerFill(QDialog* d, const QString& name, const QList<double>& numbers, const QList<int>& wholes)
{
    if (!name.isNull())
        inputs<QLineEdit>(d).value(0)->setText(name);
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    QCOMPARE(boxes.size(), numbers.size());
    for (int i = 0; i < boxes.size(); ++i)
        measure(boxes[i], numbers[i]);
    const QList<QSpinBox*> counts = inputs<QSpinBox>(d);
    QCOMPARE(counts.size(), wholes.size());
    for (int i = 0; i < counts.size(); ++i)
        counts[i]->setValue(wholes[i]);
}

inline void inRegister(InventoryFixture& f, int which, const std::function<void(QDialog*)>& act)
{
    const CatchFlowerOpening& o = kCatchFlowerOpenings[which];
    inDeskDialog(QString::fromUtf8(o.title), act, [&f, &o] { (f.page().*o.open)(); });
}

// A record stored from the form: its toast, its row as the table shows it ("{doc}" the number
// the store posted), the page refreshed where stock came in, and the form ready for the next.
inline void aRecordIsStoredAndShownColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<QList<int>>("wholes");
    QTest::addColumn<QStringList>("toast");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<bool>("refreshed");
}

inline void aRecordIsStoredAndShownCheck()
{
    QFETCH(int, which);
    QFETCH(QString, name);
    QFETCH(QList<double>, numbers);
    QFETCH(QList<int>, wholes);
    QFETCH(QStringList, toast);
    QFETCH(QStringList, row);
    QFETCH(QString, nameAfter);
    QFETCH(bool, refreshed);
    InventoryFixture f;
    QVERIFY(f.open());
    f.page();
    inRegister(f, which, [&](QDialog* d) {
        catchFlowerFill(d, name, numbers, wholes);
        const int refreshes = f.a().refreshes();
        const QStringList shown = press(d);
        const auto [count, doc] = catchFlowerStored(f, which);
        QCOMPARE(count, std::size_t(1));
        if (which != Coffee)
            QVERIFY(!doc.isEmpty());
        QStringList wanted = toast;
        wanted.replaceInStrings(QStringLiteral("{doc}"), doc);
        if (wanted.size() > 1)
            wanted[1] += PayoutAnswers::belowZeroNow(f.store(), InventoryFixture::kTenant);
        QCOMPARE(shown, wanted);
        QStringList cells = row;
        cells.replaceInStrings(QStringLiteral("{doc}"), doc);
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        for (int c = 0; c < cells.size(); ++c)
            QCOMPARE(cellText(t, 0, c), cells[c]);
        QCOMPARE(f.a().refreshes() > refreshes, refreshed);
        // The free texts as the register leaves them; every reading unset again, the other
        // number boxes as typed.
        QCOMPARE(inputs<QLineEdit>(d).value(0)->text(), nameAfter);
        const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
        for (int i = 0; i < boxes.size(); ++i) {
            if (boxes[i]->text() != kCatchFlowerUnset)
                QCOMPARE(boxes[i]->value(), numbers[i]);
        }
        if (which == Coffee)
            QCOMPARE(boxes[2]->text(), kCatchFlowerUnset);
        if (which == Honey)
            QCOMPARE(boxes[2]->text(), kCatchFlowerUnset);
    });
    if (which == Fishery)
        QCOMPARE(
            faceOf<AgroVault>(f.whole()).getFisheryCatchLandings(InventoryFixture::kTenant)[0].fillet_sell_price_per_kg,
            numbers[2] * 2.4);
    if (which == Flowers) {
        const auto batches = faceOf<AgroVault>(f.whole()).getFloricultureExportBatches(InventoryFixture::kTenant);
        QCOMPARE(batches[0].stems_per_export_box, 200);
        QCOMPARE(batches[0].variety_and_length_grade, QStringLiteral("Red Naomi Roses \u00B7 60cm"));
    }
    if (which == Honey)
        QCOMPARE(
            faceOf<AgroVault>(f.whole()).getApiaryHoneyBatches(InventoryFixture::kTenant)[0].moisture_refractometer_pct,
            numbers[2]);
}

// A refusal under the register's title with the store's or the form's own text: nothing is
// stored, the page is not refreshed and every input keeps what it holds.
inline void aRefusalChangesNothingColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<QList<int>>("wholes");
    QTest::addColumn<QStringList>("toast");
}

inline void aRefusalChangesNothingCheck()
{
    QFETCH(int, which);
    QFETCH(QString, name);
    QFETCH(QList<double>, numbers);
    QFETCH(QList<int>, wholes);
    QFETCH(QStringList, toast);
    InventoryFixture f;
    QVERIFY(f.open());
    f.page();
    inRegister(f, which, [&](QDialog* d) {
        catchFlowerFill(d, name, numbers, wholes);
        const QStringList held = formAsShown(d);
        const int refreshes = f.a().refreshes();
        QCOMPARE(press(d), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(catchFlowerStored(f, which).first, std::size_t(0));
        QCOMPARE(rowCount(registerTable(d)), 0);
        QCOMPARE(formAsShown(d), held);
        QCOMPARE(f.a().refreshes(), refreshes);
    });
}

// The readings open unset, whatever a record's default holds; the descriptive texts open with
// their sample, the names under their hints.
inline void theFormOpensAsTheShopNeedsItColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("form");
}

inline void theFormOpensAsTheShopNeedsItCheck()
{
    QFETCH(int, which);
    QFETCH(QStringList, form);
    InventoryFixture f;
    QVERIFY(f.open());
    inRegister(f, which, [&](QDialog* d) { QCOMPARE(formAsShown(d), form); });
}

} // namespace zuvenika::test::cfch
