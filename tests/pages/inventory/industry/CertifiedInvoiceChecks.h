#pragma once
// The packaging print-run, weld inspection, hatchery and drip irrigation registers' shared fixture
// and checks on the real inventory page: how each opens, the invoice it issues, the readings that must
// be typed, the refusals and the marks of records that did not pass; each register's rows in its own file.
#include "../../industry/IndustryDialogDriver.h"
#include "../InventoryFixture.h"
#include "store/families/industry/agro/AquacultureHatcheryBatch.h"
#include "store/families/industry/agro/PrecisionDripIrrigationProject.h"
#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"
#include "store/families/industry/health/PackagingPrintRunOrder.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/health/HealthVault.h"
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <cmath>
#include <limits>

namespace zuvenika::test::pwhd {

enum PwhdWhich { PrintRun, Weld, Hatchery, Drip };

constexpr double kPwhdKeep = std::numeric_limits<double>::quiet_NaN();
constexpr double kPwhdUnset = -1;
const QString kPwhdNotMeasured = QStringLiteral("\u2014 not measured \u2014");

const QString kPwhdPrintGate = QStringLiteral(
    "Food-Grade Packaging QC Gate Blocked: Passed ink-migration safety test and BRC/KEBS cert ref are required.");
const QString kPwhdWeldGate = QStringLiteral(
    "ASME NDT Welding Gate Blocked: Level-II radiographic/ultrasonic NDT pass and inspector ref are required.");
const QString kPwhdOxygenGate = QStringLiteral("Aquaculture Dissolved-O2 Gate Blocked: Transport water dissolved "
                                               "oxygen must be >= 5.0 mg/L before fingerling dispatch.");
const QString kPwhdDripGate = QStringLiteral(
    "Irrigation Pressure-Uniformity Gate Blocked: Emitter distribution uniformity (>= 85.0%) and signed agronomist "
    "commissioning sign-off are required before handover.");

template <typename R>
inline const R* pwhdNewest(const std::vector<R>& list)
{
    return list.empty() ? nullptr : &list.front();
}

// Each register: its title and opener, the stored list's key, and what the newest record holds of
// the invoice issued and the reference typed (none: the register takes no reference).
struct PwhdRegister
{
    const char* title;
    void (InventoryPage::*open)();
    const char* key;
    QString (*invoice)(VaultDatabase&);
    QString (*reference)(VaultDatabase&);
};

const PwhdRegister kPwhdRegisters[] = {
    {"Corrugated Carton, Flexo Label & Food-Grade Packaging Print QC Gate (PKG-MNF)",
     &InventoryPage::openPackagingPrintRunDialog, "packaging_print_run_orders_",
     [](VaultDatabase& db) {
         const auto l = faceOf<HealthVault>(db).getPackagingPrintRunOrders(InventoryFixture::kTenant);
         return l.empty() ? QString() : l[0].invoice_doc_number;
     },
     [](VaultDatabase& db) {
         const auto l = faceOf<HealthVault>(db).getPackagingPrintRunOrders(InventoryFixture::kTenant);
         return l.empty() ? QString() : l[0].brc_kebs_packaging_cert_ref;
     }},
    {"Industrial Pipeline Welding & ASME Level-II Radiographic NDT QC Gate (NDT-WLD)",
     &InventoryPage::openIndustrialWeldingNdtDialog, "industrial_welding_ndt_orders_",
     [](VaultDatabase& db) {
         const auto l = faceOf<ConstructionVault>(db).getIndustrialWeldingNdtOrders(InventoryFixture::kTenant);
         return l.empty() ? QString() : l[0].invoice_doc_number;
     },
     [](VaultDatabase& db) {
         const auto l = faceOf<ConstructionVault>(db).getIndustrialWeldingNdtOrders(InventoryFixture::kTenant);
         return l.empty() ? QString() : l[0].asme_ndt_inspector_ref;
     }},
    {"Aquaculture Tilapia/Catfish Hatchery Fingerling Grading & O2 QC Gate (AQP-FNG)",
     &InventoryPage::openAquacultureHatcheryDialog, "aquaculture_hatchery_batches_",
     [](VaultDatabase& db) {
         const auto l = faceOf<AgroVault>(db).getAquacultureHatcheryBatches(InventoryFixture::kTenant);
         return l.empty() ? QString() : l[0].invoice_doc_number;
     },
     nullptr},
    {"Precision Drip Irrigation, Fertigation & Pressure-Uniformity Gate (IRR-DRP)",
     &InventoryPage::openDripIrrigationSystemDialog, "precision_drip_irrigation_projects_",
     [](VaultDatabase& db) {
         const auto l = faceOf<AgroVault>(db).getPrecisionDripIrrigationProjects(InventoryFixture::kTenant);
         return l.empty() ? QString() : l[0].invoice_doc_number;
     },
     nullptr},
};

inline void inPwhdRegister(InventoryFixture& f, int which, const std::function<void(QDialog*)>& act)
{
    const PwhdRegister& r = kPwhdRegisters[which];
    inDeskDialog(QString::fromUtf8(r.title), act, [&f, &r] { (f.page().*r.open)(); });
}

inline QString pwhdStored(InventoryFixture& f, int which)
{
    return f.store().getSecret(QString::fromUtf8(kPwhdRegisters[which].key) + InventoryFixture::kTenant);
}

// The form filled as a user would, left to right: the line edits' texts (null: as opened), the
// number boxes' values (NaN: as opened; negative: a reading left unset) and the sign-off's entry
// (-1: as opened).
inline void pwhdFill(QDialog* d, const QStringList& texts, const QList<double>& numbers, int signOff)
{
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    for (int i = 0; i < texts.size() && i < edits.size(); ++i)
        if (!texts[i].isNull())
            edits[i]->setText(texts[i]);
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    for (int i = 0; i < numbers.size() && i < boxes.size(); ++i)
        if (!std::isnan(numbers[i]))
            measure(boxes[i], numbers[i]);
    if (signOff >= 0)
        inputs<QComboBox>(d).value(0)->setCurrentIndex(signOff);
}

// Every input as shown, the sign-off's entry among them.
inline QStringList pwhdInputs(QDialog* d)
{
    QStringList held = formAsShown(d);
    for (QComboBox* c : inputs<QComboBox>(d))
        held << c->currentText();
    return held;
}

// Opened, every check is unset: the reference empty under the family's sample, the sign-off on
// its blocking entry, each reading "not measured"; the quantities at their starting values.
inline void opensWithEvidenceUnsetColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("hints");
    QTest::addColumn<QStringList>("form");    // as shown: line edits, number boxes, the sign-off
    QTest::addColumn<QStringList>("entries"); // the sign-off's entries in order
}

inline void opensWithEvidenceUnsetCheck()
{
    QFETCH(int, which);
    QFETCH(QStringList, hints);
    QFETCH(QStringList, form);
    QFETCH(QStringList, entries);
    InventoryFixture f;
    QVERIFY(f.open());
    inPwhdRegister(f, which, [&](QDialog* d) {
        QCOMPARE(lineEditTexts(d, true), hints);
        QCOMPARE(pwhdInputs(d), form);
        QStringList shown = listEntries(d);
        shown.replaceInStrings(QRegularExpression(QStringLiteral("=.*$")), QString());
        QCOMPARE(shown, entries);
    });
}

// The check supplied: the toast names the record and its invoice, the new row shows the
// amount whole and ungrouped with its marks, the client is emptied while the reference and the
// quantities stay, the sign-off returns to its blocking entry and each reading to unset; the
// page is refreshed, the record keeps the reference as typed, and the invoice is owed.
inline void anInvoiceIsIssuedColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<int>("signOff");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("cells");   // columns 2 to 4
    QTest::addColumn<QStringList>("textsAfter");
    QTest::addColumn<double>("total");
}

inline void anInvoiceIsIssuedCheck()
{
    QFETCH(int, which);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, numbers);
    QFETCH(int, signOff);
    QFETCH(QString, title);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, textsAfter);
    QFETCH(double, total);
    InventoryFixture f;
    QVERIFY(f.open());
    f.page();
    const PwhdRegister& reg = kPwhdRegisters[which];
    inPwhdRegister(f, which, [&](QDialog* d) {
        pwhdFill(d, texts, numbers, signOff);
        const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
        const double quantity = boxes[0]->value();
        QTableView* t = registerTable(d);
        QSignalSpy resets(t->model(), &QAbstractItemModel::modelReset);
        const int refreshes = f.a().refreshes();
        const QStringList shown = press(d);
        const QString invoice = reg.invoice(f.whole());
        QVERIFY(invoice.startsWith(QLatin1String("INV-")));
        QCOMPARE(shown, (QStringList{title, "Invoice " + invoice}));
        QVERIFY(!newestToastIsWarningOn(d->window()));
        QVERIFY(resets.count() > 0);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 0), title.section(QStringLiteral(" \u2014 "), 1));
        for (int c = 0; c < cells.size(); ++c)
            QCOMPARE(cellText(t, 0, c + 1), cells[c]);
        QCOMPARE(cellText(t, 0, 4), "\u2713 " + invoice);
        QCOMPARE(lineEditTexts(d, false), textsAfter);
        QCOMPARE(boxes[0]->value(), quantity);
        for (int i = 1; i < boxes.size(); ++i)
            QCOMPARE(boxes[i]->text(), kPwhdNotMeasured);
        for (QComboBox* c : inputs<QComboBox>(d))
            QCOMPARE(c->currentIndex(), 1);
        QCOMPARE(f.a().refreshes(), refreshes + 1);
    });
    // The record holds what was typed, trimmed, and never the sample the input showed.
    if (reg.reference)
        QCOMPARE(reg.reference(f.whole()), texts[1].trimmed());
    // Owed, as the documents page's unpaid invoices list it.
    FinancialDocument doc;
    QVERIFY(f.store().findDocumentByNumber(InventoryFixture::kTenant, QStringLiteral("invoice"), reg.invoice(f.whole()),
                                           &doc));
    QCOMPARE(doc.status, QStringLiteral("unpaid"));
    QCOMPARE(doc.grand_total, total);
}

// A reading left unset is refused before the store is asked, whatever else passes; typed at
// the worked value the same form then succeeds, and the reading is unset again for the next.
inline void aReadingMustBeTypedColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("signOff");
    QTest::addColumn<double>("reading");
    QTest::addColumn<QString>("detail");
}

inline void aReadingMustBeTypedCheck()
{
    QFETCH(int, which);
    QFETCH(int, signOff);
    QFETCH(double, reading);
    QFETCH(QString, detail);
    InventoryFixture f;
    QVERIFY(f.open());
    f.page();
    const QString before = pwhdStored(f, which);
    inPwhdRegister(f, which, [&](QDialog* d) {
        pwhdFill(d, {"Harness Farm"}, {kPwhdKeep, kPwhdUnset}, signOff);
        const QStringList held = pwhdInputs(d);
        const int refreshes = f.a().refreshes();
        QCOMPARE(press(d), (QStringList{"Not Measured", detail}));
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(pwhdStored(f, which), before);
        QCOMPARE(pwhdInputs(d), held);
        QCOMPARE(f.a().refreshes(), refreshes);

        measure(inputs<QDoubleSpinBox>(d)[1], reading);
        QCOMPARE(press(d).value(1).left(8), QStringLiteral("Invoice "));
        QCOMPARE(rowCount(registerTable(d)), 1);
        QCOMPARE(inputs<QDoubleSpinBox>(d)[1]->text(), kPwhdNotMeasured);
    });
}

// A refusal under the register's blocked title with the store's own text: the stored list byte
// for byte as it was, no document, no change signal, the table not refilled, the page left
// alone and every input as typed.
inline void aRefusalChangesNothingColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<int>("signOff");
    QTest::addColumn<QStringList>("toast");
}

inline void aRefusalChangesNothingCheck()
{
    QFETCH(int, which);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, numbers);
    QFETCH(int, signOff);
    QFETCH(QStringList, toast);
    InventoryFixture f;
    QVERIFY(f.open());
    f.page();
    const QString tenant = InventoryFixture::kTenant;
    const QString before = pwhdStored(f, which);
    const int documentsBefore = int(f.store().getNewestDocuments(tenant, 10).size());
    inPwhdRegister(f, which, [&](QDialog* d) {
        pwhdFill(d, texts, numbers, signOff);
        const QStringList held = pwhdInputs(d);
        QTableView* t = registerTable(d);
        QSignalSpy resets(t->model(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(&f.whole(), &VaultCore::dataChanged);
        const int refreshes = f.a().refreshes();
        QCOMPARE(press(d), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(rowCount(t), 0);
        QCOMPARE(pwhdInputs(d), held);
        QCOMPARE(f.a().refreshes(), refreshes);
    });
    QCOMPARE(pwhdStored(f, which), before);
    QCOMPARE(int(f.store().getNewestDocuments(tenant, 10).size()), documentsBefore);
}

// A record stored without its check passed (a caller with the gate switched off) is never
// marked as checked: its evidence reads "(not verified)".
inline void marksStateWhatTheRecordHoldsColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("shown");
}

inline void marksStateWhatTheRecordHoldsCheck()
{
    QFETCH(int, which);
    QFETCH(QString, shown);
    InventoryFixture f;
    QVERIFY(f.open());
    const QString tenant = InventoryFixture::kTenant;
    QString error;
    FinancialDocument invoice;
    bool stored = false;
    switch (which) {
    case PrintRun: {
        PackagingPrintRunOrder r;
        r.fmcg_brand_client = QStringLiteral("Savannah Foods Ltd");
        r.brc_kebs_packaging_cert_ref = QStringLiteral("KEBS-FOODPKG-2026-600");
        stored = faceOf<HealthVault>(f.whole()).verifyFoodGradeAndInvoicePrintRun(tenant, r, false, &invoice, &error);
        break;
    }
    case Weld: {
        IndustrialWeldingNdtOrder r;
        r.epc_contractor_client = QStringLiteral("Rift Valley EPC");
        r.level_two_ndt_passed = true;
        stored = faceOf<ConstructionVault>(f.whole()).verifyNdtAndInvoiceWeldOrder(tenant, r, false, &invoice, &error);
        break;
    }
    case Hatchery: {
        AquacultureHatcheryBatch r;
        r.fish_farmer_or_cage_client = QStringLiteral("Lake Victoria Cages");
        r.dissolved_oxygen_mg_per_l = 4.2;
        stored = faceOf<AgroVault>(f.whole()).verifyOxygenAndInvoiceFingerlings(tenant, r, false, &invoice, &error);
        break;
    }
    default: {
        PrecisionDripIrrigationProject r;
        r.farm_or_greenhouse_client = QStringLiteral("Naivasha Greenhouses");
        stored = faceOf<AgroVault>(f.whole()).verifyUniformityAndInvoiceIrrigation(tenant, r, false, &invoice, &error);
        break;
    }
    }
    QVERIFY2(stored, qPrintable(error));
    inPwhdRegister(f, which, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 2), shown);
        QCOMPARE(cellText(t, 0, 4), "\u2713 " + invoice.doc_number);
    });
}

} // namespace zuvenika::test::pwhd
