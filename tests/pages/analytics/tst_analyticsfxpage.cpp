// The analytics and currency page over a real store: the all-time figures and what counts as a
// sale, the converter over saved rates in both directions, the rate dialog replacing a pair, the
// rights of its two keys, the time shown for a rate, a rate the store refuses and the drill-downs.
#include "../../dialogs/kpi/KpiFixture.h"
#include "RawSqlite.h"
#include "TestRegistry.h"

#include "pages/analytics/AnalyticsFxPage.h"
#include "store/counter/FxRate.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QTableWidget>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika {

class AnalyticsFxPageTestAccess
{
public:
    explicit AnalyticsFxPageTestAccess(AnalyticsFxPage& page)
        : p(page)
    {
    }
    QStringList kpis() const
    {
        return {p.paidSalesValue->text(), p.taxValue->text(), p.inventoryValue->text(), p.profitValue->text()};
    }
    QStringList captions() const
    {
        QStringList texts;
        for (QLabel* value : {p.paidSalesValue, p.taxValue, p.inventoryValue, p.profitValue})
            texts << value->parentWidget()->findChild<QLabel*>(QStringLiteral("Caption"))->text();
        return texts;
    }
    QWidget* kpiRow() const { return p.kpiRow; }
    QWidget* converter() const { return p.converterCard; }
    QPushButton* updateRate() const { return p.updateRateButton; }
    QDoubleSpinBox* amount() const { return p.amountSpin; }
    QComboBox* from() const { return p.fromCombo; }
    QComboBox* to() const { return p.toCombo; }
    QString result() const { return p.resultLabel->text(); }
    QTableWidget* rates() const { return p.ratesTable; }
    TableViewStack* ratesStack() const { return p.ratesStack; }
    QStringList rateRows() const
    {
        QStringList rows;
        for (int r = 0; r < p.ratesTable->rowCount(); ++r)
            rows << p.ratesTable->item(r, 0)->text() + u' ' + p.ratesTable->item(r, 1)->text() + u' '
                    + p.ratesTable->item(r, 2)->text();
        return rows;
    }

private:
    AnalyticsFxPage& p;
};

} // namespace zuvenika

namespace {

FxRate rate(const QString& from, const QString& to, double value, const QString& at = "2026-03-09T06:15:00Z")
{
    FxRate r;
    r.base_currency = from;
    r.target_currency = to;
    r.rate = value;
    r.cached_at = at;
    return r;
}

// Saves the rate dialog with the codes and rate given.
void answerRateDialog(QObject* context, const QString& from, const QString& to, double value)
{
    whenModalShowsWithin<QDialog>(context, [=](QDialog* d) {
        d->findChild<QComboBox*>("FxFrom")->setCurrentText(from);
        d->findChild<QComboBox*>("FxTo")->setCurrentText(to);
        d->findChild<QDoubleSpinBox*>("FxRateValue")->setValue(value);
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Save"))
                b->click();
    });
}

} // namespace

class TstAnalyticsFxPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<KpiFixture> f;
    std::unique_ptr<AnalyticsFxPage> page;
    std::unique_ptr<AnalyticsFxPageTestAccess> a;

    AnalyticsFxPageTestAccess& show()
    {
        a.reset();
        page = std::make_unique<AnalyticsFxPage>(&f->store());
        page->resize(1280, 860);
        page->show();
        if (!QTest::qWaitForWindowExposed(page.get()))
            qWarning("the analytics page did not show");
        a = std::make_unique<AnalyticsFxPageTestAccess>(*page);
        return *a;
    }

private slots:
    void init()
    {
        f = std::make_unique<KpiFixture>();
        QVERIFY(f->open());
    }
    void cleanup()
    {
        a.reset();
        page.reset();
        f.reset();
    }

    void converterUsesTheSavedRates_data()
    {
        QTest::addColumn<QList<FxRate>>("saved");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("result");
        QTest::newRow("direct rate") << QList<FxRate>{rate("KES", "USD", 0.00775)} << "KES" << "USD" << "= USD 77.50";
        QTest::newRow("reverse rate divides") << QList<FxRate>{rate("USD", "KES", 129)} << "KES" << "USD" << "= USD 77.52";
        QTest::newRow("no rate") << QList<FxRate>{} << "KES" << "USD" << "No saved KES → USD rate";
        QTest::newRow("equal codes with a saved pair") << QList<FxRate>{rate("KES", "KES", 2)} << "KES" << "KES"
                                                       << "= KES 10,000.00";
        QTest::newRow("zero ignored both ways") << QList<FxRate>{rate("KES", "USD", 0), rate("USD", "KES", 0)} << "KES"
                                                << "USD" << "No saved KES → USD rate";
        QTest::newRow("zero direct, reverse used") << QList<FxRate>{rate("KES", "USD", 0), rate("USD", "KES", 129)}
                                                   << "KES" << "USD" << "= USD 77.52";
    }
    void converterUsesTheSavedRates()
    {
        QFETCH(QList<FxRate>, saved);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, result);
        for (const FxRate& r : saved)
            QVERIFY(f->store().upsertFxRate(r));
        show();
        QCOMPARE(a->amount()->value(), 10000.0);
        a->from()->setCurrentText(from);
        a->to()->setCurrentText(to);
        QCOMPARE(a->result(), result);
    }

    void swapExchangesTheCodes()
    {
        QVERIFY(f->store().upsertFxRate(rate("KES", "USD", 0.00775)));
        show();
        QCOMPARE(a->result(), QStringLiteral("= USD 77.50"));
        for (QPushButton* b : page->findChildren<QPushButton*>())
            if (b->toolTip() == QLatin1String("Swap currencies"))
                b->click();
        QCOMPARE(a->from()->currentText(), QStringLiteral("USD"));
        QCOMPARE(a->to()->currentText(), QStringLiteral("KES"));
        QCOMPARE(a->result(), QStringLiteral("= KES 1,290,322.58"));
        // The pickers offer the supported codes, the Zimbabwe gold among them.
        QCOMPARE(a->from()->count(), supportedCurrencyCodes().size());
        QVERIFY(a->from()->findText(QStringLiteral("ZWG")) >= 0);
    }

    void savingAPairReplacesIt()
    {
        show();
        QVERIFY(a->ratesStack()->currentWidget() != a->rates());
        answerRateDialog(page.get(), "KES", "USD", 0.00775);
        a->updateRate()->click();
        QCOMPARE(toastTextsOn(page.get()), (QStringList{"Exchange rate saved", "KES → USD"}));
        answerRateDialog(page.get(), "KES", "EUR", 0.0071);
        a->updateRate()->click();
        answerRateDialog(page.get(), "KES", "USD", 0.0081);
        a->updateRate()->click();
        // One row a pair, by target code, the table shown.
        QCOMPARE(a->rateRows(), (QStringList{"KES EUR 0.0071", "KES USD 0.0081"}));
        QCOMPARE(a->ratesStack()->currentWidget(), static_cast<QWidget*>(a->rates()));
        QCOMPARE(a->result(), QStringLiteral("= USD 81.00"));
    }

    void rateTimesShownLocallyOrAsStored()
    {
        QVERIFY(f->store().upsertFxRate(rate("KES", "EUR", 0.0071, "2026-03-09T06:15:00Z")));
        QVERIFY(f->store().upsertFxRate(rate("KES", "USD", 0.0077, "yesterday morning")));
        show();
        QCOMPARE(a->rates()->item(0, 3)->text(), QStringLiteral("09 Mar 2026, 09:15"));
        QCOMPARE(a->rates()->item(1, 3)->text(), QStringLiteral("yesterday morning"));
    }

    void refusedRateShowsNotSaved()
    {
        show();
        {
            RawSqlite raw(f->dbPath());
            QVERIFY(raw.exec("CREATE TRIGGER refuse_rates BEFORE INSERT ON fx_rates BEGIN SELECT RAISE(ABORT, 'no'); END;"));
        }
        answerRateDialog(page.get(), "KES", "USD", 0.00775);
        a->updateRate()->click();
        QCOMPARE(toastTextsOn(page.get()), (QStringList{"Not saved", "The change could not be stored."}));
        QVERIFY(newestToastIsWarningOn(page.get()));
        QCOMPARE(a->rates()->rowCount(), 0);
    }

    // The paid sales count only what was settled; the VAT tile is the statements' one VAT figure,
    // output VAT of every sale document issued whether settled or not, less what credit notes
    // gave back (no purchases here, so no input VAT): 160 + 80 + 320 + 137.79 (the part-paid
    // invoice) + 16 (the till's receipt) - 41.38 (the credit note) = 672.41, where the settled
    // sales' VAT alone is 576. Void, debt repayments, wallet top-ups and a deferred retainer carry
    // none.
    void figuresOfSettledSalesAndTheBooksVat()
    {
        f->doc("R-1", "receipt", "paid", 1160);
        f->doc("R-2", "receipt", "sent", 580); // a receipt counts whatever its status
        f->doc("I-1", "invoice", "paid", 2320);
        f->doc("I-2", "invoice", "partial", 999);
        f->doc("R-V", "receipt", "void", 700);
        f->doc("CN-1", "credit_note", "paid", 300);
        f->doc("PO-1", "purchase_order", "paid", 400);
        f->doc("R-D", "receipt", "paid", 250, [](FinancialDocument& d) { d.metadata = R"({"is_debt_repayment":true})"; });
        f->doc("R-W", "receipt", "paid", 260, [](FinancialDocument& d) { d.metadata = R"({"is_wallet_topup":true})"; });
        f->doc("I-S", "invoice", "paid", 270, [](FinancialDocument& d) { d.metadata = R"({"deferred_schedule_id":"ds-1"})"; });
        f->doc("R-M", "receipt", "paid", 116, [](FinancialDocument& d) { d.metadata = R"({"till":"2"})"; });
        f->item("Unga", 10, 2, 200, 150);
        f->item("Chumvi", 5, 2, 40, 60); // costs more than it sells for
        const QStringList kpis = show().kpis();
        QCOMPARE(kpis.at(0), QStringLiteral("KES 4,176.00"));
        QCOMPARE(kpis.at(1), QStringLiteral("KES 672.41"));
        QCOMPARE(kpis.at(2), QStringLiteral("KES 2,200.00"));
        QCOMPARE(kpis.at(3), QStringLiteral("KES 400.00")); // 2,200 at price less 1,800 at cost
    }

    void potentialProfitNeverBelowZero()
    {
        f->item("Chumvi", 5, 2, 40, 60);
        QCOMPARE(show().kpis().at(2), QStringLiteral("KES 200.00"));
        QCOMPARE(a->kpis().at(3), QStringLiteral("KES 0.00"));
    }

    // Stock in another currency is never added to the shop's as a plain number: converted at a
    // held rate (the caption says so) or, without one, each currency its own figure.
    void stockFiguresKeepOneCurrency_data()
    {
        QTest::addColumn<QString>("rate"); // "from to rate"; none stored when empty
        // Of the lamp that sells at USD 30: a cost is kept in the shop's currency.
        QTest::addColumn<double>("lampCost");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("profit");
        QTest::addColumn<QString>("caption");
        QTest::newRow("no rate") << "" << 40.0 << "KES 2,000.00\nUSD 300.00" << "KES 100.00\nUSD 300.00"
                                 << "Stock valued at selling price";
        QTest::newRow("no rate, a loss in one") << "" << 60.0 << "KES 2,000.00\nUSD 300.00"
                                                << "KES 0.00\nUSD 300.00" << "Stock valued at selling price";
        // USD 20 a lamp at 130.
        QTest::newRow("a held rate") << "USD KES 130" << 2600.0 << "KES 41,000.00" << "KES 13,500.00"
                                     << "Stock valued at selling price, converted at the stored rates";
    }
    void stockFiguresKeepOneCurrency()
    {
        QFETCH(QString, rate);
        QFETCH(double, lampCost);
        QFETCH(QString, value);
        QFETCH(QString, profit);
        QFETCH(QString, caption);
        f->item("Unga", 10, 2, 200, 150);
        f->item("Solar Lamp", 10, 2, 30, lampCost, [](InventoryItem& it) { it.currency = QStringLiteral("USD"); });
        if (!rate.isEmpty()) {
            const QStringList parts = rate.split(u' ');
            QVERIFY(f->store().upsertFxRate(::rate(parts.at(0), parts.at(1), parts.at(2).toDouble())));
        }
        const QStringList kpis = show().kpis();
        QCOMPARE(kpis.at(2), value);
        QCOMPARE(kpis.at(3), profit);
        QCOMPARE(a->captions().at(2), caption);
        QCOMPARE(a->captions().at(3), rate.isEmpty() ? QStringLiteral("Estimated margin on current stock")
                                                     : QStringLiteral("Estimated margin on current stock, "
                                                                      "converted at the stored rates"));
    }

    // A sale settled in another currency is never added to the shop's as a plain number: a KES
    // sale and a UGX sale give the one figure at a held rate (the caption says so), or each
    // currency's own figure without one.
    void paidSalesKeepOneCurrency_data()
    {
        QTest::addColumn<QString>("second"); // the second sale's currency
        QTest::addColumn<QString>("rate");   // "from to rate"; none stored when empty
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        const QString plain = QStringLiteral("Cash received: settled receipts & invoices");
        QTest::newRow("one currency") << "KES"
                                      << ""
                                      << "KES 1,700.00" << plain;
        QTest::newRow("no rate") << "UGX"
                                 << ""
                                 << "KES 1,160.00\nUGX 540.00" << plain;
        QTest::newRow("a held rate") << "UGX"
                                     << "UGX KES 0.035"
                                     << "KES 1,178.90" << plain + QStringLiteral(", converted at the stored rates");
        QTest::newRow("the reverse pair held")
            << "ugx"
            << "KES UGX 27"
            << "KES 1,180.00" << plain + QStringLiteral(", converted at the stored rates");
    }
    void paidSalesKeepOneCurrency()
    {
        QFETCH(QString, second);
        QFETCH(QString, rate);
        QFETCH(QString, value);
        QFETCH(QString, caption);
        f->doc("R-1", "receipt", "paid", 1160);
        f->doc("R-2", "receipt", "paid", 540, [&](FinancialDocument& d) { d.currency = second; });
        if (!rate.isEmpty()) {
            const QStringList parts = rate.split(u' ');
            QVERIFY(f->store().upsertFxRate(::rate(parts.at(0), parts.at(1), parts.at(2).toDouble())));
        }
        show();
        QCOMPARE(a->kpis().at(0), value);
        QCOMPARE(a->captions().at(0), caption);
    }

    // The VAT tile is one figure only where it can be: the output VAT of a UGX sale is converted at
    // a held rate or shown apart, never added to the KES VAT as a number; the bills' input VAT is
    // taken off the shop's own.
    void vatKeepsOneCurrency_data()
    {
        QTest::addColumn<double>("rate"); // UGX to KES; none held when 0
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        QTest::newRow("no rate") << 0.0 << "KES 104.00\nUGX 800.00"
                                 << "Output VAT less input VAT";
        QTest::newRow("a held rate") << 0.03125 << "KES 129.00"
                                     << "Output VAT less input VAT, converted at the stored rates";
    }
    void vatKeepsOneCurrency()
    {
        QFETCH(double, rate);
        QFETCH(QString, value);
        QFETCH(QString, caption);
        f->doc("R-1", "receipt", "paid", 1160);
        f->doc("R-U", "receipt", "paid", 5800, [](FinancialDocument& d) { d.currency = QStringLiteral("UGX"); });
        QVERIFY(f->bill("BILL-1", 350, 56));
        if (rate > 0)
            QVERIFY(f->store().upsertFxRate(::rate("UGX", "KES", rate)));
        show();
        QCOMPARE(a->kpis().at(1), value);
        QCOMPARE(a->captions().at(1), caption);
    }

    void rightsOfBothKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("kpis");
        QTest::addColumn<bool>("converter");
        QTest::addColumn<bool>("mayUpdate");
        QTest::newRow("full") << "pos" << int(AccessLevel::FullAccess) << true << true << true;
        QTest::newRow("revenue hidden") << "analytics.revenue" << int(AccessLevel::Locked) << false << true << true;
        QTest::newRow("fx view-only") << "analytics.fx" << int(AccessLevel::ViewOnly) << true << true << false;
        QTest::newRow("fx hidden") << "analytics.fx" << int(AccessLevel::Locked) << true << false << false;
    }
    void rightsOfBothKeys()
    {
        QFETCH(QString, key);
        QFETCH(int, level);
        QFETCH(bool, kpis);
        QFETCH(bool, converter);
        QFETCH(bool, mayUpdate);
        QVERIFY(f->operateAs({{key, AccessLevel(level)}}));
        show();
        QCOMPARE(a->kpiRow()->isVisible(), kpis);
        QCOMPARE(a->converter()->isVisible(), converter);
        QCOMPARE(a->updateRate()->isVisible(), converter);
        QCOMPARE(a->updateRate()->isEnabled(), mayUpdate);
        QCOMPARE(a->updateRate()->toolTip(), mayUpdate ? QString() : QStringLiteral("View-only access for your current role"));
        if (converter && !mayUpdate) {
            // The empty state's action is refused alike, without a dialog.
            bool opened = false;
            whenModalShowsWithin<QDialog>(page.get(), [&](QDialog* d) {
                opened = true;
                d->reject();
            });
            emit a->ratesStack()->emptyStateWidget()->actionClicked();
            QTest::qWait(50);
            QVERIFY(!opened);
            QCOMPARE(toastTextsOn(page.get()),
                     (QStringList{"View-only access",
                                  "Your current role can convert currencies, but cannot update saved exchange rates."}));
            QVERIFY(newestToastIsWarningOn(page.get()));
        }
    }

    void cardsOpenTheirModes()
    {
        show();
        QSignalSpy navigated(page.get(), &AnalyticsFxPage::navigateRequested);
        QList<QFrame*> cards;
        for (QFrame* c : a->kpiRow()->findChildren<QFrame*>())
            if (c->parentWidget() == a->kpiRow())
                cards << c;
        QCOMPARE(cards.size(), 4);
        QList<int> modes;
        for (QFrame* card : cards) {
            whenModalShowsWithin<KpiDetailDialog>(page.get(), [&](KpiDetailDialog* d) {
                modes << d->detailMode();
                emit d->navigateRequested(QStringLiteral("inventory:all"));
                d->reject();
            });
            QTest::mouseClick(card, Qt::LeftButton);
        }
        QCOMPARE(modes, (QList<int>{4, 5, 6, 6}));
        QCOMPARE(navigated.size(), 4);
    }

    void refreshesAreCoalescedAndLazyWhileHidden()
    {
        show();
        const int first = page->refreshCount();
        for (int i = 0; i < 4; ++i)
            emit f->store().dataChanged();
        emit f->store().permissionsChanged();
        KpiFixture::settle();
        QCOMPARE(page->refreshCount(), first + 1);
        page->hide();
        f->doc("R-L", "receipt", "paid", 500);
        KpiFixture::settle();
        QCOMPARE(page->refreshCount(), first + 1);
        page->show();
        KpiFixture::settle();
        QCOMPARE(page->refreshCount(), first + 2);
        QCOMPARE(a->kpis().at(0), QStringLiteral("KES 500.00"));
    }
};

ZUVENIKA_TEST_MAIN(TstAnalyticsFxPage)
#include "tst_analyticsfxpage.moc"
