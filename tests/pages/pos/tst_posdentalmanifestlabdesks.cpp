// The dental chart, vessel manifest and lab specimen desks of the sale screen on the real page and
// store: a procedure's fee split into the patient's co-pay receipt and the insurer's claim, a
// departure cleared against its seats with the park levy, a specimen receipted and flagged against
// its range and released under the pathologist typed at the desk. A refusal changes nothing.
#include "../industry/IndustryDialogDriver.h"
#include "PosFixture.h"
#include "TestRegistry.h"

#include "store/families/industry/DentalToothChartProcedure.h"
#include "store/families/industry/DiagnosticLabSpecimenOrder.h"
#include "store/families/industry/SafariVesselTourManifest.h"
#include "ui/registers/RegisterDialog.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// These values index the title, key and client arrays below and fill the desk column of the data
// tables, so the order must stay the same in all of them.
enum DentalManifestLabKind { DentalChartDesk, VesselManifestDesk, LabSpecimenDesk };
// The number boxes by their place in each desk's form.
enum DentalChartBox { DentalGross = 3, DentalCover };
// The positions are those of the form's fields, so a field inserted ahead of them in the desk
// moves the numbers here.
enum VesselManifestBox { VesselSeats = 2, VesselPax, VesselRate };
enum LabSpecimenBox { LabResult = 2, LabFee };

// inDeskDialog is given these texts to go with the desk it opens, so a retitled desk needs its
// entry changed here too.
const char* const kDentalManifestLabTitles[] = {
    "Dental Clinic Tooth-Chart (FDI 11\u201348), Crown Lab & Insurer Split (DNT-CHR)",
    "Marina, Boat Charter, Safari Vehicle & Tour Seat Manifest (SAF-MNF)",
    "Diagnostic Medical Lab Specimen Barcode, Reference Range & Sign-Off (LAB-SPC)"};
const char* const kDentalManifestLabKeys[] = {"dental_tooth_chart_procedures_", "safari_vessel_tour_manifests_",
                                              "diagnostic_lab_specimens_"};
// The client field of each desk, by its placeholder.
const char* const kDentalManifestLabClients[] = {"Patient Name", "Lead Guest / Tour Group Name", "Patient Name"};
// The signer's field is found by this placeholder.
const char kLabSignerHint[] = "Signing pathologist and registration #";

// The desk's whole list is stored as one text under this key. Comparing that text before and after
// a press reveals a change in any field of any record, not just in the number of records.
QString dentalManifestLabKey(int desk)
{
    return QString::fromUtf8(kDentalManifestLabKeys[desk]) + PosFixture::kTenant;
}

// Opens the chosen desk on the fixture's page and hands the dialog to act. Any value other than
// the first two opens the lab desk.
void inDentalManifestLab(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(QString::fromUtf8(kDentalManifestLabTitles[desk]), act, [&f, desk] {
        if (desk == DentalChartDesk)
            f.page().openDentalToothChartDialog();
        else if (desk == VesselManifestDesk)
            f.page().openSafariVesselManifestsDialog();
        else
            f.page().openDiagnosticLabSpecimensDialog();
    });
}

// Returns the common base because the forms mix whole-number and decimal boxes. The static_cast is
// unchecked, so the dialog must be a RegisterDialog; a field that is not a spin box gives null.
QAbstractSpinBox* dentalManifestLabBox(QDialog* d, int field)
{
    return qobject_cast<QAbstractSpinBox*>(static_cast<RegisterDialog*>(d)->fields().widget(field));
}

// Whole-number boxes lose the fraction. The cover of 28000.5 in the refusal test therefore relies
// on a decimal box: cut to 28000 it would equal the fee and be accepted.
void setDentalManifestLabBox(QDialog* d, int field, double value)
{
    QAbstractSpinBox* box = dentalManifestLabBox(d, field);
    if (auto* whole = qobject_cast<QSpinBox*>(box))
        whole->setValue(int(value));
    else
        measure(qobject_cast<QDoubleSpinBox*>(box), value);
}

// Receipts and invoices are counted together: a split dental fee gives 2, a fee paid by one side
// alone gives 1.
int dentalManifestLabDocuments(PosFixture& f)
{
    return int(f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt")).size()
               + f.store().getDocuments(PosFixture::kTenant, QStringLiteral("invoice")).size());
}

// A record typed and billed: the client, the boxes as given (a lab result below 0 left unmeasured).
void typeDentalManifestLab(QDialog* d, int desk, double first, double second)
{
    // The blanks around the name are deliberate: the expected cells show it without them, so each
    // bill also checks the trimming.
    inputShowing(d, kDentalManifestLabClients[desk])->setText(QStringLiteral("  Amina Otieno "));
    if (desk == DentalChartDesk) {
        setDentalManifestLabBox(d, DentalGross, first);
        setDentalManifestLabBox(d, DentalCover, second);
    } else if (desk == VesselManifestDesk) {
        // The rate is not typed, so the charter sums in the tests follow from the rate the desk
        // opens with.
        setDentalManifestLabBox(d, VesselSeats, first);
        setDentalManifestLabBox(d, VesselPax, second);
    } else {
        // The second value has no meaning for the lab. Panel, range and fee stay as the desk
        // offers them.
        setDentalManifestLabBox(d, LabResult, first);
    }
}

// The stored record's document numbers in place of the markers of an expected cell.
QString withDentalManifestLabDocs(QString text, PosFixture& f, int desk)
{
    // Reads the record at index 0, so this fits only while the bill in question is the first one
    // the store returns. Taking the numbers from the store spares the tests from knowing how
    // documents are numbered.
    if (desk == DentalChartDesk) {
        const DentalToothChartProcedure p = f.store().getDentalToothChartProcedures(PosFixture::kTenant).at(0);
        return text.replace(QStringLiteral("{receipt}"), p.patient_copay_receipt_doc)
            .replace(QStringLiteral("{claim}"), p.insurer_claim_invoice_doc);
    }
    if (desk == VesselManifestDesk)
        return text.replace(QStringLiteral("{receipt}"),
                            f.store().getSafariVesselTourManifests(PosFixture::kTenant).at(0).receipt_doc_number);
    return text.replace(QStringLiteral("{receipt}"),
                        f.store().getDiagnosticLabSpecimens(PosFixture::kTenant).at(0).receipt_doc_number);
}

} // namespace

// The first two tests run over all three desks, with the desk column choosing dialog, fields and
// stored list; the third concerns the lab's release alone. Each data row starts from a fixture of
// its own.
class TstPosDentalManifestLabDesks : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every data row as well as every test, so no row depends on the one before it
    // having passed.
    void cleanup() { dropDeskAnswers(); }

    // A bill as the desk shows it: the toast naming the record and its documents, the new row's
    // cells (the co-pay never below nothing, the charter with its levy, the result to one decimal
    // flagged against 3.9 to 6.1 with both bounds normal), only the client emptied and the lab's
    // result unmeasured again for the next specimen.
    void aBillShowsItsWorkedCells_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<QStringList>("cells"); // columns 1 to 4
        QTest::addColumn<int>("documents");
        const QString dental = QStringLiteral("Amina Otieno \u00B7 FDI #16, #26 (Zirconia Crown + Root Canal)");
        // The co-pay is the fee less the cover: 28,000 - 18,000 = 10,000, with a receipt for it
        // and a claim for the rest. The cast to int matches the column's type, which Qt Test
        // checks.
        QTest::newRow("dental split") << int(DentalChartDesk) << 28000.0 << 18000.0
                                      << QStringList{"Dental Split Billed \u2014 DNT-CHR-0001", "{receipt} / {claim}"}
                                      << QStringList{dental, "KES 28,000", "{receipt} (10,000)", "{claim} (18,000)"}
                                      << 2;
        // With the whole fee covered the co-pay is 0 and no receipt is made. Its place in the
        // toast and the cell stays blank, hence the leading space and the single document.
        QTest::newRow("dental cover of the whole fee")
            << int(DentalChartDesk) << 28000.0 << 28000.0
            << QStringList{"Dental Split Billed \u2014 DNT-CHR-0001", " / {claim}"}
            << QStringList{dental, "KES 28,000", " (0)", "{claim} (28,000)"} << 1;
        // The mirror case: no cover, so the patient's receipt carries the full fee and the claim's
        // place is blank.
        QTest::newRow("dental without cover") << int(DentalChartDesk) << 28000.0 << 0.0
                                              << QStringList{"Dental Split Billed \u2014 DNT-CHR-0001", "{receipt} / "}
                                              << QStringList{dental, "KES 28,000", "{receipt} (28,000)", " (0)"}
                                              << 1;
        // One more passenger adds 14,500 (105,000 here, 119,500 in the next row). Six at that step
        // make 87,000, which leaves 18,000 that does not grow with the passengers.
        QTest::newRow("six on seven seats")
            << int(VesselManifestDesk) << 7.0 << 6.0
            << QStringList{"Manifest Cleared \u2014 SAF-MNF-0001", "Receipt {receipt}"}
            << QStringList{"Amina Otieno \u00B7 4x4 Land Cruiser KDK-440S", "6 / 7 seats", "KES 105,000",
                           "\u2713 {receipt}"}
            << 1;
        // Seats may be filled exactly; the refusal test has the first count beyond, eight on
        // seven.
        QTest::newRow("a full vessel") << int(VesselManifestDesk) << 7.0 << 7.0
                                       << QStringList{"Manifest Cleared \u2014 SAF-MNF-0001", "Receipt {receipt}"}
                                       << QStringList{"Amina Otieno \u00B7 4x4 Land Cruiser KDK-440S", "7 / 7 seats",
                                                      "KES 119,500", "\u2713 {receipt}"}
                                       << 1;
        // The panel's name and range come from the form as it opens, as only the patient, the
        // result and the signer are typed.
        const QString panel = QStringLiteral("Amina Otieno \u00B7 Fasting Blood Glucose (3.9\u20136.1 mmol/L)");
        const QStringList logged{"Specimen Logged \u2014 LAB-SPC-0001", "Receipt {receipt}"};
        // The lab rows differ only in the reading and its cell, so just these are listed and the
        // loop adds the shared columns.
        const struct {
            const char* name;
            double result;
            const char* cell;
        } results[] = {{"below the range", 3.8, "3.8 [LOW (L)]"},
                       {"at the lower bound", 3.9, "3.9 [NORMAL]"},
                       {"inside the range", 5.4, "5.4 [NORMAL]"},
                       {"at the upper bound", 6.1, "6.1 [NORMAL]"},
                       {"above the range", 6.2, "6.2 [HIGH / CRITICAL (H)]"},
                       {"two decimals shown as one", 5.46, "5.5 [NORMAL]"},
                       {"a high reading ungrouped", 1250.0, "1250.0 [HIGH / CRITICAL (H)]"}};
        for (const auto& r : results)
            QTest::newRow(r.name) << int(LabSpecimenDesk) << r.result << 0.0 << logged
                                  << QStringList{panel, r.cell, "KES 1,800", "Pending Sign-Off"} << 1;
    }
    void aBillShowsItsWorkedCells()
    {
        QFETCH(int, desk);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(QStringList, toast);
        QFETCH(QStringList, cells);
        QFETCH(int, documents);
        PosFixture f;
        QVERIFY(f.open());
        inDentalManifestLab(f, desk, [&](QDialog* d) {
            typeDentalManifestLab(d, desk, first, second);
            // A signer named while logging must not sign the report: the new row is still expected
            // as pending, and the name must remain in the form.
            if (desk == LabSpecimenDesk)
                inputShowing(d, kLabSignerHint)->setText(QStringLiteral("Dr A. Tester"));
            // Taken after typing and before the press, as the form to compare with; the fields
            // that the desk clears are then overwritten in it.
            QStringList kept = formAsShown(d);
            const QStringList shown = press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            // Filled in only after the press, because the document numbers do not exist earlier.
            for (QString& text : toast)
                text = withDentalManifestLabDocs(text, f, desk);
            QCOMPARE(shown, toast);
            QCOMPARE(dentalManifestLabDocuments(f), documents);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            // The row must carry the number announced in the toast: the part after the dash, such
            // as DNT-CHR-0001.
            QCOMPARE(cellText(t, 0, 0), toast.at(0).section(QStringLiteral(" \u2014 "), 1));
            // Column 0 is checked above, so column c is found at c - 1 in the expected cells.
            for (int c = 1; c <= 4; ++c)
                QCOMPARE(cellText(t, 0, c), withDentalManifestLabDocs(cells.at(c - 1), f, desk));
            // The client emptied (the guest is the manifest's second field), the lab's reading
            // unmeasured again; the rest kept as typed.
            kept[desk == VesselManifestDesk ? 1 : 0] = QString();
            // The line edits come first in the list of shown values, so their count is the index
            // of the first other input, which for the lab is the result box.
            const int lineEdits = int(inputs<QLineEdit>(d).size());
            if (desk == LabSpecimenDesk)
                kept[lineEdits] = QStringLiteral("\u2014 not measured \u2014");
            QCOMPARE(formAsShown(d), kept);
        });
    }

    // Each refusal: the warning under the desk's title with the store's or the frame's text, the
    // stored list and documents as before, no change signal, the form as typed, the table as
    // filled.
    void refusalsChangeNothing_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QStringList>("toast");
        // Half a shilling over the fee is refused, while a cover equal to it is billed in the test
        // above, so the limit itself is allowed.
        QTest::newRow("cover above the gross fee")
            << int(DentalChartDesk) << 28000.0 << 28000.5 << "Amina Otieno"
            << QStringList{"Dental Billing Blocked",
                           "Enter patient name, FDI tooth chart #, gross fee, and valid insurer cover (<= gross fee)."};
        // A name of blanks counts as none and gets the same text as a bad cover.
        QTest::newRow("dental without a patient")
            << int(DentalChartDesk) << 28000.0 << 18000.0 << "   "
            << QStringList{"Dental Billing Blocked",
                           "Enter patient name, FDI tooth chart #, gross fee, and valid insurer cover (<= gross fee)."};
        QTest::newRow("eight on seven seats")
            << int(VesselManifestDesk) << 7.0 << 8.0 << "Amina Otieno"
            << QStringList{"Manifest Blocked", "Manifest Capacity Gate Blocked: Booked passengers exceed licensed "
                                               "vessel/cruiser seat capacity."};
        QTest::newRow("a manifest without a guest")
            << int(VesselManifestDesk) << 7.0 << 6.0 << ""
            << QStringList{"Manifest Blocked",
                           "Enter vessel/cruiser name, lead guest, seat capacity, booked pax, and rate per pax."};
        // A value below zero leaves the result unmeasured, which must be refused rather than
        // logged as a reading.
        QTest::newRow("a result not measured") << int(LabSpecimenDesk) << -1.0 << 0.0 << "Amina Otieno"
                                               << QStringList{"Not Measured",
                                                              "Enter the measured Result; nothing was saved."};
        QTest::newRow("a specimen without a patient")
            << int(LabSpecimenDesk) << 5.4 << 0.0 << ""
            << QStringList{"Specimen Blocked",
                           "Enter patient name, test panel, valid reference range (max > min), and panel fee."};
    }
    void refusalsChangeNothing()
    {
        QFETCH(int, desk);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(QString, client);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        inDentalManifestLab(f, desk, [&](QDialog* d) {
            // One record stored first, so that "as filled" is a row and not an empty table.
            typeDentalManifestLab(d, desk, desk == VesselManifestDesk ? 7 : 28000, 6);
            // The shared call above sent 28000 to the result box; this replaces it with a reading
            // inside the range.
            if (desk == LabSpecimenDesk)
                setDentalManifestLabBox(d, LabResult, 5.2);
            // A title and a text make two entries. A refusal has two as well, so the next line is
            // what proves that the first record was accepted.
            QCOMPARE(press(d).size(), 2);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            typeDentalManifestLab(d, desk, first, second);
            // Must follow the typing helper, which always writes its own client name.
            inputShowing(d, kDentalManifestLabClients[desk])->setText(client);
            QTableView* t = registerTable(d);
            // The state to compare with is read after the first record is stored and the refused
            // form is typed, so only the second press can make a difference.
            const QString stored = f.store().getSecret(dentalManifestLabKey(desk));
            const int documents = dentalManifestLabDocuments(f);
            const QStringList form = formAsShown(d);
            const QStringList rows = cellsAsShown(t);
            // Created after the first bill, so its count starts at zero. It also catches a save
            // that would write back the same text, which comparing the stored list cannot show.
            QSignalSpy changes(&f.store(), &VaultDatabase::dataChanged);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(f.store().getSecret(dentalManifestLabKey(desk)), stored);
            QCOMPARE(dentalManifestLabDocuments(f), documents);
            QCOMPARE(changes.count(), 0);
            QCOMPARE(formAsShown(d), form);
            QCOMPARE(cellsAsShown(t), rows);
        });
    }

    // The release signs the report in the name typed at the click, on the row's own specimen with
    // the result it was registered with; without a name the store refuses, the row keeps its
    // button and nothing changes. The register takes no typing.
    void aReleaseSignsInTheTypedName_data()
    {
        QTest::addColumn<int>("row"); // the row released: 0 the newer specimen, 1 the older
        QTest::addColumn<QString>("signer");
        QTest::addColumn<QStringList>("toast");
        const QStringList released{"Lab Report Released", "Signed & Verified"};
        QTest::newRow("the newer specimen") << 0 << "Dr A. Tester \u00B7 REG-1" << released;
        // The blanks around this name are dropped in the record and the cell but stay in the input
        // field.
        QTest::newRow("the older specimen") << 1 << "  Dr A. Tester \u00B7 REG-1 " << released;
        // A signer of blanks only is treated as no signer.
        QTest::newRow("no one named")
            << 0 << "   "
            << QStringList{"Release Blocked", "Lab Report Release Blocked: Licensed Pathologist / Lab Technologist "
                                              "sign-off is required before releasing results."};
    }
    void aReleaseSignsInTheTypedName()
    {
        QFETCH(int, row);
        QFETCH(QString, signer);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        inDentalManifestLab(f, LabSpecimenDesk, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            // The register must not be editable, so that a result or a signature cannot be typed
            // over in the table.
            QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
            // The newest specimen is listed first, so row 0 holds 6.2 and row 1 holds 3.8.
            for (double result : {3.8, 6.2}) {
                typeDentalManifestLab(d, LabSpecimenDesk, result, 0);
                // Only the first 16 characters are compared, since the number that follows differs
                // between the two. value(0) yields an empty string if there was no toast, which
                // fails the check instead of stopping the run.
                QCOMPARE(press(d).value(0).left(16), QStringLiteral("Specimen Logged "));
            }
            QCOMPARE(rowCount(t), 2);
            for (int r = 0; r < 2; ++r) {
                QCOMPARE(cellText(t, r, 4), QStringLiteral("Pending Sign-Off"));
                QCOMPARE(rowButtonTexts(t, r, 5, false), QStringList{"Sign & Release"});
            }
            // The store's order is taken to match the table's, so the same index serves for a row
            // and its record below.
            const std::vector<DiagnosticLabSpecimenOrder> before =
                f.store().getDiagnosticLabSpecimens(PosFixture::kTenant);
            const QString stored = f.store().getSecret(dentalManifestLabKey(LabSpecimenDesk));
            // Typed once both specimens are logged, just before the click, as the name in the
            // field at that moment is the one that signs.
            inputShowing(d, kLabSignerHint)->setText(signer);
            QCOMPARE(pressRowReadToast(d, row, 5, QStringLiteral("Sign & Release")), toast);
            // Derived from the expected toast, which the line above has already matched with the
            // one shown.
            const bool done = toast.at(0) == QLatin1String("Lab Report Released");
            QCOMPARE(newestToastIsWarningOn(d->window()), !done);
            const std::vector<DiagnosticLabSpecimenOrder> after =
                f.store().getDiagnosticLabSpecimens(PosFixture::kTenant);
            // After a refusal the stored text, the button, the pending mark and the typed name
            // must all be unchanged.
            if (!done) {
                QCOMPARE(f.store().getSecret(dentalManifestLabKey(LabSpecimenDesk)), stored);
                QCOMPARE(rowButtonTexts(t, row, 5, false), QStringList{"Sign & Release"});
                QCOMPARE(cellText(t, row, 4), QStringLiteral("Pending Sign-Off"));
                QCOMPARE(inputShowing(d, kLabSignerHint)->text(), signer);
                return;
            }
            // Only the pressed row's specimen, its registered result kept.
            QCOMPARE(after.at(row).id, before.at(row).id);
            QCOMPARE(after.at(row).status, QStringLiteral("released_signed"));
            QCOMPARE(after.at(row).pathologist_signed_by, QStringLiteral("Dr A. Tester \u00B7 REG-1"));
            QCOMPARE(after.at(row).measured_result_value, before.at(row).measured_result_value);
            // With two rows, 1 - row is the other one: 1 for row 0 and 0 for row 1. It must still
            // be paid but unsigned.
            QCOMPARE(after.at(1 - row).status, QStringLiteral("collected_paid"));
            QCOMPARE(cellText(t, row, 4), QStringLiteral("\u2713 Dr A. Tester \u00B7 REG-1"));
            QCOMPARE(cellText(t, row, 5), QStringLiteral("\u2713 Released"));
            // The released row loses its button and shows text in its place, so it offers no
            // second release.
            QCOMPARE(rowButtonTexts(t, row, 5, false), QStringList());
            QCOMPARE(cellText(t, 1 - row, 4), QStringLiteral("Pending Sign-Off"));
            QCOMPARE(rowButtonTexts(t, 1 - row, 5, false), QStringList{"Sign & Release"});
            // The signer stays for the next report.
            QCOMPARE(inputShowing(d, kLabSignerHint)->text(), signer);
        });
    }
};

// The class with Q_OBJECT is declared in this source file, so the generated moc code has to be
// included after it.
ZUVENIKA_TEST_MAIN(TstPosDentalManifestLabDesks)
#include "tst_posdentalmanifestlabdesks.moc"
