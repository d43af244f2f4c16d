// The cold-storage, seedling nursery, grain silo and dye-house registers on the real inventory page
// and store: how each opens (its evidence unset), what an invoice stores and shows and what the form
// keeps, the gates at and just past their limits with nothing changed, and the marks of records
// that did not pass.
#include "InventoryFixture.h"
#include "TestRegistry.h"
#include "../industry/IndustryDialogDriver.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/GatedServiceAndBatchJobs.h"
#include "store/families/industry/InvoicedSiteAndLabJobs.h"

#include <QComboBox>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A number box left as opened, or set back to unset.
constexpr double kCnsdKeep = std::numeric_limits<double>::quiet_NaN();
// Both markers lie outside what a form can hold, so any real reading, negative ones included, can
// still be typed. cnsdFill has to detect them with std::isnan and std::isinf, because NaN compares
// unequal even to itself.
constexpr double kCnsdUnset = std::numeric_limits<double>::infinity();
// The text a reading's box is expected to show while it is unset. It appears in the expected form
// before a write and again after one, since a stored invoice clears its readings.
const QString kCnsdNotMeasured = QStringLiteral("\u2014 not measured \u2014");

// The four gate texts are compared whole with the toast, so a change of wording, limit or
// punctuation in the refusal has to be repeated here.
const QString kCnsdColdGate = QStringLiteral(
    "Cold-Chain Core Temp Gate Blocked: Core product temperature must be <= -18.0\u00B0C before blast-freezer dispatch.");
const QString kCnsdNurseryGate = QStringLiteral(
    "KEPHIS Phytosanitary Gate Blocked: Disease-free QC clearance and KEPHIS certificate ref are required.");
const QString kCnsdSiloGate = QStringLiteral("Grain Aflatoxin & Moisture Gate Blocked: Lot must pass <= 10.0 ppb "
                                             "aflatoxin and <= 13.5% moisture before dispatch.");
const QString kCnsdDyeGate = QStringLiteral(
    "Textile AATCC Colorfastness Gate Blocked: Wash colorfastness grade must be >= 4.0 before roll dispatch.");

// The invoice beside the newest record (none stored: none).
template <typename R>
QString cnsdInvoice(const std::vector<R>& list)
{
    // The front of the list is taken as the newest record. The check for an empty list comes first
    // because calling front() on an empty vector is undefined.
    return list.empty() ? QString() : list.front().invoice_doc_number;
}

// Each register as the page opens it: its code, title, opener and stored key; how many records its
// family holds, the invoice beside the newest one and the evidence that record holds, as text.
struct CnsdRegister
{
    const char* code;
    const char* title;
    // A pointer to member, so that one helper can open whichever register a data row names. It
    // needs a page object to be called on, which inCnsdRegister supplies.
    void (InventoryPage::*open)();
    // The stored key without its tenant; cnsdStored appends the tenant to get the full key.
    const char* key;
    // These three are plain function pointers, so the lambdas in the table must capture nothing.
    // What they need is passed in as the store or reached through the static tenant name.
    int (*stored)(VaultDatabase&);
    QString (*invoice)(VaultDatabase&);
    QString (*evidence)(VaultDatabase&);
};

// Every test finds its register here by code, so a new register needs one entry plus its data
// rows. The title must match the dialog's own, because inDeskDialog is given it to go by.
const CnsdRegister kCnsdRegisters[] = {
    {"CLD-PLT", "Commercial Cold-Storage & Blast-Freezer Pallet-Day Billing & Core-Temp Gate (CLD-PLT)",
     &InventoryPage::openColdStoragePalletDialog, "cold_storage_pallet_logs_",
     [](VaultDatabase& db) { return int(db.getColdStoragePalletLogs(InventoryFixture::kTenant).size()); },
     [](VaultDatabase& db) { return cnsdInvoice(db.getColdStoragePalletLogs(InventoryFixture::kTenant)); },
     [](VaultDatabase& db) {
         // The list is fetched once and kept, so the empty check and the reading look at the same
         // records. Two decimals keep the limit cases distinct: -17.99 would read as -18.0 with
         // one.
         const auto list = db.getColdStoragePalletLogs(InventoryFixture::kTenant);
         return list.empty() ? QString() : QString::number(list.front().core_temp_celsius, 'f', 2);
     }},
    {"NRS-GRW", "Commercial Greenhouse Seedling Nursery Tray Propagation & KEPHIS Phyto Gate (NRS-GRW)",
     &InventoryPage::openSeedlingNurseryDialog, "seedling_nursery_batches_",
     [](VaultDatabase& db) { return int(db.getSeedlingNurseryBatches(InventoryFixture::kTenant).size()); },
     [](VaultDatabase& db) { return cnsdInvoice(db.getSeedlingNurseryBatches(InventoryFixture::kTenant)); },
     [](VaultDatabase& db) {
         const auto list = db.getSeedlingNurseryBatches(InventoryFixture::kTenant);
         if (list.empty())
             return QString();
         // Reference and flag are joined so that one comparison covers both halves of the
         // evidence, for example "KEPHIS-PHYTO-2026-812 passed".
         return list.front().kephis_phyto_cert_ref + (list.front().disease_free_qc_passed ? " passed" : " held");
     }},
    {"GRN-SLO", "Dry-Bulk Grain Silo Moisture Conditioning & Aflatoxin Lab Gate (<=10 ppb) (GRN-SLO)",
     &InventoryPage::openGrainSiloConditioningDialog, "grain_silo_conditioning_lots_",
     [](VaultDatabase& db) { return int(db.getGrainSiloConditioningLots(InventoryFixture::kTenant).size()); },
     [](VaultDatabase& db) { return cnsdInvoice(db.getGrainSiloConditioningLots(InventoryFixture::kTenant)); },
     [](VaultDatabase& db) {
         const auto list = db.getGrainSiloConditioningLots(InventoryFixture::kTenant);
         if (list.empty())
             return QString();
         // Moisture comes first, then aflatoxin: a lot read at 12.8 % and 4.2 ppb gives "12.80 /
         // 4.20".
         return QStringLiteral("%1 / %2").arg(list.front().final_moisture_percent, 0, 'f', 2)
             .arg(list.front().aflatoxin_ppb_level, 0, 'f', 2);
     }},
    {"TXT-DYE", "Commercial Textile Dye-House & Fabric Mill AATCC Colorfastness QC Gate (TXT-DYE)",
     &InventoryPage::openTextileDyeHouseDialog, "textile_dye_house_batches_",
     [](VaultDatabase& db) { return int(db.getTextileDyeHouseBatches(InventoryFixture::kTenant).size()); },
     [](VaultDatabase& db) { return cnsdInvoice(db.getTextileDyeHouseBatches(InventoryFixture::kTenant)); },
     [](VaultDatabase& db) {
         const auto list = db.getTextileDyeHouseBatches(InventoryFixture::kTenant);
         return list.empty() ? QString() : QString::number(list.front().aatcc_wash_colorfastness_grade, 'f', 2);
     }},
};

const CnsdRegister& cnsdRegister(const QString& code)
{
    // The result is dereferenced without comparing it with the end of the table, so the code
    // passed in must be one of the four listed above.
    return *std::find_if(std::begin(kCnsdRegisters), std::end(kCnsdRegisters),
                         [&code](const CnsdRegister& r) { return code == QLatin1String(r.code); });
}

void inCnsdRegister(InventoryFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const CnsdRegister& reg = cnsdRegister(code);
    // The entry lives in a constant table, so holding it by reference in the lambda is valid for
    // as long as the dialog runs. The parentheses around the member access are required, as a call
    // binds tighter than the .* operator.
    inDeskDialog(QString::fromUtf8(reg.title), act, [&f, &reg] { (f.page().*reg.open)(); });
}

// The form filled as a user would: the line edits' texts left to right (a null text left as it
// is), the number boxes' values (kCnsdKeep: as opened, kCnsdUnset: back to unset) and the
// sign-off's entry (-1: as opened).
void cnsdFill(QDialog* d, const QStringList& texts, const QList<double>& numbers, int signOff)
{
    // Texts are matched to edits by position. A list shorter than the form leaves the remaining
    // inputs as they opened, which the refusal rows use; a longer one would index past the end.
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    for (int i = 0; i < texts.size(); ++i)
        if (!texts[i].isNull())
            edits[i]->setText(texts[i]);
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    for (int i = 0; i < numbers.size(); ++i) {
        // NaN has to be skipped before the infinity test below, which would otherwise let it
        // through to setValue as if it were a number.
        if (std::isnan(numbers[i]))
            continue;
        // Typed as given: a core temperature is below zero, so no negative value stands for unset.
        boxes[i]->setValue(std::isinf(numbers[i]) ? boxes[i]->minimum() : numbers[i]);
    }
    // Entry 0 clears the batch and entry 1 blocks it. An index from 0 up may be given just for a
    // register whose form has a sign-off box, since the first combo box is taken without a check.
    if (signOff >= 0)
        inputs<QComboBox>(d)[0]->setCurrentIndex(signOff);
}

QStringList cnsdSignOffs(QDialog* d)
{
    // Gives the entries in order and then the current one, so the nursery yields three strings for
    // its two entries. A form without a combo box yields an empty list, which is what the other
    // three registers expect.
    QStringList shown;
    for (QComboBox* c : inputs<QComboBox>(d)) {
        for (int i = 0; i < c->count(); ++i)
            shown << c->itemText(i);
        shown << c->currentText();
    }
    return shown;
}

QString cnsdStored(InventoryFixture& f, const QString& code)
{
    // Returns the family's stored text as it is, not parsed records, so a comparison before and
    // after also notices a rewrite that leaves the number of records unchanged.
    return f.store().getSecret(QString::fromUtf8(cnsdRegister(code).key) + InventoryFixture::kTenant);
}

// Records the family stores with its gate switched off, for the marks a failed check shows.
void cnsdStoreUnchecked(InventoryFixture& f, const QString& code)
{
    // Just the client and the evidence that matters are filled in; the other fields keep the
    // values their types start with. The false passed to each store call is what switches the gate
    // off.
    VaultDatabase& db = f.store();
    const QString tenant = InventoryFixture::kTenant;
    FinancialDocument invoice;
    QString error;
    bool stored = false;
    if (code == QLatin1String("CLD-PLT")) {
        ColdStoragePalletBillingLog l;
        l.exporter_or_food_client = QStringLiteral("Mombasa Reefers");
        // Warmer than the -18.0 limit, so the gate would refuse this log if it were on.
        l.core_temp_celsius = -12;
        stored = db.verifyCoreTempAndBillColdStorage(tenant, l, false, &invoice, &error);
    } else if (code == QLatin1String("NRS-GRW")) {
        SeedlingNurseryTrayBatch b;
        b.commercial_grower_name = QStringLiteral("Naivasha Greens");
        // The certificate is given but the quality check's flag is left untouched, so the record
        // shows that a reference alone does not earn the checked mark.
        b.kephis_phyto_cert_ref = QStringLiteral("KEPHIS-PHYTO-2026-900");
        stored = db.certifyPhytoAndInvoiceSeedlings(tenant, b, false, &invoice, &error);
    } else if (code == QLatin1String("GRN-SLO")) {
        GrainSiloConditioningLot l;
        l.miller_or_trader_client = QStringLiteral("Eldoret Millers");
        // Above the 13.5 % limit. Aflatoxin is not set here, so the 4.2 ppb that
        // marksStateWhatTheRecordHolds expects for this lot does not come from this function.
        l.final_moisture_percent = 14.2;
        stored = db.verifyLabAndBillGrainSiloLot(tenant, l, false, &invoice, &error);
    } else {
        // Any code other than the three named above ends up here, so a fifth register would need
        // its own branch before this one.
        TextileDyeHouseMillBatch b;
        b.garment_buyer_or_apparel_client = QStringLiteral("Athi River Apparel");
        // One full grade under the 4.0 limit.
        b.aatcc_wash_colorfastness_grade = 3;
        stored = db.verifyColorfastAndInvoiceDyeBatch(tenant, b, false, &invoice, &error);
    }
    // A failed check returns from this helper alone: the test is marked as failed but its caller
    // carries on. The store's error text goes into the report to show why the record was refused.
    QVERIFY2(stored, qPrintable(error));
}

} // namespace

// Each test is driven by a data table, and its body builds a new fixture for every row. That is
// why each first record is numbered 0001 and no row depends on another having run.
class TstColdNurserySiloDye : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, also when a failed check has left the test early,
    // so the desk answers are dropped either way.
    void cleanup() { dropDeskAnswers(); }

    // Opened, the evidence is unset: the readings "not measured", the certificate empty under the
    // family's sample, the sign-off on its blocking entry; quantities keep their starting values.
    void opensWithEvidenceUnset_data()
    {
        // The hints are the placeholders of the line edits, while the form column holds what the
        // inputs show. An edit can therefore have a hint and still be expected empty.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("hints");
        QTest::addColumn<QStringList>("form"); // every input as shown
        QTest::addColumn<QStringList>("signOffs"); // the entries, the current one last
        QTest::newRow("CLD-PLT") << "CLD-PLT" << QStringList{"Food Exporter / Cold-Chain Client"}
                                 << QStringList{"", "12 plts", "14 days", kCnsdNotMeasured} << QStringList();
        // The sign-off does not appear among the form's inputs, which are two empty edits and the
        // tray count. It is checked through its own column, where the repeated last entry says
        // that the blocking one is current.
        QTest::newRow("NRS-GRW") << "NRS-GRW" << QStringList{"Commercial Grower / Farm Name", "KEPHIS-PHYTO-2026-771"}
                                 << QStringList{"", "", "200 trays"}
                                 << QStringList{"Disease-Free QC Passed \u2713", "Quarantined (Block)",
                                                "Quarantined (Block)"};
        // Moisture and aflatoxin each start unset, so this form has two readings to enter before
        // its lot can be billed.
        QTest::newRow("GRN-SLO") << "GRN-SLO" << QStringList{"Grain Miller / Trader Client"}
                                 << QStringList{"", "80.00 MT", kCnsdNotMeasured, kCnsdNotMeasured} << QStringList();
        QTest::newRow("TXT-DYE") << "TXT-DYE" << QStringList{"Apparel Buyer / Garment Factory"}
                                 << QStringList{"", "1500.00 yds", kCnsdNotMeasured} << QStringList();
    }
    void opensWithEvidenceUnset()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, hints);
        QFETCH(QStringList, form);
        QFETCH(QStringList, signOffs);
        InventoryFixture f;
        QVERIFY(f.open());
        inCnsdRegister(f, code, [&](QDialog* d) {
            // Passing true asks for the placeholders instead of the typed texts.
            QCOMPARE(lineEditTexts(d, true), hints);
            QCOMPARE(formAsShown(d), form);
            QCOMPARE(cnsdSignOffs(d), signOffs);
        });
    }

    // An invoice with its evidence given: the toast, the new row as shown, the invoice due and for
    // the amount the row shows, the record holding what was typed, the form as it is left (the
    // client emptied, the readings unset, the certificate kept, the sign-off back on its blocking
    // entry) and the page refreshed.
    void anInvoiceStoresWhatWasTyped_data()
    {
        // Texts and numbers are given in the order of the form's inputs, as cnsdFill expects. A
        // sign-off of -1 leaves the form's choice alone and suits the registers that have none.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<int>("signOff");
        QTest::addColumn<QString>("doneTitle");
        QTest::addColumn<QStringList>("cells"); // columns 2 to 5; "%1": the invoice issued
        QTest::addColumn<QString>("evidence");  // as the record stores it
        QTest::addColumn<QStringList>("after"); // every input as shown after the write
        // The tail of the first cell is not typed by the test: it comes from the product and
        // chamber the register records for itself. The same holds for the tails of the other three
        // registers below.
        const QString tilapia = QStringLiteral(" \u00B7 Frozen Tilapia Fillets \u00B7 Chamber B-2");
        // The spaces around the client are there to show that the name is trimmed before it is
        // stored. The amount fits 450 a pallet-day plus a constant 9,500: 12 x 14 = 168
        // pallet-days, 168 x 450 = 75,600, and 85,100 in all.
        QTest::newRow("CLD-PLT 12 pallets for 14 days")
            << "CLD-PLT" << QStringList{"  Lake Foods Ltd  "} << QList<double>{kCnsdKeep, kCnsdKeep, -20.5} << -1
            << "Cold-Storage Billed \u2014 CLD-PLT-0001"
            << QStringList{"Lake Foods Ltd" + tilapia, "-20.5 \u00B0C \u2713", "KES 85100", "\u2713 %1"} << "-20.50"
            << QStringList{"", "12 plts", "14 days", kCnsdNotMeasured};
        // A core of exactly -18.0 passes, so the limit is inclusive. One pallet-day gives 450 +
        // 9,500 = 9,950, which shows that the constant part does not shrink with the quantity.
        QTest::newRow("CLD-PLT one pallet-day at the limit")
            << "CLD-PLT" << QStringList{"Lake Foods Ltd"} << QList<double>{1, 1, -18.0} << -1
            << "Cold-Storage Billed \u2014 CLD-PLT-0001"
            << QStringList{"Lake Foods Ltd" + tilapia, "-18.0 \u00B0C \u2713", "KES 9950", "\u2713 %1"} << "-18.00"
            << QStringList{"", "1 plts", "1 days", kCnsdNotMeasured};
        const QString hass = QStringLiteral(" \u00B7 Hass Avocado Grafted & F1 Tomato Trays");
        // The certificate is typed with a space at each end. The record and the row hold it
        // trimmed, while the edit keeps it exactly as typed. The amount is 200 x 350 = 70,000.
        QTest::newRow("NRS-GRW 200 trays certified")
            << "NRS-GRW" << QStringList{"Limuru Growers", " KEPHIS-PHYTO-2026-812 "} << QList<double>{kCnsdKeep} << 0
            << "Seedlings Cleared \u2014 NRS-GRW-0001"
            << QStringList{"Limuru Growers" + hass, "KEPHIS-PHYTO-2026-812 \u2713", "KES 70000", "\u2713 %1"}
            << "KEPHIS-PHYTO-2026-812 passed" << QStringList{"", " KEPHIS-PHYTO-2026-812 ", "200 trays"};
        // The smallest order, which pins the price of a single tray at 350.
        QTest::newRow("NRS-GRW one tray")
            << "NRS-GRW" << QStringList{"Limuru Growers", "KEPHIS-PHYTO-2026-813"} << QList<double>{1} << 0
            << "Seedlings Cleared \u2014 NRS-GRW-0001"
            << QStringList{"Limuru Growers" + hass, "KEPHIS-PHYTO-2026-813 \u2713", "KES 350", "\u2713 %1"}
            << "KEPHIS-PHYTO-2026-813 passed" << QStringList{"", "KEPHIS-PHYTO-2026-813", "1 trays"};
        const QString maize = QStringLiteral(" \u00B7 Grade-1 White Maize \u00B7 Silo Tower S-03");
        // 80 tons at 1,600 a ton make 128,000. Both readings are well inside their limits, and the
        // row shows them with one decimal where the evidence has two.
        QTest::newRow("GRN-SLO 80 tons read clean")
            << "GRN-SLO" << QStringList{"Eldoret Millers"} << QList<double>{kCnsdKeep, 12.8, 4.2} << -1
            << "Grain Lot Cleared \u2014 GRN-SLO-0001"
            << QStringList{"Eldoret Millers" + maize, "12.8% \u00B7 4.2 ppb \u2713", "KES 128000", "\u2713 %1"}
            << "12.80 / 4.20" << QStringList{"", "80.00 MT", kCnsdNotMeasured, kCnsdNotMeasured};
        // Both readings sit exactly on their limits at once, so neither comparison may be strict.
        // Half a ton gives 0.5 x 1,600 = 800, which also shows that the tonnage is not rounded to
        // whole tons.
        QTest::newRow("GRN-SLO half a ton at both limits")
            << "GRN-SLO" << QStringList{"Eldoret Millers"} << QList<double>{0.5, 13.5, 10.0} << -1
            << "Grain Lot Cleared \u2014 GRN-SLO-0001"
            << QStringList{"Eldoret Millers" + maize, "13.5% \u00B7 10.0 ppb \u2713", "KES 800", "\u2713 %1"}
            << "13.50 / 10.00" << QStringList{"", "0.50 MT", kCnsdNotMeasured, kCnsdNotMeasured};
        const QString twill = QStringLiteral(" \u00B7 100% Combed Cotton Twill \u00B7 Pantone 19-4052 Navy");
        // 1,500 yards at 140 a yard make 210,000.
        QTest::newRow("TXT-DYE 1,500 yards at grade 4.5")
            << "TXT-DYE" << QStringList{"Athi River Apparel"} << QList<double>{kCnsdKeep, 4.5} << -1
            << "Dye Batch Dispatched \u2014 TXT-DYE-0001"
            << QStringList{"Athi River Apparel" + twill, "Grade 4.5 \u2713", "KES 210000", "\u2713 %1"} << "4.50"
            << QStringList{"", "1500.00 yds", kCnsdNotMeasured};
        // Grade 4.0 is the lowest that passes. Here the limit is a minimum, unlike the three
        // maximum readings of the cold store and the silo. The amount is 10 x 140 = 1,400.
        QTest::newRow("TXT-DYE ten yards at grade 4.0")
            << "TXT-DYE" << QStringList{"Athi River Apparel"} << QList<double>{10, 4.0} << -1
            << "Dye Batch Dispatched \u2014 TXT-DYE-0001"
            << QStringList{"Athi River Apparel" + twill, "Grade 4.0 \u2713", "KES 1400", "\u2713 %1"} << "4.00"
            << QStringList{"", "10.00 yds", kCnsdNotMeasured};
    }
    void anInvoiceStoresWhatWasTyped()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, texts);
        QFETCH(QList<double>, numbers);
        QFETCH(int, signOff);
        QFETCH(QString, doneTitle);
        QFETCH(QStringList, cells);
        QFETCH(QString, evidence);
        QFETCH(QStringList, after);
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        const CnsdRegister& reg = cnsdRegister(code);
        const QString tenant = InventoryFixture::kTenant;
        inCnsdRegister(f, code, [&](QDialog* d) {
            cnsdFill(d, texts, numbers, signOff);
            // Counted after the form is filled and just before the button is pressed, so the
            // difference checked below belongs to the write alone.
            const int refreshes = f.a().refreshes();
            const QStringList shown = press(d);
            // Checked before the invoice is read, as the number comes from the first record in the
            // list.
            QCOMPARE(reg.stored(f.store()), 1);
            // The number is issued during the write, so it is read back from the store and then
            // used to check both the toast and the row.
            const QString invoice = reg.invoice(f.store());
            QVERIFY(invoice.startsWith(QStringLiteral("INV-")));
            // The extra parentheses keep the commas of the braced list from being taken as
            // separate macro arguments.
            QCOMPARE(shown, (QStringList{doneTitle, "Invoice " + invoice}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), doneTitle.section(QStringLiteral(" \u2014 "), 1));
            // The table counts columns from 0 and the record's number fills column 0, so cells[0]
            // belongs in column 1. replace() works in place, hence the copy of each expected text.
            for (int c = 0; c < cells.size(); ++c)
                QCOMPARE(cellText(t, 0, c + 1), QString(cells[c]).replace(QStringLiteral("%1"), invoice));
            QCOMPARE(formAsShown(d), after);
            // Entry 1 is the blocking one, so a second batch cannot pass on the sign-off given for
            // the first. For registers without a combo box the loop does nothing.
            for (QComboBox* c : inputs<QComboBox>(d))
                QCOMPARE(c->currentIndex(), 1);
            // Exactly one refresh: none would leave the page behind the store, and two would mean
            // that the write is announced twice.
            QCOMPARE(f.a().refreshes(), refreshes + 1);
        });
        QCOMPARE(reg.evidence(f.store()), evidence);
        // Owed until paid: listed by the documents page's unpaid invoices.
        const QList<FinancialDocument> docs = f.store().getNewestDocuments(tenant, 1);
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs[0].doc_type, QStringLiteral("invoice"));
        QCOMPARE(docs[0].status, QStringLiteral("unpaid"));
        QCOMPARE(docs[0].grand_total, cells[2].mid(4).toDouble());
    }

    // A refusal: a warning under the register's failure title with the form's or the store's text,
    // the stored list byte for byte as before, no document, no row, no page refresh and every input
    // as it was filled.
    void aRefusalChangesNothing_data()
    {
        // The toast column holds two strings, the title and then the text. The title tells whether
        // the form stopped at an unset reading or the register refused the record.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<int>("signOff");
        QTest::addColumn<QStringList>("toast");
        const QString client = QStringLiteral("Harbour Client");
        const QString notMeasured = QStringLiteral("Not Measured");
        const QString cold = QStringLiteral("Cold-Chain Core Temp Gate Blocked");
        // No numbers are given, so the core temperature stays unset while the pallets and days
        // keep their starting values. The refusal names the missing reading instead of treating it
        // as too warm.
        QTest::newRow("CLD-PLT core not measured")
            << "CLD-PLT" << QStringList{client} << QList<double>() << -1
            << QStringList{notMeasured, "Enter the measured Core Temp; nothing was saved."};
        // One hundredth above the limit. With one decimal it would read -18.0, so the gate has to
        // judge the value entered and not a rounded one.
        QTest::newRow("CLD-PLT core just above -18.0")
            << "CLD-PLT" << QStringList{client} << QList<double>{kCnsdKeep, kCnsdKeep, -17.99} << -1
            << QStringList{cold, kCnsdColdGate};
        // The temperature passes, which leaves the blank client as the reason for refusal. The
        // title is still the gate's; the text alone names the missing input.
        QTest::newRow("CLD-PLT no client")
            << "CLD-PLT" << QStringList{"   "} << QList<double>{kCnsdKeep, kCnsdKeep, -20.5} << -1
            << QStringList{cold, "Enter food exporter/client name and valid pallet-day cold storage fee."};
        const QString nursery = QStringLiteral("KEPHIS Phytosanitary Gate Blocked");
        // Neither the certificate nor the sign-off is touched, which proves that the form as
        // opened cannot clear a batch.
        QTest::newRow("NRS-GRW client alone")
            << "NRS-GRW" << QStringList{client} << QList<double>() << -1 << QStringList{nursery, kCnsdNurseryGate};
        // The certificate is present and the sign-off blocks; the next row turns this round.
        // Together they show that each half is required, although both are refused with the same
        // text.
        QTest::newRow("NRS-GRW quarantined")
            << "NRS-GRW" << QStringList{client, "KEPHIS-PHYTO-2026-812"} << QList<double>() << 1
            << QStringList{nursery, kCnsdNurseryGate};
        // The sign-off passes here, so the refusal rests on the certificate: three spaces must
        // count as no reference.
        QTest::newRow("NRS-GRW certificate of blanks")
            << "NRS-GRW" << QStringList{client, "   "} << QList<double>() << 0 << QStringList{nursery, kCnsdNurseryGate};
        QTest::newRow("NRS-GRW no client")
            << "NRS-GRW" << QStringList{"", "KEPHIS-PHYTO-2026-812"} << QList<double>() << 0
            << QStringList{nursery, "Enter commercial grower name and valid seedling tray count & price."};
        const QString silo = QStringLiteral("Grain Aflatoxin & Moisture Gate Blocked");
        // One reading is left unset and the other given, so the text must name the one that is
        // missing. The next row swaps them.
        QTest::newRow("GRN-SLO moisture not measured")
            << "GRN-SLO" << QStringList{client} << QList<double>{kCnsdKeep, kCnsdUnset, 4.2} << -1
            << QStringList{notMeasured, "Enter the measured Moisture; nothing was saved."};
        QTest::newRow("GRN-SLO aflatoxin not measured")
            << "GRN-SLO" << QStringList{client} << QList<double>{kCnsdKeep, 12.8, kCnsdUnset} << -1
            << QStringList{notMeasured, "Enter the measured Aflatoxin; nothing was saved."};
        // Each of the two limit rows exceeds one reading by 0.01 and keeps the other well inside,
        // so neither check can hide behind the other.
        QTest::newRow("GRN-SLO aflatoxin just above 10.0")
            << "GRN-SLO" << QStringList{client} << QList<double>{kCnsdKeep, 12.8, 10.01} << -1
            << QStringList{silo, kCnsdSiloGate};
        QTest::newRow("GRN-SLO moisture just above 13.5")
            << "GRN-SLO" << QStringList{client} << QList<double>{kCnsdKeep, 13.51, 4.2} << -1
            << QStringList{silo, kCnsdSiloGate};
        QTest::newRow("GRN-SLO no client")
            << "GRN-SLO" << QStringList{""} << QList<double>{kCnsdKeep, 12.8, 4.2} << -1
            << QStringList{silo, "Enter miller/trader client and valid grain conditioning tonnage & rate."};
        const QString dye = QStringLiteral("Textile AATCC Colorfastness Gate Blocked");
        QTest::newRow("TXT-DYE grade not measured")
            << "TXT-DYE" << QStringList{client} << QList<double>() << -1
            << QStringList{notMeasured, "Enter the measured Colorfastness Grade; nothing was saved."};
        // The grade is refused from below: 3.99 fails where 4.0 passes in the invoice test.
        QTest::newRow("TXT-DYE grade just below 4.0")
            << "TXT-DYE" << QStringList{client} << QList<double>{kCnsdKeep, 3.99} << -1
            << QStringList{dye, kCnsdDyeGate};
        QTest::newRow("TXT-DYE no client")
            << "TXT-DYE" << QStringList{" "} << QList<double>{kCnsdKeep, 4.5} << -1
            << QStringList{dye, "Enter apparel client name and valid dyed yardage & rate."};
    }
    void aRefusalChangesNothing()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, texts);
        QFETCH(QList<double>, numbers);
        QFETCH(int, signOff);
        QFETCH(QStringList, toast);
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        const QString tenant = InventoryFixture::kTenant;
        // Read before the dialog is opened, so anything written by opening, filling or pressing
        // would show in the comparison at the end.
        const QString before = cnsdStored(f, code);
        // The list is capped at 10, so the count can reveal an added document as long as fewer
        // than 10 exist beforehand.
        const int documentsBefore = int(f.store().getNewestDocuments(tenant, 10).size());
        inCnsdRegister(f, code, [&](QDialog* d) {
            cnsdFill(d, texts, numbers, signOff);
            // Taken after filling and not after opening, because a refusal must leave the user's
            // entries in place instead of resetting the form.
            const QStringList filled = formAsShown(d);
            // Compared separately because formAsShown does not include the sign-off.
            const QStringList signOffs = cnsdSignOffs(d);
            const int refreshes = f.a().refreshes();
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(rowCount(registerTable(d)), 0);
            QCOMPARE(formAsShown(d), filled);
            QCOMPARE(cnsdSignOffs(d), signOffs);
            QCOMPARE(f.a().refreshes(), refreshes);
        });
        // Checked once the dialog has closed, so a write made while closing would be noticed too.
        QCOMPARE(cnsdStored(f, code), before);
        QCOMPARE(int(f.store().getNewestDocuments(tenant, 10).size()), documentsBefore);
    }

    // A record stored without its check passed (a caller with the gate switched off) is never
    // marked as checked; its invoice number is still shown.
    void marksStateWhatTheRecordHolds_data()
    {
        // The column is counted from 0 as the table does, so 2 is the evidence cell, the one
        // cells[1] describes in the invoice test.
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown");
        QTest::newRow("CLD-PLT warm core") << "CLD-PLT" << 2 << "-12.0 \u00B0C (not verified)";
        QTest::newRow("NRS-GRW certified, not passed") << "NRS-GRW" << 2 << "KEPHIS-PHYTO-2026-900 (not verified)";
        QTest::newRow("GRN-SLO damp lot") << "GRN-SLO" << 2 << "14.2% \u00B7 4.2 ppb (not verified)";
        QTest::newRow("TXT-DYE grade 3") << "TXT-DYE" << 2 << "Grade 3.0 (not verified)";
    }
    void marksStateWhatTheRecordHolds()
    {
        QFETCH(QString, code);
        QFETCH(int, column);
        QFETCH(QString, shown);
        InventoryFixture f;
        QVERIFY(f.open());
        // The record is stored before the register opens, so its row comes from loading the list
        // and not from the form's own write.
        cnsdStoreUnchecked(f, code);
        const QString invoice = cnsdRegister(code).invoice(f.store());
        inCnsdRegister(f, code, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, column), shown);
            // The tick beside the invoice says that it was issued, not that the check passed, so
            // it may stand in the same row as "(not verified)". A record without an invoice shows
            // a dash.
            QCOMPARE(cellText(t, 0, 4), invoice.isEmpty() ? QStringLiteral("\u2014") : "\u2713 " + invoice);
        });
    }
};

// The class is declared in a source file, so the generated meta-object code has to be included
// below, after the class is complete.
ZUVENIKA_TEST_MAIN(TstColdNurserySiloDye)
#include "tst_coldnurserysilodye.moc"
