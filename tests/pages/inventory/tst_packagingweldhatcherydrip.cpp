// The packaging print run, pipeline weld, hatchery and drip irrigation registers on the real
// inventory page and store: how each opens (its evidence unset), the invoice its action issues and
// what the form keeps, the readings that must be typed, the refusals that change nothing, and the
// marks of records that did not pass their check.
#include "InventoryFixture.h"
#include "TestRegistry.h"
#include "../industry/IndustryDialogDriver.h"

#include "pages/inventory/InventoryPage.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/CertifiedTradeJobs.h"
#include "store/families/industry/GatedServiceAndBatchJobs.h"
#include "store/families/industry/SignedOffProjectsAndSessions.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <limits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The values index kPwhdRegisters and travel through the data tables as int, so the order here and
// the order of that array must change together.
enum PwhdWhich { PrintRun, Weld, Hatchery, Drip };

// NaN marks a box to leave alone, which keeps zero and negative numbers free for other uses. It
// never equals itself, so it has to be tested with std::isnan and not with ==.
constexpr double kPwhdKeep = std::numeric_limits<double>::quiet_NaN();
// Any negative number asks for an unset reading. Unlike kPwhdKeep it is passed on to measure, so
// the box is really acted on.
constexpr double kPwhdUnset = -1;
// The text a reading's box shows while it has no value. Tests compare it with the box's text,
// because the box's number alone would not tell unset from typed.
const QString kPwhdNotMeasured = QStringLiteral("\u2014 not measured \u2014");

// The gate texts are compared whole with the toast's second line, so a change to the store's
// wording, even in punctuation, has to be made here as well.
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
const R* pwhdNewest(const std::vector<R>& list)
{
    return list.empty() ? nullptr : &list.front();
}

// Each register: its title and opener, the stored list's key, and what the newest record holds of
// the invoice issued and the reference typed (none: the register takes no reference).
struct PwhdRegister
{
    const char* title;
    // A pointer to the page's member function, which lets one test body open whichever register
    // its row names.
    void (InventoryPage::*open)();
    const char* key;
    QString (*invoice)(VaultDatabase&);
    // Null for the hatchery and drip registers, so it must be tested before it is called. The
    // lambdas capture nothing, which is what lets them convert to plain function pointers.
    QString (*reference)(VaultDatabase&);
};

// Indexed by PwhdWhich, so the entries stand in the enum's order. The title is what inDeskDialog
// is given to find the dialog, and the key gets the tenant appended in pwhdStored.
const PwhdRegister kPwhdRegisters[] = {
    {"Corrugated Carton, Flexo Label & Food-Grade Packaging Print QC Gate (PKG-MNF)",
     &InventoryPage::openPackagingPrintRunDialog, "packaging_print_run_orders_",
     [](VaultDatabase& db) {
         const auto l = db.getPackagingPrintRunOrders(InventoryFixture::kTenant);
         // An empty list gives an empty string, so when nothing was saved the caller's INV- check
         // fails cleanly and no element is read out of range. The other registers' readers do the
         // same.
         return l.empty() ? QString() : l[0].invoice_doc_number;
     },
     [](VaultDatabase& db) {
         const auto l = db.getPackagingPrintRunOrders(InventoryFixture::kTenant);
         return l.empty() ? QString() : l[0].brc_kebs_packaging_cert_ref;
     }},
    {"Industrial Pipeline Welding & ASME Level-II Radiographic NDT QC Gate (NDT-WLD)",
     &InventoryPage::openIndustrialWeldingNdtDialog, "industrial_welding_ndt_orders_",
     [](VaultDatabase& db) {
         const auto l = db.getIndustrialWeldingNdtOrders(InventoryFixture::kTenant);
         return l.empty() ? QString() : l[0].invoice_doc_number;
     },
     [](VaultDatabase& db) {
         const auto l = db.getIndustrialWeldingNdtOrders(InventoryFixture::kTenant);
         return l.empty() ? QString() : l[0].asme_ndt_inspector_ref;
     }},
    {"Aquaculture Tilapia/Catfish Hatchery Fingerling Grading & O2 QC Gate (AQP-FNG)",
     &InventoryPage::openAquacultureHatcheryDialog, "aquaculture_hatchery_batches_",
     [](VaultDatabase& db) {
         const auto l = db.getAquacultureHatcheryBatches(InventoryFixture::kTenant);
         return l.empty() ? QString() : l[0].invoice_doc_number;
     },
     nullptr},
    {"Precision Drip Irrigation, Fertigation & Pressure-Uniformity Gate (IRR-DRP)",
     &InventoryPage::openDripIrrigationSystemDialog, "precision_drip_irrigation_projects_",
     [](VaultDatabase& db) {
         const auto l = db.getPrecisionDripIrrigationProjects(InventoryFixture::kTenant);
         return l.empty() ? QString() : l[0].invoice_doc_number;
     },
     nullptr},
};

void inPwhdRegister(InventoryFixture& f, int which, const std::function<void(QDialog*)>& act)
{
    const PwhdRegister& r = kPwhdRegisters[which];
    // The register entry lives as long as the program and the fixture belongs to the calling test,
    // so both can be captured by reference while the dialog is open.
    inDeskDialog(QString::fromUtf8(r.title), act, [&f, &r] { (f.page().*r.open)(); });
}

QString pwhdStored(InventoryFixture& f, int which)
{
    // Gives the register's whole list as the store keeps it, unparsed. Comparing it before and
    // after an action catches a change in any record or field, including those the table does not
    // show.
    return f.store().getSecret(QString::fromUtf8(kPwhdRegisters[which].key) + InventoryFixture::kTenant);
}

// The form filled as a user would, left to right: the line edits' texts (null: as opened), the
// number boxes' values (NaN: as opened; negative: a reading left unset) and the sign-off's entry
// (-1: as opened).
void pwhdFill(QDialog* d, const QStringList& texts, const QList<double>& numbers, int signOff)
{
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    // A list shorter than the form leaves the remaining edits as opened. Null and empty differ
    // here: QString() skips an edit, while an empty literal clears it.
    for (int i = 0; i < texts.size() && i < edits.size(); ++i)
        if (!texts[i].isNull())
            edits[i]->setText(texts[i]);
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    // An empty list of numbers leaves all the boxes at their starting values, which is how most
    // refusal rows keep a valid quantity.
    for (int i = 0; i < numbers.size() && i < boxes.size(); ++i)
        if (!std::isnan(numbers[i]))
            measure(boxes[i], numbers[i]);
    // The hatchery form has no sign-off, so its rows must pass -1. With 0 or more, value(0) would
    // give a null box there.
    if (signOff >= 0)
        inputs<QComboBox>(d).value(0)->setCurrentIndex(signOff);
}

// Every input as shown, the sign-off's entry among them.
QStringList pwhdInputs(QDialog* d)
{
    // The combo texts are added last, so the sign-off stands at the end of the expected lists. For
    // the hatchery nothing is added and the list ends with the reading.
    QStringList held = formAsShown(d);
    for (QComboBox* c : inputs<QComboBox>(d))
        held << c->currentText();
    return held;
}

} // namespace

// Each test opens a fixture of its own, local to the method, so every data row begins with empty
// registers and its first record is numbered 0001. The data rows name a register by its index, and
// one body serves all four.
class TstPackagingWeldHatcheryDrip : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // Opened, every check is unset: the reference empty under the family's sample, the sign-off on
    // its blocking entry, each reading "not measured"; the quantities at their starting values.
    void opensWithEvidenceUnset_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("hints");
        QTest::addColumn<QStringList>("form");    // as shown: line edits, number boxes, the sign-off
        QTest::addColumn<QStringList>("entries"); // the sign-off's entries in order
        // The sample reference appears among the hints and the edit itself is empty. A form that
        // opened with the sample as real text would fail this row, and could be issued without
        // anyone typing a certificate.
        QTest::newRow("PKG-MNF") << int(PrintRun)
                                 << QStringList{"FMCG Brand / Exporter Client", "KEBS-FOODPKG-2026-501"}
                                 << QStringList{"", "", "5000 ctns", "Failed Migration (Block)"}
                                 << QStringList{"Food-Grade QC Passed \u2713", "Failed Migration (Block)"};
        QTest::newRow("NDT-WLD") << int(Weld)
                                 << QStringList{"EPC Contractor / Refinery Client", "ASNT-L2-UT/RT-2026-412"}
                                 << QStringList{"", "", "32 welds", "Weld Defect (Block)"}
                                 << QStringList{"ASME Level-II NDT Passed \u2713", "Weld Defect (Block)"};
        // There is no sign-off in this register, so the form ends with the oxygen reading and the
        // list of entries is empty.
        QTest::newRow("AQP-FNG") << int(Hatchery) << QStringList{"Fish Farmer / Cage Aquaculture Client"}
                                 << QStringList{"", "10000 pcs", kPwhdNotMeasured} << QStringList();
        QTest::newRow("IRR-DRP") << int(Drip) << QStringList{"Farm / Commercial Greenhouse Client"}
                                 << QStringList{"", "5.00 acres", kPwhdNotMeasured, "Unsigned (Block)"}
                                 << QStringList{"Agronomist Signed \u2713", "Unsigned (Block)"};
    }
    void opensWithEvidenceUnset()
    {
        QFETCH(int, which);
        QFETCH(QStringList, hints);
        QFETCH(QStringList, form);
        QFETCH(QStringList, entries);
        InventoryFixture f;
        QVERIFY(f.open());
        inPwhdRegister(f, which, [&](QDialog* d) {
            // With true the helper gives the hints of the line edits, with false their typed
            // texts, as anInvoiceIsIssued uses it.
            QCOMPARE(lineEditTexts(d, true), hints);
            QCOMPARE(pwhdInputs(d), form);
            QStringList shown = listEntries(d);
            // Cuts each entry from its first equals sign to the end, so only the wording and order
            // of the entries are compared and not what follows the sign.
            shown.replaceInStrings(QRegularExpression(QStringLiteral("=.*$")), QString());
            QCOMPARE(shown, entries);
        });
    }

    // The check supplied: the toast names the record and its invoice, the new row shows the
    // amount whole and ungrouped with its marks, the client is emptied while the reference and the
    // quantities stay, the sign-off returns to its blocking entry and each reading to unset; the
    // page is refreshed, the record keeps the reference as typed, and the invoice is owed.
    void anInvoiceIsIssued_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<int>("signOff");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("cells");   // columns 2 to 4
        QTest::addColumn<QStringList>("textsAfter");
        QTest::addColumn<double>("total");
        // These endings are the same in both rows of a register: the wording is fixed and does not
        // follow the quantity typed.
        const QString carton = QStringLiteral(" \u00B7 5-Ply Export Avocado Cartons \u00B7 4-Color Flexo");
        const QString pipeline = QStringLiteral(" \u00B7 12-Inch Sch40 Steam Pipeline \u00B7 32 Butt Welds");
        const QString tilapia = QStringLiteral(" \u00B7 Monosex Nile Tilapia \u00B7 3g Graded Fingerlings");
        const QString drip = QStringLiteral(" \u00B7 5-Acre Drip Laterals + Venturi Fertigation Injector");
        // Spaces around the client and the reference show two different rules: the table gets both
        // trimmed, while the reference left in the form keeps its spaces. The total fits 42 a
        // carton plus 28,000: 5,000 x 42 is 210,000, and 238,000 with the fixed part.
        QTest::newRow("PKG-MNF 5,000 cartons")
            << int(PrintRun) << QStringList{"  Savannah Foods Ltd  ", " KEBS-FOODPKG-2026-777 "} << QList<double>{kPwhdKeep}
            << 0 << "Packaging Palletized \u2014 PKG-MNF-0001"
            << QStringList{"Savannah Foods Ltd" + carton, "KEBS-FOODPKG-2026-777 \u2713", "KES 238000"}
            << QStringList{"", " KEBS-FOODPKG-2026-777 "} << 238000.0;
        // 100 x 42 is 4,200, plus 28,000 gives 32,200. Together with the row above this pins both
        // the rate and the part that does not grow with the run.
        QTest::newRow("PKG-MNF the smallest run")
            << int(PrintRun) << QStringList{"Savannah Foods Ltd", "KEBS-FOODPKG-2026-777"} << QList<double>{100} << 0
            << "Packaging Palletized \u2014 PKG-MNF-0001"
            << QStringList{"Savannah Foods Ltd" + carton, "KEBS-FOODPKG-2026-777 \u2713", "KES 32200"}
            << QStringList{"", "KEBS-FOODPKG-2026-777"} << 32200.0;
        // 32 welds at 3,800 make 121,600, with no fixed part. The single weld in the next row
        // costs exactly 3,800.
        QTest::newRow("NDT-WLD 32 welds")
            << int(Weld) << QStringList{"Rift Valley EPC", "ASNT-L2-UT/RT-2026-519"} << QList<double>{kPwhdKeep} << 0
            << "NDT Welds Certified \u2014 NDT-WLD-0001"
            << QStringList{"Rift Valley EPC" + pipeline, "ASNT-L2-UT/RT-2026-519 \u2713", "KES 121600"}
            << QStringList{"", "ASNT-L2-UT/RT-2026-519"} << 121600.0;
        QTest::newRow("NDT-WLD one weld")
            << int(Weld) << QStringList{"Rift Valley EPC", "ASNT-L2-UT/RT-2026-519"} << QList<double>{1} << 0
            << "NDT Welds Certified \u2014 NDT-WLD-0001"
            << QStringList{"Rift Valley EPC" + pipeline, "ASNT-L2-UT/RT-2026-519 \u2713", "KES 3800"}
            << QStringList{"", "ASNT-L2-UT/RT-2026-519"} << 3800.0;
        // 10,000 fingerlings at 12 are 120,000, plus 8,500 gives 128,500. The first number is kept
        // as opened, and the second is the oxygen reading.
        QTest::newRow("AQP-FNG 6.8 mg/L")
            << int(Hatchery) << QStringList{"Lake Victoria Cages"} << QList<double>{kPwhdKeep, 6.8} << -1
            << "Fingerlings Dispatched \u2014 AQP-FNG-0001"
            << QStringList{"Lake Victoria Cages" + tilapia, "6.8 mg/L \u2713", "KES 128500"} << QStringList{""}
            << 128500.0;
        // 5.0 is the lowest reading that passes, so the limit itself is accepted. The total is 100
        // x 12 plus 8,500, which is 9,700.
        QTest::newRow("AQP-FNG 100 fingerlings at 5.0 mg/L")
            << int(Hatchery) << QStringList{"Lake Victoria Cages"} << QList<double>{100, 5.0} << -1
            << "Fingerlings Dispatched \u2014 AQP-FNG-0001"
            << QStringList{"Lake Victoria Cages" + tilapia, "5.0 mg/L \u2713", "KES 9700"} << QStringList{""} << 9700.0;
        QTest::newRow("IRR-DRP 5 acres at 93.5 %")
            << int(Drip) << QStringList{"Naivasha Greenhouses"} << QList<double>{kPwhdKeep, 93.5} << 0
            << "Irrigation Commissioned \u2014 IRR-DRP-0001"
            << QStringList{"Naivasha Greenhouses" + drip, "93.5% \u2713", "KES 820000"} << QStringList{""} << 820000.0;
        // 85.0 again sits on the limit and passes. A quarter acre at 145,000 is 36,250, plus
        // 95,000 gives 131,250; five acres at the same rate give the 820,000 above.
        QTest::newRow("IRR-DRP a quarter acre at 85.0 %")
            << int(Drip) << QStringList{"Naivasha Greenhouses"} << QList<double>{0.25, 85.0} << 0
            << "Irrigation Commissioned \u2014 IRR-DRP-0001"
            << QStringList{"Naivasha Greenhouses" + drip, "85.0% \u2713", "KES 131250"} << QStringList{""} << 131250.0;
    }
    void anInvoiceIsIssued()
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
            // Read after filling and before pressing, so the later check compares with what the
            // user left in the box, whether typed or as opened.
            const double quantity = boxes[0]->value();
            QTableView* t = registerTable(d);
            // The spy and the refresh count are set up just before the press, so the resets and
            // refreshes from opening the dialog are not counted.
            QSignalSpy resets(t->model(), &QAbstractItemModel::modelReset);
            const int refreshes = f.a().refreshes();
            const QStringList shown = press(d);
            const QString invoice = reg.invoice(f.store());
            // The number is read from the store and not from the toast, so the toast and the table
            // are both checked against the saved record.
            QVERIFY(invoice.startsWith(QLatin1String("INV-")));
            QCOMPARE(shown, (QStringList{title, "Invoice " + invoice}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QVERIFY(resets.count() > 0);
            QCOMPARE(rowCount(t), 1);
            // The part of the title after the dash is the record's number, for example
            // PKG-MNF-0001, which the first column must repeat.
            QCOMPARE(cellText(t, 0, 0), title.section(QStringLiteral(" \u2014 "), 1));
            // The list starts at the second column: cells[0] is compared with column index 1,
            // because index 0 holds the record's number.
            for (int c = 0; c < cells.size(); ++c)
                QCOMPARE(cellText(t, 0, c + 1), cells[c]);
            QCOMPARE(cellText(t, 0, 4), "\u2713 " + invoice);
            QCOMPARE(lineEditTexts(d, false), textsAfter);
            QCOMPARE(boxes[0]->value(), quantity);
            // Box 0 is the quantity and any box after it is a reading. The print and weld forms
            // have only the quantity, so the loop does nothing for them.
            for (int i = 1; i < boxes.size(); ++i)
                QCOMPARE(boxes[i]->text(), kPwhdNotMeasured);
            // Index 1 is the blocking entry in each sign-off, so the next record cannot pass on
            // the approval given for this one.
            for (QComboBox* c : inputs<QComboBox>(d))
                QCOMPARE(c->currentIndex(), 1);
            // Exactly one more: a missing refresh and a doubled one both fail.
            QCOMPARE(f.a().refreshes(), refreshes + 1);
        });
        // The record holds what was typed, trimmed, and never the sample the input showed.
        if (reg.reference)
            QCOMPARE(reg.reference(f.store()), texts[1].trimmed());
        // Owed, as the documents page's unpaid invoices list it.
        FinancialDocument doc;
        // The lookup goes by the number the record holds, so it also shows that the record and its
        // invoice are linked.
        QVERIFY(f.store().findDocumentByNumber(InventoryFixture::kTenant, QStringLiteral("invoice"),
                                               reg.invoice(f.store()), &doc));
        QCOMPARE(doc.status, QStringLiteral("unpaid"));
        QCOMPARE(doc.grand_total, total);
    }

    // A reading left unset is refused before the store is asked, whatever else passes; typed at
    // the worked value the same form then succeeds, and the reading is unset again for the next.
    void aReadingMustBeTyped_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("signOff");
        QTest::addColumn<double>("reading");
        QTest::addColumn<QString>("detail");
        QTest::newRow("AQP-FNG dissolved oxygen")
            << int(Hatchery) << -1 << 6.8 << "Enter the measured Dissolved O2; nothing was saved.";
        // The sign-off is set to its passing entry, so the empty reading is the only thing left
        // that can cause the refusal.
        QTest::newRow("IRR-DRP emitter uniformity")
            << int(Drip) << 0 << 93.5 << "Enter the measured Emitter DU; nothing was saved.";
    }
    void aReadingMustBeTyped()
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
            // The quantity stays as opened and the second box is the reading. The client is filled
            // in, so a missing client cannot be what stops the form.
            pwhdFill(d, {"Harness Farm"}, {kPwhdKeep, kPwhdUnset}, signOff);
            const QStringList held = pwhdInputs(d);
            const int refreshes = f.a().refreshes();
            QCOMPARE(press(d), (QStringList{"Not Measured", detail}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(pwhdStored(f, which), before);
            QCOMPARE(pwhdInputs(d), held);
            QCOMPARE(f.a().refreshes(), refreshes);

            // The same dialog is used again with nothing else retyped, which shows that the
            // refusal kept the form usable.
            measure(inputs<QDoubleSpinBox>(d)[1], reading);
            // Only the first eight characters, the word Invoice and its space, are compared, since
            // the number is not known here. If there is no second text, value(1) gives an empty
            // string and the comparison fails without a crash.
            QCOMPARE(press(d).value(1).left(8), QStringLiteral("Invoice "));
            QCOMPARE(rowCount(registerTable(d)), 1);
            QCOMPARE(inputs<QDoubleSpinBox>(d)[1]->text(), kPwhdNotMeasured);
        });
    }

    // A refusal under the register's blocked title with the store's own text: the stored list byte
    // for byte as it was, no document, no change signal, the table not refilled, the page left
    // alone and every input as typed.
    void aRefusalChangesNothing_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<int>("signOff");
        QTest::addColumn<QStringList>("toast");
        const QString cert = QStringLiteral("KEBS-FOODPKG-2026-777");
        const QString inspector = QStringLiteral("ASNT-L2-UT/RT-2026-519");
        const QStringList printBlocked{"Food-Grade Packaging QC Gate Blocked", kPwhdPrintGate};
        const QStringList weldBlocked{"ASME NDT Welding Gate Blocked", kPwhdWeldGate};
        const QStringList oxygenBlocked{"Aquaculture Dissolved-O2 Gate Blocked", kPwhdOxygenGate};
        const QStringList dripBlocked{"Irrigation Pressure-Uniformity Gate Blocked", kPwhdDripGate};
        // Each row breaks one condition and keeps the others passing, so the expected text can
        // only come from that condition. A client made of blanks counts as none.
        QTest::newRow("PKG-MNF no client")
            << int(PrintRun) << QStringList{"   ", cert} << QList<double>() << 0
            << QStringList{"Food-Grade Packaging QC Gate Blocked",
                           "Enter FMCG brand client and valid carton run quantity & rate."};
        // -1 leaves the sign-off as opened, and it opens on the blocking entry, so this row needs
        // no index of its own.
        QTest::newRow("PKG-MNF failed migration")
            << int(PrintRun) << QStringList{"Savannah Foods Ltd", cert} << QList<double>() << -1 << printBlocked;
        // One text only, so the certificate edit still shows its sample. The refusal proves that
        // the sample is not taken as a typed reference.
        QTest::newRow("PKG-MNF certificate never typed")
            << int(PrintRun) << QStringList{"Savannah Foods Ltd"} << QList<double>() << 0 << printBlocked;
        QTest::newRow("PKG-MNF certificate of blanks")
            << int(PrintRun) << QStringList{"Savannah Foods Ltd", "   "} << QList<double>() << 0 << printBlocked;
        QTest::newRow("NDT-WLD no client")
            << int(Weld) << QStringList{"", inspector} << QList<double>() << 0
            << QStringList{"ASME NDT Welding Gate Blocked",
                           "Enter EPC contractor client and valid weld joint count & NDT fee."};
        QTest::newRow("NDT-WLD weld defect")
            << int(Weld) << QStringList{"Rift Valley EPC", inspector} << QList<double>() << -1 << weldBlocked;
        QTest::newRow("NDT-WLD inspector never typed")
            << int(Weld) << QStringList{"Rift Valley EPC"} << QList<double>() << 0 << weldBlocked;
        QTest::newRow("AQP-FNG no client")
            << int(Hatchery) << QStringList{" "} << QList<double>{kPwhdKeep, 6.8} << -1
            << QStringList{"Aquaculture Dissolved-O2 Gate Blocked",
                           "Enter fish farmer/cage client and valid fingerling quantity & rate."};
        // At one decimal 4.99 would read 5.0, so this row passes only if the box keeps the second
        // decimal and the gate compares the unrounded value. The 84.99 row does the same for
        // uniformity.
        QTest::newRow("AQP-FNG just below 5.0 mg/L")
            << int(Hatchery) << QStringList{"Lake Victoria Cages"} << QList<double>{kPwhdKeep, 4.99} << -1
            << oxygenBlocked;
        QTest::newRow("IRR-DRP no client")
            << int(Drip) << QStringList{""} << QList<double>{kPwhdKeep, 93.5} << 0
            << QStringList{"Irrigation Pressure-Uniformity Gate Blocked",
                           "Enter farm/greenhouse client and valid per-acre drip irrigation rate."};
        QTest::newRow("IRR-DRP just below 85 %")
            << int(Drip) << QStringList{"Naivasha Greenhouses"} << QList<double>{kPwhdKeep, 84.99} << 0 << dripBlocked;
        QTest::newRow("IRR-DRP unsigned")
            << int(Drip) << QStringList{"Naivasha Greenhouses"} << QList<double>{kPwhdKeep, 93.5} << -1 << dripBlocked;
    }
    void aRefusalChangesNothing()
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
        // The list is cut at ten, so the count can show an added document only while the store
        // holds fewer than ten.
        const int documentsBefore = int(f.store().getNewestDocuments(tenant, 10).size());
        inPwhdRegister(f, which, [&](QDialog* d) {
            pwhdFill(d, texts, numbers, signOff);
            const QStringList held = pwhdInputs(d);
            QTableView* t = registerTable(d);
            QSignalSpy resets(t->model(), &QAbstractItemModel::modelReset);
            // Listens on the store itself, so a write that was made and then put back would still
            // be noticed if it signalled a change. Comparing the stored text alone would miss
            // that.
            QSignalSpy changes(&f.store(), &VaultDatabase::dataChanged);
            const int refreshes = f.a().refreshes();
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(resets.count(), 0);
            QCOMPARE(changes.count(), 0);
            QCOMPARE(rowCount(t), 0);
            QCOMPARE(pwhdInputs(d), held);
            QCOMPARE(f.a().refreshes(), refreshes);
        });
        // Compared once the dialog has closed, so anything written on closing would show up too.
        QCOMPARE(pwhdStored(f, which), before);
        QCOMPARE(int(f.store().getNewestDocuments(tenant, 10).size()), documentsBefore);
    }

    // A record stored without its check passed (a caller with the gate switched off) is never
    // marked as checked: its evidence reads "(not verified)".
    void marksStateWhatTheRecordHolds_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("shown");
        QTest::newRow("PKG-MNF certified, migration not passed")
            << int(PrintRun) << QStringLiteral("KEBS-FOODPKG-2026-600 (not verified)");
        // With no inspector stored there is no reference to print, and the mark stands alone in
        // the cell.
        QTest::newRow("NDT-WLD passed, no inspector") << int(Weld) << QStringLiteral("(not verified)");
        QTest::newRow("AQP-FNG at 4.2 mg/L") << int(Hatchery) << QStringLiteral("4.2 mg/L (not verified)");
        QTest::newRow("IRR-DRP measured, unsigned") << int(Drip) << QStringLiteral("93.5% (not verified)");
    }
    void marksStateWhatTheRecordHolds()
    {
        QFETCH(int, which);
        QFETCH(QString, shown);
        InventoryFixture f;
        QVERIFY(f.open());
        const QString tenant = InventoryFixture::kTenant;
        QString error;
        FinancialDocument invoice;
        bool stored = false;
        // The records go straight to the store, because the form would refuse them. Each case
        // leaves at least one condition of its gate unmet.
        switch (which) {
        case PrintRun: {
            PackagingPrintRunOrder r;
            r.fmcg_brand_client = QStringLiteral("Savannah Foods Ltd");
            r.brc_kebs_packaging_cert_ref = QStringLiteral("KEBS-FOODPKG-2026-600");
            // The false switches the gate off, which is what lets a record without a passed check
            // be stored and invoiced at all.
            stored = f.store().verifyFoodGradeAndInvoicePrintRun(tenant, r, false, &invoice, &error);
            break;
        }
        case Weld: {
            IndustrialWeldingNdtOrder r;
            r.epc_contractor_client = QStringLiteral("Rift Valley EPC");
            r.level_two_ndt_passed = true;
            stored = f.store().verifyNdtAndInvoiceWeldOrder(tenant, r, false, &invoice, &error);
            break;
        }
        case Hatchery: {
            AquacultureHatcheryBatch r;
            r.fish_farmer_or_cage_client = QStringLiteral("Lake Victoria Cages");
            // 4.2 is below the limit of 5.0, so the reading is real but not good enough, and the
            // cell must show both the figure and the mark.
            r.dissolved_oxygen_mg_per_l = 4.2;
            stored = f.store().verifyOxygenAndInvoiceFingerlings(tenant, r, false, &invoice, &error);
            break;
        }
        // Stands for Drip. Only the client is set here, so the 93.5% the row expects is not
        // supplied by this test.
        default: {
            PrecisionDripIrrigationProject r;
            r.farm_or_greenhouse_client = QStringLiteral("Naivasha Greenhouses");
            stored = f.store().verifyUniformityAndInvoiceIrrigation(tenant, r, false, &invoice, &error);
            break;
        }
        }
        // The store's own message is printed on failure, which tells a refused record from one
        // that was stored and shown wrongly.
        QVERIFY2(stored, qPrintable(error));
        // Opened only after the record is stored, so the row has to come from loading the register
        // and not from an action in the dialog.
        inPwhdRegister(f, which, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 2), shown);
            // The tick in this column goes with the invoice, which was issued, and says nothing of
            // the check. The evidence column alone carries the unverified mark.
            QCOMPARE(cellText(t, 0, 4), "\u2713 " + invoice.doc_number);
        });
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included here, after the class, for the slots and signals to link.
ZUVENIKA_TEST_MAIN(TstPackagingWeldHatcheryDrip)
#include "tst_packagingweldhatcherydrip.moc"
