// The paediatric therapy, signage, commissioning and lift maintenance desks of the sale screen on
// the real page and store: a therapy plan's price split into the co-pay receipt and the insurer's
// claim, each session logged from its row under the note typed at the desk; a sign, a handover
// and a lift month receipted only on the sign-off chosen and the reference typed for that record.
// A refusal changes nothing.
#include "../industry/IndustryDialogDriver.h"
#include "PosFixture.h"
#include "TestRegistry.h"

#include "store/families/industry/ReceiptedServiceJobs.h"
#include "store/families/industry/SplitBilledPlans.h"
#include "ui/registers/RegisterDialog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The values index the five parallel arrays below, so a new desk needs an entry at the same
// position in each of them, and its own branch wherever LftAmcDesk is taken as the final else. The
// enum is unscoped so that a desk converts to the plain int the data columns carry.
enum TherapySignageHvacLiftDesk { ThrIepDesk, SgnLedDesk, HvcCmsDesk, LftAmcDesk };

// Each title finds its dialog and also yields the desk's record code: the tests take the last
// eight characters and keep seven of them, so "(SGN-LED)" gives "SGN-LED". A title must therefore
// end in a seven-character code and one closing bracket.
const char* const kTherapySignageHvacLiftTitles[] = {
    "Pediatric Speech, Occupational & ABA Therapy IEP Plan & Co-Pay Split (THR-IEP)",
    "Signage, Large-Format Vinyl & LED Billboard Structural Safety Desk (SGN-LED)",
    "Borehole Pump, Generator & Commercial HVAC Commissioning Load-Test Desk (HVC-CMS)",
    "Elevator, Escalator & Lift Monthly Statutory Safety AMC & DOSH Desk (LFT-AMC)"};
// Prefixes only: the tenant is appended to each, which gives the name the desk's whole list is
// stored under.
const char* const kTherapySignageHvacLiftKeys[] = {"pediatric_therapy_iep_plans_", "signage_led_fab_orders_",
                                                   "hvac_pump_commissionings_", "elevator_lift_amc_contracts_"};
// The client field of each desk and the evidence field after it, by their hints.
const char* const kTherapySignageHvacLiftClients[] = {"Child Name & Therapy Track (e.g. Speech & OT)",
                                                      "Brand / Retail Mall Client", "Site Client / Commercial Building",
                                                      "Building / Commercial Tower Name"};
const char* const kTherapySignageHvacLiftEvidence[] = {"2-word phrase articulation achieved",
                                                       "Eng. J. Doe \u00B7 Wind-Load OK", "Eng. J. Doe \u00B7 EBK-A1842",
                                                       "DOSH-LIFT-2026-4410"};
// The second line of the refusal toast, compared in full, so a change of wording in the store has
// to be matched here. The therapy text belongs to logging a session; refusing an enrolment has a
// different title and text, given in refusalsChangeNothing_data.
const char* const kTherapySignageHvacLiftGates[] = {
    "IEP Clinical Gate Blocked: Documented IEP therapy goal milestone note is required per session.",
    "Signage Structural Safety Gate Blocked: Wind-load and electrical safety sign-off are required before turnkey "
    "handover.",
    "Commissioning Load-Test Gate Blocked: Passed amp/pressure load-test and EBK engineer sign-off are required.",
    "DOSH Lift Safety Gate Blocked: Passed safety-brake interlock check and DOSH certificate ref are required."};
const char* const kTherapySignageHvacLiftGateTitles[] = {"IEP Clinical Gate Blocked",
                                                         "Signage Structural Safety Gate Blocked",
                                                         "Commissioning Load-Test Gate Blocked",
                                                         "DOSH Lift Safety Gate Blocked"};
// The button's text doubles as the evidence that a plan can still be logged: the tests expect it
// in the row while sessions remain and expect no button once the plan has graduated.
const QString kIepLogged = QStringLiteral("Log +1 IEP");
// Column index counted from 0. On the therapy desk the cell holds either the log button or the
// graduated mark; on the gated desks column 4 shows the receipt instead.
constexpr int kIepAction = 4;

QString therapySignageHvacLiftKey(int desk)
{
    // The value under this key is the desk's list as JSON text, newest record first. Comparing
    // that text before and after an action catches a change to any field of any record, not just
    // to the ones a test names.
    return QString::fromUtf8(kTherapySignageHvacLiftKeys[desk]) + PosFixture::kTenant;
}

void inTherapySignageHvacLift(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
{
    // The checks are handed over before the callback that opens the dialog, and the title ties the
    // two together. A QVERIFY or QCOMPARE that fails inside act returns from that lambda only, so
    // the statements after this call in the test still run.
    inDeskDialog(QString::fromUtf8(kTherapySignageHvacLiftTitles[desk]), act, [&f, desk] {
        if (desk == ThrIepDesk)
            f.page().openPediatricTherapyIepDialog();
        else if (desk == SgnLedDesk)
            f.page().openSignageLedFabDialog();
        else if (desk == HvcCmsDesk)
            f.page().openHvacPumpCommissioningDialog();
        else
            f.page().openElevatorLiftAmcDialog();
    });
}

QLineEdit* therapySignageHvacLiftClient(QDialog* d, int desk)
{
    return inputShowing(d, kTherapySignageHvacLiftClients[desk]);
}

QLineEdit* therapySignageHvacLiftEvidence(QDialog* d, int desk)
{
    return inputShowing(d, kTherapySignageHvacLiftEvidence[desk]);
}

// The one number box of a gated desk (area, labour, lifts); the therapy desk's two (sessions, cover).
QDoubleSpinBox* therapySignageHvacLiftBox(QDialog* d, int at = 0)
{
    // value() gives a null pointer when the index is past the end. Index 1 is therefore meant for
    // the therapy desk alone, where box 0 holds the sessions and box 1 the cover in percent.
    return inputs<QDoubleSpinBox>(d).value(at);
}

QComboBox* therapySignageHvacLiftSignOff(QDialog* d)
{
    // The therapy desk has no selector, so this is null there and callers must branch on the desk
    // first, or use a marker such as the -1 in refusalsChangeNothing.
    return inputs<QComboBox>(d).value(0);
}

// Everything the form holds as shown: each line edit's text, each box's and list's text.
QStringList therapySignageHvacLiftForm(QDialog* d)
{
    // The fields are grouped by widget kind and not by their place on the form. That is enough for
    // a before-and-after comparison, but an index in this list says nothing about the layout.
    QStringList held;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        held << e->text();
    // The base class is asked for so that whole-number, decimal and date boxes are all covered.
    // text() includes any prefix and suffix, so what is compared is what the clerk sees and not
    // the bare number.
    for (QAbstractSpinBox* b : inputs<QAbstractSpinBox>(d))
        held << b->text();
    for (QComboBox* c : inputs<QComboBox>(d))
        held << c->currentText();
    return held;
}

QStringList therapySignageHvacLiftRows(QTableView* t)
{
    // The table is flattened row by row into "text|buttons" entries, so one row of five columns
    // gives five strings. An added or removed row changes the length, and a button that appears or
    // goes changes its cell's entry even when the text stays the same.
    QStringList shown;
    for (int r = 0; r < rowCount(t); ++r)
        for (int c = 0; c < columnCount(t); ++c)
            shown << cellText(t, r, c) + QStringLiteral("|") + rowButtonTexts(t, r, c, false).join(u',');
    return shown;
}

QList<FinancialDocument> therapySignageHvacLiftDocuments(PosFixture& f)
{
    // Both kinds are needed: a co-pay or a gated bill makes a receipt, while an insurer's claim
    // makes an invoice. Counting receipts alone would miss a claim left behind by a refused
    // enrolment.
    return f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt"))
        + f.store().getDocuments(PosFixture::kTenant, QStringLiteral("invoice"));
}

FinancialDocument therapySignageHvacLiftDocument(PosFixture& f, const QString& number)
{
    // Returns the first document with this number, receipts searched before invoices. If none
    // matches, the caller gets a default document, and its comparisons of status and total then
    // report the mismatch.
    for (const FinancialDocument& doc : therapySignageHvacLiftDocuments(f))
        if (doc.doc_number == number)
            return doc;
    return {};
}

// The stored record of a gated desk: its receipt, evidence and flag, as the store keeps them.
struct TherapySignageHvacLiftStored
{
    QString receipt;
    QString reference;
    // One name for three different fields: the signed wind and electrical check, the passed load
    // test and the passed brake and interlock check. This lets a single test body cover the three
    // gated desks.
    bool flag = false;
};

TherapySignageHvacLiftStored therapySignageHvacLiftNewest(PosFixture& f, int desk)
{
    // The lists hold the newest record first, so entry 0 is the one just billed. at(0) needs a
    // non-empty list, so call this only after a bill is known to have been accepted. The therapy
    // desk must not be passed: it would fall through to the lift contracts.
    if (desk == SgnLedDesk) {
        const SignageLedFabOrder o = f.store().getSignageLedFabOrders(PosFixture::kTenant).at(0);
        return {o.receipt_doc_number, o.engineer_cert_ref, o.structural_wind_and_elec_signed};
    }
    if (desk == HvcCmsDesk) {
        const HvacPumpCommissioningJob j = f.store().getHvacPumpCommissionings(PosFixture::kTenant).at(0);
        return {j.receipt_doc_number, j.commissioning_engineer_ref, j.load_test_amp_pressure_passed};
    }
    const ElevatorLiftAmcContract c = f.store().getElevatorLiftAmcContracts(PosFixture::kTenant).at(0);
    return {c.receipt_doc_number, c.dosh_inspection_cert_ref, c.safety_brakes_and_interlock_passed};
}

// A record of a gated desk as a clerk fills it: the client, the reference, the number box and the
// sign-off (0 its cleared item, 1 its blocking one).
void typeTherapySignageHvacLift(QDialog* d, int desk, const QString& client, const QString& reference, double box,
                                int signOff)
{
    // Only fills the form; the caller presses the button. The texts go in untrimmed so that tests
    // can see where blanks are removed. The spin box limits and rounds the number by its own range
    // and decimals, so read the box back when the shown value matters.
    therapySignageHvacLiftClient(d, desk)->setText(client);
    therapySignageHvacLiftEvidence(d, desk)->setText(reference);
    therapySignageHvacLiftBox(d)->setValue(box);
    therapySignageHvacLiftSignOff(d)->setCurrentIndex(signOff);
}

// A plan enrolled at the desk: the child, the sessions and the cover.
void enrollTherapyPlan(QDialog* d, const QString& child, double sessions, double cover)
{
    // Leaves the milestone note alone, because enrolling does not need one; the note is read when
    // a session is logged. The cover is a percentage, so 75 means that the insurer carries three
    // quarters of the price.
    therapySignageHvacLiftClient(d, ThrIepDesk)->setText(child);
    therapySignageHvacLiftBox(d, 0)->setValue(sessions);
    therapySignageHvacLiftBox(d, 1)->setValue(cover);
}

} // namespace

// Each data row opens its own PosFixture, which is why the expected record numbers can start at
// 0001 every time. A test that shared a fixture between rows would have to count on from the
// earlier records.
class TstPosTherapySignageHvacLiftDesks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, including one that failed halfway, so what one row
    // leaves behind for the dialogs does not reach the next.
    void cleanup() { dropDeskAnswers(); }

    // At opening the evidence is unset: the sign-off on its blocking item (both items kept in
    // their order), the reference or the clinical note empty under the family's sample. A client
    // typed alone is refused with the gate's text and nothing is stored.
    void theEvidenceStartsUnset_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QStringList>("signOff"); // the items in order; none: the desk has no selector
        QTest::newRow("THR-IEP milestone note") << int(ThrIepDesk) << QStringList();
        // The order matters: the first item clears the gate and the last one blocks it. The test
        // compares the whole list and then expects the last item to be the one selected at
        // opening.
        QTest::newRow("SGN-LED") << int(SgnLedDesk)
                                 << QStringList{"Wind & Elec Signed \u2713", "Unsigned (Block)"};
        QTest::newRow("HVC-CMS") << int(HvcCmsDesk)
                                 << QStringList{"Load-Test Passed \u2713", "Failed Load-Test (Block)"};
        QTest::newRow("LFT-AMC") << int(LftAmcDesk)
                                 << QStringList{"Brakes & Interlock OK \u2713", "Safety Fault (Block)"};
    }
    void theEvidenceStartsUnset()
    {
        QFETCH(int, desk);
        QFETCH(QStringList, signOff);
        PosFixture f;
        QVERIFY(f.open());
        // Without a stored plan the therapy table has no row, so there would be no button to press
        // and the refusal for a missing note could not be reached.
        if (desk == ThrIepDesk) {
            // The note is the row's: a plan stored first gives the row its button.
            PediatricTherapyIepPlan plan;
            // Only the child is set, the rest comes from the record's defaults. That is where the
            // 0/12 expected further down comes from: twelve sessions booked, none logged.
            plan.child_and_therapy_track = QStringLiteral("Baraka Mwangi \u00B7 Speech & OT");
            QVERIFY(f.store().enrollPediatricIepAndSplitBill(PosFixture::kTenant, plan, QStringLiteral("M-Pesa")));
        }
        inTherapySignageHvacLift(f, desk, [&](QDialog* d) {
            QLineEdit* evidence = therapySignageHvacLiftEvidence(d, desk);
            QVERIFY(evidence);
            QCOMPARE(evidence->text(), QString());
            // Two line edits, the client first and the evidence second. An extra field, or the two
            // swapped, fails here before the refusal is tried.
            QCOMPARE(inputs<QLineEdit>(d).size(), 2);
            QCOMPARE(inputs<QLineEdit>(d).at(1), evidence);
            QTableView* t = registerTable(d);
            // Taken before the press. For the therapy desk it already contains the plan stored
            // above, for the gated desks no record exists yet.
            const QString stored = f.store().getSecret(therapySignageHvacLiftKey(desk));
            if (desk == ThrIepDesk) {
                QCOMPARE(inputs<QComboBox>(d).size(), 0);
                // The press finds the note empty, so the count in the row must still read 0/12
                // afterwards.
                QCOMPARE(pressRowReadToast(d, 0, kIepAction, kIepLogged),
                         (QStringList{kTherapySignageHvacLiftGateTitles[desk], kTherapySignageHvacLiftGates[desk]}));
                QCOMPARE(cellText(t, 0, 2), QStringLiteral("0/12"));
            } else {
                QComboBox* selector = therapySignageHvacLiftSignOff(d);
                QStringList items;
                for (int i = 0; i < selector->count(); ++i)
                    items << selector->itemText(i);
                QCOMPARE(items, signOff);
                QCOMPARE(selector->currentText(), signOff.last());
                // With the client filled in, the refusal has to come from the gate. An empty
                // client has its own message, which refusalsChangeNothing covers.
                therapySignageHvacLiftClient(d, desk)->setText(QStringLiteral("Naivas Westlands"));
                QCOMPARE(press(d),
                         (QStringList{kTherapySignageHvacLiftGateTitles[desk], kTherapySignageHvacLiftGates[desk]}));
                QCOMPARE(rowCount(t), 0);
            }
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(f.store().getSecret(therapySignageHvacLiftKey(desk)), stored);
            QCOMPARE(evidence->text(), QString());
        });
    }

    // The sign-off chosen and the reference typed bill the worked amount: the toast naming the
    // record and its receipt (paid by M-Pesa for the amount the register shows), the record
    // holding exactly what was chosen and typed. Then only the client is empty, the box and the
    // reference kept, the sign-off back on its blocking item: a second record billed without
    // choosing again is refused with the gate's text.
    void aGatedBillShowsItsWorkedCells_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<double>("box");
        QTest::addColumn<QString>("reference"); // as typed; stored trimmed
        QTest::addColumn<QString>("spec");      // what follows the client in column 1
        QTest::addColumn<QString>("total");
        QTest::addColumn<double>("paid");
        const QString sign = QStringLiteral("3D Acrylic Illuminated Pylon \u00B7 Mombasa Rd");
        const QString plant = QStringLiteral("150kVA Diesel GenSet & VRF Chiller \u00B7 SN-902");
        const QString lifts = QStringLiteral("4x Passenger Lifts \u00B7 1000kg Traction");
        // The three sign rows lie on one line: 34,000 fixed plus 9,500 per square metre. So 0.5
        // gives 4,750 + 34,000 = 38,750, 18 gives 171,000 + 34,000 = 205,000, and 12.35 gives
        // 117,325 + 34,000 = 151,325. The blanks around this reference check that the stored copy
        // is trimmed.
        QTest::newRow("SGN-LED half a square metre") << int(SgnLedDesk) << 0.5 << " Eng. W. Kamau \u00B7 Wind-Load OK "
                                                     << sign << "KES 38,750" << 38750.0;
        QTest::newRow("SGN-LED the sample face") << int(SgnLedDesk) << 18.0 << "Eng. W. Kamau \u00B7 Wind-Load OK"
                                                 << sign << "KES 205,000" << 205000.0;
        QTest::newRow("SGN-LED a fraction of a metre")
            << int(SgnLedDesk) << 12.35 << "Eng. W. Kamau" << sign << "KES 151,325" << 151325.0;
        // The labour is added to a fixed 18,500: 42,000 gives 60,500 and 1,000 gives 19,500. A
        // change to the record's default fees moves the expected figures of all three rows of this
        // desk.
        QTest::newRow("HVC-CMS the default labour") << int(HvcCmsDesk) << 42000.0 << "Eng. P. Otieno \u00B7 EBK-A2290"
                                                    << plant << "KES 60,500" << 60500.0;
        QTest::newRow("HVC-CMS the least labour")
            << int(HvcCmsDesk) << 1000.0 << "Eng. P. Otieno" << plant << "KES 19,500" << 19500.0;
        // Rounding belongs to the display only. 42,000.6 + 18,500 = 60,500.6 is what the receipt
        // must hold, while the register's cell shows KES 60,501.
        QTest::newRow("HVC-CMS labour in cents rounded")
            << int(HvcCmsDesk) << 42000.6 << "Eng. P. Otieno" << plant << "KES 60,501" << 60500.6;
        // The lift price has no fixed part: 18,000 for each lift, so 4 give 72,000, 1 gives 18,000
        // and 100 give 1,800,000. The last row also checks the grouping of a seven-digit amount.
        QTest::newRow("LFT-AMC four lifts") << int(LftAmcDesk) << 4.0 << "  DOSH-LIFT-2026-5120" << lifts
                                            << "KES 72,000" << 72000.0;
        QTest::newRow("LFT-AMC one lift") << int(LftAmcDesk) << 1.0 << "DOSH-LIFT-2026-5120" << lifts << "KES 18,000"
                                          << 18000.0;
        QTest::newRow("LFT-AMC a hundred lifts")
            << int(LftAmcDesk) << 100.0 << "DOSH-LIFT-2026-5120" << lifts << "KES 1,800,000" << 1800000.0;
    }
    void aGatedBillShowsItsWorkedCells()
    {
        QFETCH(int, desk);
        QFETCH(double, box);
        QFETCH(QString, reference);
        QFETCH(QString, spec);
        QFETCH(QString, total);
        QFETCH(double, paid);
        PosFixture f;
        QVERIFY(f.open());
        inTherapySignageHvacLift(f, desk, [&](QDialog* d) {
            // The client is typed with blanks around it and the sign-off set to 0, the clearing
            // item. The cell checked below must show the name without the blanks.
            typeTherapySignageHvacLift(d, desk, QStringLiteral("  Naivas Westlands "), reference, box, 0);
            // Read before the press, as text, so that the later comparison covers the box exactly
            // as the clerk saw it, after its own rounding and formatting.
            const QString boxShown = therapySignageHvacLiftBox(d)->text();
            const QStringList toast = press(d);
            // Checked before the newest record is read, because a refused bill would leave the
            // list empty and there would be no entry 0 to fetch.
            QVERIFY(!newestToastIsWarningOn(d->window()));
            const TherapySignageHvacLiftStored stored = therapySignageHvacLiftNewest(f, desk);
            // For the sign desk the last eight characters of the title are "SGN-LED)", the first
            // seven of those "SGN-LED", so the expected number is SGN-LED-0001.
            const QString number = QString::fromUtf8(kTherapySignageHvacLiftTitles[desk]).right(8).left(7)
                + QStringLiteral("-0001");
            // value() yields an empty string when the toast has fewer lines, so a missing detail
            // line shows up as a failed comparison and not as an index past the end.
            QCOMPARE(toast.value(1), QStringLiteral("Receipt ") + stored.receipt);
            // Only the end of the title is pinned, the dash and the record number, since the words
            // before it are not given in the data rows.
            QVERIFY2(toast.value(0).endsWith(QStringLiteral(" \u2014 ") + number), qPrintable(toast.value(0)));
            QCOMPARE(stored.reference, reference.trimmed());
            QVERIFY(stored.flag);
            const FinancialDocument receipt = therapySignageHvacLiftDocument(f, stored.receipt);
            QCOMPARE(receipt.status, QStringLiteral("paid"));
            QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
            // QCOMPARE compares doubles with a small relative tolerance, so amounts such as
            // 60,500.6 do not fail on their binary representation.
            QCOMPARE(receipt.grand_total, paid);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), number);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Naivas Westlands \u00B7 ") + spec);
            QCOMPARE(cellText(t, 0, 2), reference.trimmed() + QStringLiteral(" \u2713"));
            QCOMPARE(cellText(t, 0, 3), total);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u2713 ") + stored.receipt);
            // What the next record keeps, and what it must assert again.
            QCOMPARE(therapySignageHvacLiftClient(d, desk)->text(), QString());
            // The field keeps the reference as it was typed, blanks included, although the stored
            // copy and the cell are trimmed. Comparing with the trimmed text would fail on the
            // rows that carry blanks.
            QCOMPARE(therapySignageHvacLiftEvidence(d, desk)->text(), reference);
            QCOMPARE(therapySignageHvacLiftBox(d)->text(), boxShown);
            // Index 1 is the blocking item. Putting the selector back forces a fresh decision for
            // each record, so one sign-off cannot carry over to the next client.
            QCOMPARE(therapySignageHvacLiftSignOff(d)->currentIndex(), 1);
            // The reference and the box are still filled from the first bill, so once a client is
            // typed the reset sign-off is the only thing left that can stop the second one.
            therapySignageHvacLiftClient(d, desk)->setText(QStringLiteral("Quickmart Kilimani"));
            const QString before = f.store().getSecret(therapySignageHvacLiftKey(desk));
            QCOMPARE(press(d), (QStringList{kTherapySignageHvacLiftGateTitles[desk], kTherapySignageHvacLiftGates[desk]}));
            QCOMPARE(f.store().getSecret(therapySignageHvacLiftKey(desk)), before);
            QCOMPARE(rowCount(t), 1);
        });
    }

    // Each refusal: the warning under the desk's title with the store's text, the stored list and
    // documents as before, no change signal, the form as typed, the table as filled.
    void refusalsChangeNothing_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("signOff");
        QTest::addColumn<QStringList>("toast");
        // Three rows per desk, each with one fault: the blocking item beside a good reference,
        // then the clearing item with an empty reference, then with blanks only. All three must
        // give the same gate text, which shows that either half of the evidence is enough to
        // refuse.
        for (int desk : {SgnLedDesk, HvcCmsDesk, LftAmcDesk}) {
            const QString code = QString::fromUtf8(kTherapySignageHvacLiftTitles[desk]).right(8).left(7);
            const QStringList gate{kTherapySignageHvacLiftGateTitles[desk], kTherapySignageHvacLiftGates[desk]};
            QTest::newRow(qPrintable(code + " on the blocking item")) << desk << "Naivas Westlands" << "REF-2026-1" << 1
                                                                      << gate;
            QTest::newRow(qPrintable(code + " without a reference")) << desk << "Naivas Westlands" << "" << 0 << gate;
            QTest::newRow(qPrintable(code + " a reference of blanks")) << desk << "Naivas Westlands" << "   " << 0
                                                                       << gate;
        }
        // Here the evidence is complete and the client is missing, so the title stays the gate's
        // while the text names the field. The brand is two blanks, which must count as empty.
        QTest::newRow("SGN-LED without a brand")
            << int(SgnLedDesk) << "  " << "REF-2026-1" << 0
            << QStringList{"Signage Structural Safety Gate Blocked",
                           "Enter brand/client name and valid signage sq-m & LED BOM fee."};
        QTest::newRow("HVC-CMS without a site")
            << int(HvcCmsDesk) << "" << "REF-2026-1" << 0
            << QStringList{"Commissioning Load-Test Gate Blocked",
                           "Enter site client name and valid commissioning & switchgear fee."};
        QTest::newRow("LFT-AMC without a building")
            << int(LftAmcDesk) << "" << "REF-2026-1" << 0
            << QStringList{"DOSH Lift Safety Gate Blocked",
                           "Enter building/tower name and valid lift AMC unit count & rate."};
        // The -1 says that there is no selector to set. The empty note is not the cause of this
        // refusal, as enrolling does not ask for one; the blank child is.
        QTest::newRow("THR-IEP without a child")
            << int(ThrIepDesk) << "   " << "" << -1
            << QStringList{"IEP Enrollment Blocked", "Enter child/therapy track and valid IEP session rate."};
    }
    void refusalsChangeNothing()
    {
        QFETCH(int, desk);
        QFETCH(QString, client);
        QFETCH(QString, reference);
        QFETCH(int, signOff);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        inTherapySignageHvacLift(f, desk, [&](QDialog* d) {
            // One record stored first, so that "as filled" is a row and not an empty table.
            if (desk == ThrIepDesk) {
                // Twelve sessions at 75 % leave both a receipt and an insurer's invoice, so the
                // document count taken below starts with both kinds present.
                enrollTherapyPlan(d, QStringLiteral("Baraka Mwangi"), 12, 75);
            } else {
                // The box is given back its own opening value, so the bill uses the desk's default
                // quantity and the test needs no figure for each desk.
                typeTherapySignageHvacLift(d, desk, QStringLiteral("Carrefour Junction"), QStringLiteral("REF-2026-0"),
                                           therapySignageHvacLiftBox(d)->value(), 0);
            }
            // A toast has two entries, title and detail. The size and the warning check together
            // make sure that the first record really went in before the refusal is tried.
            QCOMPARE(press(d).size(), 2);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            // Typed after the first bill, because that bill empties the client and moves the
            // sign-off back to its blocking item. Set earlier, these values would have been lost.
            therapySignageHvacLiftClient(d, desk)->setText(client);
            therapySignageHvacLiftEvidence(d, desk)->setText(reference);
            if (signOff >= 0)
                therapySignageHvacLiftSignOff(d)->setCurrentIndex(signOff);
            QTableView* t = registerTable(d);
            // The snapshots are taken once the refused values are in the form and before the
            // press, so the form compared afterwards is the one the clerk had typed.
            const QString stored = f.store().getSecret(therapySignageHvacLiftKey(desk));
            const int documents = int(therapySignageHvacLiftDocuments(f).size());
            const QStringList form = therapySignageHvacLiftForm(d);
            const QStringList rows = therapySignageHvacLiftRows(t);
            // Created after the first record is stored, so the signals of that accepted bill are
            // not counted. Any signal counted here comes from the refused press.
            QSignalSpy changes(&f.store(), &VaultDatabase::dataChanged);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(f.store().getSecret(therapySignageHvacLiftKey(desk)), stored);
            QCOMPARE(int(therapySignageHvacLiftDocuments(f).size()), documents);
            QCOMPARE(changes.count(), 0);
            QCOMPARE(therapySignageHvacLiftForm(d), form);
            QCOMPARE(therapySignageHvacLiftRows(t), rows);
        });
    }

    // A plan's price (the sessions at the record's 4,000) split by the cover: the co-pay receipted
    // only above nothing, the insurer's share claimed only above nothing, the toast naming both,
    // the row with no session logged yet; a tenant without a currency in KES, another in its own.
    void anIepPlanSplitsItsPrice_data()
    {
        QTest::addColumn<double>("sessions");
        QTest::addColumn<double>("cover");
        QTest::addColumn<QString>("currency"); // the tenant's base currency
        QTest::addColumn<QString>("split");
        QTest::addColumn<QString>("count");
        QTest::addColumn<double>("copay");     // 0: no receipt
        QTest::addColumn<double>("claimed");   // 0: no claim invoice
        // 12 sessions at 4,000 make 48,000. The cover of 75 % gives the insurer 36,000 and leaves
        // 12,000 as the co-pay. In the cell the currency is written once, before the co-pay.
        QTest::newRow("twelve at 75 %") << 12.0 << 75.0 << "KES" << "Co-Pay KES 12,000 \u00B7 Ins 36,000" << "0/12"
                                        << 12000.0 << 36000.0;
        // At 100 % the co-pay is 0, so one document is expected, the claim. At 0 % below it is the
        // reverse: a receipt for the full 48,000 and no claim.
        QTest::newRow("the whole plan covered") << 12.0 << 100.0 << "KES" << "Co-Pay KES 0 \u00B7 Ins 48,000" << "0/12"
                                                << 0.0 << 48000.0;
        QTest::newRow("no cover") << 12.0 << 0.0 << "KES" << "Co-Pay KES 48,000 \u00B7 Ins 0" << "0/12" << 48000.0
                                  << 0.0;
        QTest::newRow("one session") << 1.0 << 75.0 << "KES" << "Co-Pay KES 1,000 \u00B7 Ins 3,000" << "0/1"
                                     << 1000.0 << 3000.0;
        // A cover that does not split evenly into quarters: 60 × 4,000 = 240,000, of which 33 % is
        // 79,200, leaving 160,800.
        QTest::newRow("sixty sessions at a third")
            << 60.0 << 33.0 << "KES" << "Co-Pay KES 160,800 \u00B7 Ins 79,200" << "0/60" << 160800.0 << 79200.0;
        QTest::newRow("a tenant without a currency") << 12.0 << 75.0 << "" << "Co-Pay KES 12,000 \u00B7 Ins 36,000"
                                                     << "0/12" << 12000.0 << 36000.0;
        // The figures equal those in KES: the session price of 4,000 is taken as an amount in the
        // tenant's own currency and nothing is converted.
        QTest::newRow("a tenant in UGX") << 12.0 << 75.0 << "UGX" << "Co-Pay UGX 12,000 \u00B7 Ins 36,000" << "0/12"
                                         << 12000.0 << 36000.0;
    }
    void anIepPlanSplitsItsPrice()
    {
        QFETCH(double, sessions);
        QFETCH(double, cover);
        QFETCH(QString, currency);
        QFETCH(QString, split);
        QFETCH(QString, count);
        QFETCH(double, copay);
        QFETCH(double, claimed);
        PosFixture f;
        // The currency has to be given when the fixture opens, since the plan takes it from the
        // tenant. An empty string stands for a tenant without one and must end up as KES on the
        // plan.
        QVERIFY(f.open(currency));
        inTherapySignageHvacLift(f, ThrIepDesk, [&](QDialog* d) {
            enrollTherapyPlan(d, QStringLiteral(" Baraka Mwangi \u00B7 Speech & OT "), sessions, cover);
            const QStringList toast = press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            const PediatricTherapyIepPlan plan = f.store().getPediatricTherapyIepPlans(PosFixture::kTenant).at(0);
            QCOMPARE(plan.sessions_booked_count, int(sessions));
            QCOMPARE(plan.fee_per_session, 4000.0);
            QCOMPARE(plan.currency, currency.isEmpty() ? QStringLiteral("KES") : currency);
            // Compared as two booleans, so it fails both ways: a receipt number present for a
            // co-pay of 0, and one missing for a co-pay above 0. The claim is checked likewise in
            // the next line.
            QCOMPARE(plan.copay_receipt_doc.isEmpty(), copay == 0);
            QCOMPARE(plan.insurer_claim_invoice_doc.isEmpty(), claimed == 0);
            // The co-pay label stays even when there is no receipt, so a fully covered plan shows
            // it with no number after it, followed by the insurer's part. With no cover the
            // insurer's part is left out entirely.
            const QString detail = QStringLiteral("Co-Pay ") + plan.copay_receipt_doc
                + (claimed > 0 ? QStringLiteral(" \u00B7 Insurer ") + plan.insurer_claim_invoice_doc : QString());
            QCOMPARE(toast, (QStringList{QStringLiteral("IEP Enrolled \u2014 THR-IEP-0001"), detail}));
            // Two documents for a split plan and one when either share is 0. This also catches a
            // zero-value document that was created without being noted on the plan.
            QCOMPARE(int(therapySignageHvacLiftDocuments(f).size()), int(copay > 0) + int(claimed > 0));
            if (copay > 0) {
                const FinancialDocument receipt = therapySignageHvacLiftDocument(f, plan.copay_receipt_doc);
                QCOMPARE(receipt.grand_total, copay);
                QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
                QCOMPARE(receipt.status, QStringLiteral("paid"));
            }
            if (claimed > 0) {
                const FinancialDocument claim = therapySignageHvacLiftDocument(f, plan.insurer_claim_invoice_doc);
                QCOMPARE(claim.grand_total, claimed);
                // The insurer owes it: an invoice left open, never one paid at the counter.
                QVERIFY2(claim.status != QLatin1String("paid"), qPrintable(claim.status));
                // The child's name was typed with blanks around it; inside the brackets it must
                // appear trimmed.
                QCOMPARE(claim.customer_name, QStringLiteral("Insurer Panel (Baraka Mwangi \u00B7 Speech & OT)"));
            }
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("THR-IEP-0001"));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Baraka Mwangi \u00B7 Speech & OT"));
            QCOMPARE(cellText(t, 0, 2), count);
            QCOMPARE(cellText(t, 0, 3), split);
            QCOMPARE(rowButtonTexts(t, 0, kIepAction, false), QStringList{kIepLogged});
            // Only the child emptied; the boxes and the (untouched) note as they were.
            QCOMPARE(therapySignageHvacLiftClient(d, ThrIepDesk)->text(), QString());
            // Unlike the gated desks, this form has no sign-off to reset, so the sessions and the
            // cover simply stay for the next child.
            QCOMPARE(therapySignageHvacLiftBox(d, 0)->value(), sessions);
            QCOMPARE(therapySignageHvacLiftBox(d, 1)->value(), cover);
            QCOMPARE(therapySignageHvacLiftEvidence(d, ThrIepDesk)->text(), QString());
        });
    }

    // Each "Log +1 IEP" logs one session of its row's plan under the note typed at the click,
    // which stays for the next session; the last booked one graduates the plan and its button goes.
    // Without a note the store refuses and nothing changes.
    void aSessionIsLoggedUnderTheTypedNote_data()
    {
        QTest::addColumn<int>("booked");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("note"); // as typed
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("graduated");
        QTest::addColumn<QStringList>("toast"); // of the last press
        const QStringList logged{"IEP Milestone Logged", "Therapy goal progress recorded."};
        const QStringList gate{kTherapySignageHvacLiftGateTitles[ThrIepDesk], kTherapySignageHvacLiftGates[ThrIepDesk]};
        // The blanks around the note are deliberate: the field must keep them, while the plan and
        // the row must show the trimmed text.
        QTest::newRow("the first session") << 12 << 1 << "  Two-word phrases with prompts " << "1/12" << false << logged;
        // The plan's last booked session is the boundary: press 12 of 12 graduates it, while 11 of
        // 12 in the next row leaves it active with its button still there. The one-session plan
        // reaches the same boundary on its first press.
        QTest::newRow("the twelfth graduates") << 12 << 12 << "Sentence-level articulation" << "12/12" << true
                                               << logged;
        QTest::newRow("one short of graduating") << 12 << 11 << "Sentence-level articulation" << "11/12" << false
                                                 << logged;
        QTest::newRow("a one-session plan") << 1 << 1 << "Sentence-level articulation" << "1/1" << true << logged;
        // Expects 0/12 and the gate's toast; the blank note in the next row must be treated in the
        // same way.
        QTest::newRow("no note") << 12 << 1 << "" << "0/12" << false << gate;
        QTest::newRow("a note of blanks") << 12 << 1 << "   " << "0/12" << false << gate;
    }
    void aSessionIsLoggedUnderTheTypedNote()
    {
        QFETCH(int, booked);
        QFETCH(int, presses);
        QFETCH(QString, note);
        QFETCH(QString, count);
        QFETCH(bool, graduated);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        inTherapySignageHvacLift(f, ThrIepDesk, [&](QDialog* d) {
            // Two plans: the row pressed is the older one, the newer one is never touched.
            enrollTherapyPlan(d, QStringLiteral("Amani Njeri \u00B7 ABA"), booked, 75);
            QCOMPARE(press(d).size(), 2);
            enrollTherapyPlan(d, QStringLiteral("Zawadi Ouma \u00B7 Speech"), 12, 75);
            QCOMPARE(press(d).size(), 2);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 2);
            // The newer plan's stored entry, parsed so that it can be compared by value on its
            // own. The list's full text cannot be used for this, since a logged session changes
            // the older entry beside it.
            const QJsonValue newerBefore =
                QJsonDocument::fromJson(f.store().getSecret(therapySignageHvacLiftKey(ThrIepDesk)).toUtf8()).array().at(0);
            const QString stored = f.store().getSecret(therapySignageHvacLiftKey(ThrIepDesk));
            QLineEdit* milestone = therapySignageHvacLiftEvidence(d, ThrIepDesk);
            // Typed once, before the loop. The later presses rely on the field keeping its text;
            // if a press emptied it, the next one would be refused and the count would come out
            // short.
            milestone->setText(note);
            QStringList shown;
            // Only the toast of the last press is kept. The earlier presses are covered by the
            // count: with 12 presses, a single one refused would leave 11/12 in the row.
            for (int i = 0; i < presses; ++i)
                shown = pressRowReadToast(d, 1, kIepAction, kIepLogged);
            QCOMPARE(shown, toast);
            // Worked out from the note by the rule expected of the store: empty after trimming
            // means refused.
            const bool refused = note.trimmed().isEmpty();
            QCOMPARE(newestToastIsWarningOn(d->window()), refused);
            QCOMPARE(milestone->text(), note);
            QCOMPARE(cellText(t, 1, 2), count);
            const QJsonArray after =
                QJsonDocument::fromJson(f.store().getSecret(therapySignageHvacLiftKey(ThrIepDesk)).toUtf8()).array();
            QCOMPARE(after.at(0), newerBefore);
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("0/12"));
            QCOMPARE(rowButtonTexts(t, 0, kIepAction, false), QStringList{kIepLogged});
            // Nothing was logged, so the whole list must match its earlier text and the row must
            // show the child without a goal. The return leaves this lambda only, and skips the
            // checks on a logged plan.
            if (refused) {
                QCOMPARE(f.store().getSecret(therapySignageHvacLiftKey(ThrIepDesk)), stored);
                QCOMPARE(cellText(t, 1, 1), QStringLiteral("Amani Njeri \u00B7 ABA"));
                QCOMPARE(rowButtonTexts(t, 1, kIepAction, false), QStringList{kIepLogged});
                return;
            }
            // Entry 1 of the store's list is the older plan, in the same order as the table's
            // rows.
            const PediatricTherapyIepPlan plan = f.store().getPediatricTherapyIepPlans(PosFixture::kTenant).at(1);
            QCOMPARE(plan.sessions_logged_count, presses);
            QCOMPARE(plan.latest_iep_milestone_note, note.trimmed());
            QCOMPARE(plan.status, graduated ? QStringLiteral("completed_graduated") : QStringLiteral("active_iep_plan"));
            // The goal is added to the child's cell once a session is logged, and shows the latest
            // note. Before that the cell holds the child alone, as the refused case checks.
            QCOMPARE(cellText(t, 1, 1), QStringLiteral("Amani Njeri \u00B7 ABA \u00B7 Goal: ") + note.trimmed());
            // The button and the mark replace each other in the same cell: a graduated plan has
            // the mark and no button, an active one the button and no text.
            QCOMPARE(rowButtonTexts(t, 1, kIepAction, false), graduated ? QStringList() : QStringList{kIepLogged});
            QCOMPARE(cellText(t, 1, kIepAction), graduated ? QStringLiteral("\u2713 Graduated") : QString());
        });
    }

    // The register marks what each stored record holds: a record another caller stored with the
    // gate off and its check not passed, or without the flag's key at all, shows its reference as
    // not verified; one that passed shows it checked.
    void aRecordShowsOnlyTheEvidenceItHolds_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("dropKey"); // the flag's key taken out of the stored record
        QTest::addColumn<QString>("cell");
        // Three records per desk with the same reference, so the cell can differ only through the
        // flag. In the third the flag is stored as true and its key then removed, which shows that
        // a missing key is read as not passed and not as passed.
        for (int desk : {SgnLedDesk, HvcCmsDesk, LftAmcDesk}) {
            const QString code = QString::fromUtf8(kTherapySignageHvacLiftTitles[desk]).right(8).left(7);
            QTest::newRow(qPrintable(code + " passed")) << desk << true << false << "REF-OTHER-7 \u2713";
            QTest::newRow(qPrintable(code + " stored unchecked")) << desk << false << false
                                                                  << "REF-OTHER-7 (not verified)";
            QTest::newRow(qPrintable(code + " without its flag key")) << desk << true << true
                                                                      << "REF-OTHER-7 (not verified)";
        }
    }
    void aRecordShowsOnlyTheEvidenceItHolds()
    {
        QFETCH(int, desk);
        QFETCH(bool, flag);
        QFETCH(bool, dropKey);
        QFETCH(QString, cell);
        PosFixture f;
        QVERIFY(f.open());
        const QString tenant = PosFixture::kTenant;
        const QString reference = QStringLiteral("REF-OTHER-7");
        // Holds the JSON key of the desk's flag, which is spelled like the struct's member.
        // Renaming the stored key means changing it here as well.
        const char* flagKey = nullptr;
        if (desk == SgnLedDesk) {
            SignageLedFabOrder o;
            o.brand_or_client_name = QStringLiteral("Another Caller Ltd");
            o.engineer_cert_ref = reference;
            o.structural_wind_and_elec_signed = flag;
            // The false turns the gate off, which is what lets a record be stored whose check did
            // not pass; the desk's own button refuses such a record.
            QVERIFY(f.store().certifyAndBillSignageOrder(tenant, o, false, QStringLiteral("M-Pesa"), nullptr, nullptr));
            flagKey = "structural_wind_and_elec_signed";
        } else if (desk == HvcCmsDesk) {
            HvacPumpCommissioningJob j;
            j.site_client_name = QStringLiteral("Another Caller Ltd");
            j.commissioning_engineer_ref = reference;
            j.load_test_amp_pressure_passed = flag;
            QVERIFY(f.store().verifyLoadTestAndBillCommissioning(tenant, j, false, QStringLiteral("M-Pesa"), nullptr,
                                                                 nullptr));
            flagKey = "load_test_amp_pressure_passed";
        } else {
            ElevatorLiftAmcContract c;
            c.building_or_tower_name = QStringLiteral("Another Caller Ltd");
            c.dosh_inspection_cert_ref = reference;
            c.safety_brakes_and_interlock_passed = flag;
            QVERIFY(f.store().inspectDoshAndBillLiftAmc(tenant, c, false, QStringLiteral("M-Pesa"), nullptr, nullptr));
            flagKey = "safety_brakes_and_interlock_passed";
        }
        const QString key = therapySignageHvacLiftKey(desk);
        if (dropKey) {
            QJsonArray list = QJsonDocument::fromJson(f.store().getSecret(key).toUtf8()).array();
            QJsonObject record = list.at(0).toObject();
            // remove() does nothing when the key is absent, so without this check a misspelled key
            // would leave the record whole and the row would no longer test a missing flag.
            QVERIFY(record.contains(QLatin1String(flagKey)));
            record.remove(QLatin1String(flagKey));
            // toObject() returned a copy, so the shortened record has to be put back into the
            // array before the list is written out again.
            list[0] = record;
            QVERIFY(f.store().setSecret(key, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))));
        }
        // Opened only after the record is stored and, where asked, altered, so the table is filled
        // from the final stored list.
        inTherapySignageHvacLift(f, desk, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 2), cell);
        });
    }
};

// The class is declared in this source file with Q_OBJECT, so the moc output has to be included
// here for its slots to be known to Qt Test.
ZUVENIKA_TEST_MAIN(TstPosTherapySignageHvacLiftDesks)
#include "tst_postherapysignagehvacliftdesks.moc"
