// The desks as a cashier sees them: the recall list, the tables desk (two tables taken, a cart
// waiting), the layaway and job cards desks with their forms, the promotions studio, the return
// wizard, the drawer desk and the delivery, container and booking desks with records in several
// states, at the size they open with and on a 1366 x 768 laptop screen, with nothing cut short
// and no button outside the desk.
// Under Xvfb with ZUVENIKA_SHOTS_OUT set, the shots are kept.
#include "DeskAnswers.h"
#include "PosFixture.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "store/counter/HospitalityTab.h"
#include "store/counter/ParkedCartSummary.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/counter/DeliveryDispatchOrder.h"
#include "store/families/counter/LayawayRecord.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "store/families/counter/ReturnableContainerRecord.h"
#include "store/families/counter/ServiceAppointment.h"
#include "store/families/counter/ServiceJobCard.h"

#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QtTest/QTest>

#include <tuple>

using namespace zuvenika;
using namespace zuvenika::test;

// Builds desk records in a fresh fixture for each test, opens one desk and checks that nothing in
// it is cut short. Data goes from the store calls at the top of a test to look(), which arms an
// answer for the dialog, opens the desk and returns the findings. shoot() gathers those findings
// at two sizes, and a test passes when the list comes back empty. Records must be in the store
// before look() runs, because the desk is opened inside it. The saved images are for the eye; only
// the findings and the save itself are checked.
class TstPosDeskShots : public QObject
{
    Q_OBJECT

    // Looks at a shown dialog at each size and adds what it found cut short.
    static void shoot(QDialog* d, const QString& name, QStringList& cut)
    {
        // QSize() is invalid, so the first pass leaves the dialog at the size it opened with. That
        // pass must come first, since the resize of the second one would lose the opening size.
        for (const QSize size : {QSize(), QSize(1366, 768)}) {
            if (size.isValid()) {
                d->resize(size);
                d->move(d->screen()->availableGeometry().topLeft()); // as a laptop's window fills it
            }
            QTest::qWait(300); // the window manager repaints after a resize
            const QString tag = size.isValid() ? QStringLiteral("1366x768") : QStringLiteral("default");
            // The two checks are separate and do not stop the run. A finding is added to the list
            // with the desk's name and size, such as "recall 1366x768: ...", so one run can report
            // both sizes.
            const QString first = firstCutControl(d);
            if (!first.isEmpty())
                cut << name + u' ' + tag + QStringLiteral(": ") + first;
            const QString outside = firstButtonOutside(d);
            if (!outside.isEmpty())
                cut << name + u' ' + tag + QStringLiteral(" outside: ") + outside;
            // The name joins desk and size, for instance recall_default.png or
            // layaway_form_1366x768.png. QVERIFY returns from this function only, so after a
            // failed save the caller still goes on to close the dialog.
            QVERIFY(saveShotIfAsked(grabAsShown(d), name + u'_' + tag + QStringLiteral(".png")));
        }
    }
    // Opens a desk, looks at it at each size (and at the form its button opens, when named) and
    // keeps what it found.
    static QStringList look(const std::function<void()>& open, const QString& name,
                            const QString& formButton = QString())
    {
        // Filled through a reference by the answers below. That holds because this frame stays
        // alive while open() runs; name and formButton are copied into the answers instead.
        QStringList cut;
        // Armed before open() is called, because the desk holds the control flow until it is
        // closed and nothing after open() could reach it while it is shown.
        answerWhen<QDialog>([&cut, name, formButton](QDialog* d) {
            shoot(d, name, cut);
            if (!formButton.isEmpty()) {
                // The form's answer is armed before its button is clicked, for the same reason as
                // the desk's own. The form is rejected after its shots, so nothing is saved from
                // it.
                answerWhen<QDialog>([&cut, name](QDialog* form) {
                    shoot(form, name + QStringLiteral("_form"), cut);
                    form->reject();
                }, d);
                // The button is found by its exact text, so leading spaces and plus signs in the
                // name passed in count. A changed caption has to be changed in the test as well.
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->text() == formButton)
                        b->click();
            }
            // Closing the desk is what lets open() return. It comes after the form has been
            // closed, so the inner dialog is gone before the outer one.
            d->reject();
        });
        open();
        return cut;
    }

private slots:
    // Qt Test runs this after each test function, so an answer that was armed but not used cannot
    // act on a dialog of the next test.
    void cleanup() { dropDeskAnswers(); }

    void recallList()
    {
        PosFixture f;
        QVERIFY(f.open());
        // The second label holds a middle dot outside ASCII, which is why the labels are read with
        // fromUtf8. Each cart gets its own new id, so the list has two rows instead of one
        // overwritten.
        for (const char* label : {"Wanjiku Kamau", "Counter Hold · 08:42"}) {
            ParkedCartSummary p;
            p.id = VaultDatabase::newUuid();
            p.label = QString::fromUtf8(label);
            p.created_at = QStringLiteral("2026-03-10T05:42:00Z");
            p.item_count = 7;
            p.grand_total = 12450.5;
            // The summary carries its own count and total, 7 and 12450.5, while the cart text
            // holds no items. That is enough here, as the carts are listed but not recalled.
            p.cart_json = QStringLiteral("{\"items\":[]}");
            QVERIFY(f.store().parkPosCart(PosFixture::kTenant, p));
        }
        // The lambda defers the call until look() has armed its answer. An empty list as the
        // expected value means no cut text and no button outside at either size.
        QCOMPARE(look([&f] { f.page().openRecallParkedCartsDialog(); }, QStringLiteral("recall")), QStringList());
    }

    void tablesWithTwoTaken()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem chips = f.item(QStringLiteral("Chips Masala"), 350);
        const InventoryItem tusker = f.item(QStringLiteral("Tusker Lager 500ml"), 300);
        QList<HospitalityTab> tabs = f.store().getHospitalityTabs(PosFixture::kTenant);
        // These are positions in the tab list, so the store has to hand back at least 11 tabs for
        // a new tenant. Position 0 also steers the choices below: t is false there and true for
        // 10.
        for (int t : {0, 10}) {
            // A copy, so the list read above stays unchanged and the edit reaches the store only
            // through the upsert.
            HospitalityTab tab = tabs[t];
            tab.guest_name = t ? QStringLiteral("Mr Otieno") : QStringLiteral("Family Mwangi");
            tab.waiter_name = QStringLiteral("Brian");
            for (const InventoryItem& it : {chips, tusker}) {
                HospitalityTabItem line;
                line.item_id = it.id;
                line.name = it.name;
                line.qty = 2;
                line.unit_price = it.unit_price;
                line.tax_rate = 16;
                // The lines of the first table count as sent to the kitchen and those of the other
                // do not, so the desk shows both kinds. Each table holds 2 x 350 and 2 x 300, or
                // 1300 in all.
                line.kot_printed = t == 0;
                tab.items << line;
            }
            QVERIFY(f.store().upsertHospitalityTab(PosFixture::kTenant, tab));
        }
        // The ticket of the table with unsent lines, kept beside the shots to be looked at as a page.
        const QString out = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT");
        if (!out.isEmpty()) {
            // Read back after saving, so the ticket is made from the stored tab. The note added
            // next stays in this copy and does not show up in the desk's shots.
            HospitalityTab room = f.store().getHospitalityTabs(PosFixture::kTenant).value(10);
            room.items[0].notes = QStringLiteral("No chili, extra crispy");
            QVERIFY(f.page().exportKotThermalPdf(room, QString(), QDir(out).filePath(QStringLiteral("ticket.pdf"))));
        }
        // Put in before the desk opens, so the tables are shown while a cart is waiting.
        QVERIFY(f.page().addProductToCart(chips, nullptr, QString()));
        QCOMPARE(look([&f] { f.page().openHospitalityTabsDialog(); }, QStringLiteral("tables")), QStringList());
    }

    // One plan still being paid and one paid in full, and the form a new plan starts in.
    void layawayActiveAndCompleted()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem sofa = f.item(QStringLiteral("5-Seater Sofa"), 45000);
        // The deposit also picks the customer and goods: above 9000 means the sofa plan. 10000
        // against 45000 leaves 35000 to pay, while 8500 against a price of 8500 leaves nothing.
        for (double deposit : {10000.0, 8500.0}) {
            LayawayRecord plan;
            plan.customer_name = deposit > 9000 ? QStringLiteral("Achieng Odhiambo") : QStringLiteral("Peter Kariuki");
            plan.customer_phone = QStringLiteral("0712345678");
            DocumentLineItem line;
            // The phone has no catalogue item behind it, so its line has an empty item id and
            // carries only a name and a price.
            line.item_id = deposit > 9000 ? sofa.id : QString();
            line.name = deposit > 9000 ? sofa.name : QStringLiteral("Samsung Galaxy A15 128GB");
            line.unit_price = deposit > 9000 ? 45000 : 8500;
            // With no tax on the line, price and deposit can be compared directly, which the fully
            // paid plan depends on.
            line.tax_rate = 0;
            plan.items = {line};
            QVERIFY(f.store().createLayawayPlan(PosFixture::kTenant, plan, deposit, QStringLiteral("M-Pesa"), QString()));
        }
        // The sofa goes into the cart before the desk is opened, so the new plan's form is looked
        // at with goods waiting in the cart.
        QVERIFY(f.page().addProductToCart(sofa, nullptr, QString()));
        QCOMPARE(look([&f] { f.page().openLayawayDialog(); }, QStringLiteral("layaway"),
                      QStringLiteral("  + New Lipa Mdogo Mdogo")),
                 QStringList());
    }

    // Open jobs, one billed, and the intake form; the job card of the first kept beside the shots.
    void jobCardsDesk()
    {
        PosFixture f;
        QVERIFY(f.open());
        f.item(QStringLiteral("Brake Pads (Front Set)"), 4500);
        // Comes after the item is made, so the page reads its catalogue again with the brake pads
        // in it before the desk opens.
        f.page().reloadCatalog();
        // The columns are customer, asset, serial or plate, and fault. The last job has no fault
        // text, which puts an empty value among the long ones.
        const char* jobs[][4] = {{"Walk-in Client", "Toyota Prado", "KDM 110A", "Brake pads worn, grinding noise"},
                                 {"Grace Wambui", "Samsung S24 Ultra", "IMEI 356789104561234", "Cracked screen"},
                                 {"Kiprono Farm Ltd", "HP EliteBook 840", "5CG1234XYZ", ""}};
        QString billedId;
        for (const auto& j : jobs) {
            ServiceJobCard card;
            card.customer_name = QString::fromUtf8(j[0]);
            card.customer_phone = QStringLiteral("0722000111");
            card.asset_description = QString::fromUtf8(j[1]);
            card.serial_or_plate = QString::fromUtf8(j[2]);
            card.reported_fault = QString::fromUtf8(j[3]);
            card.technician_name = QStringLiteral("Mwangi");
            card.labour_charge = 2500;
            QVERIFY(f.store().upsertServiceJobCard(PosFixture::kTenant, card, false));
            // Taken after the upsert, as no id is set here by hand. Each pass overwrites it, so it
            // ends up as the last card, that of Kiprono Farm Ltd.
            billedId = card.id;
        }
        // Billing comes after the loop, so one job is invoiced and the other two stay as they were
        // saved.
        QVERIFY(f.store().completeServiceJobCardInvoice(PosFixture::kTenant, billedId, QStringLiteral("Cash"), nullptr));
        QCOMPARE(look([&f] { f.page().openJobCardsDialog(); }, QStringLiteral("jobcards"),
                      QStringLiteral("  New Repair / Service Job Card")),
                 QStringList());
    }

    void promotionsWithAVoucherAndABogo()
    {
        PosFixture f;
        QVERIFY(f.open());
        // This rule has no code and no value, whereas the voucher below has both, so the list is
        // seen with blank and filled cells.
        PromoVoucherRule bogo;
        bogo.rule_type = QStringLiteral("bogo");
        bogo.title = QStringLiteral("Buy 2 Get 1 Free (BOGO)");
        PromoVoucherRule gift;
        gift.rule_type = QStringLiteral("voucher");
        gift.code = QStringLiteral("GIFT-5000");
        gift.title = QStringLiteral("Gift Voucher (Balance)");
        gift.value = 5000;
        QVERIFY(f.store().upsertPromoVoucherRule(PosFixture::kTenant, bogo));
        QVERIFY(f.store().upsertPromoVoucherRule(PosFixture::kTenant, gift));
        QCOMPARE(look([&f] { f.page().openPromoVouchersDialog(); }, QStringLiteral("promotions")), QStringList());
    }

    void returnWizardOnATwoLineSale()
    {
        PosFixture f;
        QVERIFY(f.open());
        QList<DocumentLineItem> lines;
        // The first tuple fixes the element type and the brace list after it is converted to that
        // type. The lines come to 3 x 180 = 540 and 2 x 320 = 640 before any question of tax.
        for (const auto& [name, qty, price] : {std::tuple{"Sugar 1kg", 3.0, 180.0}, {"Cooking Oil 1L", 2.0, 320.0}}) {
            DocumentLineItem line;
            line.name = QString::fromUtf8(name);
            line.quantity = qty;
            line.unit_price = price;
            line.tax_rate = 16;
            lines << line;
        }
        f.saveSale(QStringLiteral("RCP-202603-0042"), QStringLiteral("receipt"), QStringLiteral("paid"), lines, QString(),
                   QStringLiteral("Wanjiku Kamau"));
        QCOMPARE(look([&f] { f.page().openPosReturnWizardDialog(); }, QStringLiteral("returns")), QStringList());
    }

    void drawerDeskWithThreeSlips()
    {
        PosFixture f;
        QVERIFY(f.open());
        // One slip for each of three movement types. The cash_in slip has an empty reason, so a
        // row without that text is looked at too.
        for (const auto& [type, amount, reason] :
             {std::tuple{"safe_drop", 20000.0, "Afternoon safe drop to manager"},
              {"petty_cash", 750.0, "Milk for staff tea"}, {"cash_in", 2000.0, ""}}) {
            CashDrawerMovement m;
            m.movement_type = QString::fromUtf8(type);
            m.amount = amount;
            m.reason = QString::fromUtf8(reason);
            QVERIFY(f.store().recordCashDrawerMovement(PosFixture::kTenant, m));
        }
        QCOMPARE(look([&f] { f.page().openCashDrawerSafeDropDialog(); }, QStringLiteral("drawer")), QStringList());
    }

    // Pending, dispatched, delivered with cash collected, and prepaid; its gate pass kept beside.
    void dispatchesInEveryState()
    {
        PosFixture f;
        QVERIFY(f.open());
        // The columns are customer, address, rider and starting status. Two names hold & or angle
        // brackets, characters that rich text would treat as markup.
        const char* states[][4] = {{"Achieng Odhiambo", "Kilimani, Argwings Kodhek Rd", "", "pending"},
                                   {"Kamau & Sons Hardware", "Industrial Area, Lunga Lunga Rd", "Otieno", "dispatched"},
                                   {"Wanjiru <Home>", "Ruaka, Plot 12 behind the church", "Juma", "dispatched"},
                                   {"Mama Njeri", "Westlands", "", "pending"}};
        for (int i = 0; i < 4; ++i) {
            DeliveryDispatchOrder d;
            d.customer_name = QString::fromUtf8(states[i][0]);
            d.customer_phone = QStringLiteral("0712 345678");
            d.delivery_address = QString::fromUtf8(states[i][1]);
            d.rider_name = QString::fromUtf8(states[i][2]);
            // The plate follows the rider, so orders without a rider have no vehicle either.
            d.vehicle_or_plate = d.rider_name.isEmpty() ? QString() : QStringLiteral("KMFD 412T");
            d.status = QString::fromUtf8(states[i][3]);
            d.delivery_fee = 250;
            // The first three amounts are 4500.5, 9001 and 13501.5; the fourth order is prepaid
            // with 0.
            d.cod_amount = i == 3 ? 0 : 4500.5 * (i + 1);
            QVERIFY(f.store().upsertDeliveryDispatch(PosFixture::kTenant, d));
            // Saved as dispatched first and settled after, so the delivered state is reached
            // through the store's own step. It needs the id, so it has to follow the upsert.
            if (i == 2)
                QVERIFY(f.store().markDeliveryDeliveredAndSettleCod(PosFixture::kTenant, d.id, "M-Pesa", "", nullptr));
            const QString out = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT");
            // The pass is drawn from the local order. Settling was given only its id, so this copy
            // still holds what was saved before delivery.
            if (i == 2 && !out.isEmpty())
                QVERIFY(f.page().exportDeliveryGatePassPdf(d, QDir(out).filePath(QStringLiteral("gatepass.pdf"))));
        }
        // The findings are joined into one string so that a failed comparison prints their text.
        QCOMPARE(look([&f] { f.page().openDeliveryDispatchDialog(); }, QStringLiteral("dispatch")).join('|'), QString());
    }

    // A deposit partly returned, a swap, and a loan brought back.
    void containersInEveryState()
    {
        PosFixture f;
        QVERIFY(f.open());
        const char* modes[] = {"deposit_paid", "empty_swapped", "loaned_shell"};
        for (int i = 0; i < 3; ++i) {
            ReturnableContainerRecord r;
            r.customer_name = i == 1 ? QStringLiteral("Kilimani Water Kiosk") : QStringLiteral("Mama Njeri");
            r.container_type = i == 0 ? QStringLiteral("13kg LPG Gas Cylinder Shell") : QStringLiteral("24-Bottle Beverage Crate");
            r.mode = QString::fromLatin1(modes[i]);
            r.qty_issued = 3;
            // Only the first record takes a deposit, 3 x 3500 = 10500; the swap and the loan have
            // none.
            r.deposit_per_unit = i == 0 ? 3500 : 0;
            QVERIFY(f.store().issueReturnableContainer(PosFixture::kTenant, r));
            // The swap is left alone. One of three cylinders comes back, leaving two out, and all
            // three loaned crates are returned.
            if (i != 1)
                QVERIFY(f.store().returnEmptyContainers(PosFixture::kTenant, r.id, i == 0 ? 1 : 3, true, "Cash"));
        }
        QCOMPARE(look([&f] { f.page().openReturnableContainersDialog(); }, QStringLiteral("containers")),
                 QStringList());
    }

    // Booked, checked in, completed and cancelled, with and without a specialist.
    void bookingsInEveryState()
    {
        PosFixture f;
        QVERIFY(f.open());
        const char* states[] = {"booked", "checked_in", "completed", "cancelled"};
        // The index varies several fields at once: odd bookings have the long customer and service
        // texts, the first two have a specialist, and the last has no phone.
        for (int i = 0; i < 4; ++i) {
            ServiceAppointment a;
            a.customer_name = i % 2 ? QStringLiteral("Zawadi Mwende") : QStringLiteral("Wanjiku");
            a.customer_phone = i == 3 ? QString() : QStringLiteral("0712 345678");
            a.service_title = i % 2 ? QStringLiteral("Full body massage (90 min)") : QStringLiteral("Box braids");
            a.staff_id = i < 2 ? QStringLiteral("s1") : QString();
            a.staff_name = i < 2 ? QStringLiteral("Aisha Hassan") : QString();
            a.appointment_date = QStringLiteral("2026-03-20");
            // Padded to two digits, giving 09:00, 11:00, 13:00 and 15:00, so the four bookings
            // start at different hours of the same day.
            a.start_time = QStringLiteral("%1:00").arg(9 + i * 2, 2, 10, QLatin1Char('0'));
            a.service_price = 2500;
            // The second booking's deposit of 3000 is above its price of 2500, so the desk is also
            // seen with more paid than is due.
            a.deposit_paid = i == 1 ? 3000 : 500;
            QVERIFY(f.store().upsertServiceAppointment(PosFixture::kTenant, a, nullptr));
            // The status is set in a step of its own after saving, because it is addressed by the
            // booking's id.
            QVERIFY(f.store().markAppointmentStatus(PosFixture::kTenant, a.id, QString::fromLatin1(states[i])));
        }
        QCOMPARE(look([&f] { f.page().openAppointmentsDialog(); }, QStringLiteral("bookings")), QStringList());
    }
};

// The include below must stay: a Q_OBJECT class declared in a .cpp file has its generated code in
// that .moc file, and the program does not link without it.
ZUVENIKA_TEST_MAIN(TstPosDeskShots)
#include "tst_posdeskshots.moc"
