// The dialog builder's card shape on two test desks over real families (CardTestDesks.h): two
// buttons a row acting on their own rows, a refill from inside a button's click, final texts, the
// whole-number and decimal prompts, a refused row action shown with the store's text, the month's
// billing run and what it answers, the live label and a list's presets, a day count whose date does
// not read, the warning look a stored record calls for; and view-only over every button the desks
// make.
#include "CardTestDesks.h"
#include "IndustryDialogDriver.h"
#include "TestRegistry.h"
#include "../documents/DocumentsFixture.h"

#include "core/Clock.h"
#include "store/VaultFaces.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "ui/UiKit.h"

#include <QInputDialog>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using hotel_card_desk::Folio;
const QString kNight = QStringLiteral("+1 Night / Charge");
const QString kCheckout = QStringLiteral("Checkout");
constexpr int kAction = hotel_card_desk::Action;

Folio checkIn(DocumentsFixture& f, const QString& room, const QString& guest)
{
    Folio r;
    r.room_number = room;
    r.guest_full_name = guest;
    r.nightly_room_rate = 6500;
    if (!faceOf<HospitalityVault>(f.whole()).checkInHotelGuestFolio(DocumentsFixture::kTenant, r))
        qWarning("not checked in");
    return r;
}

Folio storedCardFolio(DocumentsFixture& f, const QString& number)
{
    for (const Folio& r : faceOf<HospitalityVault>(f.whole()).getHotelRoomFolios(DocumentsFixture::kTenant))
        if (r.folio_number == number)
            return r;
    return Folio();
}

void inHotel(DocumentsFixture& f, bool painted, const std::function<void(QDialog*, QTableView*)>& act)
{
    const industry::DialogSpec<Folio> s = hotel_card_desk::spec(painted);
    inDeskDialog(QString::fromUtf8(hotel_card_desk::kTitle), [&](QDialog* d) { act(d, registerTable(d)); },
                 [&] { runRecordRegister(s, &f.whole(), &f.page()); });
}

void inGuardDesk(DocumentsFixture& f, const std::function<void(QDialog*, QTableView*)>& act)
{
    inDeskDialog(QString::fromUtf8(guard_run_desk::kTitle), [&](QDialog* d) { act(d, registerTable(d)); },
                 [&] { runRecordRegister(guard_run_desk::kSpec, &f.whole(), &f.page()); });
}

QStringList toastsAfter(QDialog* d, const std::function<void()>& act)
{
    clearToastsOn(d->window());
    act();
    return toastTextsOn(d->window());
}

enum class Case {
    OwnRowsAfterCreate,
    RefillInsideClick,
    FinishedRow,
    PromptsPassTheirValues,
    PromptCancelled,
    Refused,
    MonthRunTwice,
    MonthRunUnreadable,
    LiveLabel,
    UnreadableDate,
    WarningLook,
};

// After a check-in pushed every row down, each row's two buttons act on their own folio.
void ownRowsAfterCreate(DocumentsFixture& f, bool painted)
{
    checkIn(f, QStringLiteral("101"), QStringLiteral("Akinyi Otieno"));
    checkIn(f, QStringLiteral("102"), QStringLiteral("Baraka Mwangi"));
    inHotel(f, painted, [&](QDialog* d, QTableView* t) {
        QLineEdit* room = inputs<QLineEdit>(d)[0];
        room->setText(QStringLiteral("103"));
        inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Chebet Kiprono"));
        QCOMPARE(press(d).value(0), QStringLiteral("Guest Checked In \u2014 HTL-FOL-0003"));
        QCOMPARE(rowCount(t), 3);
        QCOMPARE(room->text(), QString());
        const QStringList toast = toastsAfter(d, [&] { QVERIFY(pressRowButton(t, 1, kAction, kCheckout, painted)); });
        QCOMPARE(toast.value(0), QStringLiteral("Guest Checked Out \u2014 HTL-FOL-0002"));
        QVERIFY(toast.value(1).startsWith(QStringLiteral("Receipt RCP-")));
        QCOMPARE(storedCardFolio(f, QStringLiteral("HTL-FOL-0002")).status, QStringLiteral("checked_out"));
        QCOMPARE(storedCardFolio(f, QStringLiteral("HTL-FOL-0001")).status, QStringLiteral("checked_in"));
        QCOMPARE(storedCardFolio(f, QStringLiteral("HTL-FOL-0003")).status, QStringLiteral("checked_in"));
        for (const int row : {0, 2})
            QCOMPARE(rowButtonTexts(t, row, kAction, painted), (QStringList{kNight, kCheckout}));
        QCOMPARE(rowButtonTexts(t, 1, kAction, painted), QStringList());
        QCOMPARE(cellText(t, 1, kAction), QStringLiteral("\u2713 Checked Out"));
        QCOMPARE(cellText(t, 2, 0), QStringLiteral("HTL-FOL-0001"));
    });
}

// The clicked button lives until its click is over; the refill's deferred deletes then take it
// and its cell, and the row shows its text alone.
void refillInsideClick(DocumentsFixture& f, bool)
{
    checkIn(f, QStringLiteral("101"), QStringLiteral("Akinyi Otieno"));
    inHotel(f, false, [&](QDialog*, QTableView* t) {
        const QPointer<QPushButton> clicked = rowWidgetButton(t, 0, kAction, kCheckout);
        const QPointer<QWidget> cell = cellWidget(t, 0, kAction);
        QVERIFY(clicked && cell);
        clicked->click();
        QVERIFY2(clicked, "the button was deleted inside its own click");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY(!clicked && !cell);
        QCOMPARE(cellWidget(t, 0, kAction), nullptr);
        QCOMPARE(cellText(t, 0, kAction), QStringLiteral("\u2713 Checked Out"));
    });
}

void finishedRow(DocumentsFixture& f, bool painted)
{
    const Folio gone = checkIn(f, QStringLiteral("101"), QStringLiteral("Akinyi Otieno"));
    checkIn(f, QStringLiteral("102"), QStringLiteral("Baraka Mwangi"));
    QVERIFY(faceOf<HospitalityVault>(f.whole()).checkoutHotelGuestFolio(DocumentsFixture::kTenant, gone.id, QString(),
                                                                        nullptr));
    inHotel(f, painted, [&](QDialog*, QTableView* t) {
        QCOMPARE(rowButtonTexts(t, 0, kAction, painted), (QStringList{kNight, kCheckout}));
        QCOMPARE(rowButtonTexts(t, 1, kAction, painted), QStringList());
        QCOMPARE(cellText(t, 1, kAction), QStringLiteral("\u2713 Checked Out"));
    });
}

// Two nights and a charge: each prompt titled with the folio, starting at its own value.
void promptsPassTheirValues(DocumentsFixture& f, bool painted)
{
    checkIn(f, QStringLiteral("101"), QStringLiteral("Akinyi Otieno"));
    inHotel(f, painted, [&](QDialog* d, QTableView* t) {
        QStringList seen;
        answerPrompts({QStringLiteral("2"), QStringLiteral("1250.5")}, &seen);
        const QStringList toast = toastsAfter(d, [&] { QVERIFY(pressRowButton(t, 0, kAction, kNight, painted)); });
        QCOMPARE(toast, (QStringList{"Night Posted \u2014 HTL-FOL-0001", "Akinyi Otieno"}));
        const QString title = QStringLiteral("+1 Night / Charge \u2014 HTL-FOL-0001");
        QCOMPARE(seen, (QStringList{title, "Extra nights:", "1", title, "Room-service charge:", "0"}));
        const Folio r = storedCardFolio(f, QStringLiteral("HTL-FOL-0001"));
        QCOMPARE(r.nights_stayed, 3);
        QCOMPARE(r.room_service_charges, 1250.5);
        QCOMPARE(cellText(t, 0, hotel_card_desk::Stayed), QStringLiteral("3 night(s) \u00B7 KES 20,750.50"));
    });
}

// Cancelling either prompt calls nothing and shows nothing.
void promptCancelled(DocumentsFixture& f, bool painted)
{
    checkIn(f, QStringLiteral("101"), QStringLiteral("Akinyi Otieno"));
    for (const QStringList& answers : {QStringList{QString()}, QStringList{QStringLiteral("2"), QString()}})
        inHotel(f, painted, [&](QDialog* d, QTableView* t) {
            answerPrompts(answers, nullptr);
            QCOMPARE(toastsAfter(d, [&] { QVERIFY(pressRowButton(t, 0, kAction, kNight, painted)); }), QStringList());
            QCOMPARE(rowButtonTexts(t, 0, kAction, painted), (QStringList{kNight, kCheckout}));
        });
    const Folio r = storedCardFolio(f, QStringLiteral("HTL-FOL-0001"));
    QCOMPARE(r.nights_stayed, 1);
    QCOMPARE(r.room_service_charges, 0.0);
}

// A folio checked out behind the desk's back: the row's step asks nothing and says the record
// changed, and the rows show the folio as stored (no step left on it).
void refused(DocumentsFixture& f, bool painted)
{
    const Folio r = checkIn(f, QStringLiteral("101"), QStringLiteral("Akinyi Otieno"));
    inHotel(f, painted, [&](QDialog* d, QTableView* t) {
        QString error;
        QVERIFY(faceOf<HospitalityVault>(f.whole()).checkoutHotelGuestFolio(DocumentsFixture::kTenant, r.id, QString(),
                                                                            nullptr, &error));
        const QString stored = f.store().getSecret(QStringLiteral("hotel_room_folios_") + DocumentsFixture::kTenant);
        QStringList asked;
        answerPrompts({QStringLiteral("1"), QStringLiteral("0")}, &asked);
        const QStringList toast = toastsAfter(d, [&] { QVERIFY(pressRowButton(t, 0, kAction, kNight, painted)); });
        QCOMPARE(toast, recordChangedToast());
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(asked, QStringList());
        QCOMPARE(rowButtonTexts(t, 0, kAction, painted), QStringList());
        QCOMPARE(f.store().getSecret(QStringLiteral("hotel_room_folios_") + DocumentsFixture::kTenant), stored);
    });
}

QString thisMonth()
{
    return Clock::today().toString(QStringLiteral("yyyy-MM"));
}

// Twice in one month: the first bills the post and refreshes the table and the page; the second
// finds nothing due and says so as a warning, without a success's look, touching neither.
void monthRunTwice(DocumentsFixture& f, bool)
{
    cardDeskPageRefreshes() = 0;
    inGuardDesk(f, [&](QDialog* d, QTableView* t) {
        inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Sarit Centre Gate B"));
        QCOMPARE(press(d).value(0), QStringLiteral("Guard Post Enrolled \u2014 SEC-PST-0001"));
        QCOMPARE(cardDeskPageRefreshes(), 0);
        const QString title = QStringLiteral("Security Posts Billed (%1)").arg(thisMonth());
        QPushButton* run = static_cast<RegisterDialog*>(d)->headerButton();
        QCOMPARE(toastsAfter(d, [&] { run->click(); }),
                 (QStringList{title, "Generated 1 invoice(s) totaling KES 112,000.00"}));
        QCOMPARE(cardDeskPageRefreshes(), 1);
        QCOMPARE(cellText(t, 0, 4),
                 thisMonth() + QStringLiteral(" \u00B7 ")
                     + faceOf<WarehouseVault>(f.whole())
                           .getSecurityGuardPostContracts(DocumentsFixture::kTenant)[0]
                           .last_invoice_doc_number);
        QCOMPARE(toastsAfter(d, [&] { run->click(); }),
                 (QStringList{QStringLiteral("Nothing to Bill (%1)").arg(thisMonth()),
                              QStringLiteral("Nothing is due for %1.").arg(thisMonth())}));
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(cardDeskPageRefreshes(), 1);
    });
}

// A list that cannot be read: the run bills nothing and says so, and neither the table nor the
// page is touched; the stored text is kept.
void monthRunUnreadable(DocumentsFixture& f, bool)
{
    cardDeskPageRefreshes() = 0;
    const QString key = QString::fromUtf8(FamilyRegistry::securityGuardPostContracts.prefix) + DocumentsFixture::kTenant;
    QVERIFY(f.store().setSecret(key, QStringLiteral("{bad")));
    inGuardDesk(f, [&](QDialog* d, QTableView* t) {
        QTRY_VERIFY(toastTextsOn(d->window()).contains(QStringLiteral("Records unreadable")));
        QPushButton* run = static_cast<RegisterDialog*>(d)->headerButton();
        QCOMPARE(toastsAfter(d, [&] { run->click(); }), (QStringList{"Guard Post Blocked", "Nothing was billed."}));
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(rowCount(t), 0);
    });
    QCOMPARE(cardDeskPageRefreshes(), 0);
    QCOMPARE(f.store().getSecret(key), QStringLiteral("{bad"));
}

// The stay follows both boxes and is set as the desk opens.
void liveLabel(DocumentsFixture& f, bool)
{
    inHotel(f, false, [&](QDialog* d, QTableView*) {
        auto* stay = static_cast<RegisterDialog*>(d)->fields().label(hotel_card_desk::Stay);
        QCOMPARE(stay->text(), QStringLiteral("Stay at check-in: KES 6,500"));
        inputs<QSpinBox>(d)[0]->setValue(3);
        QCOMPARE(stay->text(), QStringLiteral("Stay at check-in: KES 19,500"));
        inputs<QDoubleSpinBox>(d)[0]->setValue(7000);
        QCOMPARE(stay->text(), QStringLiteral("Stay at check-in: KES 21,000"));
        // A room type presets the rate, and the stay follows it.
        inputs<QComboBox>(d)[0]->setCurrentIndex(2);
        QCOMPARE(inputs<QDoubleSpinBox>(d)[0]->value(), 15000.0);
        QCOMPARE(stay->text(), QStringLiteral("Stay at check-in: KES 45,000"));
    });
}

// The confirmation takes the warning look exactly when the stored record calls for it.
void warningLook(DocumentsFixture& f, bool)
{
    inGuardDesk(f, [&](QDialog* d, QTableView*) {
        for (const int nights : {2, 0}) {
            inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Sarit Centre Gate B"));
            inputs<QSpinBox>(d)[1]->setValue(nights);
            QVERIFY(press(d).value(0).startsWith(QStringLiteral("Guard Post Enrolled \u2014 ")));
            QCOMPARE(newestToastIsWarningOn(d->window()), nights == 0);
        }
    });
}

// A stored date that does not read shows as unknown, never as 0 days.
void unreadableDate(DocumentsFixture& f, bool)
{
    const QString today = Clock::today().toString(Qt::ISODate);
    const QString folios = QStringLiteral(
        R"([{"id":"f-1","tenant_id":"%1","folio_number":"HTL-FOL-0001","room_number":"101","status":"checked_in","created_at":"2026-13-01"},)"
        R"({"id":"f-2","tenant_id":"%1","folio_number":"HTL-FOL-0002","room_number":"102","status":"checked_in","created_at":"%2T08:00:00.000Z"}])")
                               .arg(DocumentsFixture::kTenant, today);
    QVERIFY(f.store().setSecret(QString::fromUtf8(FamilyRegistry::hotelRoomFolios.prefix) + DocumentsFixture::kTenant,
                                folios));
    inHotel(f, false, [&](QDialog*, QTableView* t) {
        QCOMPARE(rowCount(t), 2);
        QCOMPARE(cellText(t, 0, hotel_card_desk::Since), QStringLiteral("2026-13-01 (date?)"));
        QCOMPARE(cellText(t, 1, hotel_card_desk::Since), today + QStringLiteral(" (0d)"));
    });
}

// The buttons a view-only embedded desk shows, each with whether it may be pressed and its tip.
QStringList buttonStates(QDialog* d)
{
    QStringList out;
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->isVisibleTo(b->window()) && !b->text().isEmpty())
            out << shownText(b->text()).trimmed() + (b->isEnabled() ? QStringLiteral(": on")
                                                              : QStringLiteral(": off, ") + b->toolTip());
    out.sort();
    return out;
}

} // namespace

class TstCardDesks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        dropDeskAnswers();
        UiKit::clearArmedModuleHost();
    }

    void theBuilderOnTheCardDesks_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("painted");
        const auto both = [](const char* name, Case c) {
            QTest::newRow(qPrintable(QStringLiteral("%1, painted").arg(QLatin1String(name)))) << int(c) << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, widgets").arg(QLatin1String(name)))) << int(c) << false;
        };
        both("own rows after a check-in", Case::OwnRowsAfterCreate);
        QTest::newRow("refill inside a click") << int(Case::RefillInsideClick) << false;
        both("a finished row", Case::FinishedRow);
        both("prompts pass their values", Case::PromptsPassTheirValues);
        both("a cancelled prompt", Case::PromptCancelled);
        both("a refused row action", Case::Refused);
        QTest::newRow("month run twice") << int(Case::MonthRunTwice) << false;
        QTest::newRow("month run over an unreadable list") << int(Case::MonthRunUnreadable) << false;
        QTest::newRow("live label") << int(Case::LiveLabel) << false;
        QTest::newRow("a date that does not read") << int(Case::UnreadableDate) << false;
        QTest::newRow("the warning look by the record") << int(Case::WarningLook) << false;
    }
    void theBuilderOnTheCardDesks()
    {
        QFETCH(int, which);
        QFETCH(bool, painted);
        DocumentsFixture f;
        QVERIFY(f.open());
        using Step = void (*)(DocumentsFixture&, bool);
        constexpr Step kSteps[] = {&ownRowsAfterCreate, &refillInsideClick, &finishedRow, &promptsPassTheirValues,
                                   &promptCancelled, &refused, &monthRunTwice, &monthRunUnreadable, &liveLabel,
                                   &unreadableDate, &warningLook};
        kSteps[which](f, painted);
    }

    // Launched embedded with the view-only flag: every form, batch and row button off with the
    // host's tip (both of a row, also after a refill made while open), Close and the read-only
    // header action on; a click of the disabled batch button reaches no store operation. The
    // same for a role that may use the modules but only view the page that hosts them.
    void viewOnlyReachesEveryButton_data()
    {
        QTest::addColumn<int>("desk"); // 0, 1: the hotel desk, painted or widgets; 2: the guard posts
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<bool>("roleViewOnly"); // else the launch alone is view-only
        const QString off = QStringLiteral(": off, ") + QString::fromUtf8(UiKit::kViewOnlyButtonTip);
        // Embedded, the canvas's button opening the record form and the form's own action in it
        // both show the action's text; the form's Cancel stays usable.
        const QString night = kNight + off, checkout = kCheckout + off;
        const QStringList hotel{"Cancel: on", "Check In Guest" + off, "Check In Guest" + off, "Occupancy: on"};
        QTest::newRow("hotel, painted") << 0 << hotel << true;
        QStringList widgets = hotel;
        widgets << night << night << checkout << checkout;
        widgets.sort();
        QTest::newRow("hotel, widgets") << 1 << widgets << true;
        const QStringList guard{"Bill Month Guard Posts" + off, "Cancel: on", "Enrol Guard Post" + off,
                                "Enrol Guard Post" + off};
        QTest::newRow("guard posts") << 2 << guard << true;
        QTest::newRow("hotel, widgets, page view-only") << 1 << widgets << false;
        QTest::newRow("guard posts, page view-only") << 2 << guard << false;
    }
    void viewOnlyReachesEveryButton()
    {
        QFETCH(int, desk);
        QFETCH(QStringList, states);
        QFETCH(bool, roleViewOnly);
        DocumentsFixture f;
        QVERIFY(f.open());
        checkIn(f, QStringLiteral("101"), QStringLiteral("Akinyi Otieno"));
        checkIn(f, QStringLiteral("102"), QStringLiteral("Baraka Mwangi"));
        SecurityGuardPostContract post;
        post.client_site_name = QStringLiteral("Sarit Centre Gate B");
        QVERIFY(faceOf<WarehouseVault>(f.whole()).enrollSecurityGuardPostContract(DocumentsFixture::kTenant, post));
        if (roleViewOnly)
            QVERIFY(f.operateAs({{QStringLiteral("modules.use"), int(AccessLevel::ViewOnly)}}));
        f.page();
        const bool shown = inEmbeddedHost(
            true,
            [&](QDialog* d) {
                QTableView* t = registerTable(d);
                static_cast<RegisterDialog*>(d)->refill();
                static_cast<RegisterDialog*>(d)->prepareAllRows();
                // The painted buttons of both rows.
                for (int row = 0; desk == 0 && row < 2; ++row)
                    for (const QString& text : {kNight, kCheckout}) {
                        const auto [enabled, tip] = rowButtonState(t, row, kAction, text, true);
                        QVERIFY(!enabled);
                        QCOMPARE(tip, QString::fromUtf8(UiKit::kViewOnlyButtonTip));
                    }
                QCOMPARE(buttonStates(d), states);
                if (desk == 2)
                    emit static_cast<RegisterDialog*>(d)->headerButton()->clicked();
            },
            [&] {
                if (desk == 2) {
                    runRecordRegister(guard_run_desk::kSpec, &f.whole(), &f.page());
                    return;
                }
                const industry::DialogSpec<Folio> s = hotel_card_desk::spec(desk == 0);
                runRecordRegister(s, &f.whole(), &f.page());
            });
        QVERIFY(shown);
        QCOMPARE(faceOf<WarehouseVault>(f.whole())
                     .getSecurityGuardPostContracts(DocumentsFixture::kTenant)[0]
                     .last_billed_year_month,
                 QString());
    }
};

ZUVENIKA_TEST_MAIN(TstCardDesks)
#include "tst_carddesks.moc"
