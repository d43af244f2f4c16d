#pragma once
// The tank dip, pawn pledge, bakery yield and cooperative weighment registers' shared fixture and
// checks on the real inventory page and store: what a write reckons and shows, the row actions that
// close a step, and the refusals that change nothing; each register's rows in its own file.
#include "PayoutAnswers.h"
#include "../../industry/IndustryDialogDriver.h"
#include "../InventoryFixture.h"

#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/ProductTableModel.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/BakeryKitchenYieldBatch.h"
#include "store/families/industry/agro/CooperativeDailyWeighmentRecord.h"
#include "store/families/industry/energy/BulkTankDipReconciliation.h"
#include "store/families/industry/warehouse/CollateralPledgeTicket.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"

#include <QtTest/QTest>
#include <cmath>
#include <limits>

namespace zuvenika::test::tpbw {

constexpr double kTpbwKeep = std::numeric_limits<double>::quiet_NaN();

// A register by its code: its title, its stored list's key and how the page opens it.
struct TpbwRegister
{
    QString title;
    QString key;
    void (InventoryPage::*open)();
};

inline TpbwRegister tpbwRegister(const QString& code)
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

inline void inTpbwRegister(InventoryFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const TpbwRegister reg = tpbwRegister(code);
    inDeskDialog(reg.title, act, [&f, reg] { (f.page().*reg.open)(); });
}

inline QString tpbwStored(InventoryFixture& f, const QString& code)
{
    return f.store().getSecret(tpbwRegister(code).key + InventoryFixture::kTenant);
}

// Types the texts into the line edits and the numbers into the number boxes, left to right; a
// null text or a NaN leaves its input as it is.
inline void tpbwType(QDialog* d, const QStringList& texts, const QList<double>& numbers)
{
    const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
    for (int i = 0; i < texts.size() && i < edits.size(); ++i)
        if (!texts[i].isNull())
            edits[i]->setText(texts[i]);
    // The boxes in reading order: the form's row wraps where the window is narrow, each box with
    // the name beside it, so a box on the second line comes after those on the first.
    QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    std::stable_sort(boxes.begin(), boxes.end(), [d](QDoubleSpinBox* a, QDoubleSpinBox* b) {
        const QRect p(a->mapTo(d, QPoint()), a->size()), q(b->mapTo(d, QPoint()), b->size());
        if (p.bottom() < q.top() || q.bottom() < p.top())
            return p.top() < q.top();
        return p.left() < q.left();
    });
    for (int i = 0; i < numbers.size() && i < boxes.size(); ++i)
        if (!std::isnan(numbers[i]))
            boxes[i]->setValue(numbers[i]);
}

inline QStringList tpbwTexts(QDialog* d)
{
    QStringList out;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        out << e->text();
    return out;
}

inline QList<double> tpbwNumbers(QDialog* d)
{
    QList<double> out;
    for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
        out << box->value();
    return out;
}

// The cells of row 0 after its number, up to (not with) the action cell of a register that has one.
inline QStringList tpbwCells(QTableView* t, const QString& code)
{
    QStringList out;
    const int last = code == QLatin1String("TNK-DIP") ? columnCount(t) : columnCount(t) - 1;
    for (int c = 1; c < last; ++c)
        out << cellText(t, 0, c);
    return out;
}

// A toast's detail that names a document the store numbered: "<doc>" stands for that number.
inline bool tpbwToastMatches(const QStringList& shown, const QStringList& expected)
{
    if (shown.size() != expected.size())
        return false;
    for (int i = 0; i < shown.size(); ++i) {
        const qsizetype at = expected[i].indexOf(QStringLiteral("<doc>"));
        if (at < 0 ? shown[i] != expected[i]
                   : !shown[i].startsWith(expected[i].left(at)) || !shown[i].endsWith(expected[i].mid(at + 5))
                         || shown[i].size() <= expected[i].size() - 5)
            return false;
    }
    return true;
}

// A row's notice as it reads after its write: a payout that took a money account below 0 ends its
// detail with the account's balance.
inline QStringList tpbwAfterPayout(InventoryFixture& f, QStringList toast)
{
    if (toast.size() > 1)
        toast[1] += PayoutAnswers::belowZeroNow(f.store(), InventoryFixture::kTenant);
    return toast;
}

// The record kept by another till between the fill and the click.
inline void tpbwCloseElsewhere(InventoryFixture& f, const QString& code)
{
    const QString tenant = InventoryFixture::kTenant;
    if (code == QLatin1String("PWN-PLG")) {
        const auto list = faceOf<WarehouseVault>(f.whole()).getCollateralPledgeTickets(tenant);
        QVERIFY(faceOf<WarehouseVault>(f.whole()).redeemOrForfeitPledgeTicket(
            tenant, list[0].id, QStringLiteral("redeem"), QStringLiteral("Cash"), nullptr, nullptr));
    } else {
        const auto list = faceOf<AgroVault>(f.whole()).getCooperativeWeighments(tenant);
        QVERIFY(faceOf<AgroVault>(f.whole()).settleCooperativeFarmerPayout(tenant, list[0].id, QStringLiteral("Cash"),
                                                                           nullptr, nullptr));
    }
}

// The texts a register's worked record is written with.
inline QStringList tpbwWorkedTexts(const QString& code)
{
    if (code == QLatin1String("PWN-PLG"))
        return {QStringLiteral("Amina Wanjiru"), QStringLiteral("2781"), QStringLiteral("Nikon D750"),
                QStringLiteral("SN-D750-1")};
    if (code == QLatin1String("BKR-YLD"))
        return {QStringLiteral("Sourdough Loaf")};
    return {QString(), QStringLiteral("Mary Njeri")};
}

inline const InventoryItem* tpbwShownItem(InventoryFixture& f, const QString& name)
{
    ProductTableModel* model = f.a().model();
    for (int r = 0; r < model->rowCount(); ++r)
        if (const InventoryItem* item = model->itemAt(r); item && item->name == name)
            return item;
    return nullptr;
}

// A record another version or an import left outside the form's ranges shows what it holds,
// and the sums it feeds take only what the trade allows.
inline void aStoredRecordShowsAsKeptColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QStringList>("cells");
}

inline void aStoredRecordShowsAsKeptCheck()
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
        QVERIFY(faceOf<AgroVault>(f.whole()).logBakeryKitchenYieldBatch(tenant, b, nullptr));
    } else if (code == QLatin1String("PWN-PLG")) {
        CollateralPledgeTicket t;
        t.pledgor_name = QStringLiteral("Amina");
        t.collateral_description = QStringLiteral("Gold Chain");
        t.principal_disbursed = 25000;
        t.storage_fee_amount = -500;
        QVERIFY(faceOf<WarehouseVault>(f.whole()).issueCollateralPledgeTicket(tenant, t, QStringLiteral("Cash"),
                                                                              nullptr, nullptr));
    } else {
        CooperativeDailyWeighmentRecord w;
        w.farmer_name = QStringLiteral("Mary Njeri");
        w.morning_kg = 42.5;
        w.evening_kg = 37.5;
        w.agro_store_advance_deducted = -800;
        QVERIFY(faceOf<AgroVault>(f.whole()).recordCooperativeDailyWeighment(tenant, w, nullptr));
    }
    f.page();
    inTpbwRegister(f, code, [&](QDialog* d) { QCOMPARE(tpbwCells(registerTable(d), code), cells); });
}

// A write with the form's values: the record's reckoning in its cells and toast (a warning
// exactly where the record says something is wrong), what the form keeps, and whether the
// inventory page was refreshed at once.
inline void aWriteShowsItsReckoningColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("before"); // records already kept
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<QStringList>("toast");
    QTest::addColumn<bool>("warns");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("colour"); // of the last cell (none: not checked)
    QTest::addColumn<QStringList>("kept"); // the line edits after the write
    QTest::addColumn<bool>("pageRefreshed");
}

inline void aWriteShowsItsReckoningCheck()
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
    for (int i = 0; i < before; ++i) {
        CooperativeDailyWeighmentRecord w;
        w.farmer_name = QStringLiteral("Earlier Farmer %1").arg(i);
        w.morning_kg = 10;
        QVERIFY(faceOf<AgroVault>(f.whole()).recordCooperativeDailyWeighment(InventoryFixture::kTenant, w, nullptr));
    }
    f.page();
    inTpbwRegister(f, code, [&](QDialog* d) {
        tpbwType(d, texts, numbers);
        const QList<double> typed = tpbwNumbers(d);
        const int refreshes = f.a().refreshes();
        const QStringList shown = press(d);
        QVERIFY2(tpbwToastMatches(shown, tpbwAfterPayout(f, toast)), qPrintable(shown.join(u'|')));
        QCOMPARE(newestToastIsWarningOn(d->window()), warns);
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), before + 1);
        QCOMPARE(tpbwCells(t, code), cells);
        QVERIFY(cellBold(t, 0, 0));
        if (!colour.isEmpty()) {
            QCOMPARE(cellColour(t, 0, columnCount(t) - 1).name(), colour);
            QVERIFY(cellBold(t, 0, columnCount(t) - 1));
        }
        QCOMPARE(tpbwTexts(d), kept);
        QCOMPARE(tpbwNumbers(d), typed);
        QCOMPARE(f.a().refreshes() > refreshes, pageRefreshed);
    });
    if (code == QLatin1String("PWN-PLG")) {
        const auto tickets = faceOf<WarehouseVault>(f.whole()).getCollateralPledgeTickets(InventoryFixture::kTenant);
        QCOMPARE(tickets[0].appraised_market_value, tickets[0].principal_disbursed * 1.45);
    }
    if (code == QLatin1String("BKR-YLD")) {
        const auto batches = faceOf<AgroVault>(f.whole()).getBakeryKitchenYieldBatches(InventoryFixture::kTenant);
        QCOMPARE(batches[0].unit_production_cost, 99.0);
        QVERIFY(tpbwShownItem(f, QStringLiteral("Sourdough Loaf")));
        QCOMPARE(tpbwShownItem(f, QStringLiteral("Sourdough Loaf"))->stock_qty, 58.0);
    }
}

// A refusal of the form: a warning under the register's failure title with the store's text,
// the stored list byte for byte as before, the table as it was and every input as typed.
inline void aRefusedWriteChangesNothingColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<QStringList>("toast");
}

inline void aRefusedWriteChangesNothingCheck()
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
        const QString stored = tpbwStored(f, code);
        const QStringList firstRow = tpbwCells(t, code);
        tpbwType(d, texts, numbers);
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
        QCOMPARE(f.a().refreshes(), refreshes);
    });
}

// A row action on the newest record: its toast, the action cell it leaves (the buttons still
// offered, else the final text), and the stock the inventory page shows at once.
inline void aRowActionClosesItsStepColumns()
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
}

inline void aRowActionClosesItsStepCheck()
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
    QString item;
    inTpbwRegister(f, code, [&](QDialog* d) {
        tpbwType(d, tpbwWorkedTexts(code), numbers);
        press(d);
        QTableView* t = registerTable(d);
        const int action = columnCount(t) - 1;
        const QString before = tpbwStored(f, code);
        const int refreshes = f.a().refreshes();
        QStringList seen;
        answerPrompts(answers, &seen);
        clearToastsOn(d->window());
        QVERIFY(pressRowButton(t, 0, action, button, true));
        // Counted before the store's change signal reaches the page on its own.
        const int refreshedAtOnce = f.a().refreshes();
        QCoreApplication::processEvents();
        const QStringList shown = toastTextsOn(d->window());
        if (!answers.isEmpty() && code == QLatin1String("BKR-YLD"))
            QCOMPARE(seen, (QStringList{"Close Bakery Day \u2014 BKR-YLD-0001",
                                        "Unsold units cleared to staff meals / donation:", "0"}));
        QString document;
        if (code == QLatin1String("AG-CUM"))
            document = faceOf<AgroVault>(f.whole()).getCooperativeWeighments(tenant)[0].settlement_bill_ref;
        if (toast.isEmpty()) {
            QCOMPARE(shown, QStringList());
            QCOMPARE(tpbwStored(f, code), before);
        } else if (code == QLatin1String("AG-CUM")) {
            QCOMPARE(shown, (QStringList{toast[0], QString(toast[1]).replace(QStringLiteral("<doc>"), document)
                                                       + PayoutAnswers::belowZeroNow(f.store(), InventoryFixture::kTenant)}));
        } else {
            QVERIFY2(tpbwToastMatches(shown, toast), qPrintable(shown.join(u'|')));
        }
        QVERIFY(toast.isEmpty() || !newestToastIsWarningOn(d->window()));
        QCOMPARE(rowButtonTexts(t, 0, action, true), buttons);
        QCOMPARE(cellText(t, 0, action), QString(cell).replace(QStringLiteral("<doc>"), document));
        if (pageRefreshed >= 0)
            QCOMPARE(refreshedAtOnce > refreshes, pageRefreshed == 1);
    });
    if (code == QLatin1String("PWN-PLG")) {
        const auto tickets = faceOf<WarehouseVault>(f.whole()).getCollateralPledgeTickets(tenant);
        QCOMPARE(tickets[0].status, status);
        item = QStringLiteral("Nikon D750 [Forfeited Pledge]");
    } else if (code == QLatin1String("BKR-YLD")) {
        QCOMPARE(faceOf<AgroVault>(f.whole()).getBakeryKitchenYieldBatches(tenant)[0].status, status);
        item = QStringLiteral("Sourdough Loaf");
    } else {
        const auto records = faceOf<AgroVault>(f.whole()).getCooperativeWeighments(tenant);
        QCOMPARE(records[0].status, status);
        // A payout of nothing posts no bill, so the record names none.
        QCOMPARE(records[0].settlement_bill_ref.isEmpty(), cooperativeNetPayout(records[0]) <= 0.01);
    }
    // The page shows the stock the action moved at once, before any timed refresh.
    const InventoryItem* shownItem = item.isEmpty() ? nullptr : tpbwShownItem(f, item);
    if (stock < 0) {
        QVERIFY(!shownItem);
    } else {
        QVERIFY(shownItem);
        QCOMPARE(shownItem->stock_qty, stock);
        if (code == QLatin1String("PWN-PLG")) {
            QVERIFY(shownItem->track_serials);
            QCOMPARE(shownItem->unit_price, 25000 * 1.45);
        } else {
            // The shelf price follows the batch: marked down, else the regular price.
            QCOMPARE(shownItem->unit_price, status == QLatin1String("markdown_active") ? 143.0 : 220.0);
        }
    }
}

// A row action on a record another till closed after the fill: the record changed, the stored
// list as it was and the table showing it.
inline void aRefusedRowActionIsReportedColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("toast");
}

inline void aRefusedRowActionIsReportedCheck()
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
        const QStringList offered = rowButtonTexts(t, 0, action, true);
        tpbwCloseElsewhere(f, code);
        f.settle(); // the page follows the other till's change first
        const QString stored = tpbwStored(f, code);
        const int refreshes = f.a().refreshes();
        clearToastsOn(d->window());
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

} // namespace zuvenika::test::tpbw
