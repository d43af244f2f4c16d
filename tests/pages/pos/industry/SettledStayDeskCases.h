/*
 * Drives three desk dialogs through QtTest table-driven checks: a _columns function declares the
 * columns, a row supplies the values, and the matching body opens a fresh PosFixture and works the
 * dialog inside a callback. The desk number picks a title, an opener and a stored-list key from
 * one shape table, so the bodies stay free of per-desk code except where the desks differ.
 * CarParkGearWardForm carries the typed values in and reads them back for comparison. Checks run
 * in the same direction throughout: type, press, then compare the toast, the table and the store.
 * Baselines such as the stored text, the document count and the change spy have to be taken after
 * the setup presses and before the press under test.
 */
#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The car park barrier, studio gear rental and ward admission desks of the sale screen on the real
// page and store: an exit billed by its tariff and receipted, a kit checked out against its deposit
// and returned clean from its row, a patient admitted on a deposit and discharged from the row with
// the bill settled; each refusal the store's text under the desk's own title, nothing changed.
#include "../../industry/IndustryDialogDriver.h"
#include "../PosFixture.h"
#include "NamedBox.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/MedicalWardAdmissionStay.h"
#include "store/families/industry/hospitality/CarParkBarrierTicket.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/StudioGearRentalCheckout.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QSignalSpy>
#include <QtTest/QTest>

namespace zuvenika::test::settled_stay_cases {

// The values are used as indexes into kCarParkGearWardShapes, so the order here and the order of
// that array must change together. Test rows carry them as plain int.
enum CarParkGearWardDesk { CarPark, StudioGear, Ward };

struct CarParkGearWardShape
{
    const char* title;
    void (PosPage::*open)();
    const char* key; // the stored list's key, before the tenant
};

// Entries stand in enum order: index 0 is CarPark, 1 is StudioGear and 2 is Ward. A swapped pair
// would open one desk while waiting for another's title.
inline const CarParkGearWardShape kCarParkGearWardShapes[] = {
    {"Commercial Car Park, Valet & Monthly Season Ticket Barrier Desk (PRK-TKT)",
     &PosPage::openCarParkBarrierDeskDialog, "car_park_barrier_tickets_"},
    {"Film, Photography & Sound Studio Gear Rental Kit & Deposit Return (STU-GER)", &PosPage::openStudioGearRentalDialog,
     "studio_gear_rentals_"},
    {"Private Medical Ward Bed-Days, Theatre Consumables & Discharge Clearance (WRD-ADM)",
     &PosPage::openMedicalWardAdmissionsDialog, "medical_ward_admissions_"},
};

inline void inCarParkGearWardDesk(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
{
    const CarParkGearWardShape& s = kCarParkGearWardShapes[desk];
    // The parentheses around the member pointer expression are required, because a call binds
    // tighter than the .* operator.
    inDeskDialog(QString::fromUtf8(s.title), act, [&f, &s] { (f.page().*s.open)(); });
}

// Returns the list as the raw stored text, so comparing two reads catches a change in any field of
// any record, not only in those the table shows.
inline QString carParkGearWardStored(PosFixture& f, int desk)
{
    return f.store().getSecret(QString::fromUtf8(kCarParkGearWardShapes[desk].key) + PosFixture::kTenant);
}

// The form row as typed: the line edits, the list's choice, then the number boxes left to right.
struct CarParkGearWardForm
{
    QStringList texts;
    // Stays -1 for a desk without a list box, which makes into() leave the choice alone and lets
    // of() compare equal to a row that names none.
    int choice = -1;
    QList<double> numbers;

    // Reads the form by position, so a form compared with the result has to name the desk's texts,
    // choice and numbers in full; a shorter list makes the two unequal.
    static CarParkGearWardForm of(QDialog* d)
    {
        CarParkGearWardForm out;
        for (QLineEdit* e : inputs<QLineEdit>(d))
            out.texts << e->text();
        if (!inputs<QComboBox>(d).isEmpty())
            out.choice = inputs<QComboBox>(d)[0]->currentIndex();
        // Asking for the common base class returns whole-number and decimal boxes in one sequence;
        // two separate lookups would lose their order relative to each other. Whole numbers are
        // widened to double to share the list.
        for (QAbstractSpinBox* b : inputs<QAbstractSpinBox>(d))
            out.numbers << (qobject_cast<QSpinBox*>(b) ? qobject_cast<QSpinBox*>(b)->value()
                                                       : qobject_cast<QDoubleSpinBox*>(b)->value());
        return out;
    }
    // Fills from the left: a form with fewer entries than the dialog leaves the remaining fields
    // as they were, while one with more would index past the end. The boxes clamp to their range
    // and round to their decimals, so a value outside these does not read back equal through of().
    void into(QDialog* d) const
    {
        const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
        for (int i = 0; i < texts.size(); ++i)
            edits[i]->setText(texts[i]);
        if (choice >= 0)
            inputs<QComboBox>(d)[0]->setCurrentIndex(choice);
        const QList<QAbstractSpinBox*> boxes = inputs<QAbstractSpinBox>(d);
        for (int i = 0; i < numbers.size(); ++i) {
            // The cast truncates, so 2.9 meant for a whole-number box would be typed as 2.
            if (auto* whole = qobject_cast<QSpinBox*>(boxes[i]))
                whole->setValue(int(numbers[i]));
            else
                qobject_cast<QDoubleSpinBox*>(boxes[i])->setValue(numbers[i]);
        }
    }
    // Numbers are compared exactly, with no tolerance.
    bool operator==(const CarParkGearWardForm&) const = default;
};

// The read stops at 100 documents, so a difference between two counts is only visible while a test
// stays below that.
inline int carParkGearWardDocuments(PosFixture& f)
{
    return int(f.store().getNewestDocuments(PosFixture::kTenant, 100).size());
}

inline void eachDeskOpensOnItsForm_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QStringList>("placeholders");
    QTest::addColumn<QStringList>("texts");
    // Each is written as "text=data", with the entries of all list boxes run together in one list.
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("boxes"); // each as "prefix|suffix|minimum|maximum|value"
    QTest::addColumn<QString>("button");
}

inline void eachDeskOpensOnItsForm()
{
    QFETCH(int, desk);
    QFETCH(QStringList, placeholders);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, boxes);
    QFETCH(QString, button);
    PosFixture f;
    QVERIFY(f.open());
    // A failed QCOMPARE or QVERIFY in this callback returns from the callback alone; the test
    // function then carries on after the dialog call.
    inCarParkGearWardDesk(f, desk, [&](QDialog* d) {
        QStringList shownPlaceholders, shownTexts;
        for (QLineEdit* e : inputs<QLineEdit>(d)) {
            shownPlaceholders << e->placeholderText();
            shownTexts << e->text();
        }
        QCOMPARE(shownPlaceholders, placeholders);
        QCOMPARE(shownTexts, texts);
        QStringList shownChoices;
        for (QComboBox* c : inputs<QComboBox>(d)) {
            QCOMPARE(c->currentIndex(), 0);
            for (int i = 0; i < c->count(); ++i)
                shownChoices << c->itemText(i) + u'=' + c->itemData(i).toString();
        }
        QCOMPARE(shownChoices, choices);
        QStringList shownBoxes;
        for (QAbstractSpinBox* b : inputs<QAbstractSpinBox>(d)) {
            if (auto* whole = qobject_cast<QSpinBox*>(b))
                shownBoxes << QStringLiteral("%1|%2|%3|%4|%5").arg(zuvenika::test::nameAndPrefix(whole), whole->suffix()).arg(whole->minimum())
                                  .arg(whole->maximum()).arg(whole->value());
            else if (auto* number = qobject_cast<QDoubleSpinBox*>(b))
                shownBoxes << QStringLiteral("%1|%2|%3|%4|%5").arg(zuvenika::test::nameAndPrefix(number), number->suffix())
                                  .arg(number->minimum(), 0, 'g', 10).arg(number->maximum(), 0, 'g', 10)
                                  .arg(number->value(), 0, 'g', 10);
        }
        QCOMPARE(shownBoxes, boxes);
        QCOMPARE(primaryButton(d)->text(), button);
    });
}
inline void eachDeskStoresItsWorkedValues_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<CarParkGearWardForm>("form");
    QTest::addColumn<QStringList>("cells"); // columns 1 on, "%doc" the receipt's number
    QTest::addColumn<QString>("toastTitle");
    QTest::addColumn<QString>("toastDetail");
    QTest::addColumn<double>("billed"); // the receipt's total; 0: no receipt
}

inline void eachDeskStoresItsWorkedValues()
{
    QFETCH(int, desk);
    QFETCH(QString, currency);
    QFETCH(CarParkGearWardForm, form);
    QFETCH(QStringList, cells);
    QFETCH(QString, toastTitle);
    QFETCH(QString, toastDetail);
    QFETCH(double, billed);
    PosFixture f;
    // The store opens in the row's currency, which the checks after the dialog expect to find on
    // the gear and ward records.
    QVERIFY(f.open(currency));
    inCarParkGearWardDesk(f, desk, [&](QDialog* d) {
        form.into(d);
        const QStringList toast = press(d);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        const QList<FinancialDocument> docs = f.store().getNewestDocuments(PosFixture::kTenant, 10);
        // The fixture is new, so the whole document list can be checked: one receipt when
        // something is billed, an empty list when billed is 0.
        QCOMPARE(docs.size(), billed > 0 ? 1 : 0);
        const QString doc = docs.isEmpty() ? QString() : docs[0].doc_number;
        if (billed > 0) {
            QVERIFY(doc.startsWith(QStringLiteral("RCP-")));
            QCOMPARE(docs[0].grand_total, billed);
        }
        // The receipt number exists only after the press, so the expected text holds a placeholder
        // that is filled from the stored document.
        QCOMPARE(toast, withReceiptNotice({toastTitle, QString(toastDetail).replace(QStringLiteral("%doc"), doc)}, doc));
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        // The record's number is taken from the toast title, past the dash and the space after it.
        // In "Saved — X-1" the dash is at 6, so the cut starts at 8 and leaves "X-1".
        QCOMPARE(cellText(t, 0, 0), toastTitle.mid(toastTitle.indexOf(u'\u2014') + 2));
        for (int c = 0; c < cells.size(); ++c)
            QCOMPARE(cellText(t, 0, c + 1), QString(cells[c]).replace(QStringLiteral("%doc"), doc));
        // The rows that take a further step offer its button.
        if (desk != CarPark)
            QCOMPARE(rowButtonTexts(t, 0, 5, false),
                     QStringList{desk == StudioGear ? "Clean Return" : "Clear & Discharge"});
        // A successful press empties the first text only; the other texts, the choice and the
        // numbers must remain for the next entry.
        CarParkGearWardForm kept = form;
        kept.texts[0].clear();
        QCOMPARE(CarParkGearWardForm::of(d), kept);
    });
    // The car park record is checked by its plate instead of its currency. The plate is the part
    // of the first expected cell before the middle dot, so "KDA 1 · Valet" gives "KDA 1".
    if (desk == CarPark)
        QCOMPARE(faceOf<HospitalityVault>(f.whole())
                     .getCarParkBarrierTickets(PosFixture::kTenant)
                     .at(0)
                     .vehicle_plate_number,
                 cells[0].section(QStringLiteral(" \u00B7 "), 0, 0));
    else if (desk == Ward)
        QCOMPARE(faceOf<HealthVault>(f.whole()).getMedicalWardAdmissions(PosFixture::kTenant).at(0).currency, currency);
    else
        QCOMPARE(faceOf<HospitalityVault>(f.whole()).getStudioGearRentals(PosFixture::kTenant).at(0).currency,
                 currency);
}
inline void aRefusalChangesNothing_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<CarParkGearWardForm>("form");
    QTest::addColumn<QStringList>("toast");
}

inline void aRefusalChangesNothing()
{
    QFETCH(int, desk);
    QFETCH(CarParkGearWardForm, form);
    QFETCH(QStringList, toast);
    PosFixture f;
    QVERIFY(f.open());
    inCarParkGearWardDesk(f, desk, [&](QDialog* d) {
        // Only the first text is needed here; the remaining fields keep what the dialog opened
        // with. The row's own form overwrites this text later.
        inputs<QLineEdit>(d)[0]->setText(QStringLiteral("First Record KDA 1"));
        press(d); // one record stored first, with the defaults
        const QString before = carParkGearWardStored(f, desk);
        // Proves that the first press did store something; otherwise the later comparison could
        // pass on two empty strings.
        QVERIFY(!before.isEmpty());
        const int documents = carParkGearWardDocuments(f);
        const int audited = int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size());
        const QString firstRow = cellText(registerTable(d), 0, 1);
        form.into(d);
        // Created after the first record is stored, so its count covers the refused press and not
        // the setup.
        QSignalSpy changed(&f.store(), &VaultCore::dataChanged);
        QCOMPARE(press(d), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(carParkGearWardStored(f, desk), before);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(carParkGearWardDocuments(f), documents);
        QCOMPARE(int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size()), audited);
        QCOMPARE(rowCount(registerTable(d)), 1);
        QCOMPARE(cellText(registerTable(d), 0, 1), firstRow);
        // Unlike a successful press, a refusal must leave the first text in place too, so the
        // clerk can correct the entry without retyping it.
        QCOMPARE(CarParkGearWardForm::of(d), form);
    });
}
inline void aRowButtonSettlesItsOwnRecord_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<double>("deposit");
    QTest::addColumn<QStringList>("toast"); // "%doc" the settlement's number
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("settled");
    QTest::addColumn<double>("billed"); // the settlement's total; 0: none issued
    QTest::addColumn<double>("refunded"); // the deposit paid back on a credit note ("%note"); 0: none
}

inline void aRowButtonSettlesItsOwnRecord()
{
    QFETCH(int, desk);
    QFETCH(double, deposit);
    QFETCH(QStringList, toast);
    QFETCH(QString, status);
    QFETCH(QString, settled);
    QFETCH(double, billed);
    QFETCH(double, refunded);
    const QString button = desk == StudioGear ? QStringLiteral("Clean Return") : QStringLiteral("Clear & Discharge");
    const QString open = desk == StudioGear ? QStringLiteral("Checked Out") : QStringLiteral("Admitted");
    PosFixture f;
    QVERIFY(f.open());
    inCarParkGearWardDesk(f, desk, [&](QDialog* d) {
        // The deposit is the last decimal box. It is typed once for both records, because a press
        // keeps the numbers and clears only the first text.
        inputs<QDoubleSpinBox>(d).last()->setValue(deposit);
        inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Older Record"));
        press(d);
        inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Newer Record"));
        press(d);
        // Counted after both records are stored, so documents issued while creating them do not
        // enter the difference checked below.
        const int documents = carParkGearWardDocuments(f);
        QTableView* t = registerTable(d);
        // The newest record comes first, so the older one is row 1 in the table and index 1 in the
        // store's list. Settling it shows that the button acts on its own row and not on the top
        // one.
        QVERIFY(cellText(t, 1, 1).startsWith(QStringLiteral("Older Record")));
        // A ward's balance is asked how it is paid; a deposit that is the whole bill asks nothing.
        if (desk == Ward && billed > 0)
            answerPrompts({QStringLiteral("M-Pesa")}, nullptr);
        QStringList shown = pressRowReadToast(d, 1, 5, button);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        // A settlement with both a bill and a refund must add two documents, a receipt and a
        // credit note; one with neither must add none.
        QCOMPARE(carParkGearWardDocuments(f), documents + (billed > 0 ? 1 : 0) + (refunded > 0 ? 1 : 0));
        // The older record's settlement, as stored.
        const QString doc = desk == Ward
            ? faceOf<HealthVault>(f.whole())
                  .getMedicalWardAdmissions(PosFixture::kTenant)
                  .at(1)
                  .discharge_settlement_doc
            : faceOf<HospitalityVault>(f.whole()).getStudioGearRentals(PosFixture::kTenant).at(1).settlement_doc_number;
        if (billed > 0) {
            QVERIFY(doc.startsWith(QStringLiteral("RCP-")));
            const QList<FinancialDocument> docs = f.store().getNewestDocuments(PosFixture::kTenant, 10);
            // Searched by number because a credit note may be issued in the same step, so the
            // receipt's position in the newest documents is not relied on.
            const auto issued = std::find_if(docs.begin(), docs.end(),
                                             [&doc](const FinancialDocument& x) { return x.doc_number == doc; });
            QVERIFY(issued != docs.end());
            QCOMPARE(issued->grand_total, billed);
        }
        QString note;
        // The refund note is read from the gear rentals alone, so only a StudioGear row can give a
        // refunded amount above 0.
        if (refunded > 0) {
            note =
                faceOf<HospitalityVault>(f.whole()).getStudioGearRentals(PosFixture::kTenant).at(1).deposit_refund_doc;
            FinancialDocument refund;
            QVERIFY(f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("credit_note"), note, &refund));
            QCOMPARE(refund.grand_total, refunded);
        }
        // With no refund the note is empty, and a "%note" in the expected text would be replaced
        // by nothing.
        for (QString& s : toast)
            s.replace(QStringLiteral("%doc"), doc).replace(QStringLiteral("%note"), note);
        QCOMPARE(shown, withNamedReceiptNotice(toast));
        QCOMPARE(rowCount(t), 2);
        QVERIFY(cellText(t, 1, 1).startsWith(QStringLiteral("Older Record")));
        QCOMPARE(cellText(t, 1, 4), status);
        QCOMPARE(cellText(t, 1, 5), QString(settled).replace(QStringLiteral("%doc"), doc));
        // The settled row loses its button, while the newer record checked next keeps its open
        // status and its button.
        QCOMPARE(rowButtonTexts(t, 1, 5, false), QStringList());
        QCOMPARE(cellText(t, 0, 4), open);
        QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{button});
    });
}
inline void aSecondSettlementSaysTheRecordChanged_columns()
{
    QTest::addColumn<int>("desk");
}

// Opens a second dialog of the same desk inside the first one's callback, so both work on one
// store and the outer table was filled before the inner settlement.
inline void aSecondSettlementSaysTheRecordChanged()
{
    QFETCH(int, desk);
    const QString button = desk == StudioGear ? QStringLiteral("Clean Return") : QStringLiteral("Clear & Discharge");
    PosFixture f;
    QVERIFY(f.open());
    inCarParkGearWardDesk(f, desk, [&](QDialog* d) {
        inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Grace Njeri"));
        press(d);
        // The other desk, open on the same list, settles the record first.
        inCarParkGearWardDesk(f, desk, [&](QDialog* other) {
            if (desk == Ward)
                answerPrompts({QStringLiteral("M-Pesa")}, nullptr);
            // The inner settlement must succeed, or the outer press would be a first settlement
            // and not a repeated one.
            QVERIFY(!pressRowReadToast(other, 0, 5, button).isEmpty());
            QVERIFY(!newestToastIsWarningOn(other->window()));
        });
        // These baselines follow the inner settlement, so they hold the settled record and its
        // documents; the repeated press must add nothing to them.
        const QString before = carParkGearWardStored(f, desk);
        const int documents = carParkGearWardDocuments(f);
        QSignalSpy changed(&f.store(), &VaultCore::dataChanged);
        // The outer row must still offer its button at this point for the press to reach the
        // store's refusal.
        QCOMPARE(pressRowReadToast(d, 0, 5, button), recordChangedToast());
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(carParkGearWardStored(f, desk), before);
        QCOMPARE(carParkGearWardDocuments(f), documents);
        QCOMPARE(changed.count(), 0);
        // Though nothing is stored by the refused press, the outer table must catch up with the
        // settled record and stop offering the button.
        QCOMPARE(rowButtonTexts(registerTable(d), 0, 5, false), QStringList());
    });
}
} // namespace zuvenika::test::settled_stay_cases
