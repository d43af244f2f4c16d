#pragma once
// The plant quality-check registers' shared fixture and checks on the real inventory page and store
// (bottling line, borehole, galvanizing, oil mill, seed plant and flour mill): how each opens, the
// invoice a dispatch issues, the refusals that change nothing and the marks of records that did not
// pass; each register's rows in its own file.
#include "../../industry/IndustryDialogDriver.h"
#include "../InventoryFixture.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/health/BottledWaterMicroPlantBatch.h"
#include "store/families/industry/health/HealthVault.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest/QTest>

namespace zuvenika::test::plantqc {

enum class PlantQc { Water, Borehole, Galvanizing, Oil, Seed, Flour };

// Each register as the page opens it, in the order of PlantQc: its title, its opener, its stored
// list's key, the sample reference its reference input shows, a check that passes (a reading, or
// the pass entry: 1), the members of its records that hold the number, the reference and the
// check (a reading, or the pass flag), its refusals' title and the family's entry and gate texts, and
// the label of its reading (none: a sign-off).
struct PlantQcRegister
{
    const char* title;
    void (InventoryPage::*open)();
    const char* key;
    const char* sample;
    double passing;
    const char* numberKey;
    const char* referenceKey;
    const char* checkKey;
    const char* blockedTitle;
    const char* entryText;
    const QString& gateText;
    const char* reading;
};
const QString kPlantQcWaterGate = QStringLiteral(
    "KEBS Microbial Lab Gate Blocked: Zero-coliform (0 CFU/100mL) lab clearance and KEBS batch cert reference are "
    "required before pallet dispatch.");
const QString kPlantQcBoreholeGate = QStringLiteral(
    "WRA Borehole Permit Gate Blocked: Valid WRA drilling authorization and 24-hour pump-test yield log are required "
    "before borehole handover.");
const QString kPlantQcZincGate = QStringLiteral(
    "ISO-1461 Zinc Thickness Gate Blocked: Minimum hot-dip zinc coating (>= 85.0 um) and QC gauge cert reference are "
    "required before dispatch.");
const QString kPlantQcPeroxideGate = QStringLiteral(
    "Edible Oil Peroxide QC Gate Blocked: Peroxide value (<= 10.0 meq/kg) and lab COA certificate reference are "
    "required before drum dispatch.");
const QString kPlantQcGerminationGate = QStringLiteral(
    "KEPHIS Seed Germination Gate Blocked: Minimum 85.0% lab germination rate and KEPHIS certification lot tag are "
    "required before dispatch.");
const QString kPlantQcFlourGate = QStringLiteral(
    "KEBS Flour Fortification Gate Blocked: Passed Vitamin-A/Iron micronutrient assay and KEBS lot seal reference are "
    "required before dispatch.");

const PlantQcRegister kPlantQcRegisters[] = {
    {"Commercial Bottled Water Filling Line & KEBS 0-CFU Microbial Lab Gate (BTL-WTR)",
     &InventoryPage::openBottledWaterLineDialog, "bottled_water_filling_batches_", "KEBS-SM-WTR-2026-8812", 0,
     "filling_batch_number", "kebs_batch_lab_cert_ref", "coliform_cfu_per_100ml", "KEBS Microbial Lab Gate Blocked",
     "Enter distributor/retail chain and valid bottled water case rate.", kPlantQcWaterGate, "Coliform Count"},
    {"Commercial Borehole Drilling, 24hr Pump-Test Yield & WRA Permit Gate (WTR-DRL)",
     &InventoryPage::openBoreholeDrillingDialog, "borehole_drilling_projects_", "WRA-DRL-NRB-2026-448", 1,
     "borehole_project_number", "wra_permit_number", "wra_permit_and_yield_log_verified",
     "WRA Borehole Permit Gate Blocked", "Enter estate/farm client and valid per-meter borehole drilling rate.",
     kPlantQcBoreholeGate, nullptr},
    {"Hot-Dip Galvanizing & Powder-Coating ISO-1461 Micron QC Gate (>=85um) (GLV-CTN)",
     &InventoryPage::openHotDipGalvanizingDialog, "hot_dip_galvanizing_batches_", "ISO1461-GLV-QC-2026-731", 96,
     "galv_batch_number", "iso1461_qc_cert_ref", "zinc_coating_microns",
     "ISO-1461 Zinc Thickness Gate Blocked", "Enter steel fabricator client and valid per-tonne galvanizing rate.",
     kPlantQcZincGate, "Zinc Coating"},
    {"Cold-Press Edible Oil Mill & Peroxide-Value QC Gate (<=10 meq/kg) (OIL-MIL)",
     &InventoryPage::openEdibleOilMillDialog, "edible_oil_mill_batches_", "KEBS-OIL-PV-2026-609", 4.2,
     "oil_batch_number", "oil_lab_coa_cert_ref", "peroxide_value_meq_per_kg",
     "Edible Oil Peroxide QC Gate Blocked", "Enter export buyer/food processor and valid per-drum oil mill rate.",
     kPlantQcPeroxideGate, "Peroxide Value"},
    {"Precision Hybrid Seed Processing & KEPHIS Germination Gate (>=85%) (SED-HYB)",
     &InventoryPage::openHybridSeedPlantDialog, "certified_hybrid_seed_lots_", "KEPHIS-SED-LOT-2026-883", 92.5,
     "seed_lot_number", "kephis_lot_cert_tag_ref", "germination_rate_percent",
     "KEPHIS Seed Germination Gate Blocked", "Enter agro-dealer/coop buyer and valid hybrid seed packet rate.",
     kPlantQcGerminationGate, "Germination"},
    {"Fortified Flour & Biscuit Mill KEBS Vitamin-A Assay Gate (FRT-FLR)", &InventoryPage::openFortifiedFlourMillDialog,
     "fortified_flour_mill_batches_", "KEBS-FRT-VITA-2026-339", 1, "mill_batch_number", "kebs_fortification_lot_ref",
     "vitamin_a_and_iron_assay_passed", "KEBS Flour Fortification Gate Blocked",
     "Enter wholesale chain/distributor and valid fortified flour tonne rate.", kPlantQcFlourGate, nullptr},
};

inline const PlantQcRegister& plantQc(int which)
{
    return kPlantQcRegisters[std::size_t(which)];
}

inline void inPlantQcRegister(InventoryFixture& f, int which, const std::function<void(QDialog*)>& act)
{
    const PlantQcRegister& r = plantQc(which);
    inDeskDialog(QString::fromUtf8(r.title), act, [&f, &r] { (f.page().*r.open)(); });
}

inline QString plantQcStored(InventoryFixture& f, int which)
{
    return f.store().getSecret(QString::fromUtf8(plantQc(which).key) + InventoryFixture::kTenant);
}

inline QJsonObject plantQcNewest(InventoryFixture& f, int which)
{
    return QJsonDocument::fromJson(plantQcStored(f, which).toUtf8()).array().first().toObject();
}

// The form filled as a user would: the client and the reference (null: left), the quantity
// (negative: left) and the check: a reading typed (negative: left unset), or the pass entry (1)
// or the blocking one (0) of a sign-off (negative: left).
inline void plantQcFill(QDialog* d, const QString& client, const QString& reference, double quantity, double check)
{
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    if (!client.isNull())
        edits[0]->setText(client);
    if (!reference.isNull())
        edits[1]->setText(reference);
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    if (quantity >= 0)
        boxes[0]->setValue(quantity);
    if (boxes.size() > 1)
        measure(boxes[1], check);
    else if (check >= 0)
        inputs<QComboBox>(d)[0]->setCurrentIndex(check > 0 ? 0 : 1);
}

inline QStringList plantQcRow(QTableView* t, int row)
{
    QStringList out;
    for (int c = 0; c < columnCount(t); ++c)
        out << cellText(t, row, c);
    return out;
}

// A register's refusals: the reference emptied (or blanks), the client left out, the reading unset.
inline void plantQcRefusalRows(PlantQc which, const QString& client)
{
    const int i = int(which);
    const PlantQcRegister& r = plantQc(i);
    const QString code = QString::fromUtf8(r.title).section(u'(', -1).chopped(1);
    const QStringList gate{QString::fromUtf8(r.blockedTitle), r.gateText};
    QTest::addRow("%s reference emptied", qPrintable(code)) << i << client << "" << r.passing << gate;
    QTest::addRow("%s reference of blanks", qPrintable(code)) << i << client << "   " << r.passing << gate;
    QTest::addRow("%s no client", qPrintable(code))
        << i << " " << QString() << r.passing
        << QStringList{QString::fromUtf8(r.blockedTitle), QString::fromUtf8(r.entryText)};
    if (r.reading)
        QTest::addRow("%s not measured", qPrintable(code))
            << i << client << QString() << -1.0
            << QStringList{QStringLiteral("Not Measured"),
                           QStringLiteral("Enter the measured %1; nothing was saved.").arg(r.reading)};
}

// A register's check just past its bound, or its blocking entry.
inline void plantQcPast(const char* name, PlantQc which, double check, const QString& client)
{
    const PlantQcRegister& r = plantQc(int(which));
    QTest::newRow(name) << int(which) << client << QString() << check
                        << QStringList{QString::fromUtf8(r.blockedTitle), r.gateText};
}

// Opened, the evidence is unset: the reference empty under the family's sample, a reading
// "not measured", a sign-off on its blocking entry; the quantity at its starting value.
inline void opensWithEvidenceUnsetColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("clientHint");
    QTest::addColumn<QStringList>("boxes"); // the number boxes as shown
    QTest::addColumn<QStringList>("entries"); // the sign-off's entries, the current one and their count
}

inline void opensWithEvidenceUnsetCheck()
{
    QFETCH(int, which);
    QFETCH(QString, clientHint);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, entries);
    InventoryFixture f;
    QVERIFY(f.open());
    inPlantQcRegister(f, which, [&](QDialog* d) {
        QCOMPARE(lineEditTexts(d, false), (QStringList{"", ""}));
        QCOMPARE(lineEditTexts(d, true), (QStringList{clientHint, QString::fromUtf8(plantQc(which).sample)}));
        QCOMPARE(formAsShown(d).mid(2), boxes);
        // A sign-off of two entries, the pass one first, opens on the blocking one.
        QStringList shown;
        for (QComboBox* c : inputs<QComboBox>(d))
            shown << c->itemText(0) << c->itemText(1) << c->currentText() << QString::number(c->count());
        QCOMPARE(shown, entries);
    });
}

// A dispatch with its check supplied: the toast naming the new number and the invoice, the
// new row as shown (the amount whole and ungrouped), an unpaid invoice of that amount, the
// record holding only what was typed, and the form ready for the next batch of the same
// reference and quantity with the client emptied and the check unset again.
inline void aDispatchInvoicesTheBatchColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<double>("quantity"); // negative: as opened
    QTest::addColumn<double>("check");
    QTest::addColumn<bool>("plantFirst"); // a micro-plant batch numbered before
    QTest::addColumn<QStringList>("cells"); // columns 1 to 3
    QTest::addColumn<double>("amount");
}

inline void aDispatchInvoicesTheBatchCheck()
{
    QFETCH(int, which);
    QFETCH(QString, reference);
    QFETCH(double, quantity);
    QFETCH(double, check);
    QFETCH(bool, plantFirst);
    QFETCH(QStringList, cells);
    QFETCH(double, amount);
    InventoryFixture f;
    QVERIFY(f.open());
    const QString tenant = InventoryFixture::kTenant;
    if (plantFirst) {
        BottledWaterMicroPlantBatch plant;
        plant.ozone_micro_lab_passed = true;
        plant.tds_lab_reading_ppm = 120;
        QVERIFY(faceOf<HealthVault>(f.whole()).qcReleaseAndStockWaterBatch(tenant, plant, true));
        QCOMPARE(plant.batch_number, QStringLiteral("BTL-WTR-0001"));
    }
    f.page();
    const QString code = QString::fromUtf8(plantQc(which).title).section(u'(', -1).chopped(1);
    const QString number = code + QStringLiteral("-0001");
    inPlantQcRegister(f, which, [&](QDialog* d) {
        plantQcFill(d, QStringLiteral("  Savannah Holdings "), reference, quantity, check);
        const QString quantityShown = inputs<QDoubleSpinBox>(d)[0]->text();
        const int refreshes = f.a().refreshes();
        const QStringList toast = press(d);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        const QJsonObject stored = plantQcNewest(f, which);
        const QString invoice = stored.value(QStringLiteral("invoice_doc_number")).toString();
        QVERIFY(invoice.startsWith(QStringLiteral("INV-")));
        QCOMPARE(toast.value(0).section(QStringLiteral(" \u2014 "), 1), number);
        QCOMPARE(toast.value(1), QStringLiteral("Invoice ") + invoice);
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(plantQcRow(t, 0), QStringList{number} + cells + QStringList{QStringLiteral("\u2713 ") + invoice});
        // Ready for the next batch: the client emptied, the rest kept, the check unset again.
        QCOMPARE(lineEditTexts(d, false), (QStringList{"", reference}));
        QCOMPARE(inputs<QDoubleSpinBox>(d)[0]->text(), quantityShown);
        for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d).mid(1))
            QCOMPARE(box->text(), QStringLiteral("\u2014 not measured \u2014"));
        for (QComboBox* c : inputs<QComboBox>(d))
            QCOMPARE(c->currentIndex(), 1);
        QCOMPARE(f.a().refreshes(), refreshes + 1);
        // The record holds the evidence as typed or chosen.
        const PlantQcRegister& r = plantQc(which);
        QCOMPARE(stored.value(QString::fromUtf8(r.numberKey)).toString(), number);
        QCOMPARE(stored.value(QString::fromUtf8(r.referenceKey)).toString(), reference.trimmed());
        const QJsonValue checked = stored.value(QString::fromUtf8(r.checkKey));
        if (r.reading)
            QCOMPARE(checked.toDouble(-1), check);
        else
            QCOMPARE(checked, QJsonValue(true));
    });
    FinancialDocument doc;
    QVERIFY(f.store().findDocumentByNumber(
        tenant, QStringLiteral("invoice"),
        plantQcNewest(f, which).value(QStringLiteral("invoice_doc_number")).toString(), &doc));
    QCOMPARE(doc.status, QStringLiteral("unpaid"));
    QCOMPARE(doc.grand_total, amount);
}

// A refusal after one dispatch: the warning under the register's title with the family's text
// (or "Not Measured" before any store call), the stored list byte for byte as before, no
// document, audit row or change signal, the table as it was and every input keeping its value.
inline void aRefusalChangesNothingColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("reference"); // null: the sample, as a user types it
    QTest::addColumn<double>("check");
    QTest::addColumn<QStringList>("toast");
}

inline void aRefusalChangesNothingCheck()
{
    QFETCH(int, which);
    QFETCH(QString, client);
    QFETCH(QString, reference);
    QFETCH(double, check);
    QFETCH(QStringList, toast);
    InventoryFixture f;
    QVERIFY(f.open());
    f.page();
    const QString tenant = InventoryFixture::kTenant;
    const QString sample = QString::fromUtf8(plantQc(which).sample);
    inPlantQcRegister(f, which, [&](QDialog* d) {
        plantQcFill(d, QStringLiteral("Earlier Client"), sample, -1, plantQc(which).passing);
        QCOMPARE(press(d).value(1).left(8), QStringLiteral("Invoice "));
        plantQcFill(d, client, reference.isNull() ? sample : reference, -1, check);
        const QStringList form = formAsShown(d);
        const int signOff = inputs<QComboBox>(d).isEmpty() ? -1 : inputs<QComboBox>(d)[0]->currentIndex();
        QTableView* t = registerTable(d);
        const QStringList row = plantQcRow(t, 0);
        const QString stored = plantQcStored(f, which);
        const int documents = int(f.store().getNewestDocuments(tenant, 50).size());
        const int audits = int(f.store().getSecurityAuditLog(tenant, 500).size());
        const int refreshes = f.a().refreshes();
        QSignalSpy changes(&f.store(), &VaultCore::dataChanged);
        QCOMPARE(press(d), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(plantQcStored(f, which), stored);
        QCOMPARE(int(f.store().getNewestDocuments(tenant, 50).size()), documents);
        QCOMPARE(int(f.store().getSecurityAuditLog(tenant, 500).size()), audits);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(f.a().refreshes(), refreshes);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(plantQcRow(t, 0), row);
        QCOMPARE(formAsShown(d), form);
        if (signOff >= 0)
            QCOMPARE(inputs<QComboBox>(d)[0]->currentIndex(), signOff);
    });
}

// A record that does not pass its check as stored (a caller with the gate off, an older
// import without the pass flag or an invoice) is never marked as checked or invoiced.
inline void marksStateWhatTheRecordHoldsColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QStringList>("cells"); // columns 2 and 4
}

inline void marksStateWhatTheRecordHoldsCheck()
{
    QFETCH(int, which);
    QFETCH(QVariantMap, record);
    QFETCH(QStringList, cells);
    InventoryFixture f;
    QVERIFY(f.open());
    QJsonObject o = QJsonObject::fromVariantMap(record);
    o.insert(QStringLiteral("id"), QStringLiteral("b7d1c0de-0000-4000-8000-000000000001"));
    o.insert(QStringLiteral("tenant_id"), InventoryFixture::kTenant);
    o.insert(QString::fromUtf8(plantQc(which).numberKey), QStringLiteral("OLD-0001"));
    o.insert(QStringLiteral("currency"), QStringLiteral("KES"));
    QVERIFY(f.store().setSecret(QString::fromUtf8(plantQc(which).key) + InventoryFixture::kTenant,
                                QString::fromUtf8(QJsonDocument(QJsonArray{o}).toJson(QJsonDocument::Compact))));
    inPlantQcRegister(f, which, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(QStringList({cellText(t, 0, 2), cellText(t, 0, 4)}), cells);
    });
}

} // namespace zuvenika::test::plantqc
