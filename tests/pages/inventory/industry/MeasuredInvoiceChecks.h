#pragma once
// The cold-storage, nursery, grain-silo and dye-house registers' shared fixture and checks on the
// real inventory page: how each opens, what its invoice stores, what it refuses and the marks of
// records that did not pass; each register's rows in its own file.
#include "../../industry/IndustryDialogDriver.h"
#include "../InventoryFixture.h"
#include "store/families/industry/agro/SeedlingNurseryTrayBatch.h"
#include "store/families/industry/agro/TextileDyeHouseMillBatch.h"
#include "store/families/industry/construction/ColdStoragePalletBillingLog.h"
#include "store/families/industry/health/GrainSiloConditioningLot.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/health/HealthVault.h"
#include <QComboBox>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zuvenika::test::cnsd {

// A number box left as opened, or set back to unset.
constexpr double kCnsdKeep = std::numeric_limits<double>::quiet_NaN();
constexpr double kCnsdUnset = std::numeric_limits<double>::infinity();
const QString kCnsdNotMeasured = QStringLiteral("\u2014 not measured \u2014");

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
inline QString cnsdInvoice(const std::vector<R>& list)
{
    return list.empty() ? QString() : list.front().invoice_doc_number;
}

// Each register as the page opens it: its code, title, opener and stored key; how many records its
// family holds, the invoice beside the newest one and the evidence that record holds, as text.
struct CnsdRegister
{
    const char* code;
    const char* title;
    void (InventoryPage::*open)();
    const char* key;
    int (*stored)(VaultDatabase&);
    QString (*invoice)(VaultDatabase&);
    QString (*evidence)(VaultDatabase&);
};

const CnsdRegister kCnsdRegisters[] = {
    {"CLD-PLT", "Commercial Cold-Storage & Blast-Freezer Pallet-Day Billing & Core-Temp Gate (CLD-PLT)",
     &InventoryPage::openColdStoragePalletDialog, "cold_storage_pallet_logs_",
     [](VaultDatabase& db) {
         return int(faceOf<ConstructionVault>(db).getColdStoragePalletLogs(InventoryFixture::kTenant).size());
     },
     [](VaultDatabase& db) {
         return cnsdInvoice(faceOf<ConstructionVault>(db).getColdStoragePalletLogs(InventoryFixture::kTenant));
     },
     [](VaultDatabase& db) {
         const auto list = faceOf<ConstructionVault>(db).getColdStoragePalletLogs(InventoryFixture::kTenant);
         return list.empty() ? QString() : QString::number(list.front().core_temp_celsius, 'f', 2);
     }},
    {"NRS-GRW", "Commercial Greenhouse Seedling Nursery Tray Propagation & KEPHIS Phyto Gate (NRS-GRW)",
     &InventoryPage::openSeedlingNurseryDialog, "seedling_nursery_batches_",
     [](VaultDatabase& db) {
         return int(faceOf<AgroVault>(db).getSeedlingNurseryBatches(InventoryFixture::kTenant).size());
     },
     [](VaultDatabase& db) {
         return cnsdInvoice(faceOf<AgroVault>(db).getSeedlingNurseryBatches(InventoryFixture::kTenant));
     },
     [](VaultDatabase& db) {
         const auto list = faceOf<AgroVault>(db).getSeedlingNurseryBatches(InventoryFixture::kTenant);
         if (list.empty())
             return QString();
         return list.front().kephis_phyto_cert_ref + (list.front().disease_free_qc_passed ? " passed" : " held");
     }},
    {"GRN-SLO", "Dry-Bulk Grain Silo Moisture Conditioning & Aflatoxin Lab Gate (<=10 ppb) (GRN-SLO)",
     &InventoryPage::openGrainSiloConditioningDialog, "grain_silo_conditioning_lots_",
     [](VaultDatabase& db) {
         return int(faceOf<HealthVault>(db).getGrainSiloConditioningLots(InventoryFixture::kTenant).size());
     },
     [](VaultDatabase& db) {
         return cnsdInvoice(faceOf<HealthVault>(db).getGrainSiloConditioningLots(InventoryFixture::kTenant));
     },
     [](VaultDatabase& db) {
         const auto list = faceOf<HealthVault>(db).getGrainSiloConditioningLots(InventoryFixture::kTenant);
         if (list.empty())
             return QString();
         return QStringLiteral("%1 / %2").arg(list.front().final_moisture_percent, 0, 'f', 2)
             .arg(list.front().aflatoxin_ppb_level, 0, 'f', 2);
     }},
    {"TXT-DYE", "Commercial Textile Dye-House & Fabric Mill AATCC Colorfastness QC Gate (TXT-DYE)",
     &InventoryPage::openTextileDyeHouseDialog, "textile_dye_house_batches_",
     [](VaultDatabase& db) {
         return int(faceOf<AgroVault>(db).getTextileDyeHouseBatches(InventoryFixture::kTenant).size());
     },
     [](VaultDatabase& db) {
         return cnsdInvoice(faceOf<AgroVault>(db).getTextileDyeHouseBatches(InventoryFixture::kTenant));
     },
     [](VaultDatabase& db) {
         const auto list = faceOf<AgroVault>(db).getTextileDyeHouseBatches(InventoryFixture::kTenant);
         return list.empty() ? QString() : QString::number(list.front().aatcc_wash_colorfastness_grade, 'f', 2);
     }},
};

inline const CnsdRegister& cnsdRegister(const QString& code)
{
    return *std::find_if(std::begin(kCnsdRegisters), std::end(kCnsdRegisters),
                         [&code](const CnsdRegister& r) { return code == QLatin1String(r.code); });
}

inline void inCnsdRegister(InventoryFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const CnsdRegister& reg = cnsdRegister(code);
    inDeskDialog(QString::fromUtf8(reg.title), act, [&f, &reg] { (f.page().*reg.open)(); });
}

// The form filled as a user would: the line edits' texts left to right (a null text left as it
// is), the number boxes' values (kCnsdKeep: as opened, kCnsdUnset: back to unset) and the
// sign-off's entry (-1: as opened).
inline void cnsdFill(QDialog* d, const QStringList& texts, const QList<double>& numbers, int signOff)
{
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    for (int i = 0; i < texts.size(); ++i)
        if (!texts[i].isNull())
            edits[i]->setText(texts[i]);
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    for (int i = 0; i < numbers.size(); ++i) {
        if (std::isnan(numbers[i]))
            continue;
        // Typed as given: a core temperature is below zero, so no negative value stands for unset.
        boxes[i]->setValue(std::isinf(numbers[i]) ? boxes[i]->minimum() : numbers[i]);
    }
    if (signOff >= 0)
        inputs<QComboBox>(d)[0]->setCurrentIndex(signOff);
}

inline QStringList cnsdSignOffs(QDialog* d)
{
    QStringList shown;
    for (QComboBox* c : inputs<QComboBox>(d)) {
        for (int i = 0; i < c->count(); ++i)
            shown << c->itemText(i);
        shown << c->currentText();
    }
    return shown;
}

inline QString cnsdStored(InventoryFixture& f, const QString& code)
{
    return f.store().getSecret(QString::fromUtf8(cnsdRegister(code).key) + InventoryFixture::kTenant);
}

// Records the family stores with its gate switched off, for the marks a failed check shows.
inline void cnsdStoreUnchecked(InventoryFixture& f, const QString& code)
{
    VaultDatabase& db = f.whole();
    const QString tenant = InventoryFixture::kTenant;
    FinancialDocument invoice;
    QString error;
    bool stored = false;
    if (code == QLatin1String("CLD-PLT")) {
        ColdStoragePalletBillingLog l;
        l.exporter_or_food_client = QStringLiteral("Mombasa Reefers");
        l.core_temp_celsius = -12;
        stored = faceOf<ConstructionVault>(db).verifyCoreTempAndBillColdStorage(tenant, l, false, &invoice, &error);
    } else if (code == QLatin1String("NRS-GRW")) {
        SeedlingNurseryTrayBatch b;
        b.commercial_grower_name = QStringLiteral("Naivasha Greens");
        b.kephis_phyto_cert_ref = QStringLiteral("KEPHIS-PHYTO-2026-900");
        stored = faceOf<AgroVault>(db).certifyPhytoAndInvoiceSeedlings(tenant, b, false, &invoice, &error);
    } else if (code == QLatin1String("GRN-SLO")) {
        GrainSiloConditioningLot l;
        l.miller_or_trader_client = QStringLiteral("Eldoret Millers");
        l.final_moisture_percent = 14.2;
        stored = faceOf<HealthVault>(db).verifyLabAndBillGrainSiloLot(tenant, l, false, &invoice, &error);
    } else {
        TextileDyeHouseMillBatch b;
        b.garment_buyer_or_apparel_client = QStringLiteral("Athi River Apparel");
        b.aatcc_wash_colorfastness_grade = 3;
        stored = faceOf<AgroVault>(db).verifyColorfastAndInvoiceDyeBatch(tenant, b, false, &invoice, &error);
    }
    QVERIFY2(stored, qPrintable(error));
}

// Opened, the evidence is unset: the readings "not measured", the certificate empty under the
// family's sample, the sign-off on its blocking entry; quantities keep their starting values.
inline void opensWithEvidenceUnsetColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("hints");
    QTest::addColumn<QStringList>("form"); // every input as shown
    QTest::addColumn<QStringList>("signOffs"); // the entries, the current one last
}

inline void opensWithEvidenceUnsetCheck()
{
    QFETCH(QString, code);
    QFETCH(QStringList, hints);
    QFETCH(QStringList, form);
    QFETCH(QStringList, signOffs);
    InventoryFixture f;
    QVERIFY(f.open());
    inCnsdRegister(f, code, [&](QDialog* d) {
        QCOMPARE(lineEditTexts(d, true), hints);
        QCOMPARE(formAsShown(d), form);
        QCOMPARE(cnsdSignOffs(d), signOffs);
    });
}

// An invoice with its evidence given: the toast, the new row as shown, the invoice due and for
// the amount the row shows, the record holding what was typed, the form as it is left (the
// client emptied, the readings unset, the certificate kept, the sign-off back on its blocking
// entry) and the page refreshed.
inline void anInvoiceStoresWhatWasTypedColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<int>("signOff");
    QTest::addColumn<QString>("doneTitle");
    QTest::addColumn<QStringList>("cells"); // columns 2 to 5; "%1": the invoice issued
    QTest::addColumn<QString>("evidence");  // as the record stores it
    QTest::addColumn<QStringList>("after"); // every input as shown after the write
}

inline void anInvoiceStoresWhatWasTypedCheck()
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
        const int refreshes = f.a().refreshes();
        const QStringList shown = press(d);
        QCOMPARE(reg.stored(f.whole()), 1);
        const QString invoice = reg.invoice(f.whole());
        QVERIFY(invoice.startsWith(QStringLiteral("INV-")));
        QCOMPARE(shown, (QStringList{doneTitle, "Invoice " + invoice}));
        QVERIFY(!newestToastIsWarningOn(d->window()));
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 0), doneTitle.section(QStringLiteral(" \u2014 "), 1));
        for (int c = 0; c < cells.size(); ++c)
            QCOMPARE(cellText(t, 0, c + 1), QString(cells[c]).replace(QStringLiteral("%1"), invoice));
        QCOMPARE(formAsShown(d), after);
        for (QComboBox* c : inputs<QComboBox>(d))
            QCOMPARE(c->currentIndex(), 1);
        QCOMPARE(f.a().refreshes(), refreshes + 1);
    });
    QCOMPARE(reg.evidence(f.whole()), evidence);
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
inline void aRefusalChangesNothingColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<int>("signOff");
    QTest::addColumn<QStringList>("toast");
}

inline void aRefusalChangesNothingCheck()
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
    const QString before = cnsdStored(f, code);
    const int documentsBefore = int(f.store().getNewestDocuments(tenant, 10).size());
    inCnsdRegister(f, code, [&](QDialog* d) {
        cnsdFill(d, texts, numbers, signOff);
        const QStringList filled = formAsShown(d);
        const QStringList signOffs = cnsdSignOffs(d);
        const int refreshes = f.a().refreshes();
        QCOMPARE(press(d), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(rowCount(registerTable(d)), 0);
        QCOMPARE(formAsShown(d), filled);
        QCOMPARE(cnsdSignOffs(d), signOffs);
        QCOMPARE(f.a().refreshes(), refreshes);
    });
    QCOMPARE(cnsdStored(f, code), before);
    QCOMPARE(int(f.store().getNewestDocuments(tenant, 10).size()), documentsBefore);
}

// A record stored without its check passed (a caller with the gate switched off) is never
// marked as checked; its invoice number is still shown.
inline void marksStateWhatTheRecordHoldsColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("shown");
}

inline void marksStateWhatTheRecordHoldsCheck()
{
    QFETCH(QString, code);
    QFETCH(int, column);
    QFETCH(QString, shown);
    InventoryFixture f;
    QVERIFY(f.open());
    cnsdStoreUnchecked(f, code);
    const QString invoice = cnsdRegister(code).invoice(f.whole());
    inCnsdRegister(f, code, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, column), shown);
        QCOMPARE(cellText(t, 0, 4), invoice.isEmpty() ? QStringLiteral("\u2014") : "\u2713 " + invoice);
    });
}

} // namespace zuvenika::test::cnsd
