// Cash-in-transit bags: dispatched sealed with the vault count at the declared cash, counted at
// the vault by an officer who is not the crew lead, and billed for the run once the count agrees
// within 0.01 or a supervisor overrides; a variance keeps the attempt and is refused.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/transport/CashInTransitBagManifest.h"
#include "store/families/industry/transport/TransportVault.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Takes one bag at a time through its life on a fresh store: dispatch seals it in transit, the
// vault count then bills or flags it, and a billed bag takes no further count. The helpers share
// the fixture t, so init has to run before them, and dispatched() before stored(). Two kinds of
// refusal are kept apart: a blank signature, the crew lead as officer, an unknown id or a failed
// invoice leave the stored list as it was, while a variance writes the count and officer to the
// bag. The raw list, documents and events are therefore checked beside the return value.
class TstCitBags : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // Dispatch writes the id and number back into b, and the condition is evaluated before b is
    // copied, so a success returns the filled bag and a failure a default one. Seal, crew lead,
    // declared cash and tariff are left at the record's defaults, on which the expected texts and
    // amounts below depend.
    CashInTransitBagManifest dispatched()
    {
        CashInTransitBagManifest b;
        b.client_branch_name = QStringLiteral("Tuskys Thika Road");
        // If dispatch kept this value, the stored count would read 1 instead of 2500000.
        b.verified_vault_count_amount = 1; // dispatch counts the declared cash
        return faceOf<TransportVault>(t->whole()).dispatchCashInTransitBag("", b, nullptr) ? b : CashInTransitBagManifest();
    }
    // Returns a copy, since the list it is taken from is a temporary. front() needs a bag in the
    // list, so a dispatch must have succeeded first.
    CashInTransitBagManifest stored() { return faceOf<TransportVault>(t->whole()).getCashInTransitBagManifests("").front(); }
    // The raw text under the list's key and the tenant t1. Comparing it before and after a call
    // shows a change in any field, not just in those a test names.
    QString storedList() { return db().getSecret("cit_bag_manifests_t1"); }

private slots:
    // Runs before every data row as well as every plain test, so numbering starts again and the
    // first bag is CIT-BAG-0001 each time.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void dispatchSealsTheDeclaredCash()
    {
        const CashInTransitBagManifest b = dispatched();
        QCOMPARE(b.manifest_number, QStringLiteral("CIT-BAG-0001"));
        QCOMPARE(stored().verified_vault_count_amount, 2500000.0);
        QCOMPARE(stored().status, QStringLiteral("in_transit_sealed"));
        QCOMPARE(stored().custodian_crew_lead, QStringLiteral("Crew Commander"));
        // Dispatch issues no document; the tariff is invoiced after the vault count.
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        QCOMPARE(summariesOf(db(), "cit_bag_dispatched"),
                 QStringList{"Dispatched CIT-BAG-0001 (Seal SEAL-KE-99041 · Tuskys Thika Road)"});
        CashInTransitBagManifest unsealed;
        unsealed.client_branch_name = QStringLiteral("Naivas");
        // A crew lead made of blanks counts as missing. The refusal names the whole set of
        // required fields, not the one that failed.
        unsealed.custodian_crew_lead = QStringLiteral("  ");
        QString error;
        QVERIFY(!faceOf<TransportVault>(t->whole()).dispatchCashInTransitBag("", unsealed, &error));
        QCOMPARE(error,
                 QStringLiteral(
                     "Enter client branch, tamper seal #, armored crew lead, declared cash, and service tariff."));
    }

    // Refusals before the count: nothing is kept.
    void theOfficerSignsAndIsNotTheCrewLead_data()
    {
        QTest::addColumn<QString>("officer");
        QTest::addColumn<QString>("id"); // "*": the dispatched bag's
        QTest::addColumn<QString>("refusal");
        const QString signature =
            QStringLiteral("CIT Dual-Custody Gate Blocked: Receiving vault officer signature is required.");
        QTest::newRow("blanks") << "   "
                                << "*" << signature;
        // The signature is checked before the bag is looked up, so an unknown id still gets the
        // signature refusal.
        QTest::newRow("blanks on an unknown id") << " "
                                                 << "nobody" << signature;
        // The names are compared without outer blanks and without regard to case: "  crew
        // COMMANDER " is the same person as the stored "Crew Commander".
        QTest::newRow("the crew lead in other case, with blanks")
            << "  crew COMMANDER "
            << "*"
            << "CIT Dual-Custody Gate Blocked: Receiving vault officer cannot be the same person as pickup crew lead.";
        // Ids match by exact case. The officer here is acceptable, so the lookup is what refuses.
        QTest::newRow("an id in other case") << "Chief Vault Officer"
                                             << "upper"
                                             << "CIT bag manifest not found.";
    }
    void theOfficerSignsAndIsNotTheCrewLead()
    {
        QFETCH(QString, officer);
        QFETCH(QString, id);
        QFETCH(QString, refusal);
        const CashInTransitBagManifest b = dispatched();
        // The table is built before the row's bag exists, so its ids are placeholders resolved
        // here: "*" is the bag's own id, "upper" the same id in capitals, and anything else is
        // passed unchanged.
        const QString target = id == "*" ? b.id : id == "upper" ? b.id.toUpper() : id;
        const QString before = storedList();
        QString error;
        // The count equals the declared cash, so no variance can be the reason for the refusal.
        QVERIFY(!faceOf<TransportVault>(t->whole()).verifyDualCustodyVaultBagAndBill("", target, officer, 2500000, false,
                                                                               nullptr, &error));
        QCOMPARE(error, refusal);
        QCOMPARE(storedList(), before);
    }

    // The signature is asked for before the list is read: a list that cannot be read answers it.
    void aBlankOfficerIsRefusedBeforeTheList()
    {
        QVERIFY(db().setSecret("cit_bag_manifests_t1", QStringLiteral("{bad")));
        QString error;
        QVERIFY(
            !faceOf<TransportVault>(t->whole()).verifyDualCustodyVaultBagAndBill("", "x", " ", 1, false, nullptr, &error));
        QCOMPARE(error,
                 QStringLiteral("CIT Dual-Custody Gate Blocked: Receiving vault officer signature is required."));
        // The same call with an officer named gets past the signature check and meets the
        // unreadable list, which is reported by its key without the tenant.
        QVERIFY(!faceOf<TransportVault>(t->whole()).verifyDualCustodyVaultBagAndBill("", "x", "Chief Vault Officer", 1, false,
                                                                               nullptr, &error));
        QCOMPARE(error, QStringLiteral("Stored records could not be read (cit_bag_manifests_); nothing was changed."));
    }

    // The difference is the count less the declared 2500000, so 2499500 gives -500.00 and is
    // flagged. Half a cent over is within 0.01 and bills; 0.02 is beyond it. The override bills
    // the same 500 shortage that is refused without it.
    void theCountBillsOrFlagsTheBag_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<bool>("override");
        QTest::addColumn<QString>("variance"); // empty: billed
        QTest::newRow("the declared cash") << 2500000.0 << false << QString();
        QTest::newRow("a cent short") << 2499999.99 << false << QString();
        QTest::newRow("half a cent over") << 2500000.005 << false << QString();
        QTest::newRow("500 short") << 2499500.0 << false << "-500.00";
        QTest::newRow("two cents over") << 2500000.02 << false << "0.02";
        QTest::newRow("500 short, overridden") << 2499500.0 << true << QString();
    }
    void theCountBillsOrFlagsTheBag()
    {
        QFETCH(double, count);
        QFETCH(bool, override);
        QFETCH(QString, variance);
        const CashInTransitBagManifest b = dispatched();
        // Set up after the dispatch, so the dispatch's own signal is not counted. One signal is
        // expected on both paths, because a refused variance is saved too.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        FinancialDocument invoice;
        QString error;
        const bool billed = faceOf<TransportVault>(t->whole()).verifyDualCustodyVaultBagAndBill(
            "", b.id, " Chief Vault Officer ", count, override, &invoice, &error);
        QCOMPARE(billed, variance.isEmpty());
        QCOMPARE(changed.count(), 1);
        const CashInTransitBagManifest after = stored();
        // The count is kept as entered, neither rounded to cents nor replaced by the declared
        // cash. QCOMPARE allows doubles near 2500000 to differ by about 0.0000025, so 2500000.005
        // is still told apart from 2500000.
        QCOMPARE(after.verified_vault_count_amount, count);
        // The officer was passed with outer blanks and is stored without them.
        QCOMPARE(after.receiving_vault_officer, QStringLiteral("Chief Vault Officer"));
        if (!billed) {
            const QString alert = "CIT Dual-Custody Alert: Vault count variance of KES " + variance
                + " detected on CIT-BAG-0001 — supervisor override required.";
            QCOMPARE(error, alert);
            QCOMPARE(after.status, QStringLiteral("variance_flagged"));
            // The refusal leaves the invoice untouched. The recount below fills this same object,
            // so the checks after the branch serve both paths.
            QVERIFY(invoice.id.isEmpty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(summariesOf(db(), "industry_refused_call_kept"),
                     QStringList{"CIT-BAG-0001 kept after refusal: " + alert});
            QCOMPARE(db().getSecurityAuditLog("t1", 50).front().severity, QStringLiteral("warning"));
            QCOMPARE(eventsOf(db(), "cit_bag_verified_billed"), 0);
            // A flagged bag is counted again; the matching count bills it.
            QVERIFY2(faceOf<TransportVault>(t->whole()).verifyDualCustodyVaultBagAndBill("", b.id, "Chief Vault Officer",
                                                                                   2500000, false, &invoice, &error),
                     qPrintable(error));
            QCOMPARE(stored().status, QStringLiteral("vault_verified_billed"));
        } else {
            QCOMPARE(after.status, QStringLiteral("vault_verified_billed"));
            QCOMPARE(eventsOf(db(), "industry_refused_call_kept"), 0);
        }
        // Both paths arrive here with one invoice: billed at once, or after the recount of a
        // flagged bag.
        QCOMPARE(invoice.doc_type, QStringLiteral("invoice"));
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        QCOMPARE(invoice.payment_method, QStringLiteral("Cash"));
        QCOMPARE(invoice.customer_name, QStringLiteral("Tuskys Thika Road"));
        QCOMPARE(invoice.grand_total, 8500.0);
        QCOMPARE(invoice.line_items.size(), 1);
        const DocumentLineItem& line = invoice.line_items.front();
        // The tariff is the whole charge: with tax at 0 the line comes to the grand total of 8500.
        // The cash carried is not billed.
        QCOMPARE(line.quantity * line.unit_price, 8500.0);
        QCOMPARE(line.unit, QStringLiteral("run"));
        QCOMPARE(line.tax_rate, 0.0);
        QCOMPARE(line.name,
                 QStringLiteral("CIT-BAG-0001 — Armored Cash-in-Transit & Dual-Custody Vault Processing "
                                "(Seal SEAL-KE-99041)"));
        QCOMPARE(invoice.notes,
                 QStringLiteral("Armored CIT Vault Handover CIT-BAG-0001 (Seal SEAL-KE-99041 · Crew Commander -> "
                                "Vault Chief Vault Officer)"));
        QCOMPARE(stored().invoice_doc_number, invoice.doc_number);
        QCOMPARE(summariesOf(db(), "cit_bag_verified_billed"),
                 QStringList{"Verified CIT-BAG-0001 -> " + invoice.doc_number});
        // A billed bag refuses another count even when it matches and the override is set, so one
        // run cannot be invoiced twice.
        QVERIFY(!faceOf<TransportVault>(t->whole()).verifyDualCustodyVaultBagAndBill("", b.id, "Chief Vault Officer", 2500000,
                                                                               true, nullptr, &error));
        QCOMPARE(error, QStringLiteral("CIT bag CIT-BAG-0001 has already been verified and billed."));
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
    }

    // A failed invoice keeps nothing of the attempt, not even its count and officer.
    void aFailedInvoiceKeepsNothing()
    {
        const CashInTransitBagManifest b = dispatched();
        // Broken after the dispatch, which has to succeed first, so that the invoice is the step
        // that fails.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        const QString before = storedList();
        QString error;
        // 2499000 differs from the 2500000 stored at dispatch, so a count left behind by the
        // failed attempt would show in the list. The override carries the call past the variance
        // refusal and on to the invoice.
        QVERIFY(!faceOf<TransportVault>(t->whole()).verifyDualCustodyVaultBagAndBill("", b.id, "Chief Vault Officer", 2499000,
                                                                               true, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue CIT service tariff invoice."));
        QCOMPARE(storedList(), before);
        QCOMPARE(eventsOf(db(), "cit_bag_verified_billed"), 0);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
ZUVENIKA_TEST_GUILESS_MAIN(TstCitBags)
#include "tst_citbags.moc"
