// The operator's rights on the sale screen (the catalogue card, the sale card, the Add buttons,
// the customer fields and the function keys), and the counts on the counter-desk buttons.
#include "TestRegistry.h"
#include "PosFixture.h"

#include "pages/pos/PaintedButtonRow.h"
#include "store/counter/HospitalityTab.h"
#include "store/counter/ParkedCartSummary.h"
#include "store/families/counter/DeliveryDispatchOrder.h"
#include "store/families/counter/LayawayRecord.h"
#include "store/families/counter/ReturnableContainerRecord.h"
#include "store/families/counter/ServiceAppointment.h"
#include "store/families/counter/ServiceJobCard.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Drives a real page through PosFixture, sets the operator's access levels, and compares what the
// page then shows, enables or counts with expected values. The first two tests are table-driven:
// Qt Test runs each once per row of its matching _data slot, and every row starts from a fresh
// fixture. The last test fills the fixture's store with records of several kinds and reads the
// button texts before and after. Registering AccessLevel as a metatype lets those tables carry it
// as a column.
Q_DECLARE_METATYPE(zuvenika::AccessLevel)

class TstPosRights : public QObject
{
    Q_OBJECT

private slots:
    // Each card follows its own right and is hidden only at Locked, so ViewOnly still shows it.
    // Selling depends on checkout alone: with the catalogue locked and checkout at FullAccess,
    // canSell stays true.
    void cardsAndControlsFollowTheRole_data()
    {
        QTest::addColumn<AccessLevel>("catalog");
        QTest::addColumn<AccessLevel>("checkout");
        QTest::addColumn<bool>("catalogShown");
        QTest::addColumn<bool>("saleShown");
        QTest::addColumn<bool>("canSell");
        QTest::newRow("full") << AccessLevel::FullAccess << AccessLevel::FullAccess << true << true << true;
        QTest::newRow("checkout view-only") << AccessLevel::FullAccess << AccessLevel::ViewOnly << true << true << false;
        QTest::newRow("catalogue hidden") << AccessLevel::Locked << AccessLevel::FullAccess << false << true << true;
        QTest::newRow("checkout hidden") << AccessLevel::ViewOnly << AccessLevel::Locked << true << false << false;
    }
    void cardsAndControlsFollowTheRole()
    {
        QFETCH(AccessLevel, catalog);
        QFETCH(AccessLevel, checkout);
        QFETCH(bool, catalogShown);
        QFETCH(bool, saleShown);
        QFETCH(bool, canSell);
        PosFixture f;
        QVERIFY(f.open());
        f.item("Bread", 60);
        PosPageTestAccess& a = f.a();
        // The page follows a change of rights while it is up.
        QVERIFY(f.operateAs({{"pos.catalog", catalog}, {"pos.checkout", checkout}}));
        // isHidden reads the card's own hidden flag, so the result does not depend on the page
        // being on screen. isVisible would be false for every child of an unshown page.
        QCOMPARE(!a.catalogCard()->isHidden(), catalogShown);
        QCOMPARE(!a.saleCard()->isHidden(), saleShown);

        // The Add button is read as a PaintedButton value, not as a QPushButton, so its state and
        // tooltip are checked apart from the widgets below. value(0) gives a default-constructed
        // one if the row has no buttons, where an index would assert.
        const PaintedButton add = a.catalogButtons(0).buttons.value(0);
        QCOMPARE(add.enabled, canSell);
        const QString tip = canSell ? QString() : QStringLiteral("View-only access for your current role");
        QCOMPARE(add.toolTip, tip);
        for (QPushButton* b : {a.clearButton(), a.holdButton(), a.recallButton(), a.tablesButton(), a.returnButton(),
                               a.walletChip(), a.splitChip(), a.drawerButton(), a.stkPromptButton(),
                               a.completeButton(), a.completePrintButton()})
            QCOMPARE(b->isEnabled(), canSell);
        // Only these four are checked for the explanation. With full access the tip must be empty
        // again, so a leftover view-only text also fails.
        for (QPushButton* b : {a.clearButton(), a.stkPromptButton(), a.completeButton(), a.completePrintButton()})
            QCOMPARE(b->toolTip(), tip);
        // A separate QShortcut does not follow the enabled state of a button with the same action,
        // so a greyed button alone would leave its key working.
        for (QShortcut* s : {a.holdShortcut(), a.tablesShortcut(), a.checkoutShortcut()})
            QCOMPARE(s->isEnabled(), canSell);
        // Read-only rather than disabled: the text can still be selected and copied, but not
        // changed.
        QCOMPARE(a.customerNameEdit()->isReadOnly(), !canSell);
        QCOMPARE(a.customerPhoneEdit()->isReadOnly(), !canSell);
        // Left to the desks and the checkout.
        for (QPushButton* b : {a.layawayButton(), a.jobCardsButton(), a.pickCustomerButton(), a.promosButton()})
            QVERIFY(b->isEnabled());
        QVERIFY(!a.voucherEdit()->isReadOnly());

        // Adding anyway (a double-click) is refused by the add itself.
        f.clearToasts();
        // front() needs a non-empty list, so the item must still be in catalogItems() in the row
        // where the catalogue card is hidden. The return value tells whether the add was accepted.
        QCOMPARE(f.page().addProductToCart(a.catalogItems().front(), nullptr, QString()), canSell);
        // contains() on a string list matches a whole entry, so this looks for a toast text that
        // is exactly these words, not for a part of a longer one.
        QCOMPARE(f.toasts().contains("View-only access"), !canSell);
    }

    // F4, F6 and F9 act on the page shown, and not at all below full access to checkout.
    void functionKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opened"); // the dialog or toast it brings up with full access
        QTest::newRow("F4 with an empty cart recalls") << int(Qt::Key_F4) << "No Parked Carts";
        QTest::newRow("F6 tables") << int(Qt::Key_F6) << "Hotel, Restaurant & Bar — Tables, Rooms, Running Tabs & KOT / BOT";
        QTest::newRow("F9 completes") << int(Qt::Key_F9) << "Cart is empty";
    }
    // Each row runs at both levels, with a new page and store each time, so nothing opened at full
    // access can carry over into the view-only pass.
    void functionKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, opened);
        for (const AccessLevel level : {AccessLevel::FullAccess, AccessLevel::ViewOnly}) {
            PosFixture f;
            QVERIFY(f.open());
            QVERIFY(f.operateAs({{"pos.checkout", level}}));
            PosPage& page = f.page();
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            page.activateWindow();
            // A window shortcut fires only in the active window. Without this wait the key could
            // be lost, and the view-only pass would succeed for the wrong reason.
            QTRY_VERIFY(page.isActiveWindow());
            f.clearToasts();
            QString seen;
            // Set up before the key is pressed, because a dialog run modally keeps keyClick from
            // returning until something closes it.
            PosFixture::answerNextDialog([&](QWidget* modal) {
                seen = modal->windowTitle();
                qobject_cast<QDialog*>(modal)->reject();
            });
            QTest::keyClick(&page, Qt::Key(key));
            // Runs the event loop briefly so that a dialog or toast that is queued, not immediate,
            // is seen. At view-only this is also the time in which something unwanted could
            // appear.
            QTest::qWait(30);
            // A dialog title takes precedence; the first toast is used only when no dialog came.
            // F9 on an empty cart is caught this way.
            if (seen.isEmpty() && !f.toasts().isEmpty())
                seen = f.toasts().first();
            // View-only expects complete silence, not even a refusal toast, unlike the direct add
            // in the test above.
            QCOMPARE(seen, level == AccessLevel::FullAccess ? opened : QString());
            // A dialog that never came must not answer a later one.
            while (QWidget* modal = QApplication::activeModalWidget())
                qobject_cast<QDialog*>(modal)->reject();
        }
    }

    // Parked carts and busy tables from the store's own records; the other families
    // count nothing until they hold records, then as each button counts them.
    void deskCounts()
    {
        PosFixture f;
        QVERIFY(f.open());
        PosPageTestAccess& a = f.a();
        // The order here is the order of both expected lists further down; change them together.
        const QList<QPushButton*> buttons{a.recallButton(), a.tablesButton(), a.layawayButton(), a.jobCardsButton(),
                                          a.dispatchButton(), a.emptiesButton(), a.bookingsButton()};
        const auto texts = [&] {
            QStringList out;
            for (QPushButton* b : buttons) {
                out << b->text();
                // The property must hold the same text as the button, count included. A mismatch
                // adds an extra entry, so the list grows past seven and the comparison fails right
                // after the button concerned.
                if (b->property("zs_orig_text").toString() != b->text())
                    out << QStringLiteral("(untranslatable)");
            }
            return out;
        };
        f.page().reloadCatalog();
        QCOMPARE(texts(), (QStringList{" Recall (0)", " Tables / KOT (0)", " Lipa Pole Pole (0)", " Job Cards (0)",
                                       " Dispatch (0)", " Empties / Gas (0)", " Bookings (0)"}));

        for (const QString& label : {QStringLiteral("Counter Hold \u00B7 09:10"), QStringLiteral("Mama Otieno")}) {
            ParkedCartSummary cart;
            cart.id = VaultCore::newUuid();
            cart.label = label;
            cart.cart_json = "[]";
            QVERIFY(f.store().parkPosCart(PosFixture::kTenant, cart));
        }
        // These spaces exist before the test adds an order, yet the button read 0 above: a space
        // counts only once it is in use. Two are given an order and the first is then cleared,
        // which leaves 1.
        QList<HospitalityTab> spaces = f.store().getHospitalityTabs(PosFixture::kTenant);
        QVERIFY(spaces.size() >= 2);
        for (int i = 0; i < 2; ++i) {
            HospitalityTabItem order;
            order.item_id = "chai";
            order.name = "Chai";
            order.unit_price = 50;
            spaces[i].items = {order};
            QVERIFY(f.store().upsertHospitalityTab(PosFixture::kTenant, spaces[i]));
        }
        QVERIFY(f.store().clearHospitalityTab(PosFixture::kTenant, spaces[0].id));

        // One plan still open, one paid in full by its deposit, one cancelled.
        QString openPlanId;
        for (double deposit : {0.0, 500.0, 0.0}) {
            LayawayRecord plan;
            plan.customer_name = "Wanjiru";
            DocumentLineItem line;
            line.name = "Sofa";
            line.unit_price = 500;
            // With no tax the plan totals exactly 500, so the 500 deposit pays it off and the two
            // zero deposits leave 500 owing.
            line.tax_rate = 0;
            plan.items = {line};
            QVERIFY(f.store().createLayawayPlan(PosFixture::kTenant, plan, deposit, "Cash", ""));
            // Overwritten on every pass, so after the loop it names the third plan, the one
            // cancelled next. The first stays open and is the 1 expected.
            openPlanId = plan.id;
        }
        QVERIFY(f.store().cancelLayawayPlan(PosFixture::kTenant, openPlanId));
        // Five cards against an expected 4: the collected one is meant to drop out, while a ready
        // one still counts.
        for (const char* status : {"received", "diagnosing", "in_progress", "ready", "collected"}) {
            ServiceJobCard card;
            card.customer_name = "Otieno";
            card.asset_description = "Laptop";
            card.status = status;
            QVERIFY(f.store().upsertServiceJobCard(PosFixture::kTenant, card, false));
        }
        // Two of four dispatches still open.
        for (const char* status : {"pending", "dispatched", "delivered", "cancelled"}) {
            DeliveryDispatchOrder order;
            order.customer_name = "Achieng";
            order.delivery_address = "Kilimani";
            order.status = status;
            QVERIFY(f.store().upsertDeliveryDispatch(PosFixture::kTenant, order));
        }
        // 3 of 5 out, 4 of 4 back, and a swap: 3 containers still out.
        for (int back : {2, 4, -1}) {
            ReturnableContainerRecord record;
            record.customer_name = "Mutua";
            record.container_type = "13kg LPG Gas Cylinder Shell";
            record.mode = back < 0 ? "empty_swapped" : "loaned_shell";
            // The comparison adds 1 only when back is 2: 4 + 1 = 5 issued, 2 returned, 3 out. For
            // 4 it gives 4 + 0 = 4, all returned. The swap issues 3 that are not awaited; counting
            // them would give 6.
            record.qty_issued = back < 0 ? 3 : 4 + (back == 2);
            QVERIFY(f.store().issueReturnableContainer(PosFixture::kTenant, record));
            if (back > 0)
                QVERIFY(f.store().returnEmptyContainers(PosFixture::kTenant, record.id, back, true, "Cash"));
        }
        // Booked and checked in count; completed and cancelled do not.
        for (const char* status : {"booked", "checked_in", "completed", "cancelled"}) {
            ServiceAppointment booking;
            booking.customer_name = "Njeri";
            booking.service_title = "Braiding";
            QVERIFY(f.store().upsertServiceAppointment(PosFixture::kTenant, booking, nullptr));
            // The status is set by its own call after the booking is stored, since that call finds
            // it by id.
            QVERIFY(f.store().markAppointmentStatus(PosFixture::kTenant, booking.id, status));
        }
        // A change in the store brings the counts up to date on the next turn.
        emit f.store().dataChanged();
        // The refresh is deferred, so the labels would still show the old counts if read straight
        // after the signal.
        QCoreApplication::processEvents();
        QCOMPARE(texts(), (QStringList{" Recall (2)", " Tables / KOT (1)", " Lipa Pole Pole (1)", " Job Cards (4)",
                                       " Dispatch (2)", " Empties / Gas (3)", " Bookings (2)"}));
    }
};

// The Q_OBJECT class is declared in this .cpp, so its moc file has to be included after the class.
ZUVENIKA_TEST_MAIN(TstPosRights)
#include "tst_posrights.moc"
