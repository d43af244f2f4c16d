// Holding and recalling carts on the real page: the label proposed and kept, what a parked record
// carries, a recall priced anew from the stock items, and the answers that must keep both carts.
#include "DeskAnswers.h"
#include "PosFixture.h"
#include "RegisterCells.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "core/MoneyText.h"
#include "dialogs/pos/PosMoneyText.h"
#include "store/counter/ParkedCartSummary.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "ui/UiKit.h"

#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Drives the sale page through its hold dialog and its recall desk, then compares what the store,
// the cart and the toasts say. hold() and inRecall() arm an answer first and only then call the
// page, so the dialog finds its answer waiting when it opens. The recall tests read the desk's
// table through rowTexts() and press its buttons through rowButtons(). Parked records come either
// from a real hold or from parkedWith(), which builds one with no cart behind it. Each test opens
// its own PosFixture, and cleanup() drops the answers nobody used.
QStringList rowTexts(QTableView* t, int row)
{
    QStringList out;
    for (int c = 0; c < 4; ++c)
        out << cellText(t, row, c);
    return out;
}

// Column 4 holds the action buttons as a cell widget, so they are found as its children rather
// than read as text. The tests rely on their order: index 0 resumes the cart and index 1 discards
// it.
QList<QPushButton*> rowButtons(QTableView* t, int row)
{
    return cellWidget(t, row, 4)->findChildren<QPushButton*>();
}

// The count and the total are fixed and do not follow `cartJson`. A record with an empty items
// list therefore still says 2 items and 1234.50, which lets the discard test show that the audit
// text is taken from the summary and not counted from the JSON.
ParkedCartSummary parkedWith(const QString& label, const QString& cartJson)
{
    ParkedCartSummary p;
    p.id = VaultCore::newUuid();
    p.label = label;
    p.created_at = QStringLiteral("2026-03-10T05:30:00Z");
    p.item_count = 2;
    p.grand_total = 1234.5;
    p.cart_json = cartJson;
    return p;
}

} // namespace

// The tests share no member data. A page, a store and a cart reach the helpers only through the
// PosFixture passed in.
class TstPosHeldCarts : public QObject
{
    Q_OBJECT

    // Holds the page's cart, typing `typed` over the proposed label; the proposal is returned.
    static QString hold(PosFixture& f, const QString& typed)
    {
        // Filled from inside the answer, which captures it by reference. That works because the
        // answer is expected to run during holdCurrentCart(), before this function returns.
        QString proposed;
        answerWhen<QInputDialog>([&proposed, typed](QInputDialog* d) {
            // The proposal has to be read before setTextValue() overwrites it.
            proposed = d->textValue();
            QCOMPARE(d->windowTitle(), QStringLiteral("Hold / Park Current Sale (F4)"));
            QCOMPARE(d->labelText(), QStringLiteral("Reference label for this parked customer cart:"));
            d->setTextValue(typed);
            d->accept();
        });
        f.page().holdCurrentCart();
        return proposed;
    }

    // Opens the recall desk and runs `act` on its table (it must close the dialog or leave it to
    // the action).
    static void inRecall(PosFixture& f, const std::function<void(QDialog*, QTableView*)>& act)
    {
        // `act` gets the dialog and its table while the desk is open, so toasts shown on the
        // dialog and rows refilled in it have to be read inside `act`, not after inRecall()
        // returns.
        answerWhen<QDialog>([act](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Recall Parked / Held Sales"));
            act(d, registerTable(d));
            // A successful resume closes the desk by itself. After a refusal or a cancelled
            // question it is still visible and has to be rejected here, or the page's call would
            // go on waiting for it.
            if (d->isVisible())
                d->reject();
        });
        f.page().openRecallParkedCartsDialog();
    }

private slots:
    // Qt Test runs this after every test function and data row. An answer still waiting, such as
    // the one cashierBelowFullAccessHoldsNothing() arms and expects never to be used, would
    // otherwise reply to a dialog of a later test, through references to locals that are gone.
    void cleanup() { dropDeskAnswers(); }

    void holdProposesAndKeepsTheLabel_data()
    {
        // The proposal is the trimmed customer name, or the counter label with the local time when
        // there is no name. Text typed as blanks only falls back to the proposal, and other typed
        // text is trimmed and wins over the customer: " Blue jacket " is stored as "Blue jacket"
        // although "Wanjiku Kamau" was proposed.
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("time") << "" << "Counter Hold · 09:00" << "Counter Hold · 09:00" << "Counter Hold · 09:00";
        QTest::newRow("cleared falls back") << "" << "   " << "Counter Hold · 09:00" << "Counter Hold · 09:00";
        QTest::newRow("customer") << "  Wanjiku Kamau " << "Wanjiku Kamau" << "Wanjiku Kamau" << "Wanjiku Kamau";
        QTest::newRow("typed") << "Wanjiku Kamau" << " Blue jacket " << "Wanjiku Kamau" << "Blue jacket";
    }
    void holdProposesAndKeepsTheLabel()
    {
        QFETCH(QString, customer);
        QFETCH(QString, typed);
        QFETCH(QString, proposed);
        QFETCH(QString, stored);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem soda = f.item(QStringLiteral("Soda 500ml"), 100);
        f.page().reloadCatalog();
        QVERIFY(f.page().addProductToCart(soda, nullptr, QString()));
        // Written straight into the live cart line, so the hold has a discount to carry over.
        f.a().cartLines()[0].discount_percent = 10;
        f.a().customerNameEdit()->setText(customer);
        f.a().customerPhoneEdit()->setText(QStringLiteral(" 0712345678 "));
        f.page().setPaymentMethod(QStringLiteral("Card"));

        // Taken before the hold, because holding empties the cart and the total could not be read
        // afterwards.
        const double total = f.page().currentCartGrandTotal();
        QVERIFY(total > 0);
        QCOMPARE(hold(f, typed), proposed);
        const QList<ParkedCartSummary> parked = f.store().getParkedPosCarts(PosFixture::kTenant);
        QCOMPARE(parked.size(), 1);
        QCOMPARE(parked[0].label, stored);
        QCOMPARE(parked[0].customer_name, customer.trimmed());
        QCOMPARE(parked[0].customer_phone, QStringLiteral("0712345678"));
        // The stored time is UTC while the label shows the shop's time: 06:00Z is the 09:00 of the
        // proposed label, three hours ahead.
        QCOMPARE(parked[0].created_at, QStringLiteral("2026-03-10T06:00:00Z"));
        QCOMPARE(parked[0].grand_total, total);
        const QJsonObject cart = QJsonDocument::fromJson(parked[0].cart_json.toUtf8()).object();
        // QJsonObject returns its keys sorted, so the expected lists are alphabetical. Comparing
        // whole key lists also makes an added key fail the test.
        QCOMPARE(cart.keys(), (QStringList{"customer_name", "customer_phone", "items", "payment_method"}));
        QCOMPARE(cart.value(u"payment_method").toString(), QStringLiteral("Card"));
        const QJsonObject line = cart.value(u"items").toArray().at(0).toObject();
        // A parked line carries no price, name or serial number. A recall therefore has to look
        // the item up again by its id, which resumeRebuildsFromTheStockItems() depends on.
        QCOMPARE(line.keys(), (QStringList{"discount_percent", "item_id", "qty"}));
        QCOMPARE(line.value(u"item_id").toString(), soda.id);
        QCOMPARE(line.value(u"discount_percent").toDouble(), 10.0);

        // The hold hands the counter over to the next customer: lines and name are cleared, and
        // the recall button counts the one parked cart.
        QVERIFY(f.cart().isEmpty());
        QVERIFY(f.a().customerNameEdit()->text().isEmpty());
        QCOMPARE(f.a().recallButton()->text(), QStringLiteral(" Recall (1)"));
        QVERIFY(f.toasts().contains(stored + QStringLiteral(" — click Recall anytime to resume.")));
    }

    void holdCancelledKeepsTheCart()
    {
        PosFixture f;
        QVERIFY(f.open());
        QVERIFY(f.page().addProductToCart(f.item(QStringLiteral("Soda 500ml"), 100), nullptr, QString()));
        // The proposed label is left untouched and the dialog rejected, so only the cancel decides
        // the outcome.
        answerWhen<QInputDialog>([](QInputDialog* d) { d->reject(); });
        f.page().holdCurrentCart();
        QCOMPARE(f.cart(), QStringList{"Soda 500ml x1"});
        QVERIFY(f.store().getParkedPosCarts(PosFixture::kTenant).isEmpty());
    }

    void itemCount_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<int>("count");
        // The quantities are summed before they are made whole: 0.4 + 0.4 is 0.8 and counts as 1,
        // and 2.5 + 1 is 3.5 and counts as 4. Rounding each line up first would give 2 in the
        // first row, and cutting the sum off would give 0 and 3.
        QTest::newRow("0.4 + 0.4") << 0.4 << 0.4 << 1;
        QTest::newRow("2.5 + 1") << 2.5 << 1.0 << 4;
    }
    void itemCount()
    {
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(int, count);
        PosFixture f;
        QVERIFY(f.open());
        QVERIFY(f.page().addProductToCart(f.item(QStringLiteral("Sugar 1kg"), 100), nullptr, QString()));
        QVERIFY(f.page().addProductToCart(f.item(QStringLiteral("Rice 1kg"), 100), nullptr, QString()));
        f.a().cartLines()[0].qty = first;
        f.a().cartLines()[1].qty = second;
        hold(f, QStringLiteral("Counted"));
        QCOMPARE(f.store().getParkedPosCarts(PosFixture::kTenant).value(0).item_count, count);
    }

    // Below full checkout access nothing is parked and nothing shows, with lines or without.
    void cashierBelowFullAccessHoldsNothing()
    {
        PosFixture f;
        QVERIFY(f.open());
        QVERIFY(f.page().addProductToCart(f.item(QStringLiteral("Soda 500ml"), 100), nullptr, QString()));
        // The role is lowered only after the line is in the cart, so the refusal tested is that of
        // the hold and not of adding a product.
        QVERIFY(f.operateAs({{"pos.checkout", AccessLevel::ViewOnly}}));
        // Clears what the setup may have shown, so that the empty list checked at the end speaks
        // for the hold alone.
        f.clearToasts();
        bool asked = false;
        answerWhen<QDialog>([&asked](QDialog* d) {
            asked = true;
            d->reject();
        });
        f.page().holdCurrentCart();
        // Gives the event loop time to deliver a dialog that opens late; without the wait `asked`
        // could still be false simply because nothing had run yet.
        QTest::qWait(30);
        QVERIFY(!asked);
        QCOMPARE(f.cart(), QStringList{"Soda 500ml x1"});
        QVERIFY(f.store().getParkedPosCarts(PosFixture::kTenant).isEmpty());
        QVERIFY(f.toasts().isEmpty());
    }

    // Parked at 100, recalled at 120: the list keeps the parking total, the cart takes today's
    // price; a deactivated item comes back, one no longer stored does not; no serials, voucher or points.
    void resumeRebuildsFromTheStockItems()
    {
        PosFixture f;
        QVERIFY(f.open());
        InventoryItem soda = f.item(QStringLiteral("Soda 500ml"), 100);
        InventoryItem bread = f.item(QStringLiteral("Bread"), 60);
        const InventoryItem milk = f.item(QStringLiteral("Milk"), 70);
        f.page().reloadCatalog();
        for (const InventoryItem& it : {soda, bread, milk})
            QVERIFY(f.page().addProductToCart(it, nullptr, QString()));
        // Two sodas, one bread and one milk make the "4 pcs" the list shows later. The discount
        // and the serial number are set so that the first can be seen to return and the second to
        // be dropped.
        f.a().cartLines()[0].qty = 2;
        f.a().cartLines()[0].discount_percent = 10;
        f.a().cartLines()[1].serial_numbers = QStringList{"SN-1"};
        f.a().customerNameEdit()->setText(QStringLiteral("Wanjiku Kamau"));
        f.page().setPaymentMethod(QStringLiteral("Card"));
        // The parking total is kept as formatted text, since the prices change below and the list
        // must go on showing this amount.
        const QString total = moneyText(f.page().currentCartGrandTotal(), {.currency = QStringLiteral("KES")});
        hold(f, QStringLiteral("Wanjiku Kamau"));
        // Switched away from Card so that finding Card after the recall proves it came from the
        // parked record and was not just left over.
        f.page().setPaymentMethod(QStringLiteral("Cash"));

        soda.unit_price = 120;
        QVERIFY(f.store().upsertInventoryItem(soda, false));
        bread.is_active = false;
        QVERIFY(f.store().upsertInventoryItem(bread, false));
        // An item the store no longer has at all (the store's own delete only deactivates).
        ParkedCartSummary parked = f.store().getParkedPosCarts(PosFixture::kTenant).value(0);
        QJsonObject cart = QJsonDocument::fromJson(parked.cart_json.toUtf8()).object();
        QJsonArray items = cart.value(u"items").toArray();
        // Qt's JSON values are copies: changing `gone` alters neither the array nor the cart. It
        // has to be put back into the array, the array into the object and the object into the
        // record's text.
        QJsonObject gone = items.at(2).toObject();
        gone.insert(QStringLiteral("item_id"), QStringLiteral("item-no-longer-stored"));
        items.replace(2, gone);
        cart.insert(QStringLiteral("items"), items);
        parked.cart_json = QString::fromUtf8(QJsonDocument(cart).toJson(QJsonDocument::Compact));
        // The record keeps its id, so parking it again replaces the first one. The single row
        // checked in the desk confirms that.
        QVERIFY(f.store().parkPosCart(PosFixture::kTenant, parked));

        inRecall(f, [total](QDialog*, QTableView* t) {
            QCOMPARE(rowCount(t), 1);
            QStringList headers;
            for (int c = 0; c < columnCount(t); ++c)
                headers << headerText(t, c);
            QCOMPARE(headers, (QStringList{"Reference / Customer", "Time", "Items", "Total", "Actions"}));
            QCOMPARE(rowTexts(t, 0), (QStringList{"Wanjiku Kamau", "09:00", "4 pcs", total}));
            // The cart is empty here, so the resume goes ahead without the question about
            // replacing an active cart.
            rowButtons(t, 0).at(0)->click();
        });
        // Soda and the deactivated bread return in their parked order. The third line, whose id
        // matches no stored item, is left out without stopping the resume.
        QCOMPARE(f.cart(), (QStringList{"Soda 500ml x2", "Bread x1"}));
        QCOMPARE(f.a().cartLines()[0].item.unit_price, 120.0);
        QCOMPARE(f.a().cartLines()[0].discount_percent, 10.0);
        QVERIFY(f.a().cartLines()[1].serial_numbers.isEmpty());
        QCOMPARE(f.a().customerNameEdit()->text(), QStringLiteral("Wanjiku Kamau"));
        QCOMPARE(f.a().currentPaymentMethod(), QStringLiteral("Card"));
        QVERIFY(f.a().appliedVoucherCode().isEmpty());
        QVERIFY(f.store().getParkedPosCarts(PosFixture::kTenant).isEmpty());
        QCOMPARE(f.a().recallButton()->text(), QStringLiteral(" Recall (0)"));
        QVERIFY(f.toasts().contains(QStringLiteral("Parked Sale Resumed")));
        // The resumed cart is also written as the page's draft, with the same two lines.
        QCOMPARE(f.store().loadPosCartDraft(nullptr, nullptr, nullptr).size(), 2);
    }

    void replaceCancelledKeepsBothCarts()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem soda = f.item(QStringLiteral("Soda 500ml"), 100);
        QVERIFY(f.page().addProductToCart(soda, nullptr, QString()));
        hold(f, QStringLiteral("First"));
        QVERIFY(f.page().addProductToCart(f.item(QStringLiteral("Bread"), 60), nullptr, QString()));
        QString asked;
        inRecall(f, [&asked](QDialog* d, QTableView* t) {
            // Armed inside the desk's own answer and before the click, because the click opens the
            // message box and does not return until it is answered.
            answerWhen<QMessageBox>([&asked](QMessageBox* box) {
                asked = box->windowTitle() + u'|' + box->text();
                box->button(QMessageBox::Cancel)->click();
            });
            rowButtons(t, 0).at(0)->click();
            // Cancelling the question leads back to the list instead of closing the desk, so
            // another row could still be chosen.
            QVERIFY(d->isVisible());
        });
        QCOMPARE(asked, QStringLiteral("Replace Active Cart?|Your active cart currently has items. Replace it with "
                                       "\"First\"?"));
        QCOMPARE(f.cart(), QStringList{"Bread x1"});
        QCOMPARE(f.store().getParkedPosCarts(PosFixture::kTenant).size(), 1);
    }

    void discardAsksAndIsAudited_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("cancel keeps it") << false;
        QTest::newRow("yes discards") << true;
    }
    void discardAsksAndIsAudited()
    {
        QFETCH(bool, yes);
        PosFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().parkPosCart(PosFixture::kTenant, parkedWith(QStringLiteral("Table walk-in"),
                                                                      QStringLiteral("{\"items\":[]}"))));
        QString asked;
        inRecall(f, [&](QDialog*, QTableView* t) {
            answerWhen<QMessageBox>([&](QMessageBox* box) {
                // Title and text are joined with a bar so that one string carries both; section()
                // takes the title off again below.
                asked = box->windowTitle() + u'|' + box->text();
                box->button(yes ? QMessageBox::Yes : QMessageBox::Cancel)->click();
            });
            rowButtons(t, 0).at(1)->click();
        });
        QCOMPARE(asked.section(u'|', 0, 0), QStringLiteral("Discard Parked Cart?"));
        QVERIFY(asked.contains(QStringLiteral("\"Table walk-in\"")));
        QCOMPARE(f.store().getParkedPosCarts(PosFixture::kTenant).size(), yes ? 0 : 1);
        QStringList audited;
        // Other events may stand in the same log, so only the discard entries are collected. With
        // cancel the list has to be empty, which shows that merely asking leaves no trace.
        for (const SecurityAuditEvent& e : f.store().getSecurityAuditLog(PosFixture::kTenant, 20))
            if (e.event_type == QLatin1String("parked_cart_discard"))
                audited << e.severity + u'|' + e.summary;
        QCOMPARE(audited, yes ? QStringList{"warning|Discarded parked cart 'Table walk-in' (2 item(s), KES 1234.50)"}
                              : QStringList{});
        // The only cart gone, the desk says so instead of opening again.
        QCOMPARE(f.toasts().contains(QStringLiteral("No Parked Carts")), yes);
    }

    // A cart JSON that does not read as a cart is not resumed: the record and the current cart stay.
    void unreadableCartIsNotResumed_data()
    {
        QTest::addColumn<QString>("json");
        // The three rows fail at different depths: text that does not parse, valid JSON whose root
        // is not an object, and an object whose items are not a list.
        QTest::newRow("not JSON") << "{\"items\":[";
        QTest::newRow("an array") << "[{\"item_id\":\"x\"}]";
        QTest::newRow("items not an array") << "{\"items\":{\"item_id\":\"x\"}}";
    }
    void unreadableCartIsNotResumed()
    {
        QFETCH(QString, json);
        PosFixture f;
        QVERIFY(f.open());
        QVERIFY(f.page().addProductToCart(f.item(QStringLiteral("Bread"), 60), nullptr, QString()));
        QVERIFY(f.store().parkPosCart(PosFixture::kTenant, parkedWith(QStringLiteral("Old till"), json)));
        QStringList shown;
        inRecall(f, [&shown](QDialog* d, QTableView* t) {
            // The cart holds Bread, yet no answer is armed for the replace question; the expected
            // reply is the unreadable notice alone, shown on the desk itself.
            rowButtons(t, 0).at(0)->click();
            shown = toastTextsOn(d);
        });
        QCOMPARE(f.cart(), QStringList{"Bread x1"});
        QCOMPARE(f.store().getParkedPosCarts(PosFixture::kTenant).size(), 1);
        QCOMPARE(shown, (QStringList{"Parked Cart Unreadable", "Old till"}));
    }

    // A row acts on the stored record: one taken away since the list was filled changes nothing
    // and the list is filled again.
    void goneSinceListedIsNotResumed()
    {
        PosFixture f;
        QVERIFY(f.open());
        const ParkedCartSummary parked = parkedWith(QStringLiteral("Taken"), QStringLiteral("{\"items\":[]}"));
        QVERIFY(f.store().parkPosCart(PosFixture::kTenant, parked));
        QStringList shown;
        // Starts at -1 so that the 0 compared later can only come from the refilled table, not
        // from an answer that never ran.
        int rows = -1;
        inRecall(f, [&](QDialog* d, QTableView* t) {
            // Removed after the table was filled but before the click, so the row on screen names
            // a record the store no longer has.
            QVERIFY(f.store().removeParkedPosCart(PosFixture::kTenant, parked.id));
            rowButtons(t, 0).at(0)->click();
            shown = toastTextsOn(d);
            rows = rowCount(t);
        });
        QCOMPARE(shown, (QStringList{"Record changed",
                                     "This record changed since the list was shown; the list has been refreshed."}));
        QCOMPARE(rows, 0);
        QVERIFY(f.cart().isEmpty());
    }

    // A view-only role looks at the list; both row buttons are off and a click changes nothing.
    void viewOnlyLooksOnly()
    {
        PosFixture f;
        QVERIFY(f.open());
        // Parked through the store and not through hold(), whose outcome would depend on the page.
        // The role is lowered afterwards, before the desk opens.
        QVERIFY(f.store().parkPosCart(PosFixture::kTenant, parkedWith(QStringLiteral("Look only"),
                                                                      QStringLiteral("{\"items\":[]}"))));
        QVERIFY(f.operateAs({{"pos.checkout", AccessLevel::ViewOnly}}));
        inRecall(f, [](QDialog*, QTableView* t) {
            for (QPushButton* b : rowButtons(t, 0)) {
                QVERIFY(!b->isEnabled());
                QCOMPARE(b->toolTip(), QStringLiteral("View-only access for your current role"));
            }
        });
        QCOMPARE(f.store().getParkedPosCarts(PosFixture::kTenant).size(), 1);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included
// here, after the class, for the test to link.
ZUVENIKA_TEST_MAIN(TstPosHeldCarts)
#include "tst_posheldcarts.moc"
