// The tenders of the sale screen: which payment chips the settings offer (and checkout switched off
// when none is), the change line and the quick amounts, the cash dialog filled from the cash field,
// the manual M-Pesa code with its duplicate warning, and the STK prompt with a confirmed payment
// that is never asked for twice.
#include "PosFixture.h"
#include "RawSqlite.h"
#include "ShotsOut.h"
#include "TenderDriver.h"
#include "TestRegistry.h"

#include "dialogs/MpesaPromptDialog.h"
#include "dialogs/pos/PaymentMethodOffer.h"
#include "services/ApiClient.h"
#include "services/integrations/IntegrationGateway.h"
#include "services/integrations/PosPaymentMethodsConfig.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QApplication>
#include <QtTest/QTest>

#include <algorithm>

#include <memory>
#include <optional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

QJsonObject tenderedMetaOf(const FinancialDocument& d)
{
    return QJsonDocument::fromJson(d.metadata.toUtf8()).object();
}

// The tenant's documents, the last sold first (the clock is fixed, so by number).
QList<FinancialDocument> tenderedSales(PosFixture& f)
{
    QList<FinancialDocument> all = f.store().getDocuments(PosFixture::kTenant, QString());
    std::sort(all.begin(), all.end(),
              [](const FinancialDocument& a, const FinancialDocument& b) { return a.doc_number > b.doc_number; });
    return all;
}

// The code "SAVE10" takes 10 off; while the refusal is on, saving the sale fails, a way to make a
// commit fail after the customer paid.
class SaleRefusal
{
public:
    explicit SaleRefusal(PosFixture& f)
        : f(f)
    {
        PromoVoucherRule save10;
        save10.code = "SAVE10";
        save10.rule_type = "fixed_code";
        save10.value = 10;
        QVERIFY(f.store().upsertPromoVoucherRule("", save10));
        set(true);
    }
    void set(bool on)
    {
        zuvenika::test::RawSqlite raw(f.dbPath());
        QVERIFY2(raw.exec(on ? "CREATE TRIGGER fault_sale BEFORE INSERT ON documents BEGIN SELECT RAISE(ABORT, "
                               "'fault'); END;"
                             : "DROP TRIGGER fault_sale;"),
                 qPrintable(raw.lastError()));
    }

private:
    PosFixture& f;
};

// A shop whose page has the integrations gateway; when stk is asked for, Paystack is checked and
// answered by a loopback stand-in.
struct TenderShop
{
    PosFixture f;
    std::unique_ptr<ApiClient> api;
    std::unique_ptr<IntegrationGateway> gateway;
    std::unique_ptr<MpesaPromptStandIn> mpesa;

    bool open(bool stk, bool daraja = false)
    {
        if (!f.open())
            return false;
        api = std::make_unique<ApiClient>(&f.store());
        gateway = std::make_unique<IntegrationGateway>(&f.store(), api.get());
        if (stk) {
            mpesa = std::make_unique<MpesaPromptStandIn>();
            if (!(daraja ? mpesa->startDaraja(f.store(), *gateway) : mpesa->start(f.store(), *gateway)))
                return false;
            PosPaymentMethodsConfig methods = gateway->loadPosPaymentMethodsConfig();
            methods.mpesaStk = true;
            gateway->savePosPaymentMethodsConfig(methods);
            if (!gateway->isActiveMpesaStkVerified())
                return false;
        }
        f.useServices({nullptr, nullptr, gateway.get(), nullptr});
        return true;
    }
    // The STK prompts the customer was sent.
    int prompts() const { return mpesa ? mpesa->charges() : 0; }
    ~TenderShop()
    {
        f.dropPage();
        gateway.reset();
        mpesa.reset();
    }
};

} // namespace

class TstPosTenders : public QObject
{
    Q_OBJECT

private slots:
    // The chips the settings offer, in grid order, the grid's columns, what replaces "Cash" when it
    // is not offered; with nothing offered checkout is off and says why, and never takes cash.
    void chipsFollowTheSettings_data()
    {
        QTest::addColumn<QStringList>("on"); // the settings' switches that are on
        QTest::addColumn<QStringList>("chips");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("selected");
        QTest::newRow("card and credit") << QStringList{"card", "credit"} << QStringList{"Card", "Credit"} << 2
                                         << "Card";
        QTest::newRow("five methods in two rows")
            << QStringList{"cash", "mpesa_manual", "card", "bank_transfer", "credit"}
            << QStringList{"Cash", "M-Pesa Manual", "Card", "Bank Transfer", "Credit"} << 3 << "Cash";
        QTest::newRow("the wallet alone") << QStringList{"wallet"} << QStringList{"Wallet"} << 1 << "Wallet";
        QTest::newRow("only an unverified STK") << QStringList{"mpesa_stk"} << QStringList{} << 1 << "";
    }
    void chipsFollowTheSettings()
    {
        QFETCH(QStringList, on);
        QFETCH(QStringList, chips);
        QFETCH(int, columns);
        QFETCH(QString, selected);
        TenderShop shop;
        QVERIFY(shop.open(false));
        PosPaymentMethodsConfig methods;
        methods.cash = on.contains("cash");
        methods.mpesaStk = on.contains("mpesa_stk");
        methods.mpesaManual = on.contains("mpesa_manual");
        methods.card = on.contains("card");
        methods.bankTransfer = on.contains("bank_transfer");
        methods.credit = on.contains("credit");
        methods.wallet = on.contains("wallet");
        methods.splitTender = on.contains("split_tender");
        shop.gateway->savePosPaymentMethodsConfig(methods);
        PosFixture& f = shop.f;
        const InventoryItem item = f.item("Bread", 60);
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        QStringList shown;
        for (QAbstractButton* chip : f.a().paymentGroup()->buttons())
            if (!chip->isHidden())
                shown << chip->property("payMethod").toString();
        QCOMPARE(shown, chips);
        int used = 0;
        for (int c = 0; c < 6; ++c)
            used += f.a().paymentChipGrid()->columnStretch(c) > 0 ? 1 : 0;
        QCOMPARE(std::max(used, 1), columns);
        QCOMPARE(f.a().currentPaymentMethod(), selected);
        const bool open = !selected.isEmpty();
        QCOMPARE(f.a().completeButton()->isEnabled(), open);
        QCOMPARE(f.a().completePrintButton()->isEnabled(), open);
        QCOMPARE(f.a().noPaymentMethodLabel()->isHidden(), open);
        if (!open) {
            QCOMPARE(f.a().completeButton()->toolTip(), PaymentMethodOffer::noMethodText());
            QVERIFY(f.a().cashPanel()->isHidden());
            const TenderWatch cash = TenderDriver::cancel<CashTenderedDialog>();
            page.completeCheckout(false); // F9 still reaches the checkout
            QVERIFY(!cash.shown());
            QVERIFY(f.toasts().contains("No Payment Method"));
            QCOMPARE(tenderedSales(f).size(), 0);
        }
    }

    // The change line against a total of 1,234.50 as cash is typed, and the quick amounts.
    // Each chip shows its key and the key chooses it from wherever the focus is on the screen, the
    // same key whichever chips are offered; the key of a chip not offered changes nothing.
    void methodKeysChooseTheirChip_data()
    {
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<QString>("focus"); // "search", "tendered", "cart"
        QTest::addColumn<int>("digit");     // Alt with this digit
        QTest::addColumn<QString>("chosen");
        const QStringList all{"cash", "mpesa_manual", "card", "bank_transfer", "credit", "wallet", "split_tender"};
        QTest::newRow("card from the search box") << all << "search" << 4 << "Card";
        QTest::newRow("bank from the tendered box") << all << "tendered" << 5 << "Bank Transfer";
        QTest::newRow("manual M-Pesa from the cart") << all << "cart" << 3 << "M-Pesa Manual";
        QTest::newRow("credit") << all << "search" << 6 << "Credit";
        QTest::newRow("wallet") << all << "search" << 7 << "Wallet";
        QTest::newRow("split") << all << "cart" << 8 << "Split";
        QTest::newRow("card keeps its key with cash off")
            << QStringList{"card", "credit"} << "search" << 4 << "Card";
        QTest::newRow("the STK key with no verified STK: nothing") << all << "search" << 2 << "Cash";
        QTest::newRow("credit off: nothing") << QStringList{"cash", "card"} << "search" << 6 << "Cash";
    }
    void methodKeysChooseTheirChip()
    {
        QFETCH(QStringList, on);
        QFETCH(QString, focus);
        QFETCH(int, digit);
        TenderShop shop;
        QVERIFY(shop.open(false));
        PosPaymentMethodsConfig methods;
        methods.cash = on.contains("cash");
        methods.mpesaManual = on.contains("mpesa_manual");
        methods.card = on.contains("card");
        methods.bankTransfer = on.contains("bank_transfer");
        methods.credit = on.contains("credit");
        methods.wallet = on.contains("wallet");
        methods.splitTender = on.contains("split_tender");
        shop.gateway->savePosPaymentMethodsConfig(methods);
        PosFixture& f = shop.f;
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(f.item("Bread", 60), nullptr, QString()));
        page.resize(1366, 768);
        page.show();
        page.activateWindow();
        QTRY_VERIFY(page.isActiveWindow());
        const QString first = f.a().currentPaymentMethod();
        for (QAbstractButton* chip : f.a().paymentGroup()->buttons())
            if (!chip->isHidden())
                QVERIFY2(chip->text().contains(QRegularExpression("  Alt\\+[1-8]$")), qPrintable(chip->text()));
        QWidget* target = focus == "search" ? static_cast<QWidget*>(f.a().searchEdit())
            : focus == "tendered"           ? static_cast<QWidget*>(f.a().cashTenderedEdit())
                                            : static_cast<QWidget*>(f.a().cartTable());
        if (focus == "cart")
            QTest::keyClick(page.windowHandle(), Qt::Key_F3);
        else
            target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key(Qt::Key_0 + digit), Qt::AltModifier);
        QFETCH(QString, chosen);
        QCOMPARE(f.a().currentPaymentMethod(), chosen == "Cash" ? first : chosen);
        QCOMPARE(f.a().paymentGroup()->checkedButton()->property("payMethod").toString(),
                 f.a().currentPaymentMethod());
        QCOMPARE(f.a().paymentGroup()->checkedButton()->text().endsWith(QStringLiteral("Alt+%1").arg(digit)),
                 chosen != "Cash");
        if (QTest::currentDataTag() == QLatin1String("card from the search box"))
            QVERIFY(saveShotIfAsked(grabAsShown(&page), QStringLiteral("pos-method-keys-1366x768.png")));
        // The search box takes no digit from the key.
        QVERIFY(f.a().searchEdit()->text().isEmpty());
        QVERIFY(f.a().cashTenderedEdit()->text().isEmpty());
    }

    // The cart and the product list sit where they sat before any sale after a cash sale (its
    // change reminder shown), a card sale and an M-Pesa sale alike.
    void listsKeepTheirPlaceAfterEverySale()
    {
        TenderShop shop;
        QVERIFY(shop.open(false));
        PosFixture& f = shop.f;
        const InventoryItem item = f.item("Bread", 60);
        PosPage& page = f.page();
        page.resize(1366, 768);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const auto places = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            return QPoint(f.a().cartTable()->mapTo(&page, QPoint()).y(),
                          f.a().catalogTable()->mapTo(&page, QPoint()).y());
        };
        const QPoint before = places();
        int n = 0;
        for (const QString& method : {QStringLiteral("Cash"), QStringLiteral("Card"), QStringLiteral("M-Pesa Manual"),
                                      QStringLiteral("Cash")}) {
            QVERIFY(page.addProductToCart(item, nullptr, QString()));
            page.setPaymentMethod(method);
            const TenderWatch cash = TenderDriver::payCash(0);
            const TenderWatch mpesa = TenderDriver::enterMpesaCode("0712345678", QStringLiteral("QHX7Y2K9L%1").arg(++n));
            page.completeCheckout(false);
            QVERIFY2(f.cart().isEmpty(), qPrintable(method)); // sold
            QCOMPARE(f.a().changeBanner()->isVisibleTo(&page), method == "Cash");
            QCOMPARE(places(), before);
        }
    }

    void changeLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        QTest::newRow("1,500") << "1,500" << "Change / Balance to Give Back" << "KES 265.50";
        QTest::newRow("exact") << "1234.50" << "Change / Balance to Give Back" << "KES 0.00";
        QTest::newRow("a cent short") << "1234.49" << "Short / Balance Still Owed" << "KES 0.01";
        QTest::newRow("1,000") << "1000" << "Short / Balance Still Owed" << "KES 234.50";
        QTest::newRow("nothing typed") << "" << "Change / Balance to Customer" << "Enter cash above or on Complete Sale";
    }
    void changeLine()
    {
        QFETCH(QString, typed);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem item = f.item("Blanket", 1234.50, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        f.a().cashTenderedEdit()->setText(typed);
        QTEST(f.a().changeCaptionLabel()->text(), "caption");
        QTEST(f.a().changeValueLabel()->text(), "value");
    }

    void quickCash()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem item = f.item("Kettle", 730, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        const QList<QPushButton*>& quick = f.a().quickCashButtons();
        QCOMPARE(quick.size(), 4);
        quick[2]->click(); // +500 on an empty field
        QCOMPARE(f.a().cashTenderedEdit()->text(), QStringLiteral("1230.00"));
        quick[2]->click();
        QCOMPARE(f.a().cashTenderedEdit()->text(), QStringLiteral("1730.00"));
        QCOMPARE(f.a().changeValueLabel()->text(), QStringLiteral("KES 1,000.00"));
        quick[3]->click(); // +1,000
        QCOMPARE(f.a().cashTenderedEdit()->text(), QStringLiteral("2730.00"));
        quick[0]->click(); // Exact
        QCOMPARE(f.a().cashTenderedEdit()->text(), QStringLiteral("730.00"));
    }

    // Return in the cash field opens the cash dialog with what was typed; the sale keeps it.
    void cashFieldFillsTheDialog()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem item = f.item("Blanket", 1234.56, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        f.a().cashTenderedEdit()->setText("2,000");
        double prefilled = 0;
        const TenderWatch cash = TenderWatch::on<CashTenderedDialog>([&](CashTenderedDialog* d, TenderSeen&) {
            prefilled = d->tendered();
            d->findChild<QPushButton*>("AccentBtn")->click();
        });
        emit f.a().cashTenderedEdit()->returnPressed();
        QVERIFY(cash.shown());
        QCOMPARE(cash->title, QStringLiteral("Cash Tendered & Customer Change Calculator"));
        QCOMPARE(prefilled, 2000.0);
        QCOMPARE(tenderedSales(f).size(), 1);
        const QJsonObject meta = tenderedMetaOf(tenderedSales(f).first());
        QCOMPARE(meta.value("cash_tendered").toDouble(), 2000.0);
        QCOMPARE(meta.value("change_due").toDouble(), 765.44);
    }

    // A code already on an earlier receipt (stored in lower case there) raises the warning; No keeps
    // the dialog open and nothing is sold, Yes records the sale with the code normalised.
    void duplicateManualCode()
    {
        PosFixture f;
        QVERIFY(f.open());
        FinancialDocument earlier;
        earlier.id = VaultCore::newUuid();
        earlier.tenant_id = PosFixture::kTenant;
        earlier.doc_type = "receipt";
        earlier.doc_number = "RCP-202603-0001";
        earlier.metadata = R"({"payment_reference":"qhx7y2k9lm"})";
        QVERIFY(f.store().saveDocument(earlier, false));
        const InventoryItem item = f.item("Shoes", 1500);
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        page.setPaymentMethod("M-Pesa Manual");

        QStringList seen;
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            const TenderWatch code = TenderWatch::on<MpesaManualDialog>([&](MpesaManualDialog* d, TenderSeen&) {
                d->findChild<QLineEdit*>("MpesaManualPhone")->setText("0712345678");
                d->findChild<QLineEdit*>("MpesaManualCode")->setText("QHX7 Y2K9-LM");
                const TenderWatch box = TenderDriver::answerBox(answer);
                d->confirm();
                seen << box->title + u'/' + box->text.section(u'\n', 0, 0);
                if (d->isVisible())
                    d->reject(); // No: still open, the cashier gives up
            });
            page.completeCheckout(false);
            QVERIFY(code.shown());
        }
        const QString warning = "Duplicate M-Pesa Transaction Code/M-Pesa code QHX7Y2K9LM was already recorded on "
                                "receipt RCP-202603-0001.";
        QCOMPARE(seen, (QStringList{warning, warning}));
        const QList<FinancialDocument> all = tenderedSales(f);
        QCOMPARE(all.size(), 2);
        QCOMPARE(tenderedMetaOf(all.first()).value("payment_reference").toString(), QStringLiteral("QHX7Y2K9LM"));
        QCOMPARE(all.first().customer_phone, QStringLiteral("0712345678"));
    }

    // Cash 700 with card 500 on 1,000: the legs as applied to the sale, the cash handed over and
    // the change; a leg under half a cent is left out.
    void splitTenderStoresItsLegs_data()
    {
        QTest::addColumn<QList<double>>("legs"); // cash, M-Pesa, card, bank
        QTest::addColumn<QString>("tenders");
        QTest::addColumn<double>("tendered");
        QTest::addColumn<double>("change");
        QTest::newRow("cash 700, card 500") << QList<double>{700, 0, 500, 0}
                                            << R"([{"method":"Cash","amount":500},{"method":"Card","amount":500}])"
                                            << 700.0 << 200.0;
        QTest::newRow("card and bank, no cash") << QList<double>{0, 0, 400, 600}
                                                << R"([{"method":"Card","amount":400},)"
                                                   R"({"method":"Bank Transfer","amount":600}])"
                                                << 0.0 << 0.0;
        QTest::newRow("a leg of 0.004") << QList<double>{999.996, 0, 0.004, 0}
                                        << R"([{"method":"Cash","amount":1000}])" << 1000.0 << 0.0;
    }
    void splitTenderStoresItsLegs()
    {
        QFETCH(QList<double>, legs);
        QFETCH(QString, tenders);
        QFETCH(double, tendered);
        QFETCH(double, change);
        TenderShop shop;
        QVERIFY(shop.open(false));
        PosFixture& f = shop.f;
        const InventoryItem item = f.item("Mattress", 1000, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        page.setPaymentMethod("Split");
        {
            const TenderWatch split = TenderDriver::split(legs[0], legs[1], legs[2], legs[3]);
            page.completeCheckout(false);
            QVERIFY(split.shown());
        }
        QCOMPARE(tenderedSales(f).size(), 1);
        const FinancialDocument sale = tenderedSales(f).first();
        const QJsonObject meta = tenderedMetaOf(sale);
        QCOMPARE(meta.value("split_tenders").toArray(), QJsonDocument::fromJson(tenders.toUtf8()).array());
        QCOMPARE(meta.value("cash_tendered").toDouble(), tendered);
        QCOMPARE(meta.value("change_due").toDouble(), change);
        QCOMPARE(meta.contains("cash_tendered"), tendered > 0);
        QCOMPARE(sale.payment_method, QStringLiteral("Split"));
    }

    // An M-Pesa leg the customer paid by STK survives a sale that fails to commit: the retry's
    // split starts with it locked and prompts nobody; once sold it is forgotten.
    void splitStkLegSurvivesAFailedSale()
    {
        TenderShop shop;
        QVERIFY(shop.open(true));
        PosFixture& f = shop.f;
        SaleRefusal refuse(f);
        const InventoryItem item = f.item("Phone case", 1010, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        f.a().appliedVoucherCode() = "SAVE10";
        page.rebuildCartTable();
        page.setPaymentMethod("Split");
        shop.mpesa->payWith("RKT55AB12X");
        {
            const TenderWatch split = TenderDriver::split(600, 400, 0, 0, "0722 000 111");
            page.completeCheckout(false);
            QVERIFY(split.shown());
        }
        QCOMPARE(shop.prompts(), 1);
        QCOMPARE(shop.mpesa->lastCharge().value("amount").toInteger(), 40000);
        QCOMPARE(tenderedSales(f).size(), 0);
        QVERIFY(f.toasts().join(u'|').contains("The confirmed M-Pesa payment RKT55AB12X is kept for this sale."));

        refuse.set(false);
        {
            const TenderWatch split = TenderDriver::split(-1, -1, -1, -1);
            page.completeCheckout(false);
            QVERIFY(split.shown());
            QVERIFY(split->locked);
            QCOMPARE(split->text, QStringLiteral("400.00"));
        }
        QCOMPARE(shop.prompts(), 1);
        QCOMPARE(tenderedSales(f).size(), 1);
        const QJsonArray legs = tenderedMetaOf(tenderedSales(f).first()).value("split_tenders").toArray();
        QCOMPARE(legs.size(), 2);
        QCOMPARE(legs.at(1).toObject().value("reference").toString(), QStringLiteral("RKT55AB12X"));
        QCOMPARE(legs.at(1).toObject().value("amount").toDouble(), 400.0);

        // The next sale starts free (on cash, split again by the cashier).
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        page.setPaymentMethod("Split");
        {
            const TenderWatch split = TenderDriver::split(1010, 0, 0, 0);
            page.completeCheckout(false);
            QVERIFY(split.shown());
            QVERIFY(!split->locked);
        }
        QCOMPARE(tenderedSales(f).size(), 2);
    }

    // The STK prompt from F9 and from the STK button: the confirmed reference and the phone the
    // customer gave are stored; without a verified gateway nothing is asked.
    void stkPrompt_data()
    {
        QTest::addColumn<bool>("verified");
        QTest::addColumn<bool>("button");
        QTest::addColumn<QString>("answer"); // the customer pays or declines, or the cashier types the SMS code
        QTest::addColumn<bool>("sold");
        QTest::newRow("F9, confirmed") << true << false << "pays" << true;
        QTest::newRow("STK button, confirmed") << true << true << "pays" << true;
        QTest::newRow("F9, code typed into the prompt") << true << false << "types" << true;
        QTest::newRow("STK button, code typed into the prompt") << true << true << "types" << true;
        QTest::newRow("customer declined") << true << false << "declines" << false;
        QTest::newRow("gateway not verified") << false << true << "pays" << false;
    }
    void stkPrompt()
    {
        QFETCH(bool, verified);
        QFETCH(bool, button);
        QFETCH(QString, answer);
        QFETCH(bool, sold);
        TenderShop shop;
        QVERIFY(shop.open(verified));
        PosFixture& f = shop.f;
        const InventoryItem item = f.item("Phone case", 500);
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        const bool typed = answer == QLatin1String("types");
        if (shop.mpesa) {
            if (answer == QLatin1String("declines"))
                shop.mpesa->decline();
            else
                shop.mpesa->payWith("RKT55AB12X");
        }
        {
            const TenderWatch prompt = typed ? TenderDriver::typeCodeIntoPrompt("0722 000 111", "rkt5-5ab 12x")
                                             : TenderDriver::payByStk("0722 000 111");
            if (button) {
                page.promptMpesaAndCheckout();
            } else {
                page.setPaymentMethod("M-Pesa");
                page.completeCheckout(false);
            }
            QCOMPARE(prompt.shown(), verified);
        }
        QCOMPARE(shop.prompts(), verified && !typed ? 1 : 0);
        if (shop.prompts() > 0)
            QCOMPARE(shop.mpesa->lastCharge().value("amount").toInteger(), 58000);
        QCOMPARE(tenderedSales(f).size(), sold ? 1 : 0);
        if (!verified)
            QVERIFY(f.toasts().contains("M-Pesa STK Not Verified"));
        if (!sold)
            return;
        const FinancialDocument sale = tenderedSales(f).first();
        const QJsonObject meta = tenderedMetaOf(sale);
        QCOMPARE(meta.value("payment_reference").toString(), QStringLiteral("RKT55AB12X"));
        QCOMPARE(meta.value("mpesa_mode").toString(), QStringLiteral("stk"));
        QCOMPARE(meta.value("mpesa_phone").toString(), QStringLiteral("254722000111"));
        // A code read off the customer's SMS is recorded as not verified.
        QCOMPARE(meta.contains("payment_verified"), typed);
        if (typed)
            QCOMPARE(meta.value("payment_verified"), QJsonValue(false));
        QCOMPARE(sale.customer_phone, QStringLiteral("0722 000 111"));
        QCOMPARE(sale.payment_method, QStringLiteral("M-Pesa"));
        QVERIFY(f.toasts().join(u'|').contains("KES 580.00 paid via M-Pesa (RKT55AB12X)"));
    }

    // Daraja asks whole units: 99.50 is asked as 100, and the sale (or its split leg) records
    // what the customer was asked to pay.
    void wholeUnitsAskedAreRecorded_data()
    {
        QTest::addColumn<bool>("split");
        QTest::newRow("STK checkout") << false;
        QTest::newRow("split leg") << true;
    }
    void wholeUnitsAskedAreRecorded()
    {
        QFETCH(bool, split);
        TenderShop shop;
        QVERIFY(shop.open(true, true));
        PosFixture& f = shop.f;
        const InventoryItem item = f.item("Soap bar", 99.5, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        if (split) {
            page.setPaymentMethod("Split");
            const TenderWatch dialog = TenderDriver::split(50, 49.5, 0, 0, "0722 000 111");
            page.completeCheckout(false);
            QVERIFY(dialog.shown());
        } else {
            const TenderWatch prompt = TenderDriver::payByStk("0722 000 111");
            page.promptMpesaAndCheckout();
            QVERIFY(prompt.shown());
        }
        QCOMPARE(shop.prompts(), 1);
        QCOMPARE(shop.mpesa->lastCharge().value("Amount").toInteger(), split ? 50 : 100);
        QCOMPARE(tenderedSales(f).size(), 1);
        const QJsonObject meta = tenderedMetaOf(tenderedSales(f).first());
        if (split) {
            const QJsonObject leg = meta.value("split_tenders").toArray().at(1).toObject();
            QCOMPARE(leg.value("amount").toDouble(), 49.5);
            QCOMPARE(leg.value("amount_requested").toDouble(), 50.0);
            QCOMPARE(leg.value("reference").toString(), QStringLiteral("WS_CO_1"));
            QVERIFY(!meta.contains("mpesa_amount_requested"));
        } else {
            QCOMPARE(meta.value("mpesa_amount_requested").toDouble(), 100.0);
            QCOMPARE(meta.value("payment_reference").toString(), QStringLiteral("ws_CO_1"));
        }
    }

    // A payment the customer confirmed is kept when the sale then fails, and the retry records it
    // without prompting again; for a different amount the cashier is asked before it is set aside.
    void confirmedPaymentIsNeverAskedTwice()
    {
        TenderShop shop;
        QVERIFY(shop.open(true));
        PosFixture& f = shop.f;
        SaleRefusal refuse(f);
        const InventoryItem item = f.item("Phone case", 500, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        f.a().appliedVoucherCode() = "SAVE10";
        page.rebuildCartTable();
        shop.mpesa->payWith("RKT55AB12X");
        {
            const TenderWatch prompt = TenderDriver::payByStk();
            page.promptMpesaAndCheckout();
        }
        QCOMPARE(shop.prompts(), 1);
        QCOMPARE(tenderedSales(f).size(), 0);
        QVERIFY(f.toasts().join(u'|').contains("The confirmed M-Pesa payment RKT55AB12X is kept for this sale."));
        QCOMPARE(f.a().heldPaymentReference(), QStringLiteral("RKT55AB12X"));

        // The retry, by F9 or by the STK button: no second prompt, the first reference stored.
        refuse.set(false);
        shop.mpesa->payWith("SECONDCHARGE1");
        {
            const TenderWatch prompt = TenderDriver::payByStk();
            page.completeCheckout(false);
            QVERIFY(!prompt.shown());
        }
        QCOMPARE(shop.prompts(), 1);
        QCOMPARE(tenderedSales(f).size(), 1);
        QCOMPARE(tenderedMetaOf(tenderedSales(f).first()).value("payment_reference").toString(), QStringLiteral("RKT55AB12X"));
        QVERIFY(f.a().heldPaymentReference().isEmpty());

        // Held for 990.00, the cart then comes to 1,490.00: No keeps it held, Yes sets it aside
        // (audited) and prompts again.
        refuse.set(true);
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        page.setPaymentMethod("M-Pesa"); // the next customer started on cash
        f.a().appliedVoucherCode() = "SAVE10";
        page.rebuildCartTable();
        shop.mpesa->payWith("RKT55AB12Y");
        {
            const TenderWatch prompt = TenderDriver::payByStk();
            page.completeCheckout(false);
        }
        QCOMPARE(shop.prompts(), 2);
        QCOMPARE(tenderedSales(f).size(), 1);
        QCOMPARE(f.a().heldPaymentReference(), QStringLiteral("RKT55AB12Y"));
        refuse.set(false);
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        {
            const TenderWatch box = TenderDriver::answerBox(QMessageBox::No);
            page.completeCheckout(false);
            QVERIFY(box.shown());
            QCOMPARE(box->title, QStringLiteral("Confirmed M-Pesa Payment Not Yet Recorded"));
            QVERIFY(box->hasDefault);
        }
        QCOMPARE(shop.prompts(), 2);
        QCOMPARE(tenderedSales(f).size(), 1);
        {
            const TenderWatch box = TenderDriver::answerBox(QMessageBox::Yes);
            const TenderWatch prompt = TenderDriver::payByStk();
            shop.mpesa->payWith("RKT55AB12Z");
            page.completeCheckout(false);
            QVERIFY(box.shown());
            QVERIFY(prompt.shown());
        }
        QCOMPARE(shop.prompts(), 3);
        QCOMPARE(tenderedSales(f).size(), 2);
        QCOMPARE(tenderedMetaOf(tenderedSales(f).first()).value("payment_reference").toString(), QStringLiteral("RKT55AB12Z"));
        bool audited = false;
        for (const SecurityAuditEvent& e : f.store().getSecurityAuditLog(PosFixture::kTenant, 20))
            audited |= e.event_type == QLatin1String("mpesa_payment_set_aside") && e.summary.contains("RKT55AB12Y")
                && e.summary.contains("KES 990.00");
        QVERIFY(audited);
    }
};

ZUVENIKA_TEST_MAIN(TstPosTenders)
#include "tst_postenders.moc"
