// The checkout's tender rules that need no page: the change line and the quick-cash amounts under
// the cash field, and which payment methods are offered and selected (with none, no tender at all).
#include "TestRegistry.h"
#include "PaymentMethodsOn.h"

#include "dialogs/pos/CashChangeSummary.h"
#include "dialogs/pos/PaymentMethodOffer.h"
#include "dialogs/pos/PosMoneyText.h"
#include "services/integrations/PosPaymentMethodsConfig.h"

#include <QTest>

#include <cmath>

using namespace zuvenika;
using namespace zuvenika::test;


// Qt Test runs each slot here once per row of the slot whose name is the same plus _data, and
// chipOrderAndColumns, which has none, once. The rows hold the inputs and the expected results, so
// a new case is usually just a new row. The slots call the rule functions directly with plain
// values and share no state, so their order does not matter.
class TstTenderRules : public QObject
{
    Q_OBJECT

private slots:
    void readAmount_data()
    {
        // Column names are looked up as strings at run time, and each value streamed into a row
        // must have exactly its column's type, hence 0.0 rather than 0 for amount.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("amount");
        QTest::newRow("commas and spaces") << " 1,234.50 " << 1234.5;
        QTest::newRow("not a number") << "12abc" << 0.0;
        QTest::newRow("not finite") << "nan" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }
    void readAmount()
    {
        QFETCH(QString, typed);
        QTEST(PosMoneyText::readAmount(typed), "amount");
    }

    void changeLine_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("typed");
        // The state travels as an int, so the enum needs no meta-type declaration; the test casts
        // its result the same way.
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("colour");
        using S = CashChangeSummary::State;
        QTest::newRow("change") << 1234.5 << "1,500" << int(S::Change) << "Change / Balance to Give Back"
                                << "KES 265.50" << "#059669";
        QTest::newRow("exact") << 1234.5 << "1,234.50" << int(S::Change) << "Change / Balance to Give Back"
                               << "KES 0.00" << "#059669";
        // One cent decides the state: 1234.50 - 1234.49 leaves 0.01 owed, while the exact amount
        // above counts as change of 0.00.
        QTest::newRow("a cent short") << 1234.5 << "1,234.49" << int(S::Short) << "Short / Balance Still Owed"
                                      << "KES 0.01" << "#DC2626";
        QTest::newRow("short") << 1234.5 << "1000" << int(S::Short) << "Short / Balance Still Owed" << "KES 234.50"
                               << "#DC2626";
        QTest::newRow("unreadable counts as nothing") << 50.0 << "abc" << int(S::Short)
                                                      << "Short / Balance Still Owed" << "KES 50.00" << "#DC2626";
        // A lone comma between spaces counts as an empty field and prompts for cash, whereas "abc"
        // above is input worth 0 and leaves the whole 50.00 owed.
        QTest::newRow("waiting") << 730.0 << " , " << int(S::WaitingForCash) << "Change / Balance to Customer"
                                 << "Enter cash above or on Complete Sale" << "#059669";
        // A zero total wins over the typed cash: 500 against 0 shows 0.00, not 500 in change.
        QTest::newRow("nothing due") << 0.0 << "500" << int(S::NothingDue) << "Change / Balance to Customer"
                                     << "KES 0.00" << "#64748B";
    }
    void changeLine()
    {
        QFETCH(double, total);
        QFETCH(QString, typed);
        // The colour is fetched rather than passed to QTEST because it is only part of a longer
        // style string, and both caption and value must carry it.
        QFETCH(QString, colour);
        const CashChangeSummary::Line line = CashChangeSummary::compute(total, typed, "KES");
        QTEST(int(line.state), "state");
        QTEST(line.caption, "caption");
        QTEST(line.value, "value");
        QVERIFY2(line.captionStyle.contains(colour) && line.valueStyle.contains(colour), qPrintable(line.valueStyle));
    }

    void quickCash_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("button");
        QTest::addColumn<QString>("written");
        // With an empty or zero field the button adds to the total, 730 + 500 = 1230; with an
        // amount already there it adds to that amount, as the next row shows with 1230 + 500 =
        // 1730.
        QTest::newRow("+500 on an empty field") << 730.0 << "" << 500.0 << "1230.00";
        QTest::newRow("a second +500") << 730.0 << "1230.00" << 500.0 << "1730.00";
        // A button value of 0 stands for the exact amount: the total replaces the 1730.00 in the
        // field.
        QTest::newRow("exact") << 730.0 << "1730.00" << 0.0 << "730.00";
        QTest::newRow("+1,000 on a typed amount with a comma") << 730.0 << "2,000" << 1000.0 << "3000.00";
        QTest::newRow("+100 on a zero field") << 99.99 << "0" << 100.0 << "199.99";
    }
    void quickCash()
    {
        QFETCH(double, total);
        QFETCH(QString, field);
        QFETCH(double, button);
        QTEST(CashChangeSummary::quickCashText(total, field, button), "written");
    }

    void offeredMethods_data()
    {
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<bool>("stkVerified");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("selected");
        QTest::newRow("card and credit only") << QStringList{"card", "credit"} << false << "Cash" << 2 << "Card";
        QTest::newRow("five chips") << QStringList{"cash", "manual", "card", "bank", "credit"} << false << "Card" << 3
                                    << "Card";
        QTest::newRow("lower-case cash") << QStringList{"cash", "card"} << false << "cash" << 2 << "Cash";
        // Unverified stk is not offered, so the selection falls back to Cash. The wallet is on but
        // has no chip, which leaves one chip and one column.
        QTest::newRow("stk not verified") << QStringList{"cash", "stk", "wallet"} << false << "M-Pesa" << 1 << "Cash";
        QTest::newRow("stk verified") << QStringList{"stk", "card"} << true << "m-pesa" << 2 << "M-Pesa";
        QTest::newRow("wallet kept") << QStringList{"cash", "wallet"} << false << "wallet" << 1 << "Wallet";
        // No chip is offered here, yet a tender exists: the count is 0, the grid still gets one
        // column, and the selection is Wallet.
        QTest::newRow("only the wallet") << QStringList{"wallet"} << false << "Cash" << 1 << "Wallet";
        QTest::newRow("only split") << QStringList{"split"} << false << "Card" << 1 << "Split";
        QTest::newRow("all six") << QStringList{"cash", "stk", "manual", "card", "bank", "credit"} << true << "Credit"
                                 << 3 << "Credit";
        QTest::newRow("nothing offered") << QStringList{"stk"} << false << "Cash" << 1 << "";
    }
    void offeredMethods()
    {
        QFETCH(QStringList, on);
        QFETCH(bool, stkVerified);
        QFETCH(QString, current);
        QFETCH(QString, selected);
        const PosPaymentMethodsConfig config = paymentMethodsOn(on);
        int offered = 0;
        for (const PaymentMethodOffer::Chip& chip : PaymentMethodOffer::methodChips(config, stkVerified))
            offered += chip.offered ? 1 : 0;
        QTEST(PaymentMethodOffer::gridColumns(offered), "columns");
        QCOMPARE(PaymentMethodOffer::selection(current, config, stkVerified), selected);
        // With nothing offered there is no tender to fall back on, cash included.
        QCOMPARE(PaymentMethodOffer::anyOffered(config, stkVerified), !selected.isEmpty());
        QCOMPARE(PaymentMethodOffer::isOffered("Cash", config, stkVerified), on.contains("cash"));
    }

    void chipOrderAndColumns()
    {
        QStringList order;
        for (const PaymentMethodOffer::Chip& chip : PaymentMethodOffer::methodChips(PosPaymentMethodsConfig(), true))
            order << chip.method;
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(order, (QStringList{"Cash", "M-Pesa", "M-Pesa Manual", "Card", "Bank Transfer", "Credit"}));
        QList<int> columns;
        for (int n = 0; n <= 6; ++n)
            columns << PaymentMethodOffer::gridColumns(n);
        // The index is the number of chips, 0 to 6. Up to four chips fit in one row, with a
        // minimum of one column; five wrap as 3 + 2 and six as 3 + 3. Counts of three and four are
        // checked only here.
        QCOMPARE(columns, (QList<int>{1, 1, 2, 3, 4, 3, 3}));
        QVERIFY(PaymentMethodOffer::noMethodText().contains("no payment method"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstTenderRules)
#include "tst_tenderrules.moc"
