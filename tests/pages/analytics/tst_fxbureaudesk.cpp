// The currency bureau's counter desk opened from the analytics page and driven as a user would:
// deals through the form and their rows, the fields cleared for the next client, the page's
// figures after a deal, a receipt that cannot be stored, a stored list that cannot be read, and a
// look at it at its opening size and on a 1366 x 768 screen.
#include "NamedBox.h"
#include "AnalyticsDeskFixture.h"
#include "../../store/families/StockFamilyChecks.h"
#include "ModalDriver.h"
#include "RegisterCells.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "store/families/industry/FxBureauCounterDeal.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The desk is found by this exact title. The foreign bills tests wait for the same text when they
// move on to this desk, so both must change together.
const QString kBureauTitle = QStringLiteral("Multi-Currency Petty FX Bureau & Money-Changer Spread Desk (FX-BUR)");

// Controls owned by the dialog and usable only while it is open; one that was not found stays
// null.
struct BureauForm
{
    QLineEdit* client = nullptr;
    QLineEdit* identity = nullptr;
    QComboBox* side = nullptr;
    QComboBox* currency = nullptr;
    QDoubleSpinBox* amount = nullptr;
    QDoubleSpinBox* counter = nullptr;
    QDoubleSpinBox* mid = nullptr;
    QPushButton* execute = nullptr;
};

// Finds the controls by placeholder, number of entries, name and caption, so a change to any of
// these on the desk has to be followed here.
BureauForm bureauFormOf(QDialog* d)
{
    BureauForm f;
    for (QLineEdit* e : d->findChildren<QLineEdit*>()) {
        if (e->placeholderText() == QLatin1String("Walk-in Client Name"))
            f.client = e;
        else if (e->placeholderText() == QLatin1String("Passport / KYC ID"))
            f.identity = e;
    }
    // The side box is known by having exactly two entries. A currency list of two would be taken
    // for it too and leave the currency pointer null.
    for (QComboBox* box : d->findChildren<QComboBox*>())
        (box->count() == 2 ? f.side : f.currency) = box;
    // Both rates are told apart by name, and whatever spin box is left over becomes the amount. A
    // renamed rate box would therefore land in the amount.
    for (QDoubleSpinBox* box : d->findChildren<QDoubleSpinBox*>()) {
        if (zuvenika::test::namedAs(box, QStringLiteral("Desk Rate")))
            f.counter = box;
        else if (zuvenika::test::namedAs(box, QStringLiteral("Mid Rate")))
            f.mid = box;
        else
            f.amount = box;
    }
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("  Execute FX Deal"))
            f.execute = b;
    return f;
}

// One deal as typed into the form. side is the index in the side box: 0 sells foreign currency to
// the client, 1 buys it from them.
struct BureauInput
{
    QString client;
    QString identity;
    int side;
    QString currency;
    double amount;
    double counter;
    double mid;
};

// Fills in all the fields, so nothing is left over from an earlier deal, and then clicks. The
// pointers must be set; there is no null check here. The callers read the result straight after
// the click, without waiting.
void dealThrough(BureauForm& f, const BureauInput& in)
{
    f.client->setText(in.client);
    f.identity->setText(in.identity);
    f.side->setCurrentIndex(in.side);
    f.currency->setCurrentText(in.currency);
    f.amount->setValue(in.amount);
    f.counter->setValue(in.counter);
    f.mid->setValue(in.mid);
    f.execute->click();
}

} // namespace

// Lets the struct travel through a test data column and QFETCH. It has to stand at global scope,
// outside the unnamed namespace, and before the first use of the type in a column.
Q_DECLARE_METATYPE(BureauInput)

class TstFxBureauDesk : public QObject
{
    Q_OBJECT

    AnalyticsDeskFixture fx;
    // Both pointers are borrowed from fx, renewed by each init() and invalid once cleanup() has
    // closed it.
    KpiFixture* f = nullptr;
    AnalyticsFxPage* page = nullptr;

    // Opens the desk from the page and runs body on it. A failing check in body ends body only, so
    // what follows in the test function may still run.
    bool withDesk(const std::function<void(QDialog*)>& body)
    {
        return fx.withDesk(kBureauTitle, &AnalyticsFxPage::openFxBureauCounterDeskDialog, body);
    }

private slots:
    void init()
    {
        QVERIFY(fx.open());
        f = fx.shop.get();
        page = fx.page.get();
    }
    void cleanup() { fx.close(); }

    // Settlement is amount x desk rate. The spread is amount x (desk - mid) when selling and
    // amount x (mid - desk) when buying, and is not shown below zero.
    void aDealIsListedAtTheTop_data()
    {
        QTest::addColumn<BureauInput>("input");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("rates");
        QTest::addColumn<QString>("settlement");
        QTest::addColumn<QString>("spread");
        QTest::addColumn<bool>("receipt");
        // 500 x 131.50 = 65,750 is settled and 500 x 2.50 = 1,250 is earned. The empty name is
        // replaced by the walk-in text.
        QTest::newRow("a walk-in client buys 500 USD")
            << BureauInput{"", "", 0, "USD", 500, 131.5, 129} << "Walk-in FX Client" << "SELL USD 500.00"
            << "131.50 vs 129.00" << "KES 65,750.00" << "+KES 1,250.00" << true;
        // Buying turns the difference round: 100 x (142 - 140) = 200. Spaces around the name and
        // the document are dropped, and the document follows the name in brackets.
        QTest::newRow("100 EUR bought from a client with a passport")
            << BureauInput{"  Achieng Odera ", " A1234567 ", 1, "EUR", 100, 140, 142} << "Achieng Odera (A1234567)"
            << "BUY EUR 100.00" << "140.00 vs 142.00" << "KES 14,000.00" << "+KES 200.00" << true;
        QTest::newRow("a named client without a document")
            << BureauInput{"Baraka", "", 0, "GBP", 10, 170, 165} << "Baraka" << "SELL GBP 10.00" << "170.00 vs 165.00"
            << "KES 1,700.00" << "+KES 50.00" << true;
        // 500 x (128 - 129) would be -500, but the spread stays at zero and the deal goes through
        // without a receipt.
        QTest::newRow("sold below the mid rate: no spread, no receipt")
            << BureauInput{"", "", 0, "USD", 500, 128, 129} << "Walk-in FX Client" << "SELL USD 500.00"
            << "128.00 vs 129.00" << "KES 64,000.00" << "+KES 0.00" << false;
        // The cent is still shown as spread in the row; only the receipt is left out. The smallest
        // spread with a receipt in these rows is 50.
        QTest::newRow("a spread of one cent issues no receipt")
            << BureauInput{"", "", 0, "USD", 1, 129.01, 129} << "Walk-in FX Client" << "SELL USD 1.00"
            << "129.01 vs 129.00" << "KES 129.01" << "+KES 0.01" << false;
    }
    void aDealIsListedAtTheTop()
    {
        // Only the columns used in the code are fetched. The others are compared through QTEST,
        // which looks up the expected value by column name.
        QFETCH(BureauInput, input);
        QFETCH(QString, spread);
        QFETCH(bool, receipt);
        const int refreshes = page->refreshCount();
        QVERIFY(withDesk([&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 0);
            BureauForm form = bureauFormOf(d);
            // Checked before any use, since a control that could not be recognised is null and the
            // next lines would follow the pointer.
            QVERIFY(form.client && form.identity && form.side && form.currency && form.amount && form.counter
                    && form.mid && form.execute);
            // The form opens as the counter usually trades.
            QCOMPARE(form.side->currentData().toString(), QStringLiteral("sell_foreign"));
            QCOMPARE(form.currency->currentText(), QStringLiteral("USD"));
            QCOMPARE(form.amount->value(), 500.0);
            QCOMPARE(form.counter->value(), 131.5);
            QCOMPARE(form.mid->value(), 129.0);
            dealThrough(form, input);
            // The list was empty when the desk opened, so the first stored deal is the one just
            // made.
            const FxBureauCounterDeal stored = f->store().getFxBureauCounterDeals(KpiFixture::kTenant).front();
            // A receipt number must be present exactly when the row expects one.
            QCOMPARE(stored.spread_receipt_number.isEmpty(), !receipt);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("FX-BUR-0001"));
            QVERIFY(cellBold(t, 0, 0));
            QTEST(cellText(t, 0, 1), "client");
            QTEST(cellText(t, 0, 2), "side");
            QTEST(cellText(t, 0, 3), "rates");
            QTEST(cellText(t, 0, 4), "settlement");
            // The receipt number is given out by the store, so the expected text is put together
            // from the stored deal.
            QCOMPARE(cellText(t, 0, 5),
                     receipt ? spread + " (" + stored.spread_receipt_number + ")" : spread);
            QVERIFY(cellBold(t, 0, 5));
            QCOMPARE(cellColour(t, 0, 5), QColor("#059669"));
            // mid(5) cuts off the leading "+KES ", so "+KES 1,250.00" becomes "1,250.00" behind
            // the toast's own currency.
            QCOMPARE(toastTextsOn(d), QStringList({QStringLiteral("FX Deal Settled \u2014 FX-BUR-0001"),
                                                   "Spread Margin: KES " + spread.mid(5)}));
            // Ready for the next walk-in client: the names go, the deal's terms stay.
            QCOMPARE(form.client->text(), QString());
            QCOMPARE(form.identity->text(), QString());
            // These are compared with the input and not with the opening values, so a form that
            // went back to 500 USD would fail on the EUR and GBP rows.
            QCOMPARE(form.amount->value(), input.amount);
            QCOMPARE(form.counter->value(), input.counter);
            QCOMPARE(form.currency->currentText(), input.currency);
            // The page's figures follow at once.
            QVERIFY(page->refreshCount() > refreshes);
            // A second deal goes on top.
            dealThrough(form, BureauInput{"Zawadi", "", 0, "USD", 20, 131.5, 129});
            // The new deal takes row 0 and moves the earlier one down, with no need to reopen the
            // desk.
            QCOMPARE(rowCount(t), 2);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("FX-BUR-0002"));
            QCOMPARE(cellText(t, 1, 0), QStringLiteral("FX-BUR-0001"));
        }));
    }

    // The deal, its number and its receipt are stored together or not at all.
    void aReceiptThatCannotBeStoredBlocksTheDeal()
    {
        // Broken before the desk opens. The deal below earns 500 x 2.50 = 1,250 and so needs a
        // receipt; one without a spread would not put this failure to the test.
        QVERIFY(breakTable(f->dbPath(), "documents"));
        QVERIFY(withDesk([&](QDialog* d) {
            BureauForm form = bureauFormOf(d);
            dealThrough(form, BureauInput{"Achieng", "A1", 0, "USD", 500, 131.5, 129});
            QCOMPARE(toastTextsOn(d),
                     QStringList({"FX Deal Blocked", "Could not save the receipt; nothing was changed."}));
            QVERIFY(newestToastIsWarningOn(d));
            QCOMPARE(rowCount(registerTable(d)), 0);
            // After a refusal the names stay in the form, unlike after a settled deal, so the user
            // can try again without typing them anew.
            QCOMPARE(form.client->text(), QStringLiteral("Achieng"));
            QCOMPARE(form.identity->text(), QStringLiteral("A1"));
        }));
        QVERIFY(f->store().getFxBureauCounterDeals(KpiFixture::kTenant).empty());
        // The refused deal must not leave an event behind either.
        QCOMPARE(eventsOf(f->whole(), "fx_bureau_counter_deal"), 0);
    }

    void anUnreadableListIsSaidSoAndKept()
    {
        const QString key = QStringLiteral("fx_bureau_counter_deals_") + KpiFixture::kTenant;
        // Cut off in the middle of an object, so it cannot be parsed as JSON. An empty list would
        // be a different case, in which dealing goes on as usual.
        QVERIFY(f->store().setSecret(key, QStringLiteral("[{\"deal_number\":")));
        QStringList opening;
        QVERIFY(withDesk([&](QDialog* d) {
            // The warning about the list comes with the opening of the desk, before anything is
            // clicked, and is waited for.
            QTRY_VERIFY(!toastTextsOn(d).isEmpty());
            opening = toastTextsOn(d);
            // Cleared so that the next comparison sees the refusal alone; the opening texts were
            // copied first and are checked after the desk has closed.
            clearToastsOn(d);
            BureauForm form = bureauFormOf(d);
            dealThrough(form, BureauInput{"", "", 0, "USD", 500, 131.5, 129});
            QCOMPARE(toastTextsOn(d), QStringList({"FX Deal Blocked",
                                                   "Stored records could not be read (fx_bureau_counter_deals_); "
                                                   "nothing was changed."}));
        }));
        // value() gives an empty string when a text is missing, so the comparison fails cleanly
        // where an index out of range would not.
        QCOMPARE(opening.value(0), QStringLiteral("Records unreadable"));
        QVERIFY(opening.value(1).contains(QStringLiteral("fx_bureau_counter_deals_")));
        // The damaged text must still be there character for character: saving a new list over it
        // would lose whatever could be recovered.
        QCOMPARE(f->store().getSecret(key), QStringLiteral("[{\"deal_number\":"));
    }

    // At its opening size and on a 1366 x 768 screen, with a few deals: nothing cut, every button
    // inside.
    void lookAtItAsAUserWould_data() { addDeskSizes(QStringLiteral("fx_bureau_desk")); }
    void lookAtItAsAUserWould()
    {
        QFETCH(QSize, size);
        QFETCH(QString, file);
        // Short and long contents for the columns: with and without name or document, both sides,
        // and a large amount at a small rate, 2,500,000 x 0.036 = 90,000.
        const BureauInput deals[] = {{"", "", 0, "USD", 500, 131.5, 129},
                                     {"Achieng Odera", "A1234567", 1, "EUR", 100, 140, 142},
                                     {"Baraka Mwangi", "", 0, "GBP", 1200, 168.25, 165},
                                     {"", "", 0, "UGX", 2500000, 0.036, 0.035}};
        // Stored directly and before the desk opens, so the table is filled from the store and no
        // toast from a deal covers it.
        for (const BureauInput& in : deals) {
            FxBureauCounterDeal d;
            d.customer_name = in.client;
            d.customer_kyc_doc = in.identity;
            // The store takes the side as text, so the index is translated here; 0 gives the same
            // value the form holds for its opening choice.
            d.deal_side = in.side ? "buy_foreign" : "sell_foreign";
            d.foreign_currency = in.currency;
            d.foreign_amount = in.amount;
            d.counter_rate = in.counter;
            d.mid_reference_rate = in.mid;
            QVERIFY(f->store().executeFxBureauCounterDeal(KpiFixture::kTenant, d, nullptr, nullptr));
        }
        QVERIFY(withDesk([&](QDialog* d) { lookAtDesk(d, size, file); }));
    }
};

// The moc output has to be included in this source file, after the class, because the Q_OBJECT
// class is defined here and not in a header.
ZUVENIKA_TEST_MAIN(TstFxBureauDesk)
#include "tst_fxbureaudesk.moc"
