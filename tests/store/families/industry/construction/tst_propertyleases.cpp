// The rent roll: units enrolled with nothing posted, each billed once a month on an "unpaid" invoice
// of its rent and service charge (never a month at or before the one it was last billed for), a
// unit whose invoice fails left unbilled while the others are billed, and the annual escalation.
#include "../../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/PropertyLeaseUnitRecord.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

// Each test drives the vault's enrol, bill and escalate operations on a fresh store, then reads
// the result back through the getters, the invoices and the audit summaries. The clock stands in
// January 2025, which decides what a blank month means. Units are held together under one key per
// tenant, so several tests look at that key directly to prove that nothing was written.
class TstPropertyLeases : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Returns the stored text of a key straight from the table, past the vault's own readers, so
    // that two reads can be compared to show whether the value was rewritten.
    QString raw(const QString& key)
    {
        return RawSqlite(t->dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    // Enrolment fills in the id and unit code on the record passed to it, so the returned unit can
    // be used to look it up later. A refused enrolment returns an empty record, which makes a
    // caller's check on the code or id fail.
    PropertyLeaseUnitRecord enrolled(const QString& label, double rent, double cam = 0)
    {
        PropertyLeaseUnitRecord u;
        u.unit_label = label;
        u.lessee_tenant_name = QStringLiteral("Mama Njeri Boutique");
        u.lessee_phone = QStringLiteral("0711 222333");
        u.monthly_base_rent = rent;
        u.monthly_cam_service_charge = cam;
        u.security_deposit_held = 40000;
        return faceOf<ConstructionVault>(t->whole()).enrollPropertyLeaseUnit("", u, nullptr) ? u : PropertyLeaseUnitRecord();
    }
    QList<FinancialDocument> invoices() { return db().getDocuments("t1", "invoice"); }

private slots:
    void init()
    {
        // The date matters: the blank-month cases expect 2025-01 to be the current month.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 1, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void enrolmentRefusesAndPostsNothing()
    {
        // A negative service charge does not stop the enrolment, and the summary below quotes the
        // base rent alone.
        const PropertyLeaseUnitRecord u = enrolled("Shop 4", 20000, -500);
        QCOMPARE(u.unit_code, QStringLiteral("PRP-RNT-0001"));
        QCOMPARE(summariesOf(db(), "property_lease_enrolled"),
                 QStringList{"Enrolled Lease Unit PRP-RNT-0001 (Shop 4 · Mama Njeri Boutique · KES 20000.00/mo)"});
        // With no document type given, the check is not limited to invoices: enrolling must post
        // no document at all.
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        PropertyLeaseUnitRecord bad;
        bad.unit_label = QStringLiteral("Shop 5");
        // Label and rent are valid here, so the lessee name of two spaces is the only cause of the
        // refusal.
        bad.lessee_tenant_name = QStringLiteral("  ");
        bad.monthly_base_rent = 1000;
        QString error;
        QVERIFY(!faceOf<ConstructionVault>(t->whole()).enrollPropertyLeaseUnit("", bad, &error));
        QCOMPARE(error, QStringLiteral("Enter unit/shop label, lessee tenant name, and monthly base rent."));
        // The refused unit must not have been added beside the first one.
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getPropertyLeaseUnits("").size(), std::size_t(1));
    }

    void aMonthsInvoice_data()
    {
        QTest::addColumn<double>("cam");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("total");
        // 20,000 rent plus 3,500 service charge makes 23,500 on two lines.
        QTest::newRow("rent and service charge") << 3500.0 << 2 << 23500.0;
        QTest::newRow("no service charge") << 0.0 << 1 << 20000.0;
        // A negative charge is left out, not deducted: the total stays 20,000 rather than 16,500,
        // and no second line appears.
        QTest::newRow("a negative service charge") << -3500.0 << 1 << 20000.0;
    }
    void aMonthsInvoice()
    {
        QFETCH(double, cam);
        QFETCH(int, lines);
        QFETCH(double, total);
        const PropertyLeaseUnitRecord u = enrolled("Shop 4", 20000, cam);
        // Both start at -1, a value no run returns, so the checks below prove that the outputs
        // were written.
        int count = -1;
        double sum = -1;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        // The spaces around the month are deliberate: the notes, line names and stored month below
        // must all hold the trimmed 2025-01.
        QVERIFY(faceOf<ConstructionVault>(t->whole()).billPropertyRentRollMonth("", " 2025-01 ", &count, &sum));
        // The invoice and the update of the unit together announce a single change.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(count, 1);
        QCOMPARE(sum, total);
        QCOMPARE(invoices().size(), 1);
        const FinancialDocument invoice = invoices().front();
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        QCOMPARE(invoice.grand_total, total);
        QCOMPARE(invoice.tax_total, 0.0);
        QCOMPARE(invoice.customer_name, QStringLiteral("Mama Njeri Boutique (Shop 4)"));
        QCOMPARE(invoice.customer_phone, QStringLiteral("0711 222333"));
        QCOMPARE(invoice.notes, QStringLiteral("Monthly Rent Roll 2025-01 — Shop 4 (PRP-RNT-0001)"));
        QCOMPARE(invoice.line_items.size(), lines);
        QCOMPARE(invoice.line_items[0].name, QStringLiteral("Shop 4 — Monthly Base Rent (2025-01)"));
        QCOMPARE(invoice.line_items[0].unit, QStringLiteral("mo"));
        QCOMPARE(invoice.line_items[0].unit_price, 20000.0);
        if (lines == 2)
            QCOMPARE(invoice.line_items[1].name, QStringLiteral("Shop 4 — CAM / Common Area Service Charge (2025-01)"));
        // The unit is read again because the copy in u was taken before billing. Its last month
        // and invoice number are what tie it to the invoice and keep the month from being billed
        // again.
        const PropertyLeaseUnitRecord billed = faceOf<ConstructionVault>(t->whole()).getPropertyLeaseUnits("").front();
        QCOMPARE(billed.last_billed_year_month, QStringLiteral("2025-01"));
        QCOMPARE(billed.last_invoice_doc_number, invoice.doc_number);
        QCOMPARE(summariesOf(db(), "property_rent_roll_billed"),
                 QStringList{"Generated 1 Rent Roll invoice(s) for 2025-01 (Total " + industry::fixed(total, 2) + ")"});
        QCOMPARE(u.id, billed.id);
    }

    // A month is billed once: the same month again, or an earlier one, bills nothing and writes
    // nothing; a month that is no month is refused; an empty one is this month.
    void aMonthIsBilledOnce_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("count");
        QTest::newRow("the same month") << "2025-01" << true << 0;
        // The comparison is by order and not just equality: with 2025-01 billed, 2024-12 is passed
        // over as well. The run still answers true, since having nothing to bill is not an error.
        QTest::newRow("December before it") << "2024-12" << true << 0;
        QTest::newRow("the same month, blank") << "  " << true << 0; // today is in January 2025
        // Only a malformed month makes the call answer false; 13 is outside the range of months
        // even though the text has the right shape.
        QTest::newRow("no month") << "2025-13" << false << 0;
        QTest::newRow("a word") << "January" << false << 0;
        QTest::newRow("the next month") << "2025-02" << true << 2;
    }
    void aMonthIsBilledOnce()
    {
        QFETCH(QString, second);
        QFETCH(bool, answer);
        QFETCH(int, count);
        enrolled("Shop 4", 20000, 3500);
        enrolled("Shop 5", 15000);
        int n = 0;
        // The blank month bills both units for 2025-01, which is the state every row's second run
        // starts from.
        QVERIFY(faceOf<ConstructionVault>(t->whole()).billPropertyRentRollMonth("", "", &n, nullptr));
        QCOMPARE(n, 2);
        const QString before = raw("property_lease_units_t1");
        const qsizetype events = db().getSecurityAuditLog("t1", 1000).size();
        // The spy is created after the first run, so it counts only what the second one announces.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        double sum = -1;
        n = -1;
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).billPropertyRentRollMonth("", second, &n, &sum), answer);
        QCOMPARE(n, count);
        // A run that bills both units totals 20,000 + 3,500 + 15,000 = 38,500. Otherwise the sum
        // is set to 0, also when the month is refused.
        QCOMPARE(sum, count ? 38500.0 : 0.0);
        QCOMPARE(invoices().size(), 2 + count);
        // A run that bills does write, so the unchanged-state checks below apply only to the rows
        // that bill nothing.
        if (count)
            return;
        // Equal stored text, an equal number of audit events and no signal show together that the
        // run left no trace.
        QCOMPARE(raw("property_lease_units_t1"), before);
        QCOMPARE(db().getSecurityAuditLog("t1", 1000).size(), events);
        QCOMPARE(changed.count(), 0);
    }

    // A unit whose invoice fails stays unbilled for the month, the others are billed, and a later
    // run bills it.
    void aFailedInvoiceLeavesItsUnitUnbilled()
    {
        enrolled("Shop 1", 10000);
        // With no service charge the invoice total equals the rent, so 99,999 singles out this
        // unit for the trigger below.
        enrolled("Shop 2", 99999);
        enrolled("Shop 3", 12000);
        // ABORT undoes the failing insert but leaves an enclosing SQLite transaction open, so this
        // fault by itself does not throw away the other units' invoices.
        QVERIFY(RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault BEFORE INSERT ON documents WHEN NEW.grand_total = 99999 "
                                            "BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        int n = 0;
        double sum = 0;
        // The run answers true although one unit failed; the count of 2 and the sum of 10,000 +
        // 12,000 are what tell the caller that a unit is absent.
        QVERIFY(faceOf<ConstructionVault>(t->whole()).billPropertyRentRollMonth("", "2025-03", &n, &sum));
        QCOMPARE(n, 2);
        QCOMPARE(sum, 22000.0);
        // Units are listed newest first, so index 0 is Shop 3, index 1 the failed Shop 2 and index
        // 2 Shop 1.
        const std::vector<PropertyLeaseUnitRecord> units = faceOf<ConstructionVault>(t->whole()).getPropertyLeaseUnits("");
        QCOMPARE(units[0].last_billed_year_month, QStringLiteral("2025-03")); // Shop 3
        QVERIFY(units[1].last_billed_year_month.isEmpty());
        QVERIFY(units[1].last_invoice_doc_number.isEmpty());
        QCOMPARE(units[2].last_billed_year_month, QStringLiteral("2025-03"));
        QCOMPARE(invoices().size(), 2);
        QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault;"));
        // The same month can be run again because the guard is kept per unit: Shops 1 and 3 are
        // passed over and only Shop 2 is billed.
        QVERIFY(faceOf<ConstructionVault>(t->whole()).billPropertyRentRollMonth("", "2025-03", &n, &sum));
        QCOMPARE(n, 1);
        QCOMPARE(sum, 99999.0);
    }

    void aRunOverNoUnits()
    {
        int n = -1;
        double sum = -1;
        // An empty rent roll is a success with both outputs set to 0, and the run must not create
        // the units' key.
        QVERIFY(faceOf<ConstructionVault>(t->whole()).billPropertyRentRollMonth("", "2025-01", &n, &sum));
        QCOMPARE(n, 0);
        QCOMPARE(sum, 0.0);
        QVERIFY(db().getSecret("property_lease_units_t1").isEmpty());
    }

    void escalation_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        // The second rise builds on the first: 100,000 × 1.075 = 107,500, and 107,500 × 1.075 =
        // 115,562.5.
        QTest::newRow("7.5 % twice") << 7.5 << 107500.0 << 115562.5;
        // The rise is capped at 100 %, so a rate of 150 gives 200,000 and not 250,000.
        QTest::newRow("150 % doubles") << 150.0 << 200000.0 << 400000.0;
        // A negative rate never lowers the rent; the call still succeeds and leaves it at 100,000.
        QTest::newRow("a negative rate") << -5.0 << 100000.0 << 100000.0;
    }
    void escalation()
    {
        QFETCH(double, rate);
        QFETCH(double, first);
        QFETCH(double, second);
        PropertyLeaseUnitRecord u;
        u.unit_label = QStringLiteral("Shop 4");
        u.lessee_tenant_name = QStringLiteral("Mama Njeri Boutique");
        u.monthly_base_rent = 100000;
        u.monthly_cam_service_charge = 3500;
        u.annual_escalation_percent = rate;
        QVERIFY(faceOf<ConstructionVault>(t->whole()).enrollPropertyLeaseUnit("", u, nullptr));
        QVERIFY(faceOf<ConstructionVault>(t->whole()).applyAnnualLeaseEscalation("", u.id, nullptr));
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getPropertyLeaseUnits("").front().monthly_base_rent, first);
        QVERIFY(faceOf<ConstructionVault>(t->whole()).applyAnnualLeaseEscalation("", u.id, nullptr));
        const PropertyLeaseUnitRecord read = faceOf<ConstructionVault>(t->whole()).getPropertyLeaseUnits("").front();
        QCOMPARE(read.monthly_base_rent, second);
        // Escalation touches the base rent only; the service charge stays as enrolled.
        QCOMPARE(read.monthly_cam_service_charge, 3500.0);
        QCOMPARE(summariesOf(db(), "property_lease_escalated").size(), 2);
        // The list is searched for a whole entry, so the order of the two events does not matter.
        // The percentage in the text is the unit's own rate, not the capped rise.
        QVERIFY(summariesOf(db(), "property_lease_escalated")
                    .contains("Escalated PRP-RNT-0001 (Shop 4) by +" + industry::fixed(rate, 1) + "% -> KES "
                              + industry::fixed(second, 2) + "/mo"));
        QString error;
        // Ids are matched by exact case, so the upper-case form finds no unit.
        QVERIFY(!faceOf<ConstructionVault>(t->whole()).applyAnnualLeaseEscalation("", u.id.toUpper(), &error));
        QCOMPARE(error, QStringLiteral("Property lease unit not found."));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPropertyLeases)
#include "tst_propertyleases.moc"
