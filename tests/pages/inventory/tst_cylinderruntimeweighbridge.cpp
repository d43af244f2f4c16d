// The cylinder fleet, runtime meter and weighbridge registers on the real inventory page: what each
// row shows and offers as its stored record stands (a test date that does not read is never a
// safe one), the evidence and the customer a row action asks first, the refusals a row action
// meets when its record changed elsewhere, and the figures the meter and weighbridge rows show.
#include "../industry/IndustryDialogDriver.h"
#include "InventoryFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/families/industry/EquipmentRuntimeMeterLog.h"
#include "store/families/industry/SerializedCylinderAssetRecord.h"
#include "store/families/industry/WeighbridgeTonnageTicket.h"
#include "store/frame/FamilyList.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/registers/RegisterFormDialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QScopeGuard>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace cylinder_runtime_weighbridge_test {

using CrwVessel = SerializedCylinderAssetRecord;

// The titles are handed to inDeskDialog together with the page's opener, so they have to match the
// registers' own wording exactly.
const QString kCrwFleetTitle = QStringLiteral("Cylinder / Drum / IBC Tote Serialized Fleet & Hydro-Test Gate (CYL-FLT)");
const QString kCrwMeterTitle =
    QStringLiteral("Borehole / Solar / Generator Preventive Runtime Hours & Service Meter (GEN-HRS)");
const QString kCrwWeighTitle = QStringLiteral("Quarry, Sand, Ballast & Concrete Weighbridge Tonnage Ticket (WBR-TON)");
// The button texts serve both as the expected offers of a row and as the key by which crwPress
// finds the button.
const QString kCrwRecertify = QStringLiteral("Re-Certify +5y");
const QString kCrwDispatch = QStringLiteral("Dispatch Client");
const QString kCrwReturn = QStringLiteral("Return Depot");
// Zero-based columns of the fleet table: the test date with its remaining days, then the cell that
// holds the row's buttons.
constexpr int kCrwExpiry = 4;
constexpr int kCrwAction = 5;
// The alarm pair. The same red and green are expected for a vessel's test date and for the service
// status of a runtime log.
const QColor kCrwRed(QStringLiteral("#DC2626"));
const QColor kCrwGreen(QStringLiteral("#059669"));

// Goes by the shop's Clock and not the system date, so it gives the right day only after the
// fixture has been opened. That is why the data functions hold offsets such as "@-3" and no
// finished dates.
QString crwDay(int fromToday)
{
    return Clock::today().addDays(fromToday).toString(QStringLiteral("yyyy-MM-dd"));
}

// A date of the data rows: "@-3" is three days before the shop's today (its clock is set once the
// shop opens), any other text is stored as written.
QString crwDateOf(const QString& text)
{
    // For "@-3" the part after the sign is "-3", which gives crwDay(-3). An empty text does not
    // start with the sign and comes back empty, so a row can store an empty date.
    return text.startsWith(u'@') ? crwDay(text.mid(1).toInt()) : text;
}

// QDate::addYears falls back to 28 February when the target year has no 29th, so 29 February 2028
// gives 28 February 2033.
QString crwFiveYearsOn()
{
    return Clock::today().addYears(5).toString(QStringLiteral("yyyy-MM-dd"));
}

// Reads the store afresh at each call, so a caller sees what the last action left. The tests
// register a single vessel, which makes the front record the one meant. With an empty fleet a
// default record comes back, and comparisons then fail on its values instead of reading past the
// list.
CrwVessel crwVessel(InventoryFixture& f)
{
    const auto fleet = f.store().getSerializedCylinderFleet(InventoryFixture::kTenant);
    return fleet.empty() ? CrwVessel() : fleet.front();
}

// The whole stored list as text. Comparing it before and after an action shows a change in
// whichever field it happens, which a check of single fields would miss.
QString crwFleet(InventoryFixture& f)
{
    return f.store().getSecret(QStringLiteral("serialized_cylinder_fleet_") + InventoryFixture::kTenant);
}

// Changes the stored vessel as another till would, behind the open register's back.
void crwChangeElsewhere(InventoryFixture& f, const std::function<void(CrwVessel&)>& change)
{
    // A failing QVERIFY2 marks the test as failed but returns from this helper alone, so by
    // default the caller runs on with the vessel unchanged.
    QString error;
    // The record is looked up by its id and changed in place by the step. The open dialog is not
    // told, so its table keeps the old row until refill() or an action of its own redraws it.
    QVERIFY2(FamilyList<CrwVessel>::update(f.store(), kSerializedCylinderFleet, InventoryFixture::kTenant,
                                        crwVessel(f).id, nullptr, &error,
                                        {.step = [&](FamilyList<CrwVessel>&, CrwVessel& v) {
                                            change(v);
                                            return true;
                                        }}),
             qPrintable(error));
}

// Registers a vessel from the form with its test date `fromToday` days on.
QStringList crwRegister(QDialog* d, const QString& serial, int fromToday)
{
    // The serial is the form's first line edit and the date its first date edit. The returned list
    // holds the toasts of the press, title first, then detail.
    inputs<QLineEdit>(d).value(0)->setText(serial);
    d->findChild<QDateEdit*>()->setDate(Clock::today().addDays(fromToday));
    return press(d);
}

// The buttons of row 0, in the order shown. Comparing the whole list also catches a button that
// should not be offered.
QStringList crwButtons(QDialog* d)
{
    return rowButtonTexts(registerTable(d), 0, kCrwAction, true);
}

QStringList crwPress(QDialog* d, const QString& button)
{
    // Toasts of an earlier step, such as the registration, would otherwise be returned as if this
    // press had raised them.
    clearToastsOn(d->window());
    // A missing button gives a text that matches no expected toast, so the caller's comparison
    // fails and names the button instead of passing as a press without a toast.
    if (!pressRowButton(registerTable(d), 0, kCrwAction, button, true))
        return {QStringLiteral("no button ") + button};
    // Lets queued events run before the toasts are read, so that what the press has posted is seen
    // as well.
    QCoreApplication::processEvents();
    return toastTextsOn(d->window());
}

} // namespace cylinder_runtime_weighbridge_test

using namespace cylinder_runtime_weighbridge_test;

// Each test opens its own InventoryFixture, so records do not carry over between rows and the
// first number issued is 0001 every time.
class TstCylinderRuntimeWeighbridge : public QObject
{
    Q_OBJECT

    static void inRegister(const QString& title, InventoryFixture& f, const std::function<void(QDialog*)>& act,
                           void (InventoryPage::*open)())
    {
        // The opener is a pointer to a member of InventoryPage and is called on the fixture's
        // page. The act callback receives the open dialog, so checks on the form and table belong
        // inside it, while store checks may also follow the call.
        inDeskDialog(title, act, [&f, open] { (f.page().*open)(); });
    }

private slots:
    // Qt Test runs this after every data row. It drops prepared answers that no prompt used, such
    // as the customer name in aRefusedRowActionIsReported, which would otherwise answer a prompt
    // of a later row.
    void cleanup() { dropDeskAnswers(); }

    // What a vessel's row shows and offers by its test date and status: an expired date or one
    // that does not read is red and offers only the re-certification.
    void aVesselRowFollowsItsTestDate_data()
    {
        // The fifth and later columns describe the row after the stored values were written over,
        // whereas "status" is compared before that. An overridden row therefore still expects
        // "at_depot_full" there.
        QTest::addColumn<int>("fromToday");        // the date edit's date at registration
        QTest::addColumn<QString>("storedDate");   // then written over elsewhere (null: kept)
        QTest::addColumn<QString>("storedStatus"); // likewise
        QTest::addColumn<QString>("status");       // as the store registered it
        QTest::addColumn<QString>("expiry");       // "%1": the stored date
        QTest::addColumn<bool>("alarming");
        QTest::addColumn<QStringList>("offered");
        // A date already past at registration is accepted, but the store puts the vessel straight
        // into quarantine.
        QTest::newRow("yesterday") << -1 << QString() << QString() << "hydro_quarantine" << "%1 [EXPIRED]" << true
                                   << QStringList{kCrwRecertify};
        // The boundary: zero days left still counts as a valid test, so the vessel is green and
        // may go out. One day earlier, in the row above, it is expired.
        QTest::newRow("today") << 0 << QString() << QString() << "at_depot_full" << "%1 (0d)" << false
                               << QStringList{kCrwDispatch};
        QTest::newRow("in ten days") << 10 << QString() << QString() << "at_depot_full" << "%1 (10d)" << false
                                     << QStringList{kCrwDispatch};
        QTest::newRow("with a customer") << 10 << QString() << "with_customer" << "at_depot_full" << "%1 (10d)"
                                         << false << QStringList{kCrwReturn};
        // The date outranks the custody: a vessel out with a customer would normally offer its
        // return, but once expired it offers the re-certification alone.
        QTest::newRow("expired with a customer") << 10 << "@-3" << "with_customer" << "at_depot_full"
                                                 << "%1 [EXPIRED]" << true << QStringList{kCrwRecertify};
        // An empty text and a null one differ here: "" is written over the stored date, QString()
        // leaves it alone. The expected text has no "%1", since there is no date to show before
        // the marker.
        QTest::newRow("empty date") << 10 << "" << QString() << "at_depot_full" << "[TEST DATE UNREADABLE]" << true
                                    << QStringList{kCrwRecertify};
        // Month 13 makes the text unreadable as a date. The row still shows it as stored, followed
        // by the marker, so the clerk can see what is wrong.
        QTest::newRow("no such day") << 10 << "2025-13-45" << QString() << "at_depot_full"
                                     << "%1 [TEST DATE UNREADABLE]" << true << QStringList{kCrwRecertify};
    }
    void aVesselRowFollowsItsTestDate()
    {
        QFETCH(int, fromToday);
        QFETCH(QString, storedDate);
        QFETCH(QString, storedStatus);
        QFETCH(QString, status);
        QFETCH(QString, expiry);
        QFETCH(bool, alarming);
        QFETCH(QStringList, offered);
        InventoryFixture f;
        QVERIFY(f.open());
        inRegister(kCrwFleetTitle, f, [&](QDialog* d) {
            // The serial is typed in small letters with blanks around it. The toast and later the
            // table show it trimmed and in capitals.
            QCOMPARE(crwRegister(d, QStringLiteral("  k-lpg-50kg-9921 "), fromToday),
                     (QStringList{"Vessel Registered \u2014 CYL-FLT-0001", "K-LPG-50KG-9921"}));
            // Checked before any override, so this is the store's own judgement of the registered
            // date.
            QCOMPARE(crwVessel(f).status, status);
            QCOMPARE(crwVessel(f).next_hydro_test_date, crwDay(fromToday));
            // The serial is cleared after a registration, ready for the next vessel.
            QCOMPARE(inputs<QLineEdit>(d).value(0)->text(), QString());
            // Rows that override nothing skip this step, so they also show that the registration
            // itself fills the table without a refill.
            if (!storedDate.isNull() || !storedStatus.isNull()) {
                crwChangeElsewhere(f, [&](CrwVessel& v) {
                    if (!storedDate.isNull())
                        v.next_hydro_test_date = crwDateOf(storedDate);
                    if (!storedStatus.isNull())
                        v.status = storedStatus;
                });
                // The change went past the dialog, so the table has to be read again. The cast is
                // unchecked and relies on the register being a RegisterDialog.
                static_cast<RegisterDialog*>(d)->refill();
            }
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("K-LPG-50KG-9921"));
            // With a placeholder the stored date is filled in, so "%1 (10d)" becomes the date ten
            // days on followed by "(10d)". Without one the text is compared as it stands, because
            // arg() would find nothing to replace.
            QCOMPARE(cellText(t, 0, kCrwExpiry), expiry.contains(u'%') ? expiry.arg(crwVessel(f).next_hydro_test_date)
                                                                     : expiry);
            // Expired and unreadable dates share the red. An unreadable date shown in green would
            // pass for a valid test.
            QCOMPARE(cellColour(t, 0, kCrwExpiry), alarming ? kCrwRed : kCrwGreen);
            QVERIFY(cellBold(t, 0, kCrwExpiry));
            QCOMPARE(crwButtons(d), offered);
        }, &InventoryPage::openCylinderFleetHydroDialog);
    }

    // The re-certification asks for the test certificate in an empty prompt whose OK waits for it;
    // given, the store takes it with a date five years on. Left, nothing is called.
    void aRecertificationAsksForItsCertificate_data()
    {
        QTest::addColumn<QString>("storedDate"); // the expired or unreadable date the vessel holds
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("leave");
        // The typed reference has blanks on both sides, while the test expects "HT-2031-77" in the
        // store. The exit is carried as an int and cast back to PromptExit in the test.
        QTest::newRow("expired, typed") << "@-1" << "  HT-2031-77 " << int(PromptExit::Ok);
        QTest::newRow("unreadable, typed") << "2025-13-45" << "HT-2031-77" << int(PromptExit::Ok);
        QTest::newRow("empty date, typed") << "" << "HT-2031-77" << int(PromptExit::Ok);
        QTest::newRow("escape") << "@-1" << "HT-2031-77" << int(PromptExit::Escape);
        QTest::newRow("cancel") << "@-1" << "HT-2031-77" << int(PromptExit::Cancel);
        // Blanks do not enable OK, so this row leaves by Escape in spite of the Ok it names.
        QTest::newRow("blank") << "@-1" << "   " << int(PromptExit::Ok);
    }
    void aRecertificationAsksForItsCertificate()
    {
        QFETCH(QString, storedDate);
        QFETCH(QString, typed);
        QFETCH(int, leave);
        InventoryFixture f;
        QVERIFY(f.open());
        // True when a certificate reaches the store: it takes both a text that is more than blanks
        // and the OK exit. "HT-2031-77" left by Cancel gives false, and so does "   " with Ok.
        const bool given = !typed.trimmed().isEmpty() && PromptExit(leave) == PromptExit::Ok;
        inRegister(kCrwFleetTitle, f, [&](QDialog* d) {
            crwRegister(d, QStringLiteral("CYL-77"), 10);
            // A QDateEdit holds valid dates only, so the unreadable and empty ones cannot come
            // from the form. The vessel is registered with a good date and then written over in
            // the store.
            crwChangeElsewhere(f, [&](CrwVessel& v) {
                v.next_hydro_test_date = crwDateOf(storedDate);
                v.status = QStringLiteral("hydro_quarantine");
            });
            static_cast<RegisterDialog*>(d)->refill();
            // Taken after the change made elsewhere, so any later difference comes from the button
            // press.
            const QString before = crwFleet(f);
            // Without this flag a prompt that never opened would go unnoticed, because the checks
            // inside the callback would simply not run.
            bool asked = false;
            QString title;
            // The answer has to be prepared before the press, since the prompt opens and is left
            // within it.
            answerFormPrompt(d, [&](RegisterFormDialog* prompt) {
                asked = true;
                title = prompt->windowTitle();
                QCOMPARE(prompt->fields().edit(0)->text(), QString());
                QVERIFY(!prompt->okButton()->isEnabled());
                // Typed key by key, as a clerk would, so that the prompt's own reaction to the
                // input decides whether OK becomes enabled.
                QTest::keyClicks(prompt->fields().edit(0), typed);
                QCOMPARE(prompt->okButton()->isEnabled(), !typed.trimmed().isEmpty());
                // A disabled OK cannot be used to leave, so the blank row goes out by Escape and
                // the dialog does not stay open.
                leavePrompt(prompt, prompt->okButton()->isEnabled() ? PromptExit(leave) : PromptExit::Escape);
            });
            const QStringList toast = crwPress(d, kCrwRecertify);
            QVERIFY(asked);
            QCOMPARE(title, QStringLiteral("Re-Certify +5y \u2014 CYL-FLT-0001"));
            // An abandoned prompt raises no toast, leaves the stored list identical and still
            // offers the re-certification. The return ends this callback, not the whole test
            // function.
            if (!given) {
                QCOMPARE(toast, QStringList());
                QCOMPARE(crwFleet(f), before);
                QCOMPARE(crwButtons(d), QStringList{kCrwRecertify});
                return;
            }
            QCOMPARE(toast, (QStringList{"Hydro-Test Re-Certified \u2014 CYL-FLT-0001", "CYL-77"}));
            const CrwVessel v = crwVessel(f);
            // The reference is stored without the blanks typed around it.
            QCOMPARE(v.last_hydro_cert_ref, QStringLiteral("HT-2031-77"));
            // The five years run from today and not from the old test date, which in some rows
            // cannot be read at all.
            QCOMPARE(v.next_hydro_test_date, crwFiveYearsOn());
            // The certificate also lifts the quarantine that was written above, so the vessel
            // counts as full at the depot again.
            QCOMPARE(v.status, QStringLiteral("at_depot_full"));
            QTableView* t = registerTable(d);
            QCOMPARE(cellColour(t, 0, kCrwExpiry), kCrwGreen);
            // No refill is called here: the action itself has redrawn the row with its new offer.
            QCOMPARE(crwButtons(d), QStringList{kCrwDispatch});
        }, &InventoryPage::openCylinderFleetHydroDialog);
    }

    // A dispatch asks who takes the vessel; a blank name or a cancelled prompt calls nothing.
    void aDispatchAsksForTheCustomer_data()
    {
        // An empty answer stands for a cancelled prompt, so a prompt confirmed with nothing in it
        // needs the separate marker kEmptiedAnswer.
        QTest::addColumn<QString>("answer"); // empty: cancelled
        QTest::addColumn<QString>("holder"); // empty: nothing changes
        QTest::newRow("named") << "  Serena Hotel " << "Serena Hotel";
        QTest::newRow("cancelled") << "" << "";
        QTest::newRow("emptied") << kEmptiedAnswer << "";
        QTest::newRow("blank") << "   " << "";
    }
    void aDispatchAsksForTheCustomer()
    {
        QFETCH(QString, answer);
        QFETCH(QString, holder);
        InventoryFixture f;
        QVERIFY(f.open());
        inRegister(kCrwFleetTitle, f, [&](QDialog* d) {
            // Thirty days ahead keeps the test valid, so the row offers the dispatch.
            crwRegister(d, QStringLiteral("KEG-12"), 30);
            const QString before = crwFleet(f);
            QStringList seen;
            // Queued before the press because the prompt is answered while the press is running.
            // The texts the prompt showed are collected in "seen".
            answerPrompts({answer}, &seen);
            // Neither a dispatch nor an abandoned one raises a toast, so the difference between
            // them has to be read from the store below.
            QCOMPARE(crwPress(d, kCrwDispatch), QStringList());
            QCOMPARE(seen, (QStringList{"Dispatch Cylinder \u2014 KEG-12", "Customer / Hotel / Plant Name:", ""}));
            if (holder.isEmpty()) {
                QCOMPARE(crwFleet(f), before);
                QCOMPARE(crwButtons(d), QStringList{kCrwDispatch});
                return;
            }
            // The name "  Serena Hotel " is stored trimmed, and the status moves together with the
            // holder. The two decide what the row shows and offers next.
            QCOMPARE(crwVessel(f).current_custody_holder, holder);
            QCOMPARE(crwVessel(f).status, QStringLiteral("with_customer"));
            QCOMPARE(cellText(registerTable(d), 0, 3), holder);
            QCOMPARE(crwButtons(d), QStringList{kCrwReturn});
            // Back at the depot it may go out again.
            QCOMPARE(crwPress(d, kCrwReturn), QStringList());
            // A return does not leave the holder empty but puts the depot's own name there, in
            // place of the customer.
            QCOMPARE(crwVessel(f).current_custody_holder, QStringLiteral("Depot Refill Floor"));
            QCOMPARE(crwButtons(d), QStringList{kCrwDispatch});
        }, &InventoryPage::openCylinderFleetHydroDialog);
    }

    // A row action on a vessel changed (its test date expired, unreadable or emptied) or removed
    // elsewhere since the fill: the record changed, nothing is asked or stored, and the table shows
    // the list as stored. (An expired vessel is offered no dispatch: the register says so first.)
    void aRefusedRowActionIsReported_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("status");    // the vessel's status when the table was filled
        QTest::addColumn<QString>("changedTo"); // its test date changed elsewhere (null: removed)
        QTest::addColumn<QStringList>("toast");
        // The table was filled while the vessel was still valid, so the dispatch button is on
        // screen although the stored date has since expired.
        QTest::newRow("dispatch, expired since") << kCrwDispatch << "at_depot_full" << "@-1" << recordChangedToast();
        QTest::newRow("dispatch, unreadable since") << kCrwDispatch << "at_depot_full" << "2025-13-45"
                                                    << recordChangedToast();
        QTest::newRow("dispatch, emptied since") << kCrwDispatch << "at_depot_full" << "" << recordChangedToast();
        // A null text means removal and an empty one an emptied date, the same difference as
        // between this row and the one above.
        QTest::newRow("dispatch, removed") << kCrwDispatch << "at_depot_full" << QString() << recordChangedToast();
        QTest::newRow("return, removed") << kCrwReturn << "with_customer" << QString() << recordChangedToast();
    }
    void aRefusedRowActionIsReported()
    {
        QFETCH(QString, button);
        QFETCH(QString, status);
        QFETCH(QString, changedTo);
        QFETCH(QStringList, toast);
        InventoryFixture f;
        QVERIFY(f.open());
        inRegister(kCrwFleetTitle, f, [&](QDialog* d) {
            crwRegister(d, QStringLiteral("IBC-4"), 30);
            // The status decides which button the row offers, so it is set and the table refilled
            // before the button under test can be pressed.
            crwChangeElsewhere(f, [&](CrwVessel& v) { v.status = status; });
            static_cast<RegisterDialog*>(d)->refill();
            QTableView* t = registerTable(d);
            // The cells as the clerk sees them before the change. They are compared at the end to
            // show that the table was redrawn.
            const QStringList shown = cellsAsShown(t);
            // No refill follows either branch. The table has to stay out of date, or the stale
            // button this test presses would be gone.
            if (changedTo.isNull())
                QVERIFY(FamilyList<CrwVessel>::remove(f.store(), kSerializedCylinderFleet, InventoryFixture::kTenant,
                                                   crwVessel(f).id));
            else
                crwChangeElsewhere(f, [&](CrwVessel& v) { v.next_hydro_test_date = crwDateOf(changedTo); });
            // Taken after the change or removal, so it holds the other till's state. The refused
            // action must leave exactly that in place.
            const QString before = crwFleet(f);
            QStringList asked;
            // An answer lies ready although no prompt is expected. Should one open after all,
            // "asked" would hold its texts and the check below would fail.
            answerPrompts({QStringLiteral("Serena Hotel")}, &asked);
            QCOMPARE(crwPress(d, button), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(crwFleet(f), before);
            QCOMPARE(asked, QStringList());
            // The refusal also refills the table: a removed vessel loses its row, and a changed
            // date alters the expiry text and the offered button.
            QVERIFY(cellsAsShown(t) != shown);
        }, &InventoryPage::openCylinderFleetHydroDialog);
    }

    // A log's delta, burn rate and service status; "Service Now" posts the service as a paid
    // expense and moves the next service on.
    void aRuntimeLogShowsItsService_data()
    {
        QTest::addColumn<double>("previous");
        QTest::addColumn<double>("current");
        QTest::addColumn<bool>("serviceNow");
        QTest::addColumn<QStringList>("cells"); // delta, burn rate, status
        QTest::addColumn<bool>("overdue");
        // Two equal readings give zero hours run. The burn rate is then shown as 0.00 and not as a
        // division by zero.
        QTest::newRow("equal readings") << 1000.0 << 1000.0 << false
                                        << QStringList{"+0.0 hrs (at 1000.0h)", "0.00 L/hr", "Next @ 1,250h"} << false;
        // 1260 less 1000 is 260 hours, and the form's 520 litres over 260 hours make 2.00 L/hr.
        // The reading is past the service due at 1,250 hours.
        QTest::newRow("initial values") << 1000.0 << 1260.0 << false
                                        << QStringList{"+260.0 hrs (at 1260.0h)", "2.00 L/hr", "OVERDUE SERVICE!"} << true;
        // Reaching the due hours exactly already counts as overdue. 520 litres over 250 hours are
        // 2.08 L/hr.
        QTest::newRow("at the service") << 1000.0 << 1250.0 << false
                                        << QStringList{"+250.0 hrs (at 1250.0h)", "2.08 L/hr", "OVERDUE SERVICE!"} << true;
        // The same readings with the service done: the next one is counted from the current
        // reading, so 1260 plus 250 gives 1,510 and the row turns green.
        QTest::newRow("service now") << 1000.0 << 1260.0 << true
                                     << QStringList{"+260.0 hrs (at 1260.0h)", "2.00 L/hr", "Next @ 1,510h"} << false;
    }
    void aRuntimeLogShowsItsService()
    {
        QFETCH(double, previous);
        QFETCH(double, current);
        QFETCH(bool, serviceNow);
        QFETCH(QStringList, cells);
        QFETCH(bool, overdue);
        InventoryFixture f;
        QVERIFY(f.open());
        inRegister(kCrwMeterTitle, f, [&](QDialog* d) {
            const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
            // The boxes are used by position below: previous reading, current reading, litres. A
            // changed count stops the test here, before a value lands in the wrong box.
            QCOMPARE(boxes.size(), 3);
            inputs<QLineEdit>(d).value(0)->setText(QStringLiteral(" Perkins 60kVA Genset "));
            boxes[0]->setValue(previous);
            boxes[1]->setValue(current);
            // The box is set in both cases, so the test does not depend on its initial state.
            d->findChild<QCheckBox*>()->setChecked(serviceNow);
            QCOMPARE(press(d), (QStringList{"Runtime Logged \u2014 GEN-HRS-0001", "Perkins 60kVA Genset"}));
            QTableView* t = registerTable(d);
            QCOMPARE((QStringList{cellText(t, 0, 2), cellText(t, 0, 3), cellText(t, 0, 4)}), cells);
            QCOMPARE(cellColour(t, 0, 4), overdue ? kCrwRed : kCrwGreen);
            // The equipment is cleared; the readings, the litres and the tick are kept.
            QCOMPARE(inputs<QLineEdit>(d).value(0)->text(), QString());
            QCOMPARE(boxes[1]->value(), current);
            // The litres are never typed. The 520 is the form's initial value, and the burn rates
            // in the data rows rest on it.
            QCOMPARE(boxes[2]->value(), 520.0);
            QCOMPARE(d->findChild<QCheckBox*>()->isChecked(), serviceNow);
        }, &InventoryPage::openEquipmentRuntimeMetersDialog);
        const QList<ExpenseBill> bills = f.store().getExpensesAndBills(InventoryFixture::kTenant, QString());
        // One bill when the service was ticked and none otherwise, so a plain log must not touch
        // the expenses.
        QCOMPARE(bills.size(), serviceNow ? 1 : 0);
        const auto logs = f.store().getEquipmentRuntimeMeterLogs(InventoryFixture::kTenant);
        // No cost is typed in the form, yet a serviced log carries 18,000. An unserviced one stays
        // at zero.
        QCOMPARE(logs.front().maintenance_expense_amount, serviceNow ? 18000.0 : 0.0);
        if (serviceNow) {
            QCOMPARE(bills.front().total_amount, 18000.0);
            // The log keeps the bill's reference number, which ties the service to its expense.
            QCOMPARE(logs.front().expense_ref_number, bills.front().ref_number);
        }
    }

    // A stored log whose next service is 0 or below is never overdue.
    void aLogWithoutAServiceIsNeverOverdue_data()
    {
        // Judged by the hours alone, a reading of zero or more would be past a service due at 0 or
        // at -5. Such values are therefore expected in green, with the plain "Next @" text.
        QTest::addColumn<double>("nextService");
        QTest::addColumn<QString>("status");
        QTest::newRow("0") << 0.0 << "Next @ 0h";
        QTest::newRow("-5") << -5.0 << "Next @ -5h";
    }
    void aLogWithoutAServiceIsNeverOverdue()
    {
        QFETCH(double, nextService);
        QFETCH(QString, status);
        InventoryFixture f;
        QVERIFY(f.open());
        EquipmentRuntimeMeterLog log;
        log.equipment_asset_name = QStringLiteral("Solar Pump #2");
        log.next_service_due_hours = nextService;
        // Recorded through the store before the register opens, so the table shows it from its
        // first fill. The expected texts require that the given due hours are kept as they are.
        QVERIFY(f.store().recordEquipmentRuntimeMeterLog(InventoryFixture::kTenant, log, false, 250, nullptr, nullptr));
        inRegister(kCrwMeterTitle, f, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 4), status);
            QCOMPARE(cellColour(t, 0, 4), kCrwGreen);
        }, &InventoryPage::openEquipmentRuntimeMetersDialog);
    }

    // A ticket's net payload and bill; the plate as the store keeps it; a gross no heavier than the
    // tare refused with nothing stored and the form as typed.
    void aWeighbridgeTicketBillsItsNetTonnes_data()
    {
        QTest::addColumn<QString>("plate");
        QTest::addColumn<double>("gross");
        QTest::addColumn<QStringList>("cells"); // tipper & material, weights, total; empty: refused
        // 28.40 less 10.40 leaves 18.00 tonnes, billed at 27,000, which is 1,500 a tonne. The
        // plate is typed in small letters with blanks around it and shown trimmed in capitals.
        QTest::newRow("initial values") << " kbz 123a " << 28.4
                                        << QStringList{"KBZ 123A \u2014 20mm Crushed Ballast", "28.40 - 10.40 = 18.00 t",
                                                       "KES 27,000.00"};
        // Equal weights leave a payload of zero, which is refused just like a negative one.
        QTest::newRow("gross equal to tare") << "KBZ 123A" << 10.4 << QStringList();
        QTest::newRow("gross below tare") << "KBZ 123A" << 5.0 << QStringList();
    }
    void aWeighbridgeTicketBillsItsNetTonnes()
    {
        QFETCH(QString, plate);
        QFETCH(double, gross);
        QFETCH(QStringList, cells);
        InventoryFixture f;
        QVERIFY(f.open());
        inRegister(kCrwWeighTitle, f, [&](QDialog* d) {
            QLineEdit* plateEdit = inputs<QLineEdit>(d).value(0);
            plateEdit->setText(plate);
            // Only the gross is set. The tare of 10.40, the material and the rate are the form's
            // initial values, so the figures in the data rows depend on them.
            inputs<QDoubleSpinBox>(d)[0]->setValue(gross);
            // Taken after typing and before the press, so a refusal can be shown to leave every
            // input alone.
            const QStringList form = formAsShown(d);
            const QStringList toast = press(d);
            const auto tickets = f.store().getWeighbridgeTonnageTickets(InventoryFixture::kTenant);
            QTableView* t = registerTable(d);
            if (cells.isEmpty()) {
                QCOMPARE(toast, (QStringList{"Weighbridge Blocked", "Enter tipper plate, ensure Gross > Tare tonnes, "
                                                                    "and set positive rate/tonne."}));
                QVERIFY(tickets.empty());
                QCOMPARE(rowCount(t), 0);
                QCOMPARE(formAsShown(d), form);
                return;
            }
            QCOMPARE(tickets.size(), std::size_t(1));
            // The receipt number is issued by the store and not known beforehand, so it is read
            // back and then looked for in the toast and in the last column.
            const QString receipt = tickets.front().invoice_or_receipt_number;
            QVERIFY(!receipt.isEmpty());
            QCOMPARE(toast, (QStringList{"Weighbridge Dispatched \u2014 WBR-TON-0001", "Receipt " + receipt}));
            QCOMPARE(tickets.front().tipper_plate_number, QStringLiteral("KBZ 123A"));
            QCOMPARE((QStringList{cellText(t, 0, 1), cellText(t, 0, 2), cellText(t, 0, 3)}), cells);
            QCOMPARE(cellText(t, 0, 4), "\u2713 " + receipt);
            // After a stored ticket the plate is cleared for the next tipper. A refused one keeps
            // it, as the comparison with "form" above shows.
            QCOMPARE(plateEdit->text(), QString());
            // A tare stored above the gross is no negative payload.
            QString error;
            QVERIFY2(FamilyList<WeighbridgeTonnageTicket>::update(
                         f.store(), kWeighbridgeTonnageTickets, InventoryFixture::kTenant, tickets.front().id, nullptr,
                         &error, {.step = [](FamilyList<WeighbridgeTonnageTicket>&, WeighbridgeTonnageTicket& w) {
                             // Just the tare is changed, from 10.40 to 30, which puts it above the
                             // gross of 28.40.
                             w.tare_weight_tonnes = 30;
                             return true;
                         }}),
                     qPrintable(error));
            static_cast<RegisterDialog*>(d)->refill();
            // 28.40 less 30.00 would be -1.60, but the row shows 0.00 tonnes. Both weights stay
            // visible, so the odd tare can still be noticed.
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("28.40 - 30.00 = 0.00 t"));
            // The amount falls from 27,000 to zero along with the payload, though nothing but the
            // tare was written.
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 0.00"));
        }, &InventoryPage::openWeighbridgeTonnageDialog);
    }
};

// The class is declared in this source file, so its moc output has to be included after it.
// Without that include the Q_OBJECT members would have no definition.
ZUVENIKA_TEST_MAIN(TstCylinderRuntimeWeighbridge)
#include "tst_cylinderruntimeweighbridge.moc"
