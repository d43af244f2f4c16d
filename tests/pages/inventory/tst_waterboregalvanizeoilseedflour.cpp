// The bottled water line, borehole, galvanizing, oil mill, hybrid seed and fortified flour
// registers on the real inventory page and store: how each opens (its evidence unset), what a
// dispatch invoices, shows and leaves in the form, the refusals that change nothing, and the marks
// of records that did not pass their check.
#include "InventoryFixture.h"
#include "TestRegistry.h"
#include "../industry/IndustryDialogDriver.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/BottledWaterMicroPlantBatch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The values serve as indexes into kPlantQcRegisters, so a new register has to be added to both at
// the same place.
enum class PlantQc { Water, Borehole, Galvanizing, Oil, Seed, Flour };

// Each register as the page opens it, in the order of PlantQc: its title, its opener, its stored
// list's key, the sample reference its reference input shows, a check that passes (a reading, or
// the pass entry: 1), the members of its records that hold the number, the reference and the
// check (a reading, or the pass flag), its refusals' title and the family's entry and gate texts, and
// the label of its reading (none: a sign-off).
struct PlantQcRegister
{
    // Has to end with the register's code in brackets: the tests cut the text after the last
    // opening bracket to build the expected number, such as GLV-CTN-0001.
    const char* title;
    // A member function pointer, so one helper can open any of the six registers on the fixture's
    // page.
    void (InventoryPage::*open)();
    // A prefix; the tenant id is appended to form the key of the stored list.
    const char* key;
    const char* sample;
    // For water the passing value is 0, which is a real reading and not a missing one. That is why
    // "left unset" is written as a negative number throughout.
    double passing;
    const char* numberKey;
    const char* referenceKey;
    const char* checkKey;
    const char* blockedTitle;
    const char* entryText;
    // A reference to one of the constants below, which live as long as the table does.
    const QString& gateText;
    // Null marks a sign-off. The tests use it to choose between comparing a number and comparing a
    // flag, and to leave out the "not measured" case.
    const char* reading;
};
// The gate texts are compared with the toast word for word, so a change of wording in the program
// has to be made here as well.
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

// Kept in the order of PlantQc. The passing values of the readings sit inside their bounds, for
// example 96 where 85 is needed; for the two sign-offs 1 means the pass entry. Cases on or just
// past a bound are written out in the data functions.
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

// The index is not checked; it has to come from PlantQc or from a loop over the table.
const PlantQcRegister& plantQc(int which)
{
    return kPlantQcRegisters[std::size_t(which)];
}

// The title names the dialog to act in, the last argument opens it. The brackets around the member
// pointer call are needed because the call operator binds tighter than the .* operator.
void inPlantQcRegister(InventoryFixture& f, int which, const std::function<void(QDialog*)>& act)
{
    const PlantQcRegister& r = plantQc(which);
    inDeskDialog(QString::fromUtf8(r.title), act, [&f, &r] { (f.page().*r.open)(); });
}

// Returns the stored text unparsed, so a test can compare the whole list before and after a
// refusal.
QString plantQcStored(InventoryFixture& f, int which)
{
    return f.store().getSecret(QString::fromUtf8(plantQc(which).key) + InventoryFixture::kTenant);
}

// Takes the first entry of the list. With no list or an unreadable one the result is an empty
// object, whose members then fail the comparisons.
QJsonObject plantQcNewest(InventoryFixture& f, int which)
{
    return QJsonDocument::fromJson(plantQcStored(f, which).toUtf8()).array().first().toObject();
}

// The form filled as a user would: the client and the reference (null: left), the quantity
// (negative: left) and the check: a reading typed (negative: left unset), or the pass entry (1)
// or the blocking one (0) of a sign-off (negative: left).
void plantQcFill(QDialog* d, const QString& client, const QString& reference, double quantity, double check)
{
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    // Null and empty differ here: a null QString leaves the field as it is, while "" clears it.
    // The refusal rows rely on this to test an emptied reference.
    if (!client.isNull())
        edits[0]->setText(client);
    if (!reference.isNull())
        edits[1]->setText(reference);
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    if (quantity >= 0)
        boxes[0]->setValue(quantity);
    // A second number box means the register takes a reading. A negative check is passed on to
    // measure, which leaves the reading unset. Registers with a single box have a sign-off list
    // instead, with the pass entry at 0 and the blocking one at 1.
    if (boxes.size() > 1)
        measure(boxes[1], check);
    else if (check >= 0)
        inputs<QComboBox>(d)[0]->setCurrentIndex(check > 0 ? 0 : 1);
}

QStringList plantQcRow(QTableView* t, int row)
{
    QStringList out;
    for (int c = 0; c < columnCount(t); ++c)
        out << cellText(t, row, c);
    return out;
}

} // namespace

// Every test builds its fixture as a local variable and not in init, so it is gone by the time
// cleanup runs and no store is shared between rows.
class TstWaterBoreGalvanizeOilSeedFlour : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // Opened, the evidence is unset: the reference empty under the family's sample, a reading
    // "not measured", a sign-off on its blocking entry; the quantity at its starting value.
    void opensWithEvidenceUnset_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("clientHint");
        QTest::addColumn<QStringList>("boxes"); // the number boxes as shown
        QTest::addColumn<QStringList>("entries"); // the sign-off's entries, the current one and their count
        // The text a reading box shows while it has no value, which sets it apart from a measured
        // 0.
        const QString unset = QStringLiteral("\u2014 not measured \u2014");
        QTest::newRow("BTL-WTR") << int(PlantQc::Water) << "Beverage Distributor / Retail Chain Client"
                                 << QStringList{"500 cases", unset} << QStringList();
        // A sign-off has one number box, the quantity. Its entries are listed as first, second,
        // current and count, so the blocking text stands twice.
        QTest::newRow("WTR-DRL") << int(PlantQc::Borehole) << "Estate / Commercial Farm Borehole Client"
                                 << QStringList{"220.00 m"}
                                 << QStringList{"WRA Permit & Yield Log OK \u2713", "Missing Permit (Block)",
                                                "Missing Permit (Block)", "2"};
        QTest::newRow("GLV-CTN") << int(PlantQc::Galvanizing) << "Steel Fabricator / Tower Contractor Client"
                                 << QStringList{"18.50 MT", unset} << QStringList();
        QTest::newRow("OIL-MIL") << int(PlantQc::Oil) << "Export Buyer / Food Processor Client"
                                 << QStringList{"15 drums", unset} << QStringList();
        QTest::newRow("SED-HYB") << int(PlantQc::Seed) << "Agro-Dealer / Cooperative Seed Buyer"
                                 << QStringList{"2500 pkts", unset} << QStringList();
        QTest::newRow("FRT-FLR") << int(PlantQc::Flour) << "Wholesale Chain / Supermarket Flour Buyer"
                                 << QStringList{"25.00 MT"}
                                 << QStringList{"Vitamin-A/Iron Assay OK \u2713", "Under-Fortified (Block)",
                                                "Under-Fortified (Block)", "2"};
    }
    void opensWithEvidenceUnset()
    {
        QFETCH(int, which);
        QFETCH(QString, clientHint);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, entries);
        InventoryFixture f;
        QVERIFY(f.open());
        inPlantQcRegister(f, which, [&](QDialog* d) {
            // With false the helper gives the texts typed, with true the hints shown in the empty
            // fields. The sample must be a hint and not a value, or a dispatch could pass on a
            // reference nobody entered.
            QCOMPARE(lineEditTexts(d, false), (QStringList{"", ""}));
            QCOMPARE(lineEditTexts(d, true), (QStringList{clientHint, QString::fromUtf8(plantQc(which).sample)}));
            // The first two entries are the line edits already checked; the number boxes follow
            // them.
            QCOMPARE(formAsShown(d).mid(2), boxes);
            // A sign-off of two entries, the pass one first, opens on the blocking one.
            QStringList shown;
            // Registers with a reading have no list, so shown stays empty and matches their empty
            // entries.
            for (QComboBox* c : inputs<QComboBox>(d))
                shown << c->itemText(0) << c->itemText(1) << c->currentText() << QString::number(c->count());
            QCOMPARE(shown, entries);
        });
    }

    // A dispatch with its check supplied: the toast naming the new number and the invoice, the
    // new row as shown (the amount whole and ungrouped), an unpaid invoice of that amount, the
    // record holding only what was typed, and the form ready for the next batch of the same
    // reference and quantity with the client emptied and the check unset again.
    void aDispatchInvoicesTheBatch_data()
    {
        // The register is passed as an int. Qt Test insists that the data matches the column's
        // type, hence the casts of the enum below.
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<double>("quantity"); // negative: as opened
        QTest::addColumn<double>("check");
        QTest::addColumn<bool>("plantFirst"); // a micro-plant batch numbered before
        QTest::addColumn<QStringList>("cells"); // columns 1 to 3
        QTest::addColumn<double>("amount");
        const int water = int(PlantQc::Water);
        const int bore = int(PlantQc::Borehole);
        const int galv = int(PlantQc::Galvanizing);
        const int oil = int(PlantQc::Oil);
        const int seed = int(PlantQc::Seed);
        const int flour = int(PlantQc::Flour);
        const QString water500 = QStringLiteral("Savannah Holdings \u00B7 500mL Still Spring Water \u00B7 24-Pack Shrink Cases");
        // A quantity of -1 keeps the opening 500 cases. With the ten-case row below, both amounts
        // fit 320 a case plus a fixed 15,000: 160,000 + 15,000 = 175,000 and 3,200 + 15,000 =
        // 18,200.
        QTest::newRow("BTL-WTR 500 cases at 0 CFU")
            << water << "KEBS-SM-WTR-2026-8812" << -1.0 << 0.0 << false
            << QStringList{water500, "0 CFU \u2713", "KES 175000"} << 175000.0;
        // The micro-plant uses the same BTL-WTR prefix and already has its 0001. This register
        // must still start at 0001, as its numbers are counted separately.
        QTest::newRow("BTL-WTR numbered apart from the micro-plant")
            << water << "KEBS-SM-WTR-2026-8812" << -1.0 << 0.0 << true
            << QStringList{water500, "0 CFU \u2713", "KES 175000"} << 175000.0;
        // The blanks around the reference are removed in the record but remain in the form, which
        // is left as the user typed it.
        QTest::newRow("BTL-WTR 10 cases, reference trimmed")
            << water << "  KEBS-SM-WTR-2026-9001 " << 10.0 << 0.0 << false
            << QStringList{water500, "0 CFU \u2713", "KES 18200"} << 18200.0;
        QTest::newRow("WTR-DRL 220 m verified")
            << bore << "WRA-DRL-NRB-2026-448" << -1.0 << 1.0 << false
            << QStringList{"Savannah Holdings \u00B7 220m Drilled \u00B7 Steel Casing \u00B7 12 m\u00B3/hr 24hr Yield",
                           "WRA-DRL-NRB-2026-448 \u2713", "KES 1900000"}
            << 1900000.0;
        QTest::newRow("GLV-CTN 18.5 MT at 96 um")
            << galv << "ISO1461-GLV-QC-2026-731" << -1.0 << 96.0 << false
            << QStringList{"Savannah Holdings \u00B7 Transmission Tower Angles \u00B7 ISO-1461 Hot-Dip Zinc",
                           "96.0 um \u2713", "KES 1300000"}
            << 1300000.0;
        // A reading equal to the bound passes. The amount also tests a fraction: 0.5 × 68,000 +
        // 42,000 = 76,000, the same two figures that give 1,300,000 for 18.5 tonnes.
        QTest::newRow("GLV-CTN half a tonne at 85 um, the bound")
            << galv << "ISO1461-GLV-QC-2026-731" << 0.5 << 85.0 << false
            << QStringList{"Savannah Holdings \u00B7 Transmission Tower Angles \u00B7 ISO-1461 Hot-Dip Zinc",
                           "85.0 um \u2713", "KES 76000"}
            << 76000.0;
        QTest::newRow("OIL-MIL 15 drums at 4.2")
            << oil << "KEBS-OIL-PV-2026-609" << -1.0 << 4.2 << false
            << QStringList{"Savannah Holdings \u00B7 Extra-Virgin Cold-Press Avocado Oil \u00B7 200L Steel Drums",
                           "4.2 meq \u2713", "KES 1410000"}
            << 1410000.0;
        // The bound here is an upper one, and 10.0 itself passes. One drum gives 92,000 + 30,000 =
        // 122,000; fifteen give 1,380,000 + 30,000 = 1,410,000.
        QTest::newRow("OIL-MIL one drum at 10, the bound")
            << oil << "KEBS-OIL-PV-2026-609" << 1.0 << 10.0 << false
            << QStringList{"Savannah Holdings \u00B7 Extra-Virgin Cold-Press Avocado Oil \u00B7 200L Steel Drums",
                           "10.0 meq \u2713", "KES 122000"}
            << 122000.0;
        QTest::newRow("SED-HYB 2500 packets at 92.5%")
            << seed << "KEPHIS-SED-LOT-2026-883" << -1.0 << 92.5 << false
            << QStringList{"Savannah Holdings \u00B7 H614D Highland Maize Hybrid \u00B7 2kg Dressed Bags", "92.5% \u2713",
                           "KES 1480000"}
            << 1480000.0;
        // Same quantity and amount as the row above; the rate at the bound changes nothing but the
        // shown percentage.
        QTest::newRow("SED-HYB at 85%, the bound")
            << seed << "KEPHIS-SED-LOT-2026-883" << -1.0 << 85.0 << false
            << QStringList{"Savannah Holdings \u00B7 H614D Highland Maize Hybrid \u00B7 2kg Dressed Bags", "85.0% \u2713",
                           "KES 1480000"}
            << 1480000.0;
        QTest::newRow("FRT-FLR 25 MT assayed")
            << flour << "KEBS-FRT-VITA-2026-339" << -1.0 << 1.0 << false
            << QStringList{"Savannah Holdings \u00B7 Grade-1 Fortified Wheat Flour \u00B7 24kg Bales \u00B7 Vitamin-A/Iron",
                           "KEBS-FRT-VITA-2026-339 \u2713", "KES 2100000"}
            << 2100000.0;
        // The part tonne is neither rounded up nor cut: 1.5 × 82,000 + 50,000 = 173,000. The 25
        // tonnes above fit the same figures with 2,050,000 + 50,000.
        QTest::newRow("FRT-FLR 1.5 MT billed as it stands")
            << flour << "KEBS-FRT-VITA-2026-339" << 1.5 << 1.0 << false
            << QStringList{"Savannah Holdings \u00B7 Grade-1 Fortified Wheat Flour \u00B7 24kg Bales \u00B7 Vitamin-A/Iron",
                           "KEBS-FRT-VITA-2026-339 \u2713", "KES 173000"}
            << 173000.0;
    }
    void aDispatchInvoicesTheBatch()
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
        // Done through the store before the register opens. The call writes the new number back
        // into plant, which shows that this series has in fact used its 0001.
        if (plantFirst) {
            BottledWaterMicroPlantBatch plant;
            plant.ozone_micro_lab_passed = true;
            plant.tds_lab_reading_ppm = 120;
            QVERIFY(f.store().qcReleaseAndStockWaterBatch(tenant, plant, true));
            QCOMPARE(plant.batch_number, QStringLiteral("BTL-WTR-0001"));
        }
        f.page();
        // Takes the text after the last opening bracket and drops the closing one. The last one
        // matters because some titles have an earlier pair, such as (>=85um).
        const QString code = QString::fromUtf8(plantQc(which).title).section(u'(', -1).chopped(1);
        const QString number = code + QStringLiteral("-0001");
        inPlantQcRegister(f, which, [&](QDialog* d) {
            // The client is typed with blanks around it, and the expected cells hold the name
            // without them.
            plantQcFill(d, QStringLiteral("  Savannah Holdings "), reference, quantity, check);
            // Read before the press, so the later comparison shows that a dispatch leaves the
            // quantity alone, whether typed or as opened.
            const QString quantityShown = inputs<QDoubleSpinBox>(d)[0]->text();
            const int refreshes = f.a().refreshes();
            const QStringList toast = press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            // Read from the store while the dialog is still open, so the toast and the row can be
            // compared with the invoice number that was really saved.
            const QJsonObject stored = plantQcNewest(f, which);
            const QString invoice = stored.value(QStringLiteral("invoice_doc_number")).toString();
            QVERIFY(invoice.startsWith(QStringLiteral("INV-")));
            // The title has the form "text — number"; the part after the dash is the batch number.
            QCOMPARE(toast.value(0).section(QStringLiteral(" \u2014 "), 1), number);
            QCOMPARE(toast.value(1), QStringLiteral("Invoice ") + invoice);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            // Five columns: the number, the three cells from the data row, and the invoice with
            // its tick.
            QCOMPARE(plantQcRow(t, 0), QStringList{number} + cells + QStringList{QStringLiteral("\u2713 ") + invoice});
            // Ready for the next batch: the client emptied, the rest kept, the check unset again.
            QCOMPARE(lineEditTexts(d, false), (QStringList{"", reference}));
            QCOMPARE(inputs<QDoubleSpinBox>(d)[0]->text(), quantityShown);
            // Skips the quantity box. The reading must not carry over, or the next batch could be
            // dispatched on the evidence of this one.
            for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d).mid(1))
                QCOMPARE(box->text(), QStringLiteral("\u2014 not measured \u2014"));
            // Index 1 is the blocking entry, so a sign-off has to be given anew for each batch.
            for (QComboBox* c : inputs<QComboBox>(d))
                QCOMPARE(c->currentIndex(), 1);
            // The page behind the dialog is refreshed exactly once for a dispatch.
            QCOMPARE(f.a().refreshes(), refreshes + 1);
            // The record holds the evidence as typed or chosen.
            const PlantQcRegister& r = plantQc(which);
            QCOMPARE(stored.value(QString::fromUtf8(r.numberKey)).toString(), number);
            QCOMPARE(stored.value(QString::fromUtf8(r.referenceKey)).toString(), reference.trimmed());
            const QJsonValue checked = stored.value(QString::fromUtf8(r.checkKey));
            // The fallback of -1 matters for water: with the default of 0 a record lacking the
            // member would look like a passing count of 0 CFU. For a sign-off the value must be a
            // JSON true, so a text or a number fails.
            if (r.reading)
                QCOMPARE(checked.toDouble(-1), check);
            else
                QCOMPARE(checked, QJsonValue(true));
        });
        FinancialDocument doc;
        // Found by the number stored in the batch record, which ties the record to an invoice that
        // exists.
        QVERIFY(f.store().findDocumentByNumber(tenant, QStringLiteral("invoice"),
                                               plantQcNewest(f, which).value(QStringLiteral("invoice_doc_number")).toString(),
                                               &doc));
        QCOMPARE(doc.status, QStringLiteral("unpaid"));
        // The invoice total must agree with the amount shown in the row, fixed part included.
        QCOMPARE(doc.grand_total, amount);
    }

    // A refusal after one dispatch: the warning under the register's title with the family's text
    // (or "Not Measured" before any store call), the stored list byte for byte as before, no
    // document, audit row or change signal, the table as it was and every input keeping its value.
    void aRefusalChangesNothing_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("client");
        // "" and null are told apart: "" is typed into the field, null is replaced by the sample
        // in the test body.
        QTest::addColumn<QString>("reference"); // null: the sample, as a user types it
        QTest::addColumn<double>("check");
        QTest::addColumn<QStringList>("toast");
        const QString client = QStringLiteral("Savannah Holdings");
        // Each register: the reference emptied (or blanks), the client left out, the reading unset.
        for (int i = 0; i < int(std::size(kPlantQcRegisters)); ++i) {
            const PlantQcRegister& r = plantQc(i);
            const QString code = QString::fromUtf8(r.title).section(u'(', -1).chopped(1);
            // Title and text of the toast for a failed check; a missing client uses the same title
            // with the entry text.
            const QStringList gate{QString::fromUtf8(r.blockedTitle), r.gateText};
            QTest::addRow("%s reference emptied", qPrintable(code)) << i << client << "" << r.passing << gate;
            QTest::addRow("%s reference of blanks", qPrintable(code)) << i << client << "   " << r.passing << gate;
            // A single blank is typed as the client and counts as none. Reference and check pass,
            // so the client is the sole cause of the refusal.
            QTest::addRow("%s no client", qPrintable(code))
                << i << " " << QString() << r.passing
                << QStringList{QString::fromUtf8(r.blockedTitle), QString::fromUtf8(r.entryText)};
            // Sign-offs have no unset state of this kind, as one of their two entries is always
            // current; they are left out. For the others -1 leaves the reading unset, and the
            // message names its label.
            if (r.reading)
                QTest::addRow("%s not measured", qPrintable(code))
                    << i << client << QString() << -1.0
                    << QStringList{QStringLiteral("Not Measured"),
                                   QStringLiteral("Enter the measured %1; nothing was saved.").arg(r.reading)};
        }
        // Each check just past its bound, or its blocking entry.
        const auto past = [&](const char* name, PlantQc which, double check) {
            const PlantQcRegister& r = plantQc(int(which));
            QTest::newRow(name) << int(which) << client << QString() << check
                                << QStringList{QString::fromUtf8(r.blockedTitle), r.gateText};
        };
        // Water allows no tolerance: one hundredth above zero already blocks the batch.
        past("BTL-WTR 0.01 CFU", PlantQc::Water, 0.01);
        past("WTR-DRL missing permit", PlantQc::Borehole, 0);
        // One hundredth below the 85 that passes in the dispatch test, so the two rows together
        // fix the bound and its direction.
        past("GLV-CTN 84.99 um", PlantQc::Galvanizing, 84.99);
        past("OIL-MIL 10.01 meq", PlantQc::Oil, 10.01);
        past("SED-HYB 84.99%", PlantQc::Seed, 84.99);
        past("FRT-FLR under-fortified", PlantQc::Flour, 0);
    }
    void aRefusalChangesNothing()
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
            // A successful dispatch comes first, so the list, the row and the counts compared
            // below are not simply empty before and after.
            plantQcFill(d, QStringLiteral("Earlier Client"), sample, -1, plantQc(which).passing);
            // Confirms that the first dispatch went through; otherwise the comparisons would start
            // from nothing.
            QCOMPARE(press(d).value(1).left(8), QStringLiteral("Invoice "));
            // The dispatch has emptied the client and unset the check, so the form is filled
            // again. The quantity is left as opened.
            plantQcFill(d, client, reference.isNull() ? sample : reference, -1, check);
            // Taken after filling and before pressing, so it holds the very input that is refused.
            const QStringList form = formAsShown(d);
            // formAsShown covers the line edits and number boxes but not the lists, so the
            // sign-off is remembered separately; -1 means the register has none.
            const int signOff = inputs<QComboBox>(d).isEmpty() ? -1 : inputs<QComboBox>(d)[0]->currentIndex();
            QTableView* t = registerTable(d);
            const QStringList row = plantQcRow(t, 0);
            const QString stored = plantQcStored(f, which);
            // The lists asked for are capped at 50 and 500, so their sizes reveal a new entry as
            // long as the store holds fewer than that, as it does after one dispatch.
            const int documents = int(f.store().getNewestDocuments(tenant, 50).size());
            const int audits = int(f.store().getSecurityAuditLog(tenant, 500).size());
            const int refreshes = f.a().refreshes();
            // Created after the first dispatch, so that the signals of that one are not counted.
            QSignalSpy changes(&f.store(), &VaultDatabase::dataChanged);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            // Compares the whole stored text, so even a rewritten but equivalent list would be
            // noticed.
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
    void marksStateWhatTheRecordHolds_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QStringList>("cells"); // columns 2 and 4
        // The invoice mark and the check mark are independent: the batch has an invoice and shows
        // its tick, while 3 CFU stays "not verified" in spite of the certificate.
        QTest::newRow("BTL-WTR 3 CFU")
            << int(PlantQc::Water)
            << QVariantMap{{"coliform_cfu_per_100ml", 3}, {"kebs_batch_lab_cert_ref", "KEBS-OLD-1"},
                           {"invoice_doc_number", "INV-000077"}}
            << QStringList{"3 CFU (not verified)", "\u2713 INV-000077"};
        // A passing reading is not enough without the certificate reference; both are needed for
        // the tick.
        QTest::newRow("BTL-WTR 0 CFU without a certificate")
            << int(PlantQc::Water) << QVariantMap{{"coliform_cfu_per_100ml", 0}}
            << QStringList{"0 CFU (not verified)", "\u2014"};
        QTest::newRow("WTR-DRL permit typed, never verified")
            << int(PlantQc::Borehole) << QVariantMap{{"wra_permit_number", "WRA-OLD-9"}}
            << QStringList{"WRA-OLD-9 (not verified)", "\u2014"};
        // The text "true" is not a JSON boolean and must not count as a verified permit.
        QTest::newRow("WTR-DRL flag not a boolean")
            << int(PlantQc::Borehole)
            << QVariantMap{{"wra_permit_number", "WRA-OLD-9"}, {"wra_permit_and_yield_log_verified", "true"}}
            << QStringList{"WRA-OLD-9 (not verified)", "\u2014"};
        // 60 is under the required 85, so the reference on the record does not help. The oil and
        // seed rows below do the same with 12.5 over 10 and 70 under 85.
        QTest::newRow("GLV-CTN 60 um")
            << int(PlantQc::Galvanizing)
            << QVariantMap{{"zinc_coating_microns", 60}, {"iso1461_qc_cert_ref", "ISO-OLD"}}
            << QStringList{"60.0 um (not verified)", "\u2014"};
        QTest::newRow("OIL-MIL 12.5 meq")
            << int(PlantQc::Oil) << QVariantMap{{"peroxide_value_meq_per_kg", 12.5}, {"oil_lab_coa_cert_ref", "COA-OLD"}}
            << QStringList{"12.5 meq (not verified)", "\u2014"};
        QTest::newRow("SED-HYB 70%")
            << int(PlantQc::Seed) << QVariantMap{{"germination_rate_percent", 70}, {"kephis_lot_cert_tag_ref", "TAG-OLD"}}
            << QStringList{"70.0% (not verified)", "\u2014"};
        QTest::newRow("FRT-FLR seal without the assay flag")
            << int(PlantQc::Flour) << QVariantMap{{"kebs_fortification_lot_ref", "KEBS-OLD"}}
            << QStringList{"KEBS-OLD (not verified)", "\u2014"};
        // The counterpart to the rows above: with the seal, a real boolean and an invoice, both
        // ticks appear.
        QTest::newRow("FRT-FLR assayed and sealed")
            << int(PlantQc::Flour)
            << QVariantMap{{"kebs_fortification_lot_ref", "KEBS-OLD"}, {"vitamin_a_and_iron_assay_passed", true},
                           {"invoice_doc_number", "INV-000078"}}
            << QStringList{"KEBS-OLD \u2713", "\u2713 INV-000078"};
    }
    void marksStateWhatTheRecordHolds()
    {
        QFETCH(int, which);
        QFETCH(QVariantMap, record);
        QFETCH(QStringList, cells);
        InventoryFixture f;
        QVERIFY(f.open());
        // Keeps the types of the map, so the text "true" stays a string and the value true becomes
        // a JSON boolean.
        QJsonObject o = QJsonObject::fromVariantMap(record);
        // The members common to all registers are added here, so each data row lists just what
        // decides its marks.
        o.insert(QStringLiteral("id"), QStringLiteral("b7d1c0de-0000-4000-8000-000000000001"));
        o.insert(QStringLiteral("tenant_id"), InventoryFixture::kTenant);
        o.insert(QString::fromUtf8(plantQc(which).numberKey), QStringLiteral("OLD-0001"));
        o.insert(QStringLiteral("currency"), QStringLiteral("KES"));
        // Written straight under the register's key, which bypasses the checks of a dispatch and
        // lets a record exist that a dispatch would refuse. It has to be there before the dialog
        // opens.
        QVERIFY(f.store().setSecret(QString::fromUtf8(plantQc(which).key) + InventoryFixture::kTenant,
                                    QString::fromUtf8(QJsonDocument(QJsonArray{o}).toJson(QJsonDocument::Compact))));
        inPlantQcRegister(f, which, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            // Column 2 is the check or reference and column 4 the invoice; a dash there means no
            // invoice is recorded.
            QCOMPARE(QStringList({cellText(t, 0, 2), cellText(t, 0, 4)}), cells);
        });
    }
};

// The moc output follows the class, which is defined in this .cpp.
ZUVENIKA_TEST_MAIN(TstWaterBoreGalvanizeOilSeedFlour)
#include "tst_waterboregalvanizeoilseedflour.moc"
