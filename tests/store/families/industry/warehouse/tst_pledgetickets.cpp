// Collateral pledge tickets: the advance journalled at issue, the redemption with its journal and
// fee receipt, and the forfeit into a stock item with its serial unit, each whole or not at all.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/counter/FxRate.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/warehouse/CollateralPledgeTicket.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "store/ledger/JournalEntry.h"
#include "store/sales/SerialUnitRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A ticket that can be issued: 1,000 advanced on a phone, with no serial unless given. The
// appraisal is left open for the vault to fill in.
CollateralPledgeTicket ticketOf(double principal = 1000, const QString& serial = QString())
{
    CollateralPledgeTicket p;
    p.pledgor_name = QStringLiteral("Otieno Ouma");
    p.collateral_description = QStringLiteral("Samsung A54 Phone");
    p.serial_or_hallmark = serial;
    p.principal_disbursed = principal;
    return p;
}

} // namespace

// A ticket is issued, then closed once, either by redemption or by forfeit. The tests follow the
// advance through account 1350: debited when the cash goes out, cleared when the principal returns
// or when the collateral becomes stock. Journals, documents, items and the cash drawer are checked
// together, because a ticket closed without its postings would leave the books out of step.
class TstPledgeTickets : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // Issues a ticket of 1,000 paid in cash for tests that start from one in custody. QVERIFY
    // returns without a value and cannot be used here, so a failed issue gives back an empty
    // ticket, recognisable by its missing id.
    CollateralPledgeTicket issued(double fee = 0, const QString& serial = QString())
    {
        CollateralPledgeTicket p = ticketOf(1000, serial);
        p.storage_fee_amount = fee;
        if (!faceOf<WarehouseVault>(t->whole()).issueCollateralPledgeTicket("", p, "Cash", nullptr, nullptr))
            return {};
        return p;
    }

private slots:
    // The date fixed here decides the maturity date expected below.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void issueRefusesAndFills_data()
    {
        QTest::addColumn<double>("principal");
        QTest::addColumn<double>("appraised");
        QTest::addColumn<bool>("issuedOk");
        QTest::addColumn<double>("appraisal");
        // The smallest principal has to be above 0.005; the cent in the next row passes.
        QTest::newRow("a principal of 0.005") << 0.005 << 0.0 << false << 0.0;
        // The appraisal is filled in as 1.4 times the principal and not rounded to cents: 0.01 ×
        // 1.4 = 0.014.
        QTest::newRow("a principal of 0.01") << 0.01 << 0.0 << true << 0.014;
        QTest::newRow("1,000 appraised at 1,400") << 1000.0 << 0.0 << true << 1400.0;
        // The factor applies only where no appraisal was given; otherwise this would read 1,400.
        QTest::newRow("an appraisal given stays") << 1000.0 << 2500.0 << true << 2500.0;
    }
    void issueRefusesAndFills()
    {
        QFETCH(double, principal);
        QFETCH(double, appraised);
        QFETCH(bool, issuedOk);
        QFETCH(double, appraisal);
        CollateralPledgeTicket p = ticketOf(principal);
        p.appraised_market_value = appraised;
        // A new ticket has to enter custody whatever status the caller passes, or it could never
        // be redeemed.
        p.status = QStringLiteral("redeemed");
        JournalEntry journal;
        QString error;
        QCOMPARE(faceOf<WarehouseVault>(t->whole()).issueCollateralPledgeTicket("", p, "Cash", &journal, &error), issuedOk);
        if (!issuedOk) {
            QCOMPARE(error, QStringLiteral("Principal pledge cash disbursed must be greater than zero."));
            QVERIFY(faceOf<WarehouseVault>(t->whole()).getCollateralPledgeTickets("").empty());
            // No advance, no journal: a refused ticket must not touch the ledger.
            QVERIFY(db().getJournalEntries("t1").isEmpty());
            return;
        }
        // Compared with a tolerance because 0.01 × 1.4 is not exact in binary.
        QVERIFY(qAbs(p.appraised_market_value - appraisal) < 1e-9);
        QCOMPARE(p.status, QStringLiteral("in_vault_custody"));
        // 30 days after 2 March 2026.
        QCOMPARE(p.maturity_date, QStringLiteral("2026-04-01"));
        QCOMPARE(journal.lines.size(), 2);
        // The advance moves from cash to 1350: the same amount is debited there and credited to
        // 1000, so the entry balances.
        QCOMPARE(journal.lines.at(0).account_code, QStringLiteral("1350"));
        QCOMPARE(journal.lines.at(0).debit, principal);
        QCOMPARE(journal.lines.at(1).account_code, QStringLiteral("1000"));
        QCOMPARE(journal.lines.at(1).credit, principal);
        QCOMPARE(db().getJournalEntries("t1").size(), 1);
    }

    // The eleventh ticket of a list of ten is PWN-PLG-0011; a number given is kept.
    void numbering()
    {
        // Ten tickets take the number to two digits, which shows that the zeros shrink and the
        // width of four stays.
        for (int n = 0; n < 10; ++n)
            QVERIFY(!issued().id.isEmpty());
        CollateralPledgeTicket p = ticketOf();
        QVERIFY(faceOf<WarehouseVault>(t->whole()).issueCollateralPledgeTicket("", p, "Cash", nullptr, nullptr));
        QCOMPARE(p.ticket_number, QStringLiteral("PWN-PLG-0011"));
        CollateralPledgeTicket own = ticketOf();
        own.ticket_number = QStringLiteral("OWN-1");
        QVERIFY(faceOf<WarehouseVault>(t->whole()).issueCollateralPledgeTicket("", own, "Cash", nullptr, nullptr));
        QCOMPARE(own.ticket_number, QStringLiteral("OWN-1"));
    }

    void redemption_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("fee");
        QTest::addColumn<QString>("cash");
        QTest::addColumn<QString>("receiptMethod");
        // The drawer's own movements of the period: the advance paid out of it in cash, the
        // principal back into it when redeemed in cash (a fee is a sale of its own).
        QTest::addColumn<double>("drawer");
        // The drawer paid out 1,000 at issue and gets 1,000 back, so it nets to 0.
        QTest::newRow("a fee of 0: the journal only") << "redeem" << "Cash" << 0.0 << "1000" << "" << 0.0;
        QTest::newRow("a fee receipted") << "redeem" << "Cash" << 150.0 << "1000" << "Cash" << 0.0;
        // The principal goes to the M-Pesa account 1020, so the drawer still lacks the 1,000 it
        // advanced.
        QTest::newRow("no method: M-Pesa into its till") << "redeem" << "" << 150.0 << "1020" << "M-Pesa" << -1000.0;
        // Only the exact word "forfeit" forfeits; this spelling falls through to a redemption.
        QTest::newRow("Forfeit in another case redeems") << "Forfeit" << "Cash" << 0.0 << "1000" << "" << 0.0;
    }
    void redemption()
    {
        QFETCH(QString, action);
        QFETCH(QString, method);
        QFETCH(double, fee);
        QFETCH(QString, cash);
        QFETCH(QString, receiptMethod);
        QFETCH(double, drawer);
        const CollateralPledgeTicket p = issued(fee);
        // The starting point for the last check: the cash advance has left the drawer.
        QCOMPARE(db().computeOpenPeriodCashMovementNet("t1"), -1000.0);
        FinancialDocument receipt;
        QVERIFY(faceOf<WarehouseVault>(t->whole()).redeemOrForfeitPledgeTicket("", p.id, action, method, &receipt, nullptr));
        QCOMPARE(faceOf<WarehouseVault>(t->whole()).getCollateralPledgeTickets("").front().status,
                 QStringLiteral("redeemed"));
        const QList<JournalEntry> journals = db().getJournalEntries("t1");
        QCOMPARE(journals.size(), 2);
        // The issue and the redemption each leave an entry and their order is not relied on, so
        // the memo picks the right one. The reference stays valid because the list outlives it.
        const JournalEntry& back = journals.front().memo.startsWith("Redeemed") ? journals.front() : journals.back();
        QCOMPARE(back.memo, QStringLiteral("Redeemed Pledge Principal PWN-PLG-0001 (Otieno Ouma)"));
        // The reverse of the issue: money comes back to the account of the chosen method and 1350
        // is cleared.
        QCOMPARE(back.lines.at(0).account_code, cash);
        QCOMPARE(back.lines.at(1).account_code, QStringLiteral("1350"));
        // A receipt exists only for a fee. The principal is a loan returned, not a sale, and so
        // appears in the journal alone.
        QCOMPARE(db().getDocuments("t1", QString()).size(), fee > 0 ? 1 : 0);
        if (fee > 0) {
            QCOMPARE(receipt.grand_total, fee);
            QCOMPARE(receipt.payment_method, receiptMethod);
            QCOMPARE(receipt.line_items.front().name, QStringLiteral("PWN-PLG-0001 — Custody & Storage Fee"));
            QCOMPARE(receipt.line_items.front().tax_rate, 0.0);
        } else {
            QVERIFY(receipt.id.isEmpty());
        }
        // A redeemed pledge goes back to its owner, so no item may enter stock. For the row
        // "Forfeit" this is what proves that it was not forfeited.
        QVERIFY(db().getInventoryItems("t1", false).isEmpty());
        // The cash fee of 150 is not in this figure; with it that row would show 150 instead of 0.
        QCOMPARE(db().computeOpenPeriodCashMovementNet("t1"), drawer);
    }

    // A forfeit makes one item of stock priced at the appraisal in the ticket's currency and costed
    // at the principal in the shop's, at the rate held; with a serial unit when there is a serial.
    void forfeit_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("tracked");
        // The blanks around the serial have to be gone in the unit record checked below.
        QTest::newRow("with a serial") << " IMEI-3567 " << true;
        // Blanks alone count as no serial, so the item is not tracked and gets no unit.
        QTest::newRow("a blank serial") << "  " << false;
    }
    void forfeit()
    {
        QFETCH(QString, serial);
        QFETCH(bool, tracked);
        CollateralPledgeTicket p = ticketOf(1000, serial);
        p.currency = QStringLiteral("UGX");
        // Held before the forfeit, which needs it to turn the principal into the shop's currency.
        QVERIFY(db().upsertFxRate(FxRate{"UGX", "KES", 0.035, QString()}));
        QVERIFY(faceOf<WarehouseVault>(t->whole()).issueCollateralPledgeTicket("", p, "Cash", nullptr, nullptr));
        QVERIFY(faceOf<WarehouseVault>(t->whole()).redeemOrForfeitPledgeTicket("", p.id, "forfeit", "", nullptr, nullptr));
        const CollateralPledgeTicket closed = faceOf<WarehouseVault>(t->whole()).getCollateralPledgeTickets("").front();
        QCOMPARE(closed.status, QStringLiteral("forfeited_to_stock"));
        const InventoryItem item = stored(db(), closed.forfeited_inventory_item_id);
        QCOMPARE(item.name, QStringLiteral("Samsung A54 Phone [Forfeited Pledge]"));
        QCOMPARE(item.sku, QStringLiteral("PWN-PLG-0001"));
        QCOMPARE(item.stock_qty, 1.0);
        // The appraisal of 1,000 × 1.4, left in UGX.
        QCOMPARE(item.unit_price, 1400.0);
        // 1,000 × 0.035 = 35 in the shop's KES. Price and cost of this item are therefore in
        // different currencies and must not be subtracted from each other directly.
        QCOMPARE(item.cost_price, 35.0); // UGX 1,000 lent
        QCOMPARE(item.currency, QStringLiteral("UGX"));
        QCOMPARE(item.track_serials, tracked);
        const QList<SerialUnitRecord> units = db().getSerialUnits("t1", item.id, QString());
        QCOMPARE(units.size(), tracked ? 1 : 0);
        if (tracked)
            QCOMPARE(units.front().serial_number, QStringLiteral("IMEI-3567"));
        JournalEntry forfeitJournal;
        // If no memo matches, the entry stays empty and the check on its two lines fails.
        for (const JournalEntry& e : db().getJournalEntries("t1"))
            if (e.memo.startsWith(QStringLiteral("Forfeited Pledge Collateral PWN-PLG-0001 -> Retail Stock")))
                forfeitJournal = e;
        QCOMPARE(forfeitJournal.lines.size(), 2);
        // The collateral is stock at the advance it secured, never a cost until sold.
        QCOMPARE(forfeitJournal.lines.at(0).account_code, QStringLiteral("1200"));
        QCOMPARE(forfeitJournal.lines.at(1).account_code, QStringLiteral("1350"));
        QString error;
        // A closed ticket cannot be closed again, even by the other action; otherwise 1350 would
        // be cleared twice for one advance.
        QVERIFY(!faceOf<WarehouseVault>(t->whole()).redeemOrForfeitPledgeTicket("", p.id, "redeem", "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("This pledge ticket has already been redeemed or forfeited."));
    }

    // A forfeit whose item cannot be saved changes nothing and is refused; so is one whose serial
    // the tenant already holds.
    void aFailedForfeitChangesNothing()
    {
        // Issued while the items table still works, so the ticket and its first journal entry
        // exist before the failure.
        const CollateralPledgeTicket p = issued(0, QStringLiteral("IMEI-1"));
        const QString before = db().getSecret("collateral_pledge_tickets_t1");
        QVERIFY(breakTable(t->dbPath(), "inventory_items"));
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(
            !faceOf<WarehouseVault>(t->whole()).redeemOrForfeitPledgeTicket("", p.id, "forfeit", "Cash", nullptr, &error));
        QVERIFY(error.startsWith(QStringLiteral("Could not save the")));
        // The ticket must remain in custody exactly as stored, so that it can still be redeemed or
        // forfeited later.
        QCOMPARE(db().getSecret("collateral_pledge_tickets_t1"), before);
        // Just the entry from the issue; the forfeit's own entry must not outlive the item it was
        // meant for.
        QCOMPARE(db().getJournalEntries("t1").size(), 1);
        // Nothing was saved, so nothing is announced, and the closing event below is absent for
        // the same reason.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(eventsOf(db(), "collateral_pledge_closed"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPledgeTickets)
#include "tst_pledgetickets.moc"
