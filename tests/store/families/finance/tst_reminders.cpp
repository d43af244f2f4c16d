// Due-payment reminders: which invoices and layaway plans are owed (drafts, settled and void
// documents and closed plans are not), the names, dates and amounts in the messages, and the order.
#include "FinanceChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/families/counter/LayawayRecord.h"
#include "store/reports/DuePaymentReminder.h"
#include "store/settings/TenantConfig.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The customer is the same in each plan, so rows in the result are told apart by number, and only
// status, amounts and due date decide whether a plan is owed.
LayawayRecord plan(const QString& number, const QString& status, double total, double paid, const QString& due)
{
    LayawayRecord p;
    p.id = "plan-" + number;
    p.tenant_id = "t1";
    p.plan_number = number;
    p.customer_name = "Zawadi Njeri";
    p.customer_phone = "0722000333";
    p.status = status;
    p.total_amount = total;
    p.amount_paid = paid;
    p.due_date = due;
    return p;
}

} // namespace

class TstReminders : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        // The messages quote the business name from the tenant's settings, so it is set to a known
        // text before anything is built.
        TenantConfig config = db().tenantConfig();
        config.name = "Baraka Hardware";
        QVERIFY(db().saveTenantConfig(config));
    }
    void cleanup() { t.reset(); }

    void whichInvoices_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("paid");
        QTest::addColumn<bool>("reminded");
        // Each invoice totals 100. A balance of 0.01 counts as settled and 0.02 as owed, so the
        // cut-off lies between them.
        QTest::newRow("partial, 0.01 due") << "invoice" << "partial" << 99.99 << false;
        QTest::newRow("partial, 0.02 due") << "invoice" << "partial" << 99.98 << true;
        QTest::newRow("unpaid") << "invoice" << "unpaid" << 0.0 << true;
        QTest::newRow("sent") << "invoice" << "sent" << 0.0 << true;
        QTest::newRow("draft") << "invoice" << "draft" << 0.0 << false;
        // The paid and void rows still have the full 100 outstanding, which shows that the status
        // alone rules them out, whatever the balance says.
        QTest::newRow("paid") << "invoice" << "paid" << 0.0 << false;
        QTest::newRow("void") << "invoice" << "void" << 0.0 << false;
        // An unpaid receipt and a sent quote carry a status that would bring a reminder on an
        // invoice, so here the document type decides.
        QTest::newRow("receipt") << "receipt" << "unpaid" << 0.0 << false;
        QTest::newRow("quote") << "quote" << "sent" << 0.0 << false;
    }
    void whichInvoices()
    {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(double, paid);
        QFETCH(bool, reminded);
        QJsonObject meta;
        // With nothing paid the key is left out altogether, so the rows at 0 also check that a
        // missing amount_paid is read as zero.
        if (paid > 0)
            meta.insert("amount_paid", paid);
        saveDoc(db(), "DOC-1", type, status, 100, "2026-03-02T10:00:00.000Z", meta);
        const std::vector<DuePaymentReminder> rows = db().buildDuePaymentReminders("");
        QCOMPARE(rows.size(), std::size_t(reminded ? 1 : 0));
        if (reminded) {
            QCOMPARE(rows[0].kind, QStringLiteral("deni_invoice"));
            QCOMPARE(rows[0].reference, QStringLiteral("DOC-1"));
            QVERIFY(qAbs(rows[0].balanceDue - (100 - paid)) < 1e-9);
            // Only the day is taken from the stored timestamp.
            QCOMPARE(rows[0].referenceDate, QStringLiteral("2026-03-02"));
        }
    }

    void messages()
    {
        // The document is saved, stripped of name and phone, and saved again, to see what a
        // reminder says with no customer on record.
        FinancialDocument nameless = saveDoc(db(), "INV-7", "invoice", "unpaid", 1250.5, "2026-03-01T10:00:00.000Z");
        nameless.customer_name.clear();
        nameless.customer_phone.clear();
        QVERIFY(db().saveDocument(nameless, false));
        saveDoc(db(), "INV-8", "invoice", "unpaid", 300, "2026-03-03T10:00:00.000Z");
        // Plans 3 and 4 owe 800 each but are closed. Plan 5 is left out for its capital "Active",
        // so the status is matched by exact case, and plan 6 owes only 0.005. LPP-0002 is stored
        // ahead of LPP-0001 to tell stored order from number order.
        const QList<LayawayRecord> plans = {plan("LPP-0002", "active", 5000, 1500, ""), plan("LPP-0001", "active", 2000, 500, "2026-04-30"),
                    plan("LPP-0003", "completed", 900, 100, ""), plan("LPP-0004", "cancelled", 900, 100, ""),
                    plan("LPP-0005", "Active", 900, 100, ""), plan("LPP-0006", "active", 900, 899.995, "")};
        QVERIFY(storeRecords(db(), "layaway_plans_t1", plans, layawayRecordToJson));

        const std::vector<DuePaymentReminder> rows = db().buildDuePaymentReminders("t1");
        QStringList refs;
        for (const DuePaymentReminder& r : rows)
            refs << r.reference;
        // Invoices come before plans, the later invoice first (3 March, then 1 March), while plans
        // keep their stored order. The parentheses keep the macro from splitting the braced list
        // at its commas.
        QCOMPARE(refs, (QStringList{"INV-8", "INV-7", "LPP-0002", "LPP-0001"}));
        QCOMPARE(rows[1].customerName, QStringLiteral("Valued Customer"));
        QVERIFY(rows[1].customerPhone.isEmpty());
        // An empty name is replaced by "Valued Customer" in both the field and the text, while an
        // empty phone stays empty. Amounts are written with a thousands comma and two decimals.
        QCOMPARE(rows[1].message, QStringLiteral("Hello Valued Customer, kindly remember your open invoice INV-7 "
                                                 "balance of KES 1,250.50 with Baraka Hardware. Thank you!"));
        QCOMPARE(rows[2].kind, QStringLiteral("lipa_pole_pole"));
        QCOMPARE(rows[2].balanceDue, 3500.0);
        QVERIFY(rows[2].referenceDate.isEmpty());
        // 5,000 less 1,500 paid leaves 3,500. A plan with no due date says "due soon", and its
        // reference date stays empty; the next plan puts its own date in the same place.
        QCOMPARE(rows[2].message, QStringLiteral("Hello Zawadi Njeri, your Lipa Pole Pole plan LPP-0002 with Baraka "
                                                 "Hardware has a remaining balance of KES 3,500.00 (due soon). "
                                                 "Thank you!"));
        QCOMPARE(rows[3].referenceDate, QStringLiteral("2026-04-30"));
        QVERIFY(rows[3].message.contains("(due 2026-04-30)"));
        QCOMPARE(rows[3].customerPhone, QStringLiteral("0722000333"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstReminders)
#include "tst_reminders.moc"
