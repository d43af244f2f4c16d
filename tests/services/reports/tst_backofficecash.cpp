// Cash the back office pays out of the drawer's account is no shortage: the expected cash of the
// X and Z readings and of the shift count takes out each expense and bill payment from 1000 made
// during the shift, as it takes out the till's paid-outs, and nothing paid by another method or
// on another day; the Z report sealed after it balances and prints the note typed at its closing.
#include "RegisterShop.h"
#include "TestRegistry.h"

#include "services/reports/ReportFilterParams.h"
#include "services/reports/TypesetDocument.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/ledger/ExpenseBill.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

ExpenseBill paidExpense(double amount, const QString& date, const QString& method = QStringLiteral("Cash"),
                        const QString& from = QStringLiteral("1000"))
{
    ExpenseBill e;
    e.tenant_id = QString::fromLatin1(RegisterShop::kTenant);
    e.record_type = QStringLiteral("expense");
    e.expense_account_code = QStringLiteral("6100");
    e.expense_account_name = QStringLiteral("Utilities, Power & Internet");
    e.paid_from_account_code = from;
    e.payment_method = method;
    e.status = QStringLiteral("paid");
    e.subtotal = amount;
    e.total_amount = amount;
    e.expense_date = date;
    return e;
}

QStringList rowOf(const TypesetDocument& d, const QString& first)
{
    for (const ReportTable& t : d.tables)
        for (const ReportTableRow& row : t.rows)
            if (row.cells.value(0) == first)
                return row.cells;
    return {};
}

} // namespace

class TstBackOfficeCash : public QObject
{
    Q_OBJECT

private slots:
    void paidOutIsNoShortage_data()
    {
        QTest::addColumn<QString>("paid");     // what the back office did during the shift
        QTest::addColumn<double>("takenOut"); // what it took out of the drawer
        QTest::newRow("power paid in cash from 1000") << "expense" << 2000.0;
        QTest::newRow("a supplier's older bill paid now in cash") << "bill" << 500.0;
        QTest::newRow("an expense paid by M-Pesa: the drawer keeps its cash") << "mpesa" << 0.0;
        QTest::newRow("an expense of last week entered now") << "backdated" << 0.0;
        QTest::newRow("today's cash expense entered and then deleted") << "deleted" << 0.0;
        QTest::newRow("today's cash expense raised from 2,000 to 2,500") << "raised" << 2500.0;
    }
    void paidOutIsNoShortage()
    {
        QFETCH(QString, paid);
        QFETCH(double, takenOut);
        RegisterShop s;
        QVERIFY(s.open());
        VaultCore& db = s.store();
        const QString tenant = QString::fromLatin1(RegisterShop::kTenant);
        QVERIFY(db.ensureDefaultChartOfAccounts(tenant));
        s.setFloat(1000);
        s.doc("receipt", "RCP-1", "paid", 5800);
        QVERIFY(s.allSaved());
        const QString today = QStringLiteral("2026-03-10");
        QString error;
        if (paid == QLatin1String("expense") || paid == QLatin1String("deleted") || paid == QLatin1String("raised")) {
            ExpenseBill e = paidExpense(2000, today);
            QVERIFY2(db.upsertExpenseBill(e, true, &error), qPrintable(error));
            const QList<ExpenseBill> stored = db.getExpensesAndBills(tenant, QString());
            QCOMPARE(stored.size(), 1);
            if (paid == QLatin1String("deleted"))
                QVERIFY(db.deleteExpenseBill(tenant, stored.first().id));
            if (paid == QLatin1String("raised")) {
                ExpenseBill more = stored.first();
                more.subtotal = more.total_amount = 2500;
                QVERIFY2(db.upsertExpenseBill(more, true, &error), qPrintable(error));
            }
        } else if (paid == QLatin1String("bill")) {
            ExpenseBill bill = paidExpense(1200, QStringLiteral("2026-03-02"));
            bill.record_type = QStringLiteral("bill");
            bill.status = QStringLiteral("unpaid");
            bill.amount_paid = 0;
            QVERIFY(db.upsertExpenseBill(bill, true, &error));
            const QString id = db.getExpensesAndBills(tenant, QString()).first().id;
            QVERIFY(db.recordBillPayment(tenant, id, 500, QStringLiteral("Cash"), QStringLiteral("1000")));
        } else if (paid == QLatin1String("mpesa")) {
            QVERIFY(db.upsertExpenseBill(paidExpense(2000, today, QStringLiteral("M-Pesa"), QStringLiteral("1020")), true,
                                         &error));
        } else {
            QVERIFY(db.upsertExpenseBill(paidExpense(2000, QStringLiteral("2026-03-03")), true, &error));
        }
        const double expected = 1000 + 5800 - takenOut;

        // The X reading and the shift count expect what is really in the drawer.
        ReportFilterParams x;
        x.kind = ReportKind::XReport;
        const TypesetDocument reading = TypesetReportEngine::buildReport(&db, x);
        QCOMPARE(rowOf(reading, QStringLiteral("Expected Cash in Drawer")).value(2),
                 QStringLiteral("KES %1").arg(QLocale(QLocale::English).toString(expected, 'f', 2)));
        QCOMPARE(db.computeExpectedShiftDrawerCash(tenant), expected);

        // The closure: the drawer counted as it is balances, and its note is printed.
        const QString note = QStringLiteral("Paid KPLC token from the till; banked 3,000 at Equity");
        ZReportRecord z = TypesetReportEngine::computeLiveRegisterState(&db, expected, QStringLiteral("Brian Otieno"),
                                                                        note);
        QCOMPARE(z.expected_cash, expected);
        QCOMPARE(z.variance_cash, 0.0);
        QVERIFY2(db.saveZReport(z, true, &error), qPrintable(error));
        ReportFilterParams sealed;
        sealed.kind = ReportKind::ZReport;
        sealed.zReportId = z.id;
        const TypesetDocument printed = TypesetReportEngine::buildReport(&db, sealed);
        QCOMPARE(rowOf(printed, QStringLiteral("Cash Variance — Over / (Short)")).value(1),
                 QStringLiteral("Balanced Exact"));
        QVERIFY2(printed.notes.contains(QStringLiteral("Closing Note: ") + note), qPrintable(printed.notes.join(u'|')));
    }

    // A note left empty prints nothing of its own.
    void noNoteNoLine()
    {
        RegisterShop s;
        QVERIFY(s.open());
        s.doc("receipt", "RCP-1", "paid", 1160);
        ZReportRecord z = TypesetReportEngine::computeLiveRegisterState(&s.store(), -1, QString(), QString());
        QString error;
        QVERIFY2(s.store().saveZReport(z, true, &error), qPrintable(error));
        ReportFilterParams sealed;
        sealed.kind = ReportKind::ZReport;
        sealed.zReportId = z.id;
        const TypesetDocument printed = TypesetReportEngine::buildReport(&s.store(), sealed);
        for (const QString& n : printed.notes)
            QVERIFY2(!n.startsWith(QLatin1String("Closing Note")), qPrintable(n));
    }
};

ZUVENIKA_TEST_MAIN(TstBackOfficeCash)
#include "tst_backofficecash.moc"
