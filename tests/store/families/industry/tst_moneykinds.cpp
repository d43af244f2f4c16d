// The rule of each kind of industry money, read from its descriptor (FamilyMoney), over one record
// of a family of that kind through the family's own operation: goods bought are stock at what was
// paid, a deposit is owed to the payer, a hire moves no stock and no equity, a commission is wages,
// a service is service revenue, goods from the catalogue carry their item's tax, a cash margin is
// held by the issuer; nothing else moves, and every bill names its account as the chart does.
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/families/FamilyMoney.h"
#include "store/families/contracts/EquipmentRentalContract.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/DairyChillingMilkIntake.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/DimensionalCutOrderRecord.h"
#include "store/families/industry/construction/PropertyLeaseUnitRecord.h"
#include "store/families/industry/construction/ScrapMetalWeighInTicket.h"
#include "store/families/industry/construction/TenderBondGuaranteeRecord.h"
#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"

#include <QHash>

#include <cmath>
#include <functional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// One record of a family of a kind: the kind's account moves by `amount` (a debit for an asset or
// an expense, a credit for the others), the accounts in `others` by theirs, and nothing else.
struct MoneyKindCase
{
    // Becomes the tag of the data row, so a failing run names the case it came from.
    const char* name;
    FamilyMoney::Kind kind;
    const char* account; // the kind's account, as the books' rules name it
    // Runs the family's operation on the open store. A false answer fails the row with whatever
    // text the operation left in error.
    std::function<bool(VaultDatabase&, QString* error)> post;
    double amount;
    // Keyed by account code and signed as the balance moves: cash paid out is negative, a
    // liability taken on is positive. An account left out is expected to stay still, since a
    // missing key reads as 0.
    QHash<QString, double> others;
};

const MoneyKindCase kMoneyKindCases[] = {
    {"stock bought: a scrap weigh-in, 9.5 kg at 300 from the drawer", FamilyMoney::Kind::Intake, "1200",
     [](VaultDatabase& db, QString* e) {
         // 10 kg gross less 5 % leaves 9.5 kg; at 300 a kg that is 2,850, into stock at 1200 and
         // out of cash at 1000.
         ScrapMetalWeighInTicket s;
         s.collector_name = QStringLiteral("Juma");
         s.gross_weight_kg = 10;
         s.contamination_or_moisture_pct = 5;
         s.buy_rate_per_net_kg = 300;
         return faceOf<ConstructionVault>(db).weighAndPayoutScrapCollector("", s, QStringLiteral("Cash"), nullptr, e);
     },
     2850, {{"1000", -2850}}},
    {"stock bought: 100 l of milk at 50, paid by M-Pesa", FamilyMoney::Kind::Intake, "1200",
     [](VaultDatabase& db, QString* e) {
         // 100 l at 50 make the 5,000; naming M-Pesa is what takes it from 1020 where the scrap
         // case, paid in cash, takes its money from 1000.
         DairyChillingMilkIntake m;
         m.farmer_or_coop_supplier_name = QStringLiteral("Kiambu Dairy");
         m.raw_milk_delivered_liters = 100;
         m.buy_rate_per_liter = 50;
         m.alcohol_clot_test_passed = true;
         m.lactometer_density_reading = 1.028;
         return faceOf<AgroVault>(db).intakeRawMilkQcPayAndChillStock("", m, true, QStringLiteral("M-Pesa"), nullptr,
                                                                      e);
     },
     5000, {{"1020", -5000}}},
    {"a deposit: a hotel check-in's 2,000 by M-Pesa", FamilyMoney::Kind::Deposit, "2400",
     [](VaultDatabase& db, QString* e) {
         // The nightly rate is set although check-in must not post it: 4100 and 1100 are absent
         // from the others, so a room charge booked this early would fail the case.
         HotelGuestRoomFolio f;
         f.room_number = QStringLiteral("RM-1");
         f.guest_full_name = QStringLiteral("Amina");
         f.nightly_room_rate = 4500;
         f.deposit_paid = 2000;
         return faceOf<HospitalityVault>(db).checkInHotelGuestFolio("", f, QStringLiteral("M-Pesa"), e);
     },
     2000, {{"1020", 2000}}},
    {"a hire: one hammer for 3 days at 200, its 1,000 deposit held", FamilyMoney::Kind::Hire, "4100",
     [](VaultDatabase& db, QString* e) {
         // The hire earns 1 x 200 x 3 = 600 at 4100 and the 1,000 deposit goes to 2400 as a debt,
         // so cash rises by both together, 1,600.
         EquipmentRentalContract c;
         c.customer_name = QStringLiteral("Otieno");
         // Must be the id that init stocks; the test reads this item's quantity back after the
         // posting.
         c.item_id = QStringLiteral("mk-hammer");
         c.qty_rented = 1;
         c.daily_rate = 200;
         c.days_booked = 3;
         c.security_deposit = 1000;
         return db.checkoutEquipmentRental("", c, QStringLiteral("Cash"), nullptr, e);
     },
     600, {{"1000", 1600}, {"2400", 1000}}},
    {"a commission: the washer's 25 % of a 600 wash paid by M-Pesa", FamilyMoney::Kind::Commission, "6200",
     [](VaultDatabase& db, QString* e) {
         // 25 % of 600 is 150. The wash itself brings 600 into 1020 and 600 of revenue at 4100,
         // while the commission leaves the cash account 1000, not the M-Pesa one the customer paid
         // into.
         CarWashBayQueueTicket w;
         w.vehicle_plate_number = QStringLiteral("KDA 101A");
         w.washer_staff_name = QStringLiteral("Juma");
         w.package_price = 600;
         w.washer_commission_percent = 25;
         // The && keeps the order: w.id is read for the checkout after the intake has run, and a
         // refused intake stops the case there.
         return faceOf<HospitalityVault>(db).intakeCarWashBayTicket("", w, e)
             && faceOf<HospitalityVault>(db).completeCarWashBayCheckout("", w.id, QStringLiteral("M-Pesa"), nullptr,
                                                                        nullptr, e);
     },
     150, {{"1000", -150}, {"1020", 600}, {"4100", 600}}},
    {"a service: the rent roll's month for one shop", FamilyMoney::Kind::Service, "4100",
     [](VaultDatabase& db, QString* e) {
         PropertyLeaseUnitRecord u;
         u.unit_label = QStringLiteral("Shop 3");
         u.lessee_tenant_name = QStringLiteral("Wanjiku");
         u.monthly_base_rent = 15000;
         int billed = 0;
         // Enrolment and billing are measured together, so the 15,000 at 1100 and 4100 is the sum
         // of both steps. Asking for billed == 1 rejects a roll that succeeds without billing the
         // shop.
         return faceOf<ConstructionVault>(db).enrollPropertyLeaseUnit("", u, e)
             && faceOf<ConstructionVault>(db).billPropertyRentRollMonth("", QStringLiteral("2026-03"), &billed)
             && billed == 1;
     },
     15000, {{"1100", 15000}}},
    {"goods: 3 m2 of catalogue plywood at 1,500 and the item's 16 %, by card", FamilyMoney::Kind::Goods, "4000",
     [](VaultDatabase& db, QString* e) {
         // 1.25 x 2.4 is 3 m2 with no wastage, and 3 x 1,500 is 4,500 of sales. Tax of 16 % adds
         // 720, so the card account takes 5,220. The goods leave stock at cost, 3 x 1,000 = 3,000,
         // from 1200 to 5000.
         DimensionalCutOrderRecord c;
         c.customer_name = QStringLiteral("Baraka Joinery");
         // Ties the order to the item init stocks. The 16 % and the cost of 1,000 are found there;
         // the order sets neither.
         c.material_item_id = QStringLiteral("mk-plywood");
         c.material_name = QStringLiteral("Plywood");
         c.width_meters = 1.25;
         c.height_or_length_meters = 2.4;
         c.kerf_wastage_percent = 0;
         // Differs on purpose from the item's own unit price of 2,000, so the expected 4,500 holds
         // only if the order's rate is the one charged.
         c.rate_per_unit = 1500;
         return faceOf<ConstructionVault>(db).recordDimensionalCutOrder("", c, QStringLiteral("Card"), nullptr, e);
     },
     4500, {{"1010", 5220}, {"2100", 720}, {"5000", 3000}, {"1200", -3000}}},
    {"a cash margin: a tender bond's 20,000 from the bank", FamilyMoney::Kind::Margin, "1300",
     [](VaultDatabase& db, QString* e) {
         TenderBondGuaranteeRecord b;
         b.procuring_entity_name = QStringLiteral("County Roads");
         b.guarantee_amount = 200000;
         // The margin is what moves, from 1010 to 1300. The guarantee of 200,000 is ten times
         // larger and must appear in no account.
         b.cash_margin_held = 20000;
         return faceOf<ConstructionVault>(db).registerTenderBondGuarantee("", b, 0.0, QStringLiteral("Bank Transfer"),
                                                                          nullptr, e);
     },
     20000, {{"1010", -20000}}},
};

// Flattens the chart to code and balance so that two moments can be subtracted. The check is
// passed on for the caller who also wants the trial balance; null leaves it out.
QHash<QString, double> moneyKindBalances(VaultDatabase& db, TrialBalanceCheck* check = nullptr)
{
    QHash<QString, double> out;
    for (const LedgerAccount& a : db.computeChartOfAccountsWithBalances("t1", check))
        out.insert(a.code, a.balance);
    return out;
}

// Prices the item at twice its cost, so a posting that took the selling price for the cost would
// show as a doubled figure.
void stockMoneyKindItem(VaultDatabase& db, const char* id, double quantity, double cost)
{
    InventoryItem it;
    it.id = QString::fromUtf8(id);
    it.tenant_id = QStringLiteral("t1");
    it.sku = it.id.toUpper();
    it.name = it.id;
    it.stock_qty = quantity;
    it.unit_price = cost * 2;
    it.cost_price = cost;
    it.tax_rate = 16;
    QVERIFY(db.upsertInventoryItem(it, false));
}

} // namespace

// Each data row gets a new store with the chart and two items in it, takes the balances, posts one
// case and takes them again. The cases are judged on the difference, so the stock put in by init
// does not enter the figures.
class TstMoneyKinds : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->whole(); }

private slots:
    void init()
    {
        // The fixed date lies in March 2026, the month the rent roll case bills.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        // The chart has to exist before a case posts, and the balances compared are those of its
        // accounts.
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        // The 16 is the quantity the test expects to find unchanged at the end.
        stockMoneyKindItem(db(), "mk-hammer", 16, 500);
        stockMoneyKindItem(db(), "mk-plywood", 20, 1000);
    }
    void cleanup() { t.reset(); }

    void eachKindLandsOnItsAccount_data()
    {
        // The row carries an index into the table because a case holds a std::function and is no
        // type that test data can store as it stands.
        QTest::addColumn<int>("which");
        for (int i = 0; i < int(std::size(kMoneyKindCases)); ++i)
            QTest::newRow(kMoneyKindCases[i].name) << i;
    }
    void eachKindLandsOnItsAccount()
    {
        QFETCH(int, which);
        const MoneyKindCase& c = kMoneyKindCases[which];
        const QHash<QString, double> before = moneyKindBalances(db());
        QString error;
        QVERIFY2(c.post(db(), &error), qPrintable(error));
        // Checks the descriptor against the code written in the table, apart from the postings: a
        // kind mapped to another account fails here, a wrong posting fails in the loop below.
        QCOMPARE(QString::fromUtf8(FamilyMoney::account(c.kind).code), QString::fromUtf8(c.account));
        QHash<QString, double> moved = c.others;
        // Adds instead of assigning, so a figure the case already lists for the kind's own account
        // is kept; otherwise the sum starts from 0.
        moved[QString::fromUtf8(c.account)] += c.amount;
        TrialBalanceCheck check;
        const QHash<QString, double> after = moneyKindBalances(db(), &check);
        QVERIFY(check.balanced());
        // Walks the accounts as they stand afterwards, so one that appeared with the posting
        // counts from 0. The tolerance of half a cent absorbs rounding in doubles and still
        // catches a cent gone astray.
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QVERIFY2(std::abs(it.value() - before.value(it.key()) - moved.value(it.key())) < 0.005,
                     qPrintable(QStringLiteral("%1 moved %2").arg(it.key()).arg(it.value() - before.value(it.key()))));
        // A hire moves no stock: the hammer stays 16.
        InventoryItem hammer;
        // Holds for each case, not just the hire, since no other case names the hammer.
        QVERIFY(db().findInventoryItem("t1", QStringLiteral("mk-hammer"), &hammer));
        QCOMPARE(hammer.stock_qty, 16.0);
        // A bill names its account by the chart's own name.
        for (const ExpenseBill& b : db().getExpensesAndBills("t1", QString()))
            QCOMPARE(b.expense_account_name, FamilyMoney::chartName(db(), "t1", b.expense_account_code));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstMoneyKinds)
#include "tst_moneykinds.moc"
