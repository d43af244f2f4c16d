// The vaccination card, depositor storage and kiln batch registers on the real inventory page: what
// each form action stores and shows, the storage release billed for the days confirmed, and the
// kiln probe entered by hand whose refusal keeps the reading while a release reaches the page.
#include "../inventory/InventoryFixture.h"
#include "IndustryDialogDriver.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "pages/inventory/industry/agro/KilnBatchesRegister.h"
#include "pages/inventory/industry/agro/StorageBillingRegister.h"
#include "pages/inventory/industry/agro/VaccinationCardsRegister.h"
#include "store/documents/FinancialDocument.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/registers/RegisterFormDialog.h"

#include <QScopeGuard>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Opens three registers on the inventory page through the page's own openers and checks what each
// action stores, shows and announces. The enum picks the register, inVskRegister runs a body while
// that dialog is open, and the small helpers read the store back or put in the first lot or batch.
// Tests that act on an existing row add the record in one dialog, then open the register again, so
// the row comes from the store. Each data row builds its own InventoryFixture, which is why the
// record numbers checked here end in 0001. Queued prompt answers and the fixed clock outlive a
// fixture, so cleanup resets them.
enum class VskRegister { Vaccination, Storage, Kiln };

const QString kVskVetTitle = QStringLiteral("Veterinary Herd / Pet Vaccination, Deworming & Withdrawal Card (VET-VAC)");
const QString kVskStorageTitle = QStringLiteral("Cold-Storage / Grain Warehouse Third-Party Pallet Space Billing (WHS-STR)");
const QString kVskKilnTitle = QStringLiteral("Timber Sawmill / Log Recovery & Kiln Seasoning Batch Tracker (SAW-KIL)");
// This caption and kVskProbe serve twice, to press the row's button and as the whole list of
// buttons expected on the row, so a changed caption has to be changed here too.
const QString kVskRelease = QStringLiteral("Release & Invoice");
const QString kVskProbe = QStringLiteral("Test MC & Release");
// Counted from zero, so the fifth column. Once a lot or batch is released, the same cell holds a
// check-marked text and no button; on a vaccination card it holds the fee and receipt.
constexpr int kVskActionColumn = 4; // the release and the probe, on their rows

// The body runs inside inDeskDialog, so it may capture the caller's locals by reference. A
// QCOMPARE or QVERIFY that fails in it returns from the body alone: the test is marked failed, but
// the lines after this call still run.
void inVskRegister(InventoryFixture& f, VskRegister which, const std::function<void(QDialog*)>& act)
{
    switch (which) {
    case VskRegister::Vaccination:
        return inDeskDialog(kVskVetTitle, act, [&f] { f.page().openVeterinaryVaccinationCardsDialog(); });
    case VskRegister::Storage:
        return inDeskDialog(kVskStorageTitle, act, [&f] { f.page().openThirdPartyStorageBillingDialog(); });
    case VskRegister::Kiln:
        return inDeskDialog(kVskKilnTitle, act, [&f] { f.page().openSawmillKilnBatchesDialog(); });
    }
}

// Reads the store directly, not the table, so a row that is shown but not saved, or saved but not
// shown, is told apart.
int vskStoredCount(InventoryFixture& f, VskRegister which)
{
    const QString t = InventoryFixture::kTenant;
    switch (which) {
    case VskRegister::Vaccination:
        return int(f.store().getVeterinaryVaccinationCards(t).size());
    case VskRegister::Storage:
        return int(f.store().getThirdPartyStorageLots(t).size());
    case VskRegister::Kiln:
        return int(f.store().getSawmillKilnBatches(t).size());
    }
    // Reached only for a value outside the enum. No caller expects -1, so such a value fails the
    // comparison with 0 or 1.
    return -1;
}

// The number the store gave the newest record, and the document it issued beside it.
QString vskNewestDocument(InventoryFixture& f, VskRegister which)
{
    // Relies on the store listing the newest record first, and front() needs a list that isn't
    // empty. The caller therefore checks that one record is stored before it asks for the
    // document.
    const QString t = InventoryFixture::kTenant;
    if (which == VskRegister::Vaccination)
        return f.store().getVeterinaryVaccinationCards(t).front().receipt_doc_number;
    if (which == VskRegister::Storage)
        return f.store().getThirdPartyStorageLots(t).front().billed_invoice_number;
    // A kiln batch has no document here. The kiln rows carry no "%1" in their expected texts, so
    // this empty string is never put into one.
    return QString();
}

// A lot taken in through the register with its starting values.
void vskTakeInLot(InventoryFixture& f)
{
    // Only the two texts are typed; the pallets, days and rates stay at the form's starting
    // values, which later checks count on (15 days, for one). The inputs are found by position,
    // depositor first. value(0) gives an empty string when no toast came, so that case fails the
    // comparison and doesn't index an empty list.
    inVskRegister(f, VskRegister::Storage, [](QDialog* d) {
        inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Baraka Exporters"));
        inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Export Hass Avocados"));
        QCOMPARE(press(d).value(0), QStringLiteral("Storage Lot Intaken \u2014 WHS-STR-0001"));
    });
}

void vskLoadBatch(InventoryFixture& f)
{
    // The moisture stays at the form's starting value, 22.0%, which is above the 12.0% target, so
    // the batch is still in the kiln with its probe button when a test opens the register again.
    inVskRegister(f, VskRegister::Kiln, [](QDialog* d) {
        inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Cypress Structural 4\u00D72"));
        QCOMPARE(press(d).value(0), QStringLiteral("Kiln Batch Loaded \u2014 SAW-KIL-0001"));
    });
}

} // namespace

// Qt Test runs each slot once for every row of the slot with the same name plus _data. QFETCH
// finds a column by its name and type, so a column renamed or retyped in one must be changed in
// the other.
class TstVaccinationStorageKiln : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every data row, also after one that failed halfway.
    void cleanup()
    {
        // An answer can be left unused: the "released elsewhere" row queues "30", but no prompt
        // opens. Left in place, it could answer a prompt in a later row.
        dropDeskAnswers();
        // The fixed time is static state of Clock, so the 2024 date set by one test would
        // otherwise still hold in the next.
        Clock::clearFixedNow();
    }

    // The form's action with the texts typed and every number left at its start (the withdrawal
    // days as given): the toast, the new row as shown and what the form keeps; or the store's
    // refusal, with nothing stored and every input as typed.
    void formActionStoresAndShows_data()
    {
        // The register travels as an int and is cast back to VskRegister in the test.
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("withdrawal"); // the vaccination card's days (-1: not that register)
        QTest::addColumn<QStringList>("toast"); // "%1": the document the store issued
        // An empty list marks a row whose action the store must refuse; the test takes its refusal
        // branch on that alone.
        QTest::addColumn<QStringList>("cells"); // columns 2 onwards; "%1": that document
        QTest::addColumn<QStringList>("offered"); // the new row's buttons
        const int vet = int(VskRegister::Vaccination);
        const int lot = int(VskRegister::Storage);
        const int kiln = int(VskRegister::Kiln);
        // The blanks typed around the owner and the vaccine must be gone from the row. The date in
        // brackets is the card's day plus the withheld days: 2024-03-30 plus 14 is 2024-04-13.
        QTest::newRow("card, 14 days withheld")
            << vet << QStringList{"  Wanjiku Farm ", "Friesian #FC-19", " FMD Booster "} << 14
            << QStringList{"Vet Card Issued \u2014 VET-VAC-0001", "Receipt %1"}
            << QStringList{"Wanjiku Farm \u00B7 Friesian #FC-19", "FMD Booster (Safe: 2024-04-13)", "2024-09-30",
                           "KES 2,500 (%1)"}
            << QStringList();
        // Zero is a real value here, not "unset": the spin box is set to 0 and the date in
        // brackets is the card's own day. The next date stays 2024-09-30, as it does with 14 days,
        // so it doesn't depend on the withdrawal.
        QTest::newRow("card, nothing withheld")
            << vet << QStringList{"Wanjiku Farm", "Friesian #FC-19", "Deworming"} << 0
            << QStringList{"Vet Card Issued \u2014 VET-VAC-0001", "Receipt %1"}
            << QStringList{"Wanjiku Farm \u00B7 Friesian #FC-19", "Deworming (Safe: 2024-03-30)", "2024-09-30",
                           "KES 2,500 (%1)"}
            << QStringList();
        // An owner made only of blanks counts as missing, just like an empty text.
        QTest::newRow("card without an owner")
            << vet << QStringList{"  ", "Friesian #FC-19", "FMD"} << 14
            << QStringList{"Vet Card Blocked", "Enter livestock/pet owner, animal/herd ID, vaccine name, and fee."}
            << QStringList() << QStringList();
        // The charge fits 1,500 a day for the 25 pallets plus 4,000 once: 15 x 1,500 + 4,000 =
        // 26,500. The billing test's amounts follow the same sum.
        QTest::newRow("lot at the starting values")
            << lot << QStringList{"Baraka Exporters", "Export Hass Avocados"} << -1
            << QStringList{"Storage Lot Intaken \u2014 WHS-STR-0001", "Baraka Exporters"}
            << QStringList{"Baraka Exporters \u2014 Export Hass Avocados", "25 \u00D7 15d", "KES 26,500", ""}
            << QStringList{kVskRelease};
        QTest::newRow("lot without a commodity")
            << lot << QStringList{"Baraka Exporters", ""} << -1
            << QStringList{"Storage Intake Blocked", "Enter depositor client name, stored commodity, and pallet/bag count."}
            << QStringList() << QStringList();
        // The recovery shown is sawn over roundwood, 6.2 / 10.0 = 62.0%.
        QTest::newRow("batch at the starting values")
            << kiln << QStringList{"Cypress Structural 4\u00D72"} << -1
            << QStringList{"Kiln Batch Loaded \u2014 SAW-KIL-0001", "Cypress Structural 4\u00D72"}
            << QStringList{"Cypress Structural 4\u00D72", "6.2 / 10.0 m\u00B3 (62.0%)", "22.0% (Target <= 12.0%)", ""}
            << QStringList{kVskProbe};
        QTest::newRow("batch without a species")
            << kiln << QStringList{"   "} << -1
            << QStringList{"Sawmill Batch Blocked",
                           "Enter timber species/grade, roundwood input (m\u00B3), and sawn recovery (m\u00B3)."}
            << QStringList() << QStringList();
    }
    void formActionStoresAndShows()
    {
        QFETCH(int, which);
        QFETCH(QStringList, typed);
        QFETCH(int, withdrawal);
        QFETCH(QStringList, toast);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, offered);
        // The card's date is its UTC stamp's: early morning in Nairobi, the same day.
        Clock::setFixedNow(QDateTime(QDate(2024, 3, 30), QTime(6, 0), Qt::UTC));
        InventoryFixture f;
        QVERIFY(f.open());
        // Set a second time because opening the shop fixes the clock at the fixture's own day,
        // 2026-03-10. Without this line the card's dates would be counted from there.
        Clock::setFixedNow(QDateTime(QDate(2024, 3, 30), QTime(6, 0), Qt::UTC));
        f.page();
        const VskRegister reg = VskRegister(which);
        inVskRegister(f, reg, [&](QDialog* d) {
            const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
            // Checked before the loop, so that a field added to or dropped from the form fails
            // here and doesn't shift the texts into the wrong inputs or index past the end.
            QCOMPARE(edits.size(), typed.size());
            for (int i = 0; i < typed.size(); ++i)
                edits[i]->setText(typed[i]);
            // The withdrawal days are the form's first spin box. Rows of the other registers pass
            // -1 and leave their numbers alone.
            if (withdrawal >= 0)
                inputs<QSpinBox>(d)[0]->setValue(withdrawal);
            // Taken after the withdrawal is set and before the press, so the later comparison
            // shows that the form keeps 14 and doesn't fall back to its starting value. mid()
            // skips the free texts, which come first in the list.
            const QStringList numbersBefore = formAsShown(d).mid(typed.size());
            const int refreshes = f.a().refreshes();
            const QStringList shown = press(d);
            QTableView* t = registerTable(d);
            if (cells.isEmpty()) {
                // The whole list is compared, so a second, unexpected toast fails as well.
                QCOMPARE(shown, toast);
                QVERIFY(newestToastIsWarningOn(d->window()));
                QCOMPARE(vskStoredCount(f, reg), 0);
                QCOMPARE(rowCount(t), 0);
                for (int i = 0; i < typed.size(); ++i)
                    QCOMPARE(edits[i]->text(), typed[i]);
                // Leaves only the dialog's body. What follows needs a stored record, which a
                // refusal doesn't have.
                return;
            }
            QCOMPARE(vskStoredCount(f, reg), 1);
            const QString document = vskNewestDocument(f, reg);
            // A copy, because replaceInStrings changes the list in place. The document's number is
            // known only after the press, so it is filled in here.
            QStringList expected = toast;
            expected.replaceInStrings(QStringLiteral("%1"), document);
            QCOMPARE(shown, expected);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(rowCount(t), 1);
            QVERIFY(cellBold(t, 0, 0));
            // The table's columns count from zero and the first holds the record number, so
            // cells[0] belongs to column 1.
            for (int c = 0; c < cells.size(); ++c)
                QCOMPARE(cellText(t, 0, c + 1), QString(cells[c]).replace(QStringLiteral("%1"), document));
            QCOMPARE(rowButtonTexts(t, 0, kVskActionColumn, true), offered);
            // The free texts are cleared for the next record; the numbers keep what they held.
            for (QLineEdit* e : edits)
                QCOMPARE(e->text(), QString());
            QCOMPARE(formAsShown(d).mid(typed.size()), numbersBefore);
            // Adding a record leaves the page behind the register unrefreshed; in these tests only
            // a kiln release raises this count.
            QCOMPARE(f.a().refreshes(), refreshes);
        });
    }

    // The release asks for the days (starting at the lot's own) and bills those; a cancelled
    // prompt and a lot released elsewhere since the fill change nothing, the latter said.
    void storageReleaseBillsTheDaysConfirmed_data()
    {
        QTest::addColumn<QString>("days"); // the prompt's answer; empty: cancelled
        QTest::addColumn<bool>("releasedElsewhere");
        QTest::addColumn<QStringList>("toast"); // "%1": the invoice
        QTest::addColumn<QStringList>("cells"); // columns 3 to 5 afterwards; "%1": the invoice
        // Zero stands for "no invoice from this press", and the test picks its branch by it.
        QTest::addColumn<double>("invoiced");
        const QStringList inStore{"25 \u00D7 15d", "KES 26,500", ""};
        // 30 x 1,500 + 4,000 = 49,000: the daily part doubles against 15 days, while the fixed
        // 4,000 is charged once.
        QTest::newRow("30 days")
            << "30" << false << QStringList{"Storage Billed \u2014 WHS-STR-0001", "Invoice %1"}
            << QStringList{"25 \u00D7 30d", "KES 49,000", "\u2713 %1"} << 49000.0;
        // The smallest stay tried: 1 x 1,500 + 4,000 = 5,500, so the fixed part isn't spread over
        // the days.
        QTest::newRow("one day") << "1" << false << QStringList{"Storage Billed \u2014 WHS-STR-0001", "Invoice %1"}
                                 << QStringList{"25 \u00D7 1d", "KES 5,500", "\u2713 %1"} << 5500.0;
        QTest::newRow("cancelled") << "" << false << QStringList() << inStore << 0.0;
        // Released since the fill: nothing is asked, the record changed, the row as now stored.
        QTest::newRow("released elsewhere") << "30" << true << recordChangedToast() << QStringList() << 0.0;
    }
    void storageReleaseBillsTheDaysConfirmed()
    {
        QFETCH(QString, days);
        QFETCH(bool, releasedElsewhere);
        QFETCH(QStringList, toast);
        QFETCH(QStringList, cells);
        QFETCH(double, invoiced);
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        vskTakeInLot(f);
        const QString tenant = InventoryFixture::kTenant;
        // Read before the dialog opens, for the id that the release behind the register's back
        // needs.
        const ThirdPartyPalletStorageLot taken = f.store().getThirdPartyStorageLots(tenant).front();
        inVskRegister(f, VskRegister::Storage, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowButtonTexts(t, 0, kVskActionColumn, true), QStringList{kVskRelease});
            // Must come after the register is filled and its button checked. Released earlier, the
            // lot would be shown without a button and there would be no outdated row to press. The
            // 10 days differ from both 15 and 30, so the store tells later whose release counted.
            if (releasedElsewhere)
                QVERIFY(f.store().releaseAndBillThirdPartyStorageLot(tenant, taken.id, 10));
            QStringList seen;
            // Queued before the press, because the prompt opens during it and the press doesn't
            // return until the prompt is answered.
            answerPrompts({days}, &seen);
            // Drops the toasts already on show, so that the list read below belongs to this press
            // alone.
            clearToastsOn(d->window());
            QVERIFY(pressRowButton(t, 0, kVskActionColumn, kVskRelease, true));
            // The prompt's title, its label and the value it starts with: the lot's own 15 days.
            const QStringList asked{"Release 3PL Storage Lot \u2014 WHS-STR-0001", "Total billable storage days:", "15"};
            QCOMPARE(seen, releasedElsewhere ? QStringList() : asked);
            // Read again after the press; the earlier copy still holds the lot as it was taken in.
            const ThirdPartyPalletStorageLot now = f.store().getThirdPartyStorageLots(tenant).front();
            const QString invoice = releasedElsewhere ? QString() : now.billed_invoice_number;
            QStringList expected = toast;
            expected.replaceInStrings(QStringLiteral("%1"), invoice);
            QCOMPARE(toastTextsOn(d->window()), expected);
            // A cancelled prompt shows no toast, so there is no newest one to judge.
            if (!toast.isEmpty())
                QCOMPARE(newestToastIsWarningOn(d->window()), releasedElsewhere);
            for (int c = 0; c < cells.size(); ++c)
                QCOMPARE(cellText(t, 0, c + 2), QString(cells[c]).replace(QStringLiteral("%1"), invoice));
            // The button stays only after a cancelled prompt. The row released elsewhere loses it
            // too, which shows that the press brought the row up to date.
            const QStringList buttons = invoiced > 0 || releasedElsewhere ? QStringList() : QStringList{kVskRelease};
            QCOMPARE(rowButtonTexts(t, 0, kVskActionColumn, true), buttons);
            if (invoiced > 0) {
                QCOMPARE(now.status, QStringLiteral("released_billed"));
                // The invoice must be the newest document in the shop, with the number the lot
                // carries and the total shown on the row, so the three can't drift apart.
                const QList<FinancialDocument> docs = f.store().getNewestDocuments(tenant, 1);
                QCOMPARE(docs.size(), 1);
                QCOMPARE(docs[0].doc_number, invoice);
                QCOMPARE(docs[0].grand_total, invoiced);
            } else if (!releasedElsewhere) {
                QCOMPARE(now.status, QStringLiteral("in_storage"));
                QCOMPARE(now.storage_days, 15);
            } else {
                // Still the 10 days of the other release: the 30 waiting as an answer never
                // reached the store.
                QCOMPARE(now.storage_days, 10);
            }
        });
    }

    // The probe reading is typed into an empty prompt (OK waits for a number in range); at most the
    // target it releases to the yard and refreshes the page, above it the store keeps the reading,
    // the row shows it with its button still there, and the gate's text is said.
    void kilnProbeIsTypedAndGated_data()
    {
        QTest::addColumn<QString>("typed"); // the reading as typed
        QTest::addColumn<bool>("accept"); // OK (else Escape)
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<QString>("moisture"); // column 4 afterwards
        QTest::addColumn<bool>("released");
        // The gate compares with the target included: 12.0 passes and 12.1, one step above it, is
        // refused.
        const QStringList gate{"Kiln Gate Blocked",
                               "Kiln Gate Blocked: Timber moisture is 12.1% vs target <= 12.0% \u2014 continue kiln seasoning!"};
        const QStringList done{"Released to Retail Yard \u2014 SAW-KIL-0001", "Cypress Structural 4\u00D72"};
        QTest::newRow("12.0 releases") << "12.0" << true << true << done << "12.0% (Target <= 12.0%)" << true;
        QTest::newRow("12.1 refused, kept") << "12.1" << true << true << gate << "12.1% (Target <= 12.0%)" << false;
        QTest::newRow("nothing typed") << "" << false << false << QStringList() << "22.0% (Target <= 12.0%)" << false;
        // The text is a number, but OK stays disabled because it is out of range, so the prompt
        // can only be left with Escape and the batch keeps 22.0%.
        QTest::newRow("below the probe's range")
            << "3" << false << false << QStringList() << "22.0% (Target <= 12.0%)" << false;
        // Only a point is taken as the decimal sign; with a comma the text isn't a number and OK
        // stays disabled.
        QTest::newRow("a comma for the point")
            << "11,5" << false << false << QStringList() << "22.0% (Target <= 12.0%)" << false;
        // The reading would pass, yet Escape must discard it: no toast, no release, and the 22.0%
        // stays.
        QTest::newRow("typed, then escaped")
            << "11.5" << false << true << QStringList() << "22.0% (Target <= 12.0%)" << false;
    }
    void kilnProbeIsTypedAndGated()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accept);
        QFETCH(bool, okEnabled);
        QFETCH(QStringList, toast);
        QFETCH(QString, moisture);
        QFETCH(bool, released);
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        vskLoadBatch(f);
        const QString tenant = InventoryFixture::kTenant;
        // Counted after the batch is loaded, so the one item more at the end can only come from
        // the release.
        const int itemsBefore = int(f.store().getInventoryItems(tenant, false).size());
        inVskRegister(f, VskRegister::Kiln, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            bool asked = false;
            QString title;
            // Set up before the press, since the prompt holds up the press until this handler
            // closes it.
            answerWhen<QDialog>(
                [&](QDialog* modal) {
                    // A failed check returns from this handler at once. Without the guard the
                    // prompt would stay open and the press would never return, hanging the run.
                    // After a normal answer the prompt is already hidden and the guard does
                    // nothing.
                    const auto left = qScopeGuard([modal] {
                        if (modal->isVisible())
                            modal->reject();
                    });
                    // The cast gives null for a different kind of dialog. The check then ends the
                    // handler with asked still false, and the guard closes the dialog.
                    auto* prompt = dynamic_cast<RegisterFormDialog*>(modal);
                    QVERIFY(prompt);
                    asked = true;
                    title = prompt->windowTitle();
                    QLineEdit* reading = prompt->fields().edit(0);
                    // Never a reading offered ready-made.
                    QCOMPARE(reading->text(), QString());
                    QVERIFY(!prompt->okButton()->isEnabled());
                    // Sends key presses and doesn't set the text, so the field handles each
                    // character as it would an operator's. An empty text sends none.
                    QTest::keyClicks(reading, typed);
                    QCOMPARE(prompt->okButton()->isEnabled(), okEnabled);
                    // The prompt as the operator sees it over the register, when pictures are asked for.
                    if (typed == QLatin1String("12.1"))
                        saveShotIfAsked(grabAsShown(prompt), QStringLiteral("industry-kiln-probe-prompt.png"));
                    if (accept)
                        prompt->okButton()->click();
                    else
                        QTest::keyClick(prompt, Qt::Key_Escape);
                },
                d);
            const int refreshes = f.a().refreshes();
            clearToastsOn(d->window());
            QVERIFY(pressRowButton(t, 0, kVskActionColumn, kVskProbe, true));
            // The checks on the prompt run only if it opens; without this line a press that opened
            // nothing would skip them unnoticed.
            QVERIFY(asked);
            QCOMPARE(title, QStringLiteral("Test MC & Release \u2014 SAW-KIL-0001"));
            QCOMPARE(toastTextsOn(d->window()), toast);
            if (!toast.isEmpty())
                QCOMPARE(newestToastIsWarningOn(d->window()), !released);
            QCOMPARE(cellText(t, 0, 3), moisture);
            const SawmillRecoveryKilnBatch now = f.store().getSawmillKilnBatches(tenant).front();
            // A refused reading is kept, but the batch stays in seasoning, so the probe can be
            // tried again.
            QCOMPARE(now.status, released ? QStringLiteral("released_to_yard") : QStringLiteral("in_kiln_seasoning"));
            QCOMPARE(rowButtonTexts(t, 0, kVskActionColumn, true), released ? QStringList() : QStringList{kVskProbe});
            QCOMPARE(cellText(t, 0, kVskActionColumn), released ? QStringLiteral("\u2713 In Retail Stock") : QString());
            // A refusal stores the reading without refreshing the page. A release refreshes it
            // exactly once and adds exactly one stock item.
            QCOMPARE(f.a().refreshes(), refreshes + (released ? 1 : 0));
            QCOMPARE(int(f.store().getInventoryItems(tenant, false).size()), itemsBefore + (released ? 1 : 0));
        });
    }

    // A role that may only view the modules sees the row buttons disabled with the host's tip,
    // on a refill too, and the form's action with them; nothing it could reach is stored.
    void rowButtonsFollowViewOnly_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("button");
        QTest::newRow("storage release") << int(VskRegister::Storage) << kVskRelease;
        QTest::newRow("kiln probe") << int(VskRegister::Kiln) << kVskProbe;
    }
    void rowButtonsFollowViewOnly()
    {
        QFETCH(int, which);
        QFETCH(QString, button);
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        const VskRegister reg = VskRegister(which);
        // The record is taken in while the owner is signed in, because the view-only role set
        // below can't use the form's action.
        if (reg == VskRegister::Storage)
            vskTakeInLot(f);
        else
            vskLoadBatch(f);
        const QString key = reg == VskRegister::Storage ? QStringLiteral("third_party_storage_lots_")
                                                        : QStringLiteral("sawmill_kiln_batches_");
        const QString stored = f.store().getSecret(key + InventoryFixture::kTenant);
        // Guards the comparison at the end: if nothing were found under this key, both readings
        // would be empty and equal, and the test would prove nothing.
        QVERIFY(!stored.isEmpty());
        QVERIFY(f.operateAs({{QStringLiteral("modules.use"), AccessLevel::ViewOnly}}));
        const QString tip = QString::fromUtf8(UiKit::kViewOnlyButtonTip);
        const bool shown = inEmbeddedHost(
            true,
            [&](QDialog* d) {
                QTableView* t = registerTable(d);
                QCOMPARE(rowCount(t), 1);
                // The pair is the button's enabled state and its tip.
                QCOMPARE(rowButtonState(t, 0, kVskActionColumn, button, true), std::pair(false, tip));
                // A refill must not bring the button back enabled, so the same state is checked
                // again after it. The cast is unchecked and relies on both registers being
                // RegisterDialogs.
                static_cast<RegisterDialog*>(d)->refill();
                QCOMPARE(rowButtonState(t, 0, kVskActionColumn, button, true), std::pair(false, tip));
                QVERIFY(!primaryButton(d)->isEnabled());
            },
            [&] {
                if (reg == VskRegister::Storage)
                    f.page().openThirdPartyStorageBillingDialog();
                else
                    f.page().openSawmillKilnBatchesDialog();
            },
            true);
        QVERIFY(shown);
        // Compares the stored text as a whole, so a change to any field of the record would show,
        // not just a change in the number of records.
        QCOMPARE(f.store().getSecret(key + InventoryFixture::kTenant), stored);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the class's meta-object code is not compiled in and linking fails.
ZUVENIKA_TEST_MAIN(TstVaccinationStorageKiln)
#include "tst_vaccinationstoragekiln.moc"
