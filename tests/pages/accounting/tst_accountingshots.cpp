// The accounting page as a user sees it, in the room the main window gives a page beside its
// sidebar at its default size (1360 x 860) and on a 1366 x 768 screen:
// the new tenant's empty tabs, then each tab with records, the bill form and the statement dialog;
// nothing cut short. ZUVENIKA_SHOTS_OUT names a folder for the pictures.
#include "AccountingFixture.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "store/families/finance/FixedAssetRecord.h"
#include "store/ledger/JournalEntry.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QtTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A month of a small shop's books.
void fillBooks(AccountingFixture& f)
{
    f.vendor(QStringLiteral("Mombasa Cement & Hardware Traders"), [](Vendor& v) {
        v.contact_person = QStringLiteral("Hassan Omar");
        v.phone = QStringLiteral("0722 410 998");
        v.email = QStringLiteral("orders@mombasacement.co.ke");
        v.tax_id = QStringLiteral("P051234567X");
        v.opening_balance = 45000;
    });
    f.vendor(QStringLiteral("Kenya Power"), [](Vendor& v) {
        v.email = QStringLiteral("billing@kplc.co.ke");
        v.payment_terms = QStringLiteral("Due on Receipt");
    });
    f.vendor(QStringLiteral("Westlands Property Managers"), [](Vendor& v) {
        v.contact_person = QStringLiteral("Grace Wambui");
        v.phone = QStringLiteral("0733 100 200");
        v.payment_terms = QStringLiteral("Net 15");
    });
    f.bill(QStringLiteral("Mombasa Cement & Hardware Traders"), 58000, QStringLiteral("unpaid"), [](ExpenseBill& b) {
        b.subtotal = 50000;
        b.tax_amount = 8000;
        b.notes = QStringLiteral("200 bags of cement");
        b.expense_date = QStringLiteral("2026-03-08");
    });
    f.bill(QStringLiteral("Kenya Power"), 11600, QStringLiteral("partial"), [](ExpenseBill& b) {
        b.subtotal = 10000;
        b.tax_amount = 1600;
        b.amount_paid = 5000;
        b.paid_from_account_code = QStringLiteral("1010");
        b.expense_account_code = QStringLiteral("6100");
        b.expense_account_name = QStringLiteral("Utilities, Power & Internet");
        b.expense_date = QStringLiteral("2026-03-06");
    });
    f.bill(QStringLiteral("Westlands Property Managers"), 45000, QStringLiteral("paid"), [](ExpenseBill& b) {
        b.record_type = QStringLiteral("expense");
        b.paid_from_account_code = QStringLiteral("1010");
        b.notes = QStringLiteral("March shop rent");
        b.expense_account_code = QStringLiteral("6000");
        b.expense_account_name = QStringLiteral("Rent & Lease");
        b.expense_date = QStringLiteral("2026-03-01");
    });
    f.bill(QString(), 1200, QStringLiteral("void"), [](ExpenseBill& b) {
        b.record_type = QStringLiteral("expense");
        b.expense_account_code = QStringLiteral("6300");
        b.expense_account_name = QStringLiteral("Transport, Delivery & Fuel");
        b.expense_date = QStringLiteral("2026-02-27");
    });
}

// The shop's fixed assets, one charged for last month, and this month's budgets.
void fillRegisters(AccountingFixture& f)
{
    const auto asset = [&](const QString& name, const QString& category, double cost, const QString& method,
                           double salvage) {
        FixedAssetRecord a;
        a.name = name;
        a.category = category;
        a.serial_number = QStringLiteral("KDA 451Y");
        a.purchase_cost = cost;
        a.salvage_value = salvage;
        a.method = method;
        f.store().upsertFixedAsset(AccountingFixture::kTenant, a);
    };
    asset(QStringLiteral("Isuzu NQR Delivery Van"), QStringLiteral("Vehicles & Motorcycles"), 3450000,
          QStringLiteral("straight_line"), 450000);
    asset(QStringLiteral("Commercial Bakery Oven"), QStringLiteral("Equipment & Machinery"), 820000,
          QStringLiteral("reducing_balance"), 0);
    asset(QStringLiteral("POS Terminal & Receipt Printer"), QStringLiteral("IT & POS Hardware"), 96000,
          QStringLiteral("straight_line"), 0);
    f.store().postMonthlyAssetDepreciation(AccountingFixture::kTenant, QStringLiteral("2026-02"), nullptr, nullptr);
    for (const auto& [code, amount] : {std::pair{"4000", 600000.0}, {"5000", 250000.0}, {"6000", 45000.0},
                                        {"6100", 10000.0}, {"6300", 8000.0}})
        f.store().setMonthlyAccountBudget(AccountingFixture::kTenant, QStringLiteral("2026-03"),
                                          QString::fromLatin1(code), amount, true);
}

} // namespace

class TstAccountingShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); } // as the program looks

    void tabsShowWhole_data()
    {
        QTest::addColumn<bool>("records");
        QTest::addColumn<QSize>("size");
        for (const bool records : {false, true})
            for (const QSize& size : {QSize(1112, 800), QSize(1118, 690)})
                QTest::addRow("%s %dx%d", records ? "records" : "empty", size.width(), size.height())
                    << records << size;
    }
    void tabsShowWhole()
    {
        QFETCH(bool, records);
        QFETCH(QSize, size);
        AccountingFixture f;
        QVERIFY(f.open());
        if (records)
            fillBooks(f);
        AccountingPage& page = f.page();
        page.resize(size);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // A window of its own starts at what the header asks with every text; the page then
        // takes the room the main window would give it.
        page.resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(page.size(), size); // nothing holds the page wider than that room
        static const char* const names[] = {"expenses", "suppliers", "chart", "reconciliation"};
        for (int tab = 0; tab < 4; ++tab) {
            f.a().tabs()->setCurrentIndex(tab);
            if (records && tab == 3)
                f.a().statementBalance()->setValue(-48500); // a statement that differs from the books
            QTest::qWait(120);
            QVERIFY(saveShotIfAsked(grabAsShown(&page),
                                    QStringLiteral("accounting_%1_%2_%3x%4.png")
                                        .arg(records ? "records" : "empty", names[tab])
                                        .arg(size.width())
                                        .arg(size.height())));
            QCOMPARE(firstCutControl(&page), QString());
        }
    }

    void formsShowWhole()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        fillBooks(f);
        AccountingPage& page = f.page();
        page.resize(1112, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const auto shoot = [&](const std::function<void()>& open, const QString& name) {
            QString cut = QStringLiteral("not shown");
            f.driveForm(
                open,
                [&](QDialog* d) {
                    QVERIFY(QTest::qWaitForWindowExposed(d));
                    QTest::qWait(120);
                    cut = firstCutControl(d);
                    QVERIFY(saveShotIfAsked(grabAsShown(d), name));
                },
                QStringLiteral("Cancel"));
            QCOMPARE(cut, QString());
        };
        shoot([&] { page.openExpenseBillDialog(nullptr, QString(), QStringLiteral("bill")); },
              QStringLiteral("accounting_bill_form.png"));
        shoot([&] { f.a().clickExpenseButton(0, ExpenseTableModel::PayButton); },
              QStringLiteral("accounting_payment_form.png"));
        shoot([&] { f.a().clickVendorButton(1, VendorTableModel::EditButton); },
              QStringLiteral("accounting_supplier_form.png"));
        shoot([&] { f.a().clickVendorButton(1, VendorTableModel::StatementButton); },
              QStringLiteral("accounting_statement.png"));
    }

    // The asset register, its form and the budget studio at the size they open at and at a
    // 1366 x 768 screen's.
    void registersShowWhole_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("file");
        const QString assets = QStringLiteral("Fixed Assets & Automatic Depreciation Register");
        const QString budgets = QStringLiteral("Monthly Budgets vs. Actuals Variance Studio \u2014 2026-03");
        QTest::newRow("assets") << assets << QString() << QSize() << "accounting_assets.png";
        QTest::newRow("assets at 1366") << assets << QString() << QSize(1366, 768) << "accounting_assets_1366.png";
        QTest::newRow("asset form") << assets << "Register Fixed Asset" << QSize() << "accounting_asset_form.png";
        QTest::newRow("budgets") << budgets << QString() << QSize() << "accounting_budgets.png";
        QTest::newRow("budgets at 1366") << budgets << QString() << QSize(1366, 768)
                                         << "accounting_budgets_1366.png";
    }
    void registersShowWhole()
    {
        QFETCH(QString, title);
        QFETCH(QString, form);
        QFETCH(QSize, size);
        QFETCH(QString, file);
        AccountingFixture f;
        QVERIFY(f.open());
        fillBooks(f);
        fillRegisters(f);
        AccountingPage& page = f.page();
        page.resize(1112, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QString cut = QStringLiteral("not shown");
        const auto shoot = [&](QDialog* d) {
            if (size.isValid()) {
                d->move(0, 0); // the whole screen, as a maximised window has it
                d->resize(size);
            }
            QVERIFY(QTest::qWaitForWindowExposed(d));
            QTest::qWait(150);
            cut = firstCutControl(d);
            if (cut.isEmpty())
                cut = firstButtonOutside(d);
            QVERIFY(saveShotIfAsked(grabAsShown(d), file));
        };
        QObject watch;
        whenModalTitled(&watch, title, [&](QDialog* d) {
            if (form.isEmpty()) {
                shoot(d);
                return;
            }
            whenModalTitled(d, form, shoot);
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("  + Register Asset"))
                    b->click();
        });
        title.startsWith(QLatin1String("Fixed")) ? page.openFixedAssetsDialog() : page.openBudgetsVarianceDialog();
        f.settle();
        QCOMPARE(cut, QString());
    }
};

ZUVENIKA_TEST_MAIN(TstAccountingShots)
#include "tst_accountingshots.moc"
