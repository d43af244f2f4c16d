// The tank dip, pawn pledge, bakery yield and cooperative weighment registers on the real inventory
// page and store: what a write reckons and shows, the row actions that close a pledge, mark a bake
// down or close its day and pay a farmer, the page shown the stock they move, and the refusals
// that change nothing.
#include "InventoryFixture.h"
#include "TestRegistry.h"
#include "../industry/IndustryDialogDriver.h"

#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/ProductTableModel.h"
#include "store/families/industry/BakeryKitchenYieldBatch.h"
#include "store/families/industry/BulkTankDipReconciliation.h"
#include "store/families/industry/CollateralPledgeTicket.h"
#include "store/families/industry/CooperativeDailyWeighmentRecord.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"

#include <QtTest/QTest>

#include <cmath>
#include <limits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// NaN marks an input to leave alone because zero is a real entry in these rows: a fee of 0 or a
// weighing of 0 has to be typed. NaN compares unequal even to itself, so tpbwType() tests for it
// with std::isnan and not with ==.
constexpr double kTpbwKeep = std::numeric_limits<double>::quiet_NaN();

// A register by its code: its title, its stored list's key and how the page opens it.
struct TpbwRegister
{
    QString title;
    // Only the front part of the key: tpbwStored() appends the tenant to it before reading.
    QString key;
    // A pointer to a member of the page, so one helper can open whichever register a data row
    // names.
    void (InventoryPage::*open)();
};

// The last return has no test of its own: a code other than the three above it gives the AG-CUM
// register. The if/else chains further down treat AG-CUM as the remaining case in the same way, so
// a new register needs a branch in each of them.
TpbwRegister tpbwRegister(const QString& code)
{
    if (code == QLatin1String("TNK-DIP"))
        return {QStringLiteral("Bulk Fuel, LPG Sphere & Borehole Water Tank Dip-Stick Reconciliation (TNK-DIP)"),
                QStringLiteral("bulk_tank_dip_logs_"), &InventoryPage::openBulkTankDipDialog};
    if (code == QLatin1String("PWN-PLG"))
        return {QStringLiteral("Pawnshop / Collateralized Micro-Pledge & Buy-Back Custody Vault (PWN-PLG)"),
                QStringLiteral("collateral_pledge_tickets_"), &InventoryPage::openCollateralPledgesDialog};
    if (code == QLatin1String("BKR-YLD"))
        return {QStringLiteral("Bakery / Kitchen Daily Yield & Unsold Evening Markdown (BKR-YLD)"),
                QStringLiteral("bakery_kitchen_yield_batches_"), &InventoryPage::openBakeryYieldMarkdownDialog};
    return {QStringLiteral("Cooperative / SACCO Milk, Tea & Coffee Daily Weighment Cumulator (AG-CUM)"),
            QStringLiteral("cooperative_weighments_"), &InventoryPage::openCooperativeWeighmentsDialog};
}

// Opens the register that goes with the code and hands its dialog to act, where the checks that
// need the table, the inputs or the toasts belong. The opener captures its own copy of reg but
// takes the fixture by reference.
void inTpbwRegister(InventoryFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const TpbwRegister reg = tpbwRegister(code);
    // The inner brackets are needed: a call binds tighter than .*, so without them the member
    // pointer itself would be called.
    inDeskDialog(reg.title, act, [&f, reg] { (f.page().*reg.open)(); });
}

// Reads the list as the raw text the store holds. Comparing two such readings also catches a
// change in a field that no table cell shows.
QString tpbwStored(InventoryFixture& f, const QString& code)
{
    return f.store().getSecret(tpbwRegister(code).key + InventoryFixture::kTenant);
}

// Types the texts into the line edits and the numbers into the number boxes, left to right; a
// null text or a NaN leaves its input as it is.
void tpbwType(QDialog* d, const QStringList& texts, const QList<double>& numbers)
{
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    for (int i = 0; i < texts.size() && i < edits.size(); ++i)
        if (!texts[i].isNull())
            edits[i]->setText(texts[i]);
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    for (int i = 0; i < numbers.size() && i < boxes.size(); ++i)
        if (!std::isnan(numbers[i]))
            boxes[i]->setValue(numbers[i]);
}

QStringList tpbwTexts(QDialog* d)
{
    QStringList out;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        out << e->text();
    return out;
}

QList<double> tpbwNumbers(QDialog* d)
{
    QList<double> out;
    for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
        out << box->value();
    return out;
}

// The cells of row 0 after its number, up to (not with) the action cell of a register that has one.
QStringList tpbwCells(QTableView* t, const QString& code)
{
    QStringList out;
    // TNK-DIP has no row action, so its last column is data and is read too. In the other
    // registers the last column holds buttons or the closing text and is checked separately.
    // Either way four cells come back for the rows below: columns 1 to 4 of five in TNK-DIP, and 1
    // to 4 of six elsewhere.
    const int last = code == QLatin1String("TNK-DIP") ? columnCount(t) : columnCount(t) - 1;
    for (int c = 1; c < last; ++c)
        out << cellText(t, 0, c);
    return out;
}

// A toast's detail that names a document the store numbered: "<doc>" stands for that number.
bool tpbwToastMatches(const QStringList& shown, const QStringList& expected)
{
    // This comes first because the loop indexes both lists by the same i.
    if (shown.size() != expected.size())
        return false;
    for (int i = 0; i < shown.size(); ++i) {
        const qsizetype at = expected[i].indexOf(QStringLiteral("<doc>"));
        // Without a placeholder the texts must be equal. With one, the parts before and after it
        // must match and something must stand between them. For "Booked GL 1350 (<doc>)" the
        // placeholder is at 16, the tail is ")" and the shown text must be longer than 22 - 5 = 17
        // characters, so "Booked GL 1350 ()" with no number fails.
        if (at < 0 ? shown[i] != expected[i]
                   : !shown[i].startsWith(expected[i].left(at)) || !shown[i].endsWith(expected[i].mid(at + 5))
                         || shown[i].size() <= expected[i].size() - 5)
            return false;
    }
    return true;
}

// The record kept by another till between the fill and the click.
void tpbwCloseElsewhere(InventoryFixture& f, const QString& code)
{
    const QString tenant = InventoryFixture::kTenant;
    if (code == QLatin1String("PWN-PLG")) {
        const auto list = f.store().getCollateralPledgeTickets(tenant);
        QVERIFY(f.store().redeemOrForfeitPledgeTicket(tenant, list[0].id, QStringLiteral("redeem"),
                                                      QStringLiteral("Cash"), nullptr, nullptr));
    } else {
        const auto list = f.store().getCooperativeWeighments(tenant);
        QVERIFY(f.store().settleCooperativeFarmerPayout(tenant, list[0].id, QStringLiteral("Cash"), nullptr, nullptr));
    }
}

// The texts a register's worked record is written with.
QStringList tpbwWorkedTexts(const QString& code)
{
    if (code == QLatin1String("PWN-PLG"))
        return {QStringLiteral("Amina Wanjiru"), QStringLiteral("2781"), QStringLiteral("Nikon D750"),
                QStringLiteral("SN-D750-1")};
    if (code == QLatin1String("BKR-YLD"))
        return {QStringLiteral("Sourdough Loaf")};
    // The null first text leaves the member number as the form has it; only the farmer's name is
    // typed.
    return {QString(), QStringLiteral("Mary Njeri")};
}

// Searches the rows of the page's model and not the store, so a hit proves that the page itself
// has taken up the item. Returns the first item of that exact name, or null when the page shows
// none.
const InventoryItem* tpbwShownItem(InventoryFixture& f, const QString& name)
{
    ProductTableModel* model = f.a().model();
    for (int r = 0; r < model->rowCount(); ++r)
        if (const InventoryItem* item = model->itemAt(r); item && item->name == name)
            return item;
    return nullptr;
}

} // namespace

// Runs the four registers through the same few tests, each fed by a table of rows: Qt Test calls a
// _data function first and then its test once for each row. Each run builds its own fixture, so
// records and document numbers start afresh. The steps on the open dialog happen inside the lambda
// given to inTpbwRegister(); what has to hold in the store or on the inventory page is mostly
// checked after that call returns. Snapshots are taken just before the click under test, so only
// its own effect is measured.
class TstTankPledgeBakeryWeigh : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every row, a failed one included, so prompt answers that a row set
    // up but never used do not reach the next row.
    void cleanup() { dropDeskAnswers(); }

    // A record another version or an import left outside the form's ranges shows what it holds,
    // and the sums it feeds take only what the trade allows.
    void aStoredRecordShowsAsKept_data()
    {
        QTest::addColumn<QString>("code");
        // A label that the test body compares with fixed texts, so the two must be spelled alike.
        // Only the bakery rows are told apart by it; the other two registers have one row each and
        // their odd value is fixed in the body.
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QStringList>("cells");
        // The cell shows the kept 120 % but reckons the price with no more than 90 % off: 220 *
        // 0.10 = 22. Taking the full 120 % off would give a price below zero.
        QTest::newRow("BKR-YLD markdown of 120 % priced at 90 % off")
            << "BKR-YLD" << "markdown 120"
            << QStringList{"Rye Loaf", "58 / 60 (96.7%)", "KES 220 -> 22 (-120%)", "Fresh on shelf"};
        // A plan of 0 cannot be divided by, so the yield is expected to read 100.0%. The markdown
        // here is the ordinary one: 220 less 35 % is 143.
        QTest::newRow("BKR-YLD no plan, a full yield")
            << "BKR-YLD" << "plan 0" << QStringList{"Rye Loaf", "58 / 0 (100.0%)", "KES 220 -> 143 (-35%)", "Fresh on shelf"};
        // The fee is shown as stored, but the sum counts it as 0, so 25,000 stays 25,000 and does
        // not fall to 24,500.
        QTest::newRow("PWN-PLG negative fee adds nothing")
            << "PWN-PLG" << "fee -500"
            << QStringList{"Amina", "Gold Chain", "KES 25,000 + -500 = 25,000", "In vault custody"};
        // 42.5 + 37.5 = 80.0 kg, worth 4,400 at 55 per kg, a rate the seed leaves to the record's
        // own default. Subtracting -800 would pay 5,200; the net stays at the gross.
        QTest::newRow("AG-CUM negative advance raises nothing")
            << "AG-CUM" << "advance -800"
            << QStringList{"MBR-0001 \u00B7 Mary Njeri (Raw Milk)", "80.0 kg", "KES 4,400 - -800", "KES 4,400.00"};
    }
    void aStoredRecordShowsAsKept()
    {
        QFETCH(QString, code);
        QFETCH(QString, seed);
        QFETCH(QStringList, cells);
        InventoryFixture f;
        QVERIFY(f.open());
        const QString tenant = InventoryFixture::kTenant;
        if (code == QLatin1String("BKR-YLD")) {
            BakeryKitchenYieldBatch b;
            b.product_name = QStringLiteral("Rye Loaf");
            b.expected_yield_units = seed == QLatin1String("plan 0") ? 0 : 60;
            b.actual_produced_units = 58;
            b.regular_selling_price = 220;
            b.evening_markdown_percent = seed == QLatin1String("markdown 120") ? 120 : 35;
            QVERIFY(f.store().logBakeryKitchenYieldBatch(tenant, b, nullptr));
        } else if (code == QLatin1String("PWN-PLG")) {
            CollateralPledgeTicket t;
            t.pledgor_name = QStringLiteral("Amina");
            t.collateral_description = QStringLiteral("Gold Chain");
            t.principal_disbursed = 25000;
            t.storage_fee_amount = -500;
            QVERIFY(f.store().issueCollateralPledgeTicket(tenant, t, QStringLiteral("Cash"), nullptr, nullptr));
        } else {
            CooperativeDailyWeighmentRecord w;
            w.farmer_name = QStringLiteral("Mary Njeri");
            w.morning_kg = 42.5;
            w.evening_kg = 37.5;
            w.agro_store_advance_deducted = -800;
            QVERIFY(f.store().recordCooperativeDailyWeighment(tenant, w, nullptr));
        }
        f.page();
        // The record is already stored when the register opens, and nothing is typed or pressed
        // here, so these cells come from the fill on opening alone.
        inTpbwRegister(f, code, [&](QDialog* d) { QCOMPARE(tpbwCells(registerTable(d), code), cells); });
    }

    // A write with the form's values: the record's reckoning in its cells and toast (a warning
    // exactly where the record says something is wrong), what the form keeps, and whether the
    // inventory page was refreshed at once.
    void aWriteShowsItsReckoning_data()
    {
        QTest::addColumn<QString>("code");
        // Only AG-CUM rows can use a count above 0, because the test writes weighments for it
        // whatever the row's code is.
        QTest::addColumn<int>("before"); // records already kept
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<bool>("warns");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("colour"); // of the last cell (none: not checked)
        QTest::addColumn<QStringList>("kept"); // the line edits after the write
        // True for the bakery row alone: its write puts stock on the shelf, which the page has to
        // show at once.
        QTest::addColumn<bool>("pageRefreshed");
        const QString green = QStringLiteral("#059669");
        const QString red = QStringLiteral("#dc2626");
        const QString tank = QStringLiteral("Underground PMS Tank #1");
        // The untouched form has a book of 8,500 against a dip of 8,490. The 10 L missing are
        // inside the tolerance, so there is no warning and the cell is green.
        QTest::newRow("TNK-DIP initial form")
            << "TNK-DIP" << 0 << QStringList() << QList<double>()
            << QStringList{"Tank Dip Recorded \u2014 TNK-DIP-0001", "Variance: -10.0 L"} << false
            << QStringList{tank, "8,500.0 L", "8,490.0 L", "-10.0 L (WITHIN TOLERANCE)"} << green << QStringList{tank}
            << false;
        // The fourth number box is the dip reading: 8,480 - 8,500 = -20, past the tolerance, so
        // the toast is a warning and the cell is red.
        QTest::newRow("TNK-DIP 20 L short")
            << "TNK-DIP" << 0 << QStringList() << QList<double>{kTpbwKeep, kTpbwKeep, kTpbwKeep, 8480}
            << QStringList{"Tank Dip Recorded \u2014 TNK-DIP-0001", "Variance: -20.0 L"} << true
            << QStringList{tank, "8,500.0 L", "8,480.0 L", "-20.0 L (ABNORMAL SHRINKAGE)"} << red << QStringList{tank}
            << false;
        // This row and the next one fix the edge of the tolerance: exactly 15.0 L short still
        // passes, 0.1 L more does not.
        QTest::newRow("TNK-DIP 15.0 L short, at the tolerance")
            << "TNK-DIP" << 0 << QStringList() << QList<double>{kTpbwKeep, kTpbwKeep, kTpbwKeep, 8485}
            << QStringList{"Tank Dip Recorded \u2014 TNK-DIP-0001", "Variance: -15.0 L"} << false
            << QStringList{tank, "8,500.0 L", "8,485.0 L", "-15.0 L (WITHIN TOLERANCE)"} << green << QStringList{tank}
            << false;
        QTest::newRow("TNK-DIP 15.1 L short")
            << "TNK-DIP" << 0 << QStringList() << QList<double>{kTpbwKeep, kTpbwKeep, kTpbwKeep, 8484.9}
            << QStringList{"Tank Dip Recorded \u2014 TNK-DIP-0001", "Variance: -15.1 L"} << true
            << QStringList{tank, "8,500.0 L", "8,484.9 L", "-15.1 L (ABNORMAL SHRINKAGE)"} << red << QStringList{tank}
            << false;
        // Sales of 20,000 would take the book below zero; it is shown as 0.0 instead, so the whole
        // dip of 8,490 counts as surplus. Only a shortage is abnormal, hence green without a
        // warning. The name is stored trimmed, while the form keeps the spaces as typed.
        QTest::newRow("TNK-DIP sold beyond the book, a surplus")
            << "TNK-DIP" << 0 << QStringList{"  Borehole Tank B  "} << QList<double>{kTpbwKeep, 500, 20000, kTpbwKeep}
            << QStringList{"Tank Dip Recorded \u2014 TNK-DIP-0001", "Variance: 8490.0 L"} << false
            << QStringList{"Borehole Tank B", "0.0 L", "8,490.0 L", "8490.0 L (WITHIN TOLERANCE)"} << green
            << QStringList{"  Borehole Tank B  "} << false;
        // The four texts are cleared after the write, so the next pledge starts blank, but the
        // amounts stay in their boxes. The repayment is principal plus fee: 25,000 + 3,500 =
        // 28,500.
        QTest::newRow("PWN-PLG initial values")
            << "PWN-PLG" << 0 << QStringList{"  Amina Wanjiru ", "27811402", "HP EliteBook 840", "5CD1234XYZ"}
            << QList<double>()
            << QStringList{"Pledge Issued \u2014 PWN-PLG-0001", "Booked GL 1350 (<doc>)"} << false
            << QStringList{"Amina Wanjiru (27811402)", "HP EliteBook 840 [5CD1234XYZ]", "KES 25,000 + 3,500 = 28,500",
                           "In vault custody"}
            << QString() << QStringList{"", "", "", ""} << false;
        // An empty ID or serial takes its brackets with it: the cells read "Otieno" and "Gold
        // Chain", with no empty pair after them.
        QTest::newRow("PWN-PLG no ID, no serial, no fee")
            << "PWN-PLG" << 0 << QStringList{"Otieno", "", "Gold Chain", ""} << QList<double>{1000, 0}
            << QStringList{"Pledge Issued \u2014 PWN-PLG-0001", "Booked GL 1350 (<doc>)"} << false
            << QStringList{"Otieno", "Gold Chain", "KES 1,000 + 0 = 1,000", "In vault custody"} << QString()
            << QStringList{"", "", "", ""} << false;
        // 58 of 60 planned is 96.7 %, and 220 less 35 % is 143.
        QTest::newRow("BKR-YLD initial values")
            << "BKR-YLD" << 0 << QStringList{"Sourdough Loaf"} << QList<double>()
            << QStringList{"Fresh Bake Stocked \u2014 BKR-YLD-0001", "Yield: 96.7%"} << false
            << QStringList{"Sourdough Loaf", "58 / 60 (96.7%)", "KES 220 -> 143 (-35%)", "Fresh on shelf"} << QString()
            << QStringList{""} << true;
        // 80.0 kg at 55 is 4,400; less the advance of 800 the farmer is due 3,600.
        QTest::newRow("AG-CUM initial values")
            << "AG-CUM" << 0 << QStringList{"MBR-0142", "Mary Njeri"} << QList<double>()
            << QStringList{"Weighment Logged \u2014 AG-CUM-0001", "80.0 kg"} << false
            << QStringList{"MBR-0142 \u00B7 Mary Njeri (Raw Milk)", "80.0 kg", "KES 4,400 - 800", "KES 3,600.00"}
            << QString() << QStringList{"", ""} << false;
        // With no member typed, the record is given a member number that matches its own, here the
        // seventh. The gross is 10 kg * 55 = 550, less than the advance of 900, so the payout
        // stops at 0 and does not turn into a debt of 350.
        QTest::newRow("AG-CUM seventh record, no member typed")
            << "AG-CUM" << 6 << QStringList{"", "Mary Njeri"} << QList<double>{10, 0, kTpbwKeep, 900}
            << QStringList{"Weighment Logged \u2014 AG-CUM-0007", "10.0 kg"} << false
            << QStringList{"MBR-0007 \u00B7 Mary Njeri (Raw Milk)", "10.0 kg", "KES 550 - 900", "KES 0.00"} << QString()
            << QStringList{"", ""} << false;
    }
    void aWriteShowsItsReckoning()
    {
        QFETCH(QString, code);
        QFETCH(int, before);
        QFETCH(QStringList, texts);
        QFETCH(QList<double>, numbers);
        QFETCH(QStringList, toast);
        QFETCH(bool, warns);
        QFETCH(QStringList, cells);
        QFETCH(QString, colour);
        QFETCH(QStringList, kept);
        QFETCH(bool, pageRefreshed);
        InventoryFixture f;
        QVERIFY(f.open());
        // These records go straight into the store before the register opens, so the form's write
        // is number before + 1.
        for (int i = 0; i < before; ++i) {
            CooperativeDailyWeighmentRecord w;
            w.farmer_name = QStringLiteral("Earlier Farmer %1").arg(i);
            w.morning_kg = 10;
            QVERIFY(f.store().recordCooperativeDailyWeighment(InventoryFixture::kTenant, w, nullptr));
        }
        f.page();
        inTpbwRegister(f, code, [&](QDialog* d) {
            tpbwType(d, texts, numbers);
            // Read back from the boxes and not taken from the row's numbers, since those may hold
            // NaN for "keep" and a box may round what it is given. This is what the boxes must
            // still show after the write.
            const QList<double> typed = tpbwNumbers(d);
            const int refreshes = f.a().refreshes();
            const QStringList shown = press(d);
            QVERIFY2(tpbwToastMatches(shown, toast), qPrintable(shown.join(u'|')));
            QCOMPARE(newestToastIsWarningOn(d->window()), warns);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), before + 1);
            // The cells are those of row 0, so this also checks that the newest record is listed
            // first when earlier ones exist.
            QCOMPARE(tpbwCells(t, code), cells);
            QVERIFY(cellBold(t, 0, 0));
            if (!colour.isEmpty()) {
                QCOMPARE(cellColour(t, 0, columnCount(t) - 1).name(), colour);
                QVERIFY(cellBold(t, 0, columnCount(t) - 1));
            }
            QCOMPARE(tpbwTexts(d), kept);
            QCOMPARE(tpbwNumbers(d), typed);
            // Asks only whether the count rose, so a write may refresh the page more than once
            // without failing.
            QCOMPARE(f.a().refreshes() > refreshes, pageRefreshed);
        });
        if (code == QLatin1String("PWN-PLG")) {
            const auto tickets = f.store().getCollateralPledgeTickets(InventoryFixture::kTenant);
            // The table has no cell for the appraised value, so it is read from the store. It
            // follows the principal: 25,000 gives 36,250 and 1,000 gives 1,450. QCOMPARE compares
            // doubles with a small tolerance, so rounding in the product does no harm.
            QCOMPARE(tickets[0].appraised_market_value, tickets[0].principal_disbursed * 1.45);
        }
        if (code == QLatin1String("BKR-YLD")) {
            const auto batches = f.store().getBakeryKitchenYieldBatches(InventoryFixture::kTenant);
            // The figure belongs to the form's initial numbers, which the one bakery row of this
            // table leaves as they are. A bakery row that types other numbers may need a figure of
            // its own.
            QCOMPARE(batches[0].unit_production_cost, 99.0);
            // Checked first because the next line goes through the pointer. The stock there is the
            // 58 units produced and not the 60 planned.
            QVERIFY(tpbwShownItem(f, QStringLiteral("Sourdough Loaf")));
            QCOMPARE(tpbwShownItem(f, QStringLiteral("Sourdough Loaf"))->stock_qty, 58.0);
        }
    }

    // A refusal of the form: a warning under the register's failure title with the store's text,
    // the stored list byte for byte as before, the table as it was and every input as typed.
    void aRefusedWriteChangesNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<QStringList>("toast");
        // Three spaces count as no name at all. The dip is also changed to 8000 so that the later
        // check on kept numbers has something typed to compare.
        QTest::newRow("TNK-DIP no tank")
            << "TNK-DIP" << QStringList{"   "} << QList<double>{kTpbwKeep, kTpbwKeep, kTpbwKeep, 8000}
            << QStringList{"Tank Dip Blocked", "Enter fuel, LPG, or borehole water tank identifier."};
        QTest::newRow("PWN-PLG no collateral")
            << "PWN-PLG" << QStringList{"Amina", "2781", "", "SN-1"} << QList<double>{40000, 100}
            << QStringList{"Pledge Blocked", "Enter pledgor name and pledged collateral description."};
        QTest::newRow("PWN-PLG no pledgor")
            << "PWN-PLG" << QStringList{" ", "2781", "Laptop", ""} << QList<double>()
            << QStringList{"Pledge Blocked", "Enter pledgor name and pledged collateral description."};
        // 70 units were produced, a valid number, so only the blank name can be the reason for the
        // refusal.
        QTest::newRow("BKR-YLD no product")
            << "BKR-YLD" << QStringList{"  "} << QList<double>{80, 70}
            << QStringList{"Bake Batch Blocked", "Enter bakery/kitchen product name and actual units produced."};
        QTest::newRow("AG-CUM no farmer")
            << "AG-CUM" << QStringList{"MBR-0001", ""} << QList<double>()
            << QStringList{"Weighment Blocked", "Enter farmer name, morning/evening weighment (kg), and rate per kg."};
        // The farmer is named, so it is the two zeros that are refused. One weighing is enough: 10
        // kg in the morning and 0 in the evening is accepted in the write test.
        QTest::newRow("AG-CUM nothing weighed")
            << "AG-CUM" << QStringList{"MBR-0001", "Mary Njeri"} << QList<double>{0, 0}
            << QStringList{"Weighment Blocked", "Enter farmer name, morning/evening weighment (kg), and rate per kg."};
    }
    void aRefusedWriteChangesNothing()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, texts);
        QFETCH(QList<double>, numbers);
        QFETCH(QStringList, toast);
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        inTpbwRegister(f, code, [&](QDialog* d) {
            // One record kept already, written with the form's own values.
            tpbwType(d, {code == QLatin1String("TNK-DIP") ? QString() : QStringLiteral("Kept First"), "Mary", "Ring"}, {});
            press(d);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            // Taken after the first write and before the refused one. With a record already there,
            // a refusal that cleared or rewrote the list would show up, which an empty list could
            // hide.
            const QString stored = tpbwStored(f, code);
            const QStringList firstRow = tpbwCells(t, code);
            tpbwType(d, texts, numbers);
            // Read back after typing, because null texts and NaN leave inputs at values the data
            // row does not name.
            const QStringList typed = tpbwTexts(d);
            const QList<double> typedNumbers = tpbwNumbers(d);
            const int refreshes = f.a().refreshes();
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(tpbwStored(f, code), stored);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(tpbwCells(t, code), firstRow);
            QCOMPARE(tpbwTexts(d), typed);
            QCOMPARE(tpbwNumbers(d), typedNumbers);
            // An exact count here, unlike in the write test: a refusal must not refresh the page
            // even once.
            QCOMPARE(f.a().refreshes(), refreshes);
        });
    }

    // A row action on the newest record: its toast, the action cell it leaves (the buttons still
    // offered, else the final text), and the stock the inventory page shows at once.
    void aRowActionClosesItsStep_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<double>>("numbers"); // the form's, before the record is written
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("answers"); // the prompt's (an empty answer cancels)
        QTest::addColumn<QStringList>("toast"); // none: nothing shown
        QTest::addColumn<QStringList>("buttons"); // offered afterwards
        QTest::addColumn<QString>("cell"); // the action cell's text afterwards
        QTest::addColumn<QString>("status"); // as stored afterwards
        QTest::addColumn<double>("stock"); // of the item the record moved (below 0: none)
        // 1: the page is refreshed at once; 0: it is not; -1: it follows the store's change signal.
        QTest::addColumn<int>("pageRefreshed");
        // Without a fee there is no receipt to name, so the detail ends after the principal. The
        // next row keeps the form's fee of 3,500 and expects a receipt number.
        QTest::newRow("PWN-PLG redeem, no fee")
            << "PWN-PLG" << QList<double>{kTpbwKeep, 0} << "Redeem" << QStringList()
            << QStringList{"Pledge Redeemed \u2014 PWN-PLG-0001", "Principal recovered"} << QStringList()
            << "\u2713 Redeemed" << "redeemed" << -1.0 << 1;
        QTest::newRow("PWN-PLG redeem with the custody fee")
            << "PWN-PLG" << QList<double>() << "Redeem" << QStringList()
            << QStringList{"Pledge Redeemed \u2014 PWN-PLG-0001", "Principal recovered \u00B7 Fee Receipt <doc>"}
            << QStringList() << "\u2713 Redeemed" << "redeemed" << -1.0 << 1;
        // The pledged article becomes one sellable unit, hence a stock of 1.
        QTest::newRow("PWN-PLG forfeit to stock")
            << "PWN-PLG" << QList<double>() << "Forfeit -> Stock" << QStringList()
            << QStringList{"Forfeited to Stock \u2014 PWN-PLG-0001", "Added sellable catalog unit + serial record."}
            << QStringList() << "\u2713 In Retail Stock" << "forfeited_to_stock" << 1.0 << 1;
        // Marking down is not the last step: only its own button goes, and the day can still be
        // closed. The stock stays at 58, since only the price changes.
        QTest::newRow("BKR-YLD evening markdown")
            << "BKR-YLD" << QList<double>() << "Eve Markdown" << QStringList()
            << QStringList{"Evening Markdown Active \u2014 BKR-YLD-0001", "POS Price set to KES 143.00"}
            << QStringList{"Close Day"} << QString() << "markdown_active" << 58.0 << 1;
        QTest::newRow("BKR-YLD close with none unsold")
            << "BKR-YLD" << QList<double>() << "Close Day" << QStringList{"0"}
            << QStringList{"Day Closed \u2014 BKR-YLD-0001", "Restored regular morning catalog price."} << QStringList()
            << "\u2713 Day Closed" << "day_closed" << 58.0 << 1;
        // The unsold units leave the stock: 58 - 8 = 50. The row before it clears 0 and keeps all
        // 58.
        QTest::newRow("BKR-YLD close with 8 unsold")
            << "BKR-YLD" << QList<double>() << "Close Day" << QStringList{"8"}
            << QStringList{"Day Closed \u2014 BKR-YLD-0001", "Restored regular morning catalog price."} << QStringList()
            << "\u2713 Day Closed" << "day_closed" << 50.0 << 1;
        // A cancelled prompt leaves the batch as it was: no toast, both buttons still offered and
        // the status unchanged.
        QTest::newRow("BKR-YLD close cancelled")
            << "BKR-YLD" << QList<double>() << "Close Day" << QStringList{""} << QStringList()
            << QStringList{"Eve Markdown", "Close Day"} << QString() << "fresh_on_shelf" << 58.0 << 0;
        QTest::newRow("AG-CUM pay the farmer")
            << "AG-CUM" << QList<double>() << "Pay Farmer" << QStringList()
            << QStringList{"Farmer Settled \u2014 AG-CUM-0001", "Voucher <doc>"} << QStringList() << "\u2713 <doc>"
            << "settled" << -1.0 << -1;
        // The gross is 4,400 and the advance 5,000, so nothing is paid out and no bill is made.
        // The record is settled all the same, and both the toast and the cell end where the
        // voucher number would stand.
        QTest::newRow("AG-CUM advance above the gross")
            << "AG-CUM" << QList<double>{kTpbwKeep, kTpbwKeep, kTpbwKeep, 5000} << "Pay Farmer" << QStringList()
            << QStringList{"Farmer Settled \u2014 AG-CUM-0001", "Voucher "} << QStringList() << "\u2713 "
            << "settled" << -1.0 << -1;
    }
    void aRowActionClosesItsStep()
    {
        QFETCH(QString, code);
        QFETCH(QList<double>, numbers);
        QFETCH(QString, button);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, toast);
        QFETCH(QStringList, buttons);
        QFETCH(QString, cell);
        QFETCH(QString, status);
        QFETCH(double, stock);
        QFETCH(int, pageRefreshed);
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        const QString tenant = InventoryFixture::kTenant;
        // Stays empty for AG-CUM, whose records move no stock item; the page lookup is then
        // skipped.
        QString item;
        inTpbwRegister(f, code, [&](QDialog* d) {
            tpbwType(d, tpbwWorkedTexts(code), numbers);
            press(d);
            QTableView* t = registerTable(d);
            const int action = columnCount(t) - 1;
            const QString before = tpbwStored(f, code);
            const int refreshes = f.a().refreshes();
            QStringList seen;
            // Set up before the click, since the prompt comes up while the click is being handled.
            // What the prompt showed is collected in seen.
            answerPrompts(answers, &seen);
            // Drops the toast of the write above, so the texts read after the click are the
            // action's own.
            clearToastsOn(d->window());
            QVERIFY(pressRowButton(t, 0, action, button, true));
            // Counted before the store's change signal reaches the page on its own.
            const int refreshedAtOnce = f.a().refreshes();
            // Lets the work queued by the click run before the toasts and the cells are read.
            QCoreApplication::processEvents();
            const QStringList shown = toastTextsOn(d->window());
            // The prompt has to show its title, its question and a starting value of 0.
            if (!answers.isEmpty())
                QCOMPARE(seen, (QStringList{"Close Bakery Day \u2014 BKR-YLD-0001",
                                            "Unsold units cleared to staff meals / donation:", "0"}));
            QString document;
            // The payout's bill number is known from the stored record, so toast and cell can be
            // compared exactly. tpbwToastMatches() would not do here: it refuses an empty number,
            // which is just what a payout of nothing gives.
            if (code == QLatin1String("AG-CUM"))
                document = f.store().getCooperativeWeighments(tenant)[0].settlement_bill_ref;
            if (toast.isEmpty()) {
                QCOMPARE(shown, QStringList());
                QCOMPARE(tpbwStored(f, code), before);
            } else if (code == QLatin1String("AG-CUM")) {
                QCOMPARE(shown, (QStringList{toast[0], QString(toast[1]).replace(QStringLiteral("<doc>"), document)}));
            } else {
                QVERIFY2(tpbwToastMatches(shown, toast), qPrintable(shown.join(u'|')));
            }
            QVERIFY(toast.isEmpty() || !newestToastIsWarningOn(d->window()));
            QCOMPARE(rowButtonTexts(t, 0, action, true), buttons);
            QCOMPARE(cellText(t, 0, action), QString(cell).replace(QStringLiteral("<doc>"), document));
            // Rows with -1 skip this, as they make no claim about when the refresh comes.
            if (pageRefreshed >= 0)
                QCOMPARE(refreshedAtOnce > refreshes, pageRefreshed == 1);
        });
        if (code == QLatin1String("PWN-PLG")) {
            const auto tickets = f.store().getCollateralPledgeTickets(tenant);
            QCOMPARE(tickets[0].status, status);
            // A forfeited article enters the catalogue under its description with this suffix. The
            // redeem rows look for the same name and must not find it.
            item = QStringLiteral("Nikon D750 [Forfeited Pledge]");
        } else if (code == QLatin1String("BKR-YLD")) {
            QCOMPARE(f.store().getBakeryKitchenYieldBatches(tenant)[0].status, status);
            item = QStringLiteral("Sourdough Loaf");
        } else {
            const auto records = f.store().getCooperativeWeighments(tenant);
            QCOMPARE(records[0].status, status);
            // A payout of nothing posts no bill, so the record names none.
            QCOMPARE(records[0].settlement_bill_ref.isEmpty(), cooperativeNetPayout(records[0]) <= 0.01);
        }
        // The page shows the stock the action moved at once, before any timed refresh.
        const InventoryItem* shownItem = item.isEmpty() ? nullptr : tpbwShownItem(f, item);
        // A negative stock means no item may appear. For a redeemed pledge this shows that the
        // article did not slip into the catalogue.
        if (stock < 0) {
            QVERIFY(!shownItem);
        } else {
            QVERIFY(shownItem);
            QCOMPARE(shownItem->stock_qty, stock);
            if (code == QLatin1String("PWN-PLG")) {
                QVERIFY(shownItem->track_serials);
                // The unit goes on sale at the appraised value: 25,000 * 1.45 = 36,250. The
                // principal is the form's initial one, which the forfeit row does not change.
                QCOMPARE(shownItem->unit_price, 25000 * 1.45);
            } else {
                // The shelf price follows the batch: marked down, else the regular price.
                QCOMPARE(shownItem->unit_price, status == QLatin1String("markdown_active") ? 143.0 : 220.0);
            }
        }
    }

    // A row action on a record another till closed after the fill: the record changed, the stored
    // list as it was and the table showing it.
    void aRefusedRowActionIsReported_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("toast");
        // The rows cover the two registers that tpbwCloseElsewhere() can close; a row for another
        // one needs a branch there first.
        QTest::newRow("PWN-PLG redeem") << "PWN-PLG" << "Redeem" << recordChangedToast();
        QTest::newRow("PWN-PLG forfeit") << "PWN-PLG" << "Forfeit -> Stock" << recordChangedToast();
        QTest::newRow("AG-CUM pay") << "AG-CUM" << "Pay Farmer" << recordChangedToast();
    }
    void aRefusedRowActionIsReported()
    {
        QFETCH(QString, code);
        QFETCH(QString, button);
        QFETCH(QStringList, toast);
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        inTpbwRegister(f, code, [&](QDialog* d) {
            tpbwType(d, tpbwWorkedTexts(code), {});
            press(d);
            QTableView* t = registerTable(d);
            const int action = columnCount(t) - 1;
            // Read before the record is closed elsewhere. The check further down that it is not
            // empty shows that the buttons really went away and were not missing from the start.
            const QStringList offered = rowButtonTexts(t, 0, action, true);
            tpbwCloseElsewhere(f, code);
            f.settle(); // the page follows the other till's change first
            // Taken after the other till's change and after the page has followed it, as is the
            // refresh count below. Taken earlier, both would differ because of that change and not
            // because of the click.
            const QString stored = tpbwStored(f, code);
            const int refreshes = f.a().refreshes();
            clearToastsOn(d->window());
            // The button is still there to press because the open table has not been filled again
            // since the record was written.
            QVERIFY(pressRowButton(t, 0, action, button, true));
            QCoreApplication::processEvents();
            QCOMPARE(toastTextsOn(d->window()), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(tpbwStored(f, code), stored);
            // The rows are read again: the row shows the step taken elsewhere, and no button.
            QVERIFY(!offered.isEmpty());
            QCOMPARE(rowButtonTexts(t, 0, action, true), QStringList());
            QCOMPARE(f.a().refreshes(), refreshes);
        });
    }
};

// Q_OBJECT stands in a .cpp file here, so the file moc generates from it has to be included at the
// end, after the class is complete; without it the class's meta-object code would be missing at
// link time.
ZUVENIKA_TEST_MAIN(TstTankPledgeBakeryWeigh)
#include "tst_tankpledgebakeryweigh.moc"
