// Advertising spot campaigns: booked without posting, billed once for the spots aired and made
// good up to the booking; with the gate on, missed spots keep the logged counts and refuse.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/services/AdvertisingSpotCampaignSchedule.h"
#include "store/families/industry/services/ServicesVault.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Runs the campaign's life through the vault: book, log the airing and bill, then read the stored
// record, documents, audit log and events back. Qt Test calls init and cleanup around every test
// and every data row, so each starts with an empty store and its first campaign is numbered
// ADV-SPT-0001, which the expected texts rely on.
class TstAdvertisingCampaigns : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid only between init and cleanup, as the fixture is null outside them.
    VaultCore& db() { return t->store(); }

    // Returns the record after the call, so it carries what the booking wrote, such as the status.
    // A refused booking gives a default record instead, and the caller's own checks then fail.
    AdvertisingSpotCampaignSchedule booked()
    {
        // Only the agency is set; the 20 spots and the rate of 4,500 are the record's own
        // defaults.
        AdvertisingSpotCampaignSchedule c;
        c.advertiser_agency_name = QStringLiteral("Savannah Media Agency");
        return faceOf<ServicesVault>(t->whole()).bookAdvertisingSpotCampaign("", c, nullptr)
            ? c
            : AdvertisingSpotCampaignSchedule();
    }
    // Reads the first campaign back from the store, so at least one must exist.
    AdvertisingSpotCampaignSchedule stored()
    {
        return faceOf<ServicesVault>(t->whole()).getAdvertisingSpotCampaigns("").front();
    }

private slots:
    void init()
    {
        // A fixed clock keeps the results independent of the day the test runs.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Also runs when a check has ended the test early, so no store leaks into the next row.
    void cleanup() { t.reset(); }

    // 20 spots booked at 4,500.
    void billingCountsTheSpotsAired_data()
    {
        QTest::addColumn<int>("aired");
        QTest::addColumn<int>("makeGood");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<int>("billed"); // -1: refused by the gate
        QTest::addColumn<int>("keptAired");
        // 18 + 2 reaches the 20 booked, so the gate lets it through.
        QTest::newRow("18 aired and 2 made good") << 18 << 2 << true << 20 << 18;
        // The bill stops at the booking, but the stored count stays at the 25 logged.
        QTest::newRow("25 aired bills the 20 booked") << 25 << 0 << true << 20 << 25;
        // 20 booked less 18 aired leaves 2 missed: refused, yet the 18 is kept.
        QTest::newRow("2 missed") << 18 << 0 << true << -1 << 18;
        QTest::newRow("gate off, 5 aired") << 5 << 0 << false << 5 << 5;
        // Still bills: the invoice is issued with quantity 0 and a total of 0.
        QTest::newRow("gate off, nothing aired") << 0 << 0 << false << 0 << 0;
        QTest::newRow("gate off, negative counts as 0") << -3 << -1 << false << 0 << 0;
    }
    void billingCountsTheSpotsAired()
    {
        QFETCH(int, aired);
        QFETCH(int, makeGood);
        QFETCH(bool, gate);
        QFETCH(int, billed);
        QFETCH(int, keptAired);
        const AdvertisingSpotCampaignSchedule c = booked();
        // Created after the booking, so it counts only signals from the billing call.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        FinancialDocument invoice;
        QString error;
        QCOMPARE(faceOf<ServicesVault>(t->whole()).logAiringAndBillAdvertisingCampaign("", c.id, aired, makeGood, gate,
                                                                                 &invoice, &error),
                 billed >= 0);
        // One signal in either outcome, because a gate refusal also saves the logged counts.
        QCOMPARE(changed.count(), 1);
        const AdvertisingSpotCampaignSchedule after = stored();
        QCOMPARE(after.verified_aired_spots_count, keptAired);
        QCOMPARE(after.make_good_spots_added, std::max(makeGood, 0));
        // A refusal changes the counts but not the status, issues no document, and leaves a
        // warning in the audit log.
        if (billed < 0) {
            const QString refusal =
                QStringLiteral("Make-Good Airing Gate Blocked: 2 missed spot(s) on ADV-SPT-0001 must "
                               "be aired as make-goods before agency billing.");
            QCOMPARE(error, refusal);
            QCOMPARE(after.status, QStringLiteral("scheduled_airing"));
            QVERIFY(invoice.id.isEmpty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(summariesOf(db(), "industry_refused_call_kept"),
                     QStringList{"ADV-SPT-0001 kept after refusal: " + refusal});
            QCOMPARE(db().getSecurityAuditLog("t1", 50).front().severity, QStringLiteral("warning"));
            QCOMPARE(eventsOf(db(), "advertising_campaign_billed"), 0);
            return;
        }
        QCOMPARE(after.status, QStringLiteral("verified_billed"));
        QCOMPARE(after.invoice_doc_number, invoice.doc_number);
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        QCOMPARE(invoice.customer_name, QStringLiteral("Savannah Media Agency"));
        // For example, 20 billed spots give 90,000 and 5 give 22,500.
        QCOMPARE(invoice.grand_total, billed * 4500.0);
        QCOMPARE(invoice.line_items.size(), 1);
        QCOMPARE(invoice.line_items.front().quantity, double(billed));
        QCOMPARE(invoice.line_items.front().unit_price, 4500.0);
        QCOMPARE(invoice.line_items.front().unit, QStringLiteral("spots"));
        QCOMPARE(invoice.line_items.front().name, QStringLiteral("ADV-SPT-0001 — Morning Drive Radio · 30s Spot"));
        // The note quotes the logged counts, not the billed ones: the row with 25 aired reads 25
        // here while the line item has 20.
        QCOMPARE(invoice.notes,
                 QStringLiteral("Verified Broadcast / Billboard Flight ADV-SPT-0001 (%1 aired + %2 "
                                "make-good spots)")
                     .arg(keptAired)
                     .arg(std::max(makeGood, 0)));
        QCOMPARE(summariesOf(db(), "advertising_campaign_billed"),
                 QStringList{"Verified & billed ADV-SPT-0001 -> " + invoice.doc_number});
        QCOMPARE(eventsOf(db(), "industry_refused_call_kept"), 0);
        // A second call is refused even with all 20 spots aired, so a campaign can't be invoiced
        // twice.
        QVERIFY(
            !faceOf<ServicesVault>(t->whole()).logAiringAndBillAdvertisingCampaign("", c.id, 20, 0, true, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Campaign ADV-SPT-0001 is already verified and billed."));
    }

    void bookingNeedsAnAgencySpotsAndARate_data()
    {
        QTest::addColumn<QString>("agency");
        QTest::addColumn<int>("spots");
        QTest::addColumn<double>("rate");
        // Each row spoils one input and keeps the others valid. This name is blank but not empty.
        QTest::newRow("no agency") << "  " << 20 << 4500.0;
        QTest::newRow("0 spots") << "Savannah" << 0 << 4500.0;
        // A rate above zero is not enough: 0.01 is refused too.
        QTest::newRow("a rate of a cent") << "Savannah" << 20 << 0.01;
    }
    void bookingNeedsAnAgencySpotsAndARate()
    {
        QFETCH(QString, agency);
        QFETCH(int, spots);
        QFETCH(double, rate);
        AdvertisingSpotCampaignSchedule c;
        c.advertiser_agency_name = agency;
        c.booked_spots_count = spots;
        c.rate_per_spot = rate;
        QString error;
        QVERIFY(!faceOf<ServicesVault>(t->whole()).bookAdvertisingSpotCampaign("", c, &error));
        QCOMPARE(error, QStringLiteral("Enter advertiser/agency name, booked spot count, and rate per spot."));
        // The refusal comes before anything is stored.
        QVERIFY(db().getSecret("advertising_spot_campaigns_t1").isEmpty());
    }

    void aBookingIsAuditedAndStoredCountsReadTheirFloors()
    {
        const AdvertisingSpotCampaignSchedule c = booked();
        QCOMPARE(c.status, QStringLiteral("scheduled_airing"));
        QCOMPARE(summariesOf(db(), "advertising_campaign_booked"),
                 QStringList{"Booked ADV-SPT-0001 (Savannah Media Agency · 20 spots)"});
        // Replaces the stored list with raw values a booking would not produce, to test the
        // reading side alone.
        QVERIFY(db().setSecret("advertising_spot_campaigns_t1",
                               R"([{"id":"a1","booked_spots_count":0,"verified_aired_spots_count":-2,)"
                               R"("make_good_spots_added":-1}])"));
        // Booked spots read as at least 1, and the two airing counts as at least 0.
        QCOMPARE(stored().booked_spots_count, 1);
        QCOMPARE(stored().verified_aired_spots_count, 0);
        QCOMPARE(stored().make_good_spots_added, 0);
        QString error;
        // The stored id is a1, so looking up A1 shows that ids match by exact case.
        QVERIFY(
            !faceOf<ServicesVault>(t->whole()).logAiringAndBillAdvertisingCampaign("", "A1", 1, 0, true, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Advertising campaign not found."));
    }

    // A failed invoice keeps nothing, not even the logged counts.
    void aFailedInvoiceKeepsNothing()
    {
        const AdvertisingSpotCampaignSchedule c = booked();
        // Broken only after the booking has succeeded. All 20 spots are aired below, so the gate
        // passes and the failure comes from the invoice.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        const QString before = db().getSecret("advertising_spot_campaigns_t1");
        QString error;
        QVERIFY(
            !faceOf<ServicesVault>(t->whole()).logAiringAndBillAdvertisingCampaign("", c.id, 20, 0, true, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue media campaign invoice."));
        // The whole stored text is compared, so a kept count would show; a gate refusal, by
        // contrast, does keep it.
        QCOMPARE(db().getSecret("advertising_spot_campaigns_t1"), before);
    }
};

// The class has Q_OBJECT in a .cpp file, so the generated .moc must be included here, after the
// class.
ZUVENIKA_TEST_GUILESS_MAIN(TstAdvertisingCampaigns)
#include "tst_advertisingcampaigns.moc"
