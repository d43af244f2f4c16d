#pragma once
// The gated invoicing registers' shared fixture and checks on the real inventory page and store
// (pharma, tea, flower, sugar, glass bottle, cotton and nut lots): how each opens, the invoice
// the check given issues, the refusals that change nothing and the marks of records short of their
// check; each register's rows in its own file.
#include "../../industry/IndustryDialogDriver.h"
#include "../InventoryFixture.h"

#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/agro/CottonGinneryExportRegister.h"
#include "pages/inventory/industry/agro/FlowerColdChainExportRegister.h"
#include "pages/inventory/industry/agro/NutKernelExportRegister.h"
#include "pages/inventory/industry/agro/TeaFactoryAuctionRegister.h"
#include "pages/inventory/industry/construction/GlassBottleFurnaceRegister.h"
#include "pages/inventory/industry/health/PharmaGmpContractRegister.h"
#include "pages/inventory/industry/health/SugarMillCrushingRegister.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/health/HealthVault.h"

#include <QSignalSpy>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zuvenika::test::gatelot {

constexpr double kGateLotKeep = std::numeric_limits<double>::quiet_NaN();
constexpr double kGateLotUnset = -1;
const QString kGateLotNotMeasured = QStringLiteral("\u2014 not measured \u2014");

// The newest stored record's reference and invoice number (nothing stored: none).
template <typename R, auto get, QString R::*reference>
inline QStringList gateLotNewest(VaultDatabase& db)
{
    const std::vector<R> list = (db.*get)(InventoryFixture::kTenant);
    if (list.empty())
        return {};
    return {list.front().*reference, list.front().invoice_doc_number};
}

// The seven registers: code, title, the stored list's key, the page's opener and the newest record.
struct GateLotRegister
{
    const char* code;
    const char* title;
    const char* key;
    void (InventoryPage::*open)();
    QStringList (*newest)(VaultDatabase&);
};

const GateLotRegister kGateLotRegisters[] = {
    {"PHR-GMP", "GMP Pharmaceutical Contract Manufacturing & PPB QP Release Gate (PHR-GMP)",
     "pharma_gmp_contract_batches_", &InventoryPage::openPharmaGmpBatchDialog,
     &gateLotNewest<PharmaGmpContractBatch, &HealthVault::getPharmaGmpContractBatches,
                    &PharmaGmpContractBatch::qualified_person_release_ref>},
    {"TEA-FCT", "Commercial Tea Factory Mombasa Auction Grading & Moisture Gate (<=3.5%) (TEA-FCT)",
     "tea_factory_auction_lots_", &InventoryPage::openTeaFactoryAuctionDialog,
     &gateLotNewest<TeaFactoryAuctionLot, &AgroVault::getTeaFactoryAuctionLots,
                    &TeaFactoryAuctionLot::tea_taster_cup_grade_ref>},
    {"ROS-PHY", "Cut-Flower Export Cold-Chain (<=4.0C) & KEPHIS Phyto Gate (ROS-PHY)", "flower_coldchain_export_lots_",
     &InventoryPage::openFlowerColdChainExportDialog,
     &gateLotNewest<FlowerColdChainExportLot, &AgroVault::getFlowerColdChainExportLots,
                    &FlowerColdChainExportLot::kephis_phytosanitary_cert_ref>},
    {"SUG-MIL", "Sugar Mill Cane Crushing & Pol-Sucrose (>=11.5%) Lab Gate (SUG-MIL)", "sugar_mill_crushing_batches_",
     &InventoryPage::openSugarMillCrushingDialog,
     &gateLotNewest<SugarMillCrushingBatch, &HealthVault::getSugarMillCrushingBatches,
                    &SugarMillCrushingBatch::afa_sugar_directorate_cert_ref>},
    {"GLS-BOT", "Glass Bottle Furnace Annealing & Burst Pressure QC Gate (>=18.0 bar) (GLS-BOT)",
     "glass_bottle_furnace_batches_", &InventoryPage::openGlassBottleFurnaceDialog,
     &gateLotNewest<GlassBottleFurnaceBatch, &ConstructionVault::getGlassBottleFurnaceBatches,
                    &GlassBottleFurnaceBatch::kebs_glass_quality_cert_ref>},
    {"CTN-GIN", "Cotton Ginnery HVI Staple-Length (>=28.0mm) & Bale Export Gate (CTN-GIN)",
     "cotton_ginnery_export_lots_", &InventoryPage::openCottonGinneryExportDialog,
     &gateLotNewest<CottonGinneryExportLot, &AgroVault::getCottonGinneryExportLots,
                    &CottonGinneryExportLot::afa_fibre_directorate_ref>},
    {"CAS-NUT", "Cashew & Macadamia Kernel Peroxide (<=5.0 meq/kg) Export Gate (CAS-NUT)",
     "nut_kernel_export_roast_lots_", &InventoryPage::openNutKernelRoastExportDialog,
     &gateLotNewest<NutKernelExportRoastLot, &AgroVault::getNutKernelExportRoastLots,
                    &NutKernelExportRoastLot::afa_nuts_directorate_cert_ref>}};

inline const GateLotRegister& gateLotRegister(const QString& code)
{
    return *std::find_if(std::begin(kGateLotRegisters), std::end(kGateLotRegisters),
                         [&code](const GateLotRegister& r) { return code == QLatin1String(r.code); });
}

inline void inGateLotRegister(InventoryFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const GateLotRegister& reg = gateLotRegister(code);
    inDeskDialog(QString::fromUtf8(reg.title), act, [&f, &reg] { (f.page().*reg.open)(); });
}

inline QString gateLotStored(InventoryFixture& f, const QString& code)
{
    return f.store().getSecret(QString::fromUtf8(gateLotRegister(code).key) + InventoryFixture::kTenant);
}

// The form filled as a user would: the client and the reference (a null text leaves its input as
// it is), the quantity and the reading (NaN: as opened; a negative reading: unset) and the
// sign-off's entry (-1: as opened).
inline void gateLotType(QDialog* d, const QString& client, const QString& reference, double quantity, double reading,
                 int signOff)
{
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    if (!client.isNull())
        edits[0]->setText(client);
    if (!reference.isNull())
        edits[1]->setText(reference);
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    if (!std::isnan(quantity))
        boxes[0]->setValue(quantity);
    if (!std::isnan(reading) && boxes.size() > 1)
        measure(boxes[1], reading);
    const QList<QComboBox*> signOffs = inputs<QComboBox>(d);
    if (signOff >= 0 && !signOffs.isEmpty())
        signOffs[0]->setCurrentIndex(signOff);
}

// Every input as the form shows it: the line edits, the number boxes, then the sign-off's entry.
inline QStringList gateLotInputs(QDialog* d)
{
    QStringList out = formAsShown(d);
    for (QComboBox* c : inputs<QComboBox>(d))
        out << c->currentText();
    return out;
}

// The samples the registers show as the references' placeholders.
const QString kGateLotSamples[] = {
    QStringLiteral("PPB-GMP-QP-2026-991"),       QStringLiteral("EATTA-MSA-BP1-2026-714"),
    QStringLiteral("KEPHIS-PHYTO-NBO-2026-639"), QStringLiteral("AFA-SUG-POL-2026-447"),
    QStringLiteral("KEBS-GLS-BST-2026-518"),     QStringLiteral("AFA-CTN-HVI-2026-412"),
    QStringLiteral("AFA-NUT-PV5-2026-341")};

const QString kGateLotPharmaGate = QStringLiteral(
    "PPB GMP Qualified-Person Gate Blocked: Passed stability assay and Qualified Person (QP) batch-release sign-off "
    "are required before dispatch.");
const QString kGateLotTeaGate = QStringLiteral(
    "Tea Auction Moisture & Cup-Grade Gate Blocked: Fired moisture <= 3.5% and certified Mombasa tea-taster cup-grade "
    "ref are required before dispatch.");
const QString kGateLotFlowerGate = QStringLiteral(
    "KEPHIS Cold-Chain Phytosanitary Gate Blocked: Packhouse core temp <= 4.0 C and valid KEPHIS phytosanitary "
    "certificate ref are required before export.");
const QString kGateLotSugarGate = QStringLiteral(
    "Sugar Mill Pol-Sucrose Gate Blocked: Cane juice Pol-sucrose >= 11.5% and AFA Sugar Directorate lab cert ref are "
    "required before mill dispatch.");
const QString kGateLotGlassGate = QStringLiteral(
    "Glass Bottle Burst-Pressure Gate Blocked: Internal hydrostatic burst pressure >= 18.0 bar and KEBS glass lot "
    "release ref are required before bottler dispatch.");
const QString kGateLotCottonGate = QStringLiteral(
    "Cotton Ginnery HVI Staple Gate Blocked: HVI staple length >= 28.0 mm and AFA Fibre Directorate release ref are "
    "required before bale export.");
const QString kGateLotNutGate = QStringLiteral(
    "Nut Kernel Peroxide-Value Gate Blocked: Rancidity peroxide assay <= 5.0 meq/kg and AFA Nuts Directorate cert ref "
    "are required before export dispatch.");

// Records a caller stored with the gate switched off, each short of its check in its own way.
struct GateLotStoredCase
{
    const char* name;
    const char* code;
    bool (*store)(VaultDatabase&);
    QStringList cells; // columns 2 and 3
};

template <typename R, auto call>
inline bool gateLotStoreUngated(VaultDatabase& db, R& r)
{
    FinancialDocument invoice;
    QString error;
    const bool stored = (db.*call)(InventoryFixture::kTenant, r, false, &invoice, &error);
    if (!stored)
        qWarning("%s", qPrintable(error));
    return stored;
}

const GateLotStoredCase kGateLotStoredCases[] = {
    // A count at or below the floor bills the floor's hundred packs.
    {"PHR-GMP forty packs, unsigned",
     "PHR-GMP",
     [](VaultDatabase& db) {
         PharmaGmpContractBatch b;
         b.pharma_distributor_or_hospital = QStringLiteral("Kenyatta Hospital Pharmacy");
         b.blister_packs_released = 40;
         b.qualified_person_release_ref = QStringLiteral("PPB-GMP-QP-2026-100");
         return gateLotStoreUngated<PharmaGmpContractBatch, &HealthVault::verifyQpAndInvoicePharmaGmp>(db, b);
     },
     {"PPB-GMP-QP-2026-100 (not verified)", "KES 156500"}},
    {"TEA-FCT six kilograms, too moist",
     "TEA-FCT",
     [](VaultDatabase& db) {
         TeaFactoryAuctionLot l;
         l.mombasa_broker_or_export_buyer = QStringLiteral("Chai Trading Ltd");
         l.net_kilograms_graded = 6;
         l.fired_moisture_percent = 4.2;
         l.tea_taster_cup_grade_ref = QStringLiteral("EATTA-MSA-BP1-2026-001");
         return gateLotStoreUngated<TeaFactoryAuctionLot, &AgroVault::verifyMoistureAndInvoiceTeaLot>(db, l);
     },
     {"4.2% (not verified)", "KES 75600"}},
    {"ROS-PHY one carton, no certificate",
     "ROS-PHY",
     [](VaultDatabase& db) {
         FlowerColdChainExportLot l;
         l.eu_auction_or_air_freight_buyer = QStringLiteral("Aalsmeer Auction");
         l.export_cartons_packed = 1;
         return gateLotStoreUngated<FlowerColdChainExportLot, &AgroVault::verifyColdChainAndInvoiceFlowerLot>(db, l);
     },
     {"2.6 C (not verified)", "KES 74800"}},
    {"SUG-MIL three bags, low pol",
     "SUG-MIL",
     [](VaultDatabase& db) {
         SugarMillCrushingBatch b;
         b.wholesale_distributor_or_outgrower = QStringLiteral("Mumias Outgrowers");
         b.fifty_kg_bags_produced = 3;
         b.pol_sucrose_percent = 10.8;
         b.afa_sugar_directorate_cert_ref = QStringLiteral("AFA-SUG-POL-2026-002");
         return gateLotStoreUngated<SugarMillCrushingBatch, &HealthVault::verifyPolSucroseAndInvoiceSugar>(db, b);
     },
     {"10.8% Pol (not verified)", "KES 98600"}},
    {"GLS-BOT weak bottles",
     "GLS-BOT",
     [](VaultDatabase& db) {
         GlassBottleFurnaceBatch b;
         b.beverage_bottler_client = QStringLiteral("Lakeside Brewers");
         b.internal_burst_pressure_bar = 16.5;
         b.kebs_glass_quality_cert_ref = QStringLiteral("KEBS-GLS-BST-2026-002");
         return gateLotStoreUngated<GlassBottleFurnaceBatch, &ConstructionVault::verifyBurstPressureAndInvoiceGlass>(db,
                                                                                                                     b);
     },
     {"16.5 bar (not verified)", "KES 2800000"}},
    {"CTN-GIN one bale, short staple",
     "CTN-GIN",
     [](VaultDatabase& db) {
         CottonGinneryExportLot l;
         l.textile_mill_or_export_buyer = QStringLiteral("Thika Spinners");
         l.bales_dispatched = 1;
         l.staple_length_mm = 26;
         l.afa_fibre_directorate_ref = QStringLiteral("AFA-CTN-HVI-2026-002");
         return gateLotStoreUngated<CottonGinneryExportLot, &AgroVault::verifyStapleAndInvoiceCottonLot>(db, l);
     },
     {"26.0 mm (not verified)", "KES 134000"}},
    {"CAS-NUT rancid",
     "CAS-NUT",
     [](VaultDatabase& db) {
         NutKernelExportRoastLot l;
         l.export_roaster_or_retail_buyer = QStringLiteral("Hamburg Nut Importers");
         l.peroxide_value_meq_kg = 5.2;
         l.afa_nuts_directorate_cert_ref = QStringLiteral("AFA-NUT-PV5-2026-002");
         return gateLotStoreUngated<NutKernelExportRoastLot, &AgroVault::verifyPeroxideAndInvoiceNutLot>(db, l);
     },
     {"5.2 meq/kg (not verified)", "KES 3900000"}},
};

// The stored cases of the register `code`, each row naming its place in kGateLotStoredCases.
inline void gateLotStoredRows(const char* code)
{
    for (int i = 0; i < int(std::size(kGateLotStoredCases)); ++i)
        if (qstrcmp(kGateLotStoredCases[i].code, code) == 0)
            QTest::newRow(kGateLotStoredCases[i].name) << i;
}

// The refusals of a measured register's reading, reference and client: the register `code`'s rows.
inline void gateLotMeasuredRefusals(const char* only, const QString& client)
{
    const auto notMeasured = [](const char* label) {
        return QStringList{"Not Measured", QStringLiteral("Enter the measured %1; nothing was saved.").arg(label)};
    };
    struct Measured
    {
        const char* code;
        const char* label;
        const char* reference;
        double past; // just past the gate's limit
        double pass; // within it
        const QString& gate;
        const char* title;
        const char* entry;
    };
    const Measured measured[] = {{"TEA-FCT", "Moisture", "EATTA-MSA-BP1-2026-714", 3.51, 3.1, kGateLotTeaGate,
                                  "Tea Auction Moisture & Cup-Grade Gate Blocked",
                                  "Enter Mombasa broker/export buyer and valid auction tea lot pricing."},
                                 {"ROS-PHY", "Core Temp", "KEPHIS-PHYTO-NBO-2026-639", 4.01, 3.6,
                                  kGateLotFlowerGate, "KEPHIS Cold-Chain Phytosanitary Gate Blocked",
                                  "Enter EU auction/air-freight buyer and valid export carton pricing."},
                                 {"SUG-MIL", "Pol-Sucrose", "AFA-SUG-POL-2026-447", 11.49, 12.0, kGateLotSugarGate,
                                  "Sugar Mill Pol-Sucrose Gate Blocked",
                                  "Enter wholesale distributor/outgrower and valid sugar mill bag pricing."},
                                 {"GLS-BOT", "Burst Pressure", "KEBS-GLS-BST-2026-518", 17.99, 18.5,
                                  kGateLotGlassGate, "Glass Bottle Burst-Pressure Gate Blocked",
                                  "Enter beverage bottler client and valid glass pallet pricing."},
                                 {"CTN-GIN", "HVI Staple", "AFA-CTN-HVI-2026-412", 27.99, 28.5, kGateLotCottonGate,
                                  "Cotton Ginnery HVI Staple Gate Blocked",
                                  "Enter textile mill/export buyer and valid lint bale pricing."},
                                 {"CAS-NUT", "Peroxide PV", "AFA-NUT-PV5-2026-341", 5.01, 4.6, kGateLotNutGate,
                                  "Nut Kernel Peroxide-Value Gate Blocked",
                                  "Enter export roaster/buyer and valid vacuum nut carton pricing."}};
    for (const Measured& m : measured) {
        if (qstrcmp(m.code, only) != 0)
            continue;
        const QString code = QString::fromUtf8(m.code);
        QTest::newRow(qPrintable(code + " not measured"))
            << code << client << m.reference << kGateLotUnset << -1 << notMeasured(m.label);
        // The sample reading of the family itself, never entered for the user.
        QTest::newRow(qPrintable(code + " client alone"))
            << code << client << QString() << kGateLotKeep << -1 << notMeasured(m.label);
        QTest::newRow(qPrintable(code + " just past the limit"))
            << code << client << m.reference << m.past << -1 << QStringList{m.title, m.gate};
        QTest::newRow(qPrintable(code + " reference of blanks"))
            << code << client << "   " << m.pass << -1 << QStringList{m.title, m.gate};
        QTest::newRow(qPrintable(code + " no client"))
            << code << " " << m.reference << m.pass << -1 << QStringList{m.title, m.entry};
    }
}

// Opened, each input as the form shows it: the client and the reference empty, the reference
// under the family's sample, the quantity at its start, the reading unset or the sign-off on
// its blocking entry.
inline void opensWithEvidenceUnsetColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("client");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("entries"); // the sign-off's entries
}

inline void opensWithEvidenceUnsetCheck()
{
    QFETCH(QString, code);
    QFETCH(QString, client);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, entries);
    InventoryFixture f;
    QVERIFY(f.open());
    const int which = int(&gateLotRegister(code) - kGateLotRegisters);
    inGateLotRegister(f, code, [&](QDialog* d) {
        QCOMPARE(lineEditTexts(d, true), (QStringList{client, kGateLotSamples[which]}));
        QCOMPARE(gateLotInputs(d), shown);
        QStringList listed;
        for (QComboBox* c : inputs<QComboBox>(d))
            for (int i = 0; i < c->count(); ++i)
                listed << c->itemText(i);
        QCOMPARE(listed, entries);
    });
}

// The check given (at the gate's limit too): the toast names the new number and its invoice,
// the row shows the reading or the reference marked and the amount without grouping, the
// invoice is due, the record keeps only the evidence typed, the client is emptied while the
// reference and the quantity stay, and the reading or the sign-off is unset again.
inline void theCheckGivenInvoicesColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<double>("reading");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("cells"); // columns 1 to 3
}

inline void theCheckGivenInvoicesCheck()
{
    QFETCH(QString, code);
    QFETCH(QString, reference);
    QFETCH(double, reading);
    QFETCH(QString, title);
    QFETCH(QStringList, cells);
    InventoryFixture f;
    QVERIFY(f.open());
    f.page();
    const QString tenant = InventoryFixture::kTenant;
    const GateLotRegister& reg = gateLotRegister(code);
    inGateLotRegister(f, code, [&](QDialog* d) {
        gateLotType(d, QStringLiteral("  Apex Hospital "), reference, kGateLotKeep, reading, 0);
        const QStringList typed = gateLotInputs(d);
        const int refreshes = f.a().refreshes();
        const QStringList toast = press(d);
        const QStringList newest = reg.newest(f.whole());
        QCOMPARE(newest.size(), 2);
        // The reference as typed, trimmed: never the sample in its place.
        QCOMPARE(newest[0], reference.trimmed());
        const QString invoice = newest[1];
        QVERIFY(invoice.startsWith(QStringLiteral("INV-")));
        QCOMPARE(toast, (QStringList{title, QStringLiteral("Invoice ") + invoice}));
        QVERIFY(!newestToastIsWarningOn(d->window()));
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 0), title.section(QStringLiteral(" \u2014 "), 1));
        for (int c = 0; c < cells.size(); ++c)
            QCOMPARE(cellText(t, 0, c + 1), cells[c]);
        QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u2713 ") + invoice);
        // The client emptied, the reference and the quantity kept, the evidence unset again.
        QStringList after = typed;
        after[0] = QString();
        after.last() = inputs<QComboBox>(d).isEmpty() ? kGateLotNotMeasured : QStringLiteral("Quarantined (Block)");
        QCOMPARE(gateLotInputs(d), after);
        QCOMPARE(f.a().refreshes(), refreshes + 1);
        // The invoice is due, as the documents page's unpaid filter finds it, for the amount shown.
        const QList<FinancialDocument> docs = f.store().getNewestDocuments(tenant, 1);
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs[0].doc_number, invoice);
        QCOMPARE(docs[0].doc_type, QStringLiteral("invoice"));
        QCOMPARE(docs[0].status, QStringLiteral("unpaid"));
        QCOMPARE(docs[0].grand_total, cells[2].mid(4).toDouble());
    });
}

// A refusal: a warning under the register's failure title with the store's (or the form's)
// text, the stored list byte for byte as before, no document, no change signal, no row, no page
// refresh and every input as typed.
inline void aRefusalChangesNothingColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<double>("reading");
    QTest::addColumn<int>("signOff");
    QTest::addColumn<QStringList>("toast");
}

inline void aRefusalChangesNothingCheck()
{
    QFETCH(QString, code);
    QFETCH(QString, client);
    QFETCH(QString, reference);
    QFETCH(double, reading);
    QFETCH(int, signOff);
    QFETCH(QStringList, toast);
    InventoryFixture f;
    QVERIFY(f.open());
    f.page();
    const QString before = gateLotStored(f, code);
    const int documentsBefore = int(f.store().getNewestDocuments(InventoryFixture::kTenant, 10).size());
    inGateLotRegister(f, code, [&](QDialog* d) {
        gateLotType(d, client, reference, kGateLotKeep, reading, signOff);
        const QStringList typed = gateLotInputs(d);
        const int refreshes = f.a().refreshes();
        QSignalSpy changes(&f.whole(), &VaultCore::dataChanged);
        QCOMPARE(press(d), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(rowCount(registerTable(d)), 0);
        QCOMPARE(gateLotInputs(d), typed);
        QCOMPARE(f.a().refreshes(), refreshes);
        QCOMPARE(changes.count(), 0);
    });
    QCOMPARE(gateLotStored(f, code), before);
    QCOMPARE(int(f.store().getNewestDocuments(InventoryFixture::kTenant, 10).size()), documentsBefore);
}

// A record stored short of its check (by a caller with the gate switched off) shows its
// evidence unmarked, and its amount as the family bills it, the quantity floored.
inline void marksStateWhatTheRecordHoldsColumns()
{
    QTest::addColumn<int>("which");
}

inline void marksStateWhatTheRecordHoldsCheck()
{
    QFETCH(int, which);
    const GateLotStoredCase& c = kGateLotStoredCases[which];
    InventoryFixture f;
    QVERIFY(f.open());
    QVERIFY(c.store(f.whole()));
    inGateLotRegister(f, QString::fromUtf8(c.code), [&](QDialog* d) {
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE((QStringList{cellText(t, 0, 2), cellText(t, 0, 3)}), c.cells);
    });
}

} // namespace zuvenika::test::gatelot
