// Safari and vessel tour manifests: never more passengers than seats (a full vessel passes), the
// seats and the levy receipted with a levy too small for a line still counted, input refused before
// the gate, and the counts read back at least 1.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/transport/SafariVesselTourManifest.h"
#include "store/families/industry/transport/TransportVault.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Books one manifest per case through bookAndClearSafariVesselManifest and follows it into the
// receipt, the stored manifests and the audit summary. Missing input is reported before the
// capacity gate, and a refused booking leaves no manifest and no document. Each data row runs on a
// new fixture, so the number is SAF-MNF-0001 each time. The last case puts JSON in the store
// itself, to test how counts are read without booking anything.
class TstSafariManifests : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Needs the fixture that init creates; after cleanup t is null.
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(6, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void theSeatsAreChecked_data()
    {
        QTest::addColumn<int>("seats");
        QTest::addColumn<int>("booked");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("message");
        const QString gate = QStringLiteral(
            "Manifest Capacity Gate Blocked: Booked passengers exceed licensed vessel/cruiser seat capacity.");
        const QString enter
            = QStringLiteral("Enter vessel/cruiser name, lead guest, seat capacity, booked pax, and rate per pax.");
        // A full vessel is the highest count that passes; the next row adds one passenger and hits
        // the gate.
        QTest::newRow("12 on 12 seats") << 12 << 12 << 14500.0 << QString();
        QTest::newRow("13 on 12 seats") << 12 << 13 << 14500.0 << gate;
        // No passengers would fit the 12 seats, so the gate has nothing against this row. It is
        // refused as incomplete input.
        QTest::newRow("none booked") << 12 << 0 << 14500.0 << enter;
        // Three passengers on no seats break both rules, and the expected message is the one for
        // missing input.
        QTest::newRow("no seats, before the gate") << 0 << 3 << 14500.0 << enter;
        // The rate has to be above 0.01; the limit itself is refused.
        QTest::newRow("a rate of 0.01") << 12 << 6 << 0.01 << enter;
    }
    void theSeatsAreChecked()
    {
        QFETCH(int, seats);
        QFETCH(int, booked);
        QFETCH(double, rate);
        QFETCH(QString, message);
        SafariVesselTourManifest m;
        m.lead_guest_or_group_name = QStringLiteral("Kamau Family");
        m.seat_capacity = seats;
        m.pax_booked_count = booked;
        m.rate_per_pax = rate;
        QString error;
        QCOMPARE(faceOf<TransportVault>(t->whole()).bookAndClearSafariVesselManifest("", m, "", nullptr, &error),
                 message.isEmpty());
        QCOMPARE(error, message);
        // Checked on each row, refused or not, because the gate looks only at seats and
        // passengers: the row with a rate of 0.01 passes it and is still refused.
        QCOMPARE(industry::passesGate(m), booked <= seats);
        QCOMPARE(faceOf<TransportVault>(t->whole()).getSafariVesselTourManifests("").size(),
                 std::size_t(message.isEmpty() ? 1 : 0));
        QCOMPARE(db().getDocuments("t1", QString()).size(), message.isEmpty() ? 1 : 0);
    }

    void theLevyCountsWithOrWithoutALine_data()
    {
        QTest::addColumn<double>("levy");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("lines");
        // 6 passengers at 14500 make 87000, and the levy of 18000 brings the total to 105000.
        QTest::newRow("the defaults") << 18000.0 << 6 * 14500.0 + 18000 << 2;
        QTest::newRow("no levy") << 0.0 << 6 * 14500.0 << 1;
        // The total is 87000.01 while the only line comes to 87000, so adding up the lines would
        // miss the cent.
        QTest::newRow("a cent of levy") << 0.01 << 6 * 14500.0 + 0.01 << 1;
        // A negative levy is dropped; it does not act as a discount of 500.
        QTest::newRow("a negative levy") << -500.0 << 6 * 14500.0 << 1;
    }
    void theLevyCountsWithOrWithoutALine()
    {
        QFETCH(double, levy);
        QFETCH(double, total);
        QFETCH(int, lines);
        SafariVesselTourManifest m;
        m.lead_guest_or_group_name = QStringLiteral("Kamau Family");
        m.park_conservation_levy_total = levy;
        // Set beforehand so that the check below proves the booking replaces the status.
        m.status = QStringLiteral("draft");
        FinancialDocument receipt;
        QVERIFY(faceOf<TransportVault>(t->whole()).bookAndClearSafariVesselManifest("", m, "", &receipt, nullptr));
        QCOMPARE(m.status, QStringLiteral("manifest_cleared_departed"));
        QCOMPARE(m.receipt_doc_number, receipt.doc_number);
        QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Kamau Family"));
        QCOMPARE(receipt.grand_total, total);
        QCOMPARE(receipt.notes, QStringLiteral("Safari / Boat Charter Manifest SAF-MNF-0001 (4x4 Land Cruiser KDK-440S · 6/7 seats)"));
        QCOMPARE(receipt.line_items.size(), lines);
        // The seats come first whether or not a levy line follows, so front() is right for both
        // line counts.
        const DocumentLineItem& seats = receipt.line_items.front();
        QCOMPARE(seats.name, QStringLiteral("SAF-MNF-0001 — Excursion / Charter Seats (4x4 Land Cruiser KDK-440S)"));
        QCOMPARE(seats.unit, QStringLiteral("pax"));
        // The quantity is the 6 passengers booked, not the 7 seats of the vehicle.
        QCOMPARE(seats.quantity, 6.0);
        QCOMPARE(seats.unit_price, 14500.0);
        // Only the row with the full levy has a second line; in the others back() would be the
        // seats.
        if (lines == 2) {
            QCOMPARE(receipt.line_items.back().name, QStringLiteral("SAF-MNF-0001 — Marine / Park Conservation Entry Levy"));
            QCOMPARE(receipt.line_items.back().unit, QStringLiteral("levy"));
        }
        for (const DocumentLineItem& line : receipt.line_items)
            QCOMPARE(line.tax_rate, 0.0);
        QCOMPARE(summariesOf(db(), "safari_manifest_cleared"),
                 QStringList{"Cleared SAF-MNF-0001 (4x4 Land Cruiser KDK-440S · 6/7 pax)"});
    }

    void storedCountsReadAtLeastOne_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("0 seats") << QJsonValue(0) << 1;
        QTest::newRow("-3 seats") << QJsonValue(-3) << 1;
        // A missing key falls back to the default of 7 seats, whereas a stored 0 or -3 is raised
        // to 1. The two cases must stay apart in the reader.
        QTest::newRow("no seats key") << QJsonValue(QJsonValue::Undefined) << 7;
        QTest::newRow("12 seats") << QJsonValue(12) << 12;
    }
    void storedCountsReadAtLeastOne()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(int, read);
        // The passenger count is 0 in each row, so the minimum of 1 for that field is tested along
        // with whatever the row does to the seats.
        QJsonObject o{{"id", "m1"}, {"manifest_number", "SAF-MNF-0001"}, {"pax_booked_count", 0}};
        // An undefined value marks the row in which the key has to be absent from the JSON.
        if (!stored.isUndefined())
            o.insert("seat_capacity", stored);
        // Stored directly because booking refuses 0 seats or 0 passengers, so such a record could
        // not be made that way. The key ends in the id opened by init.
        QVERIFY(db().setSecret("safari_vessel_tour_manifests_t1", QString::fromUtf8(QJsonDocument(QJsonArray{o}).toJson())));
        const SafariVesselTourManifest m = faceOf<TransportVault>(t->whole()).getSafariVesselTourManifests("").front();
        QCOMPARE(m.seat_capacity, read);
        QCOMPARE(m.pax_booked_count, 1);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSafariManifests)
#include "tst_safarimanifests.moc"
