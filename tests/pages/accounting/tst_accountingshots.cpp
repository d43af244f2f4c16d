// The accounting page as a user sees it, in the room the main window gives a page beside its
// sidebar at its default size (1360 x 860) and on a 1366 x 768 screen:
// the new tenant's empty tabs, then each tab with records, the bill form and the statement dialog;
// nothing cut short. ZUVENIKA_SHOTS_OUT names a folder for the pictures.
#include "AccountingFixture.h"
#include "PageShots.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "RecordBuilders.h"

#include "store/families/finance/FixedAssetRecord.h"
#include "store/families/finance/PostDatedChequeRecord.h"
#include "store/families/industry/PartnerEquityDistribution.h"
#include "store/families/ledgerops/PettyCashVoucherEntry.h"
#include "store/families/stock/SupplierPurchaseReturn.h"
#include "store/families/suppliers/FleetVehicleLogEntry.h"
#include "store/ledger/JournalEntry.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A month of a small shop's books.
void fillBooks(AccountingFixture& f)
{
    // This supplier has every contact field filled and an opening balance, and the others leave
    // some blank, so the tab is drawn with full and sparse rows together. The forms test opens
    // this supplier by its row, so keep it the fullest one.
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
    // The parts add up to the total passed in: 50,000 + 8,000 tax = 58,000. With the supplier's
    // opening balance of 45,000 that makes 103,000 owed. Change the three amounts together.
    f.bill(QStringLiteral("Mombasa Cement & Hardware Traders"), 58000, QStringLiteral("unpaid"), [](ExpenseBill& b) {
        b.subtotal = 50000;
        b.tax_amount = 8000;
        b.notes = QStringLiteral("200 bags of cement");
        b.expense_date = QStringLiteral("2026-03-08");
    });
    // A part-paid bill: 10,000 + 1,600 tax = 11,600, of which 5,000 is paid, so 6,600 stays open.
    // It is the one record here between unpaid and paid.
    f.bill(QStringLiteral("Kenya Power"), 11600, QStringLiteral("partial"), [](ExpenseBill& b) {
        b.subtotal = 10000;
        b.tax_amount = 1600;
        b.amount_paid = 5000;
        b.paid_from_account_code = QStringLiteral("1010");
        b.expense_account_code = QStringLiteral("6100");
        b.expense_account_name = QStringLiteral("Utilities, Power & Internet");
        b.expense_date = QStringLiteral("2026-03-06");
    });
    // Marked as an expense, not a bill, and paid in full, so the list holds both record types and
    // a row with nothing left to pay.
    f.bill(QStringLiteral("Westlands Property Managers"), 45000, QStringLiteral("paid"), [](ExpenseBill& b) {
        b.record_type = QStringLiteral("expense");
        b.paid_from_account_code = QStringLiteral("1010");
        b.notes = QStringLiteral("March shop rent");
        b.expense_account_code = QStringLiteral("6000");
        b.expense_account_name = QStringLiteral("Rent & Lease");
        b.expense_date = QStringLiteral("2026-03-01");
    });
    // Seedlings bought across the border, no rate held: the cards show each currency's own figure.
    f.bill(QStringLiteral("Kampala Growers"), 640000, QStringLiteral("unpaid"), [](ExpenseBill& b) {
        b.currency = QStringLiteral("UGX");
        b.expense_date = QStringLiteral("2026-03-04");
    });
    // The void row has no payee and is the one record dated in February, so the list is also drawn
    // with a blank name and a cancelled amount.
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
    // Stores one asset per call. The serial number is the same for each, as it is only there to
    // fill its field; the name, category, cost, method and salvage value are what differ between
    // the rows.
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
    // The three assets cover both depreciation methods, and the van alone keeps a salvage value:
    // 3,450,000 less 450,000 leaves 3,000,000 to write off over its life.
    asset(QStringLiteral("Isuzu NQR Delivery Van"), QStringLiteral("Vehicles & Motorcycles"), 3450000,
          QStringLiteral("straight_line"), 450000);
    asset(QStringLiteral("Commercial Bakery Oven"), QStringLiteral("Equipment & Machinery"), 820000,
          QStringLiteral("reducing_balance"), 0);
    asset(QStringLiteral("POS Terminal & Receipt Printer"), QStringLiteral("IT & POS Hardware"), 96000,
          QStringLiteral("straight_line"), 0);
    // Runs after the assets are stored, since a charge for the month needs assets to fall on. The
    // month is the one before the budgets below, so the register is drawn with a charge already
    // taken.
    f.store().postMonthlyAssetDepreciation(AccountingFixture::kTenant, QStringLiteral("2026-02"), nullptr, nullptr);
    // The first element spells out std::pair and so fixes the type that the braced ones after it
    // convert to; without it the list has no type to deduce. These are budgets for 2026-03, and
    // three of the codes, 6000, 6100 and 6300, are also the expense accounts used by the bills in
    // fillBooks.
    for (const auto& [code, amount] : {std::pair{"4000", 600000.0}, {"5000", 250000.0}, {"6000", 45000.0},
                                        {"6100", 10000.0}, {"6300", 8000.0}})
        f.store().setMonthlyAccountBudget(AccountingFixture::kTenant, QStringLiteral("2026-03"),
                                          QString::fromLatin1(code), amount, true);
}

// Cheques in each state, a van's and a rider's fuel and service log, returns both ways and a box
// paid out of and topped up.
void fillFinanceRegisters(AccountingFixture& f)
{
    const QString t = AccountingFixture::kTenant;
    VaultCore& db = f.store();
    // Stores a cheque and hands back the record, because clearing and bouncing name the cheque by
    // its id. The two cheques that stay as entered ignore the result.
    const auto cheque = [&](const QString& direction, const QString& party, const QString& bank, double amount,
                            const QString& maturity) {
        PostDatedChequeRecord c;
        c.direction = direction;
        c.party_name = party;
        c.bank_name = bank;
        // The number is derived from the amount so that callers need not pass one: 48,000 % 97 is
        // 82, which gives 004182, and 15,500 % 97 is 77, which gives 004177. The four amounts used
        // here give four different numbers; two amounts with the same remainder would share one.
        c.cheque_number = QStringLiteral("00") + QString::number(4100 + int(amount) % 97);
        c.maturity_date = maturity;
        c.amount = amount;
        db.upsertPostDatedCheque(t, c);
        return c;
    };
    // Cleared and bounced cheques are first entered like the others and then moved on through the
    // store's own calls, so their state comes from the same steps the program uses and not from a
    // field set by hand.
    const PostDatedChequeRecord cleared = cheque(QStringLiteral("incoming_customer"), QStringLiteral("Amina Otieno"),
                                                 QStringLiteral("KCB Bank Kenya"), 48000, QStringLiteral("2026-03-01"));
    db.clearPostDatedCheque(t, cleared.id, nullptr);
    const PostDatedChequeRecord bounced = cheque(QStringLiteral("incoming_customer"), QStringLiteral("Juma Hardware"),
                                                 QStringLiteral("Equity Bank Kenya"), 15500, QStringLiteral("2026-03-05"));
    db.bouncePostDatedCheque(t, bounced.id, 2500, nullptr);
    // These two are left as entered, one outgoing and one incoming, with maturity dates in March
    // and April, so the register also shows open cheques in both directions.
    cheque(QStringLiteral("outgoing_supplier"), QStringLiteral("Mombasa Cement & Hardware Traders"),
           QStringLiteral("NCBA Bank Kenya"), 58000, QStringLiteral("2026-03-10"));
    cheque(QStringLiteral("incoming_customer"), QStringLiteral("Westlands Builders Ltd"),
           QStringLiteral("Co-operative Bank of Kenya"), 125000, QStringLiteral("2026-04-15"));

    const auto fleet = [&](const QString& plate, const QString& model, const QString& driver, const QString& type,
                           double km, double litres, double cost) {
        FleetVehicleLogEntry e;
        e.plate_number = plate;
        e.vehicle_model = model;
        e.driver_name = driver;
        e.log_type = type;
        e.odometer_km = km;
        e.fuel_litres = litres;
        e.cost_amount = cost;
        // Only an entry that is not for fuel carries a next due date, so the column is drawn both
        // filled and blank.
        e.next_due_expiry_date = type == QLatin1String("fuel") ? QString() : QStringLiteral("2026-06-10");
        db.recordFleetVehicleLog(t, e, nullptr, nullptr);
    };
    // The van's three entries go in with a rising odometer, 45,200, then 45,600, then 46,100 km,
    // as a real log would. Keep that order if entries are added. The rider's entry has no driver,
    // which shows the blank cell.
    fleet(QStringLiteral("KDM 412T"), QStringLiteral("Isuzu NQR"), QStringLiteral("Peter Kamau"), QStringLiteral("fuel"),
          45200, 35, 6300);
    fleet(QStringLiteral("KMFA 218B"), QStringLiteral("Boxer 150"), QString(), QStringLiteral("fuel"), 12800, 6, 1080);
    fleet(QStringLiteral("KDM 412T"), QStringLiteral("Isuzu NQR"), QStringLiteral("Peter Kamau"),
          QStringLiteral("service"), 45600, 0, 18500);
    fleet(QStringLiteral("KDM 412T"), QStringLiteral("Isuzu NQR"), QStringLiteral("Peter Kamau"), QStringLiteral("fuel"),
          46100, 40, 7200);

    // The items go into stock before the returns below, which refer to them by the ids "cement"
    // and "paint".
    InventoryItem cement = makeItem(t, QStringLiteral("cement"), QStringLiteral("Bamburi Cement 50kg"), 200, 850, 720);
    cement.sku = QStringLiteral("CEM-50");
    cement.unit = QStringLiteral("bags");
    db.upsertInventoryItem(cement, false);
    db.upsertInventoryItem(makeItem(t, QStringLiteral("paint"), QStringLiteral("Crown Emulsion 4L"), 30, 2400, 1650),
                           false);
    const auto giveBack = [&](const QString& item, double qty, const QString& mode, const QString& reason) {
        SupplierPurchaseReturn r;
        r.vendor_name = QStringLiteral("Mombasa Cement & Hardware Traders");
        r.item_id = item;
        r.qty_returned = qty;
        r.settlement_mode = mode;
        r.reason = reason;
        db.recordSupplierPurchaseReturn(t, r, nullptr);
    };
    // One return is set against what the shop owes and one is refunded in cash, the second without
    // a reason, so both settlement modes and an empty reason are drawn.
    giveBack(QStringLiteral("cement"), 12, QStringLiteral("ap_credit_offset"), QStringLiteral("Torn bags on delivery"));
    giveBack(QStringLiteral("paint"), 3, QStringLiteral("cash_refund"), QString());

    const auto payOut = [&](const QString& payee, const QString& purpose, double amount) {
        PettyCashVoucherEntry v;
        v.payee_or_source = payee;
        v.description = purpose;
        v.amount = amount;
        db.issuePettyCashVoucher(t, v, nullptr, nullptr);
    };
    // The order makes the picture: two vouchers, 850 + 1,240 = 2,090 paid out, then the top-up,
    // then 360 more. The last voucher has to follow the top-up, or the box would be drawn straight
    // after it with nothing spent since.
    payOut(QStringLiteral("Rider Messenger"), QStringLiteral("Bank deposit run, Westlands branch"), 850);
    payOut(QStringLiteral("Office Cleaner"), QStringLiteral("Drinking water, tea & milk"), 1240);
    db.replenishPettyCashToCeiling(t, QStringLiteral("1020"), nullptr, nullptr);
    payOut(QStringLiteral("Kenya Post"), QStringLiteral("Postage of supplier statements"), 360);

    const auto partner = [&](const QString& name, double share, const QString& type, const QString& method) {
        PartnerEquityDistribution e;
        e.partner_name = name;
        e.ownership_share_percent = share;
        e.entry_type = type;
        e.gross_pool_or_call_amount = 500000;
        e.payment_method = method;
        db.recordPartnerEquityOrDividend(t, e, nullptr, nullptr);
    };
    // The three shares, 40, 35 and 25, make up 100 percent. One partner pays capital in and two
    // draw dividends, so both entry types are shown; the long company name tests the width of its
    // column.
    partner(QStringLiteral("Wanjiru Kamau"), 40, QStringLiteral("capital_injection"), QStringLiteral("M-Pesa"));
    partner(QStringLiteral("Otieno Ochieng Holdings Ltd"), 35, QStringLiteral("dividend_distribution"),
            QStringLiteral("Bank Transfer"));
    partner(QStringLiteral("Amina Hassan"), 25, QStringLiteral("dividend_distribution"), QStringLiteral("Bank Transfer"));
}

// The page over the filled books at the size its forms open over; null when it did not show.
AccountingPage* booksOnScreen(AccountingFixture& f)
{
    if (!f.open())
        return nullptr;
    // The records are stored before the page is asked for and shown, so the caller meets it with
    // the books already in it.
    fillBooks(f);
    AccountingPage& page = f.page();
    page.resize(1112, 800);
    page.show();
    // The wait gives up after a time limit and returns false, which becomes the null that callers
    // must check before they use the page.
    return QTest::qWaitForWindowExposed(&page) ? &page : nullptr;
}

} // namespace

// Each test builds its own fixture, so no records or rights carry over from one test to the next.
// The shape is the same throughout: open the books, fill them if the row asks, show a page or
// dialog, take its picture and compare the string that comes back with an empty one. An empty
// string is the pass; whatever else comes back makes the comparison fail and is printed with it.
// The dialog tests start that string as "not shown", so a dialog that never opens fails as well.
class TstAccountingShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); } // as the program looks

    // The shared helper must add columns named "records" (bool) and "size" (QSize), because the
    // test fetches them by exactly those names and types.
    void tabsShowWhole_data() { addPageRoomRows(); }
    void tabsShowWhole()
    {
        QFETCH(bool, records);
        QFETCH(QSize, size);
        AccountingFixture f;
        QVERIFY(f.open());
        if (records)
            fillBooks(f);
        AccountingPage& page = f.page();
        QVERIFY(showInRoom(page, size));
        QCOMPARE(page.size(), size); // nothing holds the page wider than that room
        // Listed in the order of the tab indexes, as the loop uses one number for both the tab and
        // its name. A tab moved or added in the page needs this list, the loop's bound and the
        // test for tab 3 changed too.
        static const char* const names[] = {"expenses", "suppliers", "chart", "reconciliation"};
        for (int tab = 0; tab < 4; ++tab) {
            f.a().tabs()->setCurrentIndex(tab);
            if (records && tab == 3)
                f.a().statementBalance()->setValue(-48500); // a statement that differs from the books
            // The file name carries the fill and the size, so rows do not overwrite each other's
            // pictures: the chart tab with records at 1112 x 800 would become
            // accounting_records_chart_1112x800.png. A failed comparison ends the row here, and
            // its later tabs are then not shot.
            QCOMPARE(shotOf(&page,
                            QStringLiteral("accounting_%1_%2_%3x%4.png")
                                .arg(records ? "records" : "empty", names[tab])
                                .arg(size.width())
                                .arg(size.height()),
                            120),
                     QString());
        }
    }

    void formsShowWhole()
    {
        AccountingFixture f;
        AccountingPage* shown = booksOnScreen(f);
        QVERIFY(shown);
        AccountingPage& page = *shown;
        // Opens a form, shoots it while it is up and leaves it by Cancel, so that no form stores
        // anything the next one would show. The comparison sits inside the lambda, where a failure
        // returns from the lambda alone: the test is marked failed, but the remaining forms are
        // still opened and shot.
        const auto shoot = [&](const std::function<void()>& open, const QString& name) {
            QString cut = QStringLiteral("not shown");
            f.driveForm(
                open,
                [&](QDialog* d) { cut = shotOf(d, name, 120); },
                QStringLiteral("Cancel"));
            QCOMPARE(cut, QString());
        };
        // The third argument asks for the bill form. The expense form, which has a test of its own
        // below, is reached by the same method with no arguments.
        shoot([&] { page.openExpenseBillDialog(nullptr, QString(), QStringLiteral("bill")); },
              QStringLiteral("accounting_bill_form.png"));
        shoot([&] { f.a().clickExpenseButton(0, ExpenseTableModel::PayButton); },
              QStringLiteral("accounting_payment_form.png"));
        // Rows are chosen by position. Suppliers are listed by name, so row 1 is Mombasa Cement,
        // after Kenya Power. A supplier added to fillBooks with an earlier name would shift these
        // clicks to another record.
        shoot([&] { f.a().clickVendorButton(1, VendorTableModel::EditButton); },
              QStringLiteral("accounting_supplier_form.png"));
        shoot([&] { f.a().clickVendorButton(1, VendorTableModel::StatementButton); },
              QStringLiteral("accounting_statement.png"));
    }

    // The expense form as it opens (empty) and as it refuses a save without a payee, at its own
    // size and over a 1366 x 768 screen.
    void theExpenseFormShowsWhole_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("file");
        // A default QSize is invalid, and that is how a row says "leave the dialog at its own
        // size".
        QTest::newRow("as it opens") << false << QSize() << "accounting_expense_form.png";
        QTest::newRow("as it opens at 1366") << false << QSize(1366, 768) << "accounting_expense_form_1366.png";
        QTest::newRow("refused") << true << QSize() << "accounting_expense_form_refused.png";
        QTest::newRow("refused at 1366") << true << QSize(1366, 768) << "accounting_expense_form_refused_1366.png";
    }
    void theExpenseFormShowsWhole()
    {
        QFETCH(bool, refused);
        QFETCH(QSize, size);
        QFETCH(QString, file);
        AccountingFixture f;
        AccountingPage* page = booksOnScreen(f);
        QVERIFY(page);
        QString cut = QStringLiteral("not shown");
        f.driveForm([&] { page->openExpenseBillDialog(); },
                    [&](QDialog* d) {
                        // The refusal has to happen before the picture, so the save is pressed
                        // here and not by driveForm, which only gets to press Cancel afterwards.
                        // The caption is compared whole, its two leading spaces included, and must
                        // be kept the same as the form's.
                        if (refused)
                            for (QPushButton* b : d->findChildren<QPushButton*>())
                                if (b->text() == QLatin1String("  Save Record"))
                                    b->click();
                        cut = registerShot(d, size, file);
                    },
                    QStringLiteral("Cancel"));
        QCOMPARE(cut, QString());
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
        // The title ends in the month, the same one fillRegisters sets its budgets for. If one
        // month moves, the other has to move with it.
        const QString budgets = QStringLiteral("Monthly Budgets vs. Actuals Variance Studio \u2014 2026-03");
        QTest::newRow("assets") << assets << QString() << QSize() << "accounting_assets.png";
        QTest::newRow("assets at 1366") << assets << QString() << QSize(1366, 768) << "accounting_assets_1366.png";
        // The only row with a second title: the form is opened from within the register, and it is
        // the form that is shot.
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
        const auto shoot = [&](QDialog* d) { cut = registerShot(d, size, file); };
        // Declared after the string and the lambda that the callbacks use by reference, so it is
        // destroyed before them. Keep that order.
        QObject watch;
        // The watch is set before the dialog is opened further down, so a dialog that holds up its
        // caller until it is closed is still met and shot.
        whenModalTitled(&watch, title, [&](QDialog* d) {
            if (form.isEmpty()) {
                shoot(d);
                return;
            }
            // The same order one level down: the watch for the form is set before the button that
            // opens it is clicked. It hangs on the register dialog, which is the form's opener.
            whenModalTitled(d, form, shoot);
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("  Register Asset"))
                    b->click();
        });
        // The start of the title decides which dialog opens. The rows have two titles, and one
        // that does not begin with "Fixed" opens the budgets, so a third register would need a
        // choice of its own here.
        title.startsWith(QLatin1String("Fixed")) ? page.openFixedAssetsDialog() : page.openBudgetsVarianceDialog();
        f.settle();
        QCOMPARE(cut, QString());
    }

    // The cheque, fleet, purchase-return, petty cash and partner equity registers with records, at the size they
    // open at and on a 1366 x 768 screen.
    void financeRegistersShowWhole_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("file");
        // The titles, the short names below and the cases of the switch in the test share one
        // index, 0 to 4. A register has to be added at the same place in all three, and the loop's
        // bound raised.
        const QString titles[] = {
            QStringLiteral("Post-Dated Cheques (PDC-XXXX) & Bank Clearing / Bounce Register"),
            QStringLiteral("Fleet, Delivery Vehicle Fuel & Service Maintenance Log (FLT)"),
            QStringLiteral("Supplier Purchase Returns & Debit Notes (PRN-XXXX)"),
            QStringLiteral("Petty Cash Float Custodian Box & Imprest Replenishment (PCV)"),
            QStringLiteral("Multi-Partner Equity Capital Calls & Dividend Profit Distributions (EQT-DIV)"),
        };
        const char* const names[] = {"cheques", "fleet", "returns", "pettycash", "equity"};
        for (int i = 0; i < 5; ++i)
            for (const QSize& size : {QSize(), QSize(1366, 768)})
                QTest::addRow("%s %s", names[i], size.isValid() ? "1366" : "default")
                    << i << titles[i] << size
                    << QStringLiteral("accounting_%1%2.png").arg(names[i], size.isValid() ? "_1366" : "");
    }
    void financeRegistersShowWhole()
    {
        QFETCH(int, which);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(QString, file);
        AccountingFixture f;
        QVERIFY(f.open());
        fillBooks(f);
        fillFinanceRegisters(f);
        AccountingPage& page = f.page();
        page.resize(1112, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QString cut = QStringLiteral("not shown");
        const bool shown = f.withRegister(
            title,
            [&] {
                switch (which) {
                case 0: page.openPostDatedChequesDialog(); break;
                case 1: page.openFleetFuelLogsDialog(); break;
                case 2: page.openPurchaseReturnsDialog(); break;
                case 3: page.openPettyCashImprestDialog(); break;
                default: page.openPartnerEquityDividendsDialog(); break;
                }
            },
            [&](QDialog* d) { cut = registerShot(d, size, file); });
        // Checked before the picture's result, so a register that never came up under its title is
        // told apart from one that was cut short.
        QVERIFY(shown);
        QCOMPARE(cut, QString());
    }
};

// The class is declared in a source file, so its moc file has to be included after it, as the next
// line does; without that the signals and slots machinery of the class would not link.
ZUVENIKA_TEST_MAIN(TstAccountingShots)
#include "tst_accountingshots.moc"
