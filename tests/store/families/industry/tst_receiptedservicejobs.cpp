// Carpet cleaning, tee times, kennel stays, studio sessions, signage, commissioning, lift contracts
// and drone missions: each receipts its worked amount, paid by the method given (else M-Pesa), on
// lines at rate 0 that add up to the total; a quantity below its floor bills the floor while the
// texts show what was entered; the first check wins over the gate; a record nobody checked never
// passes; the readers raise what they raise; a receipt that cannot be saved keeps nothing; the
// studio's stems are released on a sign-off, the session changed in its place.
#include "../StockFamilyChecks.h"
#include "IndustryJobValues.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/AgriDroneSprayMission.h"
#include "store/families/industry/construction/ElevatorLiftAmcContract.h"
#include "store/families/industry/energy/HvacPumpCommissioningJob.h"
#include "store/families/industry/hospitality/CarpetRugCleaningTicket.h"
#include "store/families/industry/hospitality/GolfCountryClubTeeBooking.h"
#include "store/families/industry/hospitality/MusicStudioSessionBooking.h"
#include "store/families/industry/hospitality/PetBoardingKennelStay.h"
#include "store/families/industry/services/SignageLedFabOrder.h"
#include "store/frame/FamilyFields.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <functional>
#include <type_traits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using ReceiptValues = JobValues;

// Spelling out the getter's type ties it to the record: a getter that returns a vector of another
// record type does not compile. Op is left as auto because each billing operation takes its own
// record type.
template <typename R, const industry::Policy<R>& Policy, auto Op,
          std::vector<R> (VaultDatabase::*Get)(const QString&) const>
using ReceiptedJob = VerifiedJob<R, Policy, Op, Get>;
// Compares the code at run time and, on a match, hands f an empty ReceiptedJob whose type carries
// the record, policy, billing operation and getter. The policy, operation and getter are passed as
// bare names, since the macro adds industry:: and VaultDatabase:: itself.
#define ZUVENIKA_RECEIPTED_JOB(code, R, policy, op, getter) \
    if (family == QLatin1String(code)) \
        return f(ReceiptedJob<R, industry::policy, &VaultDatabase::op, &VaultDatabase::getter>{});

// Turns a family code from a data row into a type the test body can use. The body is instantiated
// for all eight families, so it must compile for each of them, and differences such as a gate
// without a reference are tested at run time. A failed QVERIFY or QCOMPARE in the body returns
// from the body only, which is why each test makes this call its last statement.
template <typename F>
void onReceiptedJob(const QString& family, F f)
{
    // Each line returns on a match, so the QFAIL at the end is reached only by a code that has no
    // line here. A new family needs its own line before a data row can name it.
    ZUVENIKA_RECEIPTED_JOB("CRP-CLN", CarpetRugCleaningTicket, kCarpetRugPolicy, intakeVerifyAndBillCarpetRug,
                           getCarpetRugCleaningTickets)
    ZUVENIKA_RECEIPTED_JOB("GLF-CLB", GolfCountryClubTeeBooking, kGolfTeePolicy, checkInAndBillGolfTeeTime,
                           getGolfClubTeeBookings)
    ZUVENIKA_RECEIPTED_JOB("PET-BRD", PetBoardingKennelStay, kPetBoardingPolicy, checkInAndBillPetBoarding,
                           getPetBoardingKennelStays)
    ZUVENIKA_RECEIPTED_JOB("MSC-STD", MusicStudioSessionBooking, kStudioSessionPolicy, bookAndBillMusicStudioSession,
                           getMusicStudioSessions)
    ZUVENIKA_RECEIPTED_JOB("SGN-LED", SignageLedFabOrder, kSignagePolicy, certifyAndBillSignageOrder,
                           getSignageLedFabOrders)
    ZUVENIKA_RECEIPTED_JOB("HVC-CMS", HvacPumpCommissioningJob, kCommissioningPolicy,
                           verifyLoadTestAndBillCommissioning, getHvacPumpCommissionings)
    ZUVENIKA_RECEIPTED_JOB("LFT-AMC", ElevatorLiftAmcContract, kLiftAmcPolicy, inspectDoshAndBillLiftAmc,
                           getElevatorLiftAmcContracts)
    ZUVENIKA_RECEIPTED_JOB("DRN-AGR", AgriDroneSprayMission, kDroneMissionPolicy, verifyRpaAndBillDroneMission,
                           getAgriDroneSprayMissions)
    QFAIL(qPrintable("no family " + family));
}
#undef ZUVENIKA_RECEIPTED_JOB

// The record the desk would send: the party named, the gate's flag set and its reference typed,
// then the row's values.
template <typename P>
typename P::Record receiptedRecord(const ReceiptValues& values, bool evidence = true)
{
    // The values come last so that a row can undo what was set before them:
    // {"pre_wash_inspection_signed", false} clears a flag that evidence had set, and a client of
    // spaces replaces Acacia Estates.
    return jobRecord<P>(QStringLiteral("Acacia Estates"), QStringLiteral("REF-31"), values, evidence);
}

} // namespace

// Each data row runs against a store of its own, because QtTest calls init() and cleanup() around
// every row. The tests lean on this: the first number is 0001, one billing means one document, and
// a table broken in one row does not reach the next.
class TstReceiptedServiceJobs : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid only between init() and cleanup(); outside them t is null.
    VaultDatabase& db() { return t->store(); }

    // Books a session with only its client named and hands back the record as the store left it,
    // which is how the release test learns its id and session number. The record is copied to out
    // even when the booking is refused, so the caller has to check the result.
    bool bookSession(const QString& client, MusicStudioSessionBooking* out)
    {
        MusicStudioSessionBooking s;
        s.artist_or_podcast_client = client;
        // No error pointer is passed, so a refusal shows only as false.
        const bool done = db().bookAndBillMusicStudioSession("", s, QString(), nullptr, nullptr);
        *out = s;
        return done;
    }

private slots:
    void init()
    {
        // The start time is fixed, so a run does not depend on the day it is made.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        // The id opened here is the one the tests use again in getDocuments("t1", ...) and at the
        // end of the stored lists' keys. If opening fails, QtTest does not run the test function
        // for that row.
        QVERIFY(t->openAs("t1"));
    }
    // Runs after a failed row as well, so a broken store is dropped before the next row builds its
    // own.
    void cleanup() { t.reset(); }

    // Empty ReceiptValues keep the record's starting figures; a row that names values replaces
    // only those. The notes, line and summary columns are matched as fragments, so a row can give
    // just the part that its case changes.
    void theWorkedExamplesReceipt_data()
    {
        // Values must be streamed in the order of these columns and in their exact types. That is
        // why amounts are written 100.0: QtTest does not convert an int for a double column.
        QTest::addColumn<QString>("code");
        QTest::addColumn<ReceiptValues>("values");
        QTest::addColumn<QString>("method");  // as passed
        QTest::addColumn<QString>("paidBy");  // as the receipt holds it
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("notes");   // found in the notes
        QTest::addColumn<QString>("line");    // found in the line's name
        QTest::addColumn<QString>("summary"); // found in the audit summary
        // 120 × 85 = 10200, and the add-on of 1500 makes 11700. The receipt carries this as one
        // line of quantity 1 at the full amount, not as 120 at 85.
        QTest::newRow("carpet: 120 sq ft at 85 and the stain treatment")
            << "CRP-CLN" << ReceiptValues{} << "" << "M-Pesa" << 11700.0 << 1.0 << 11700.0
            << QString::fromUtf8("Carpet & Rug Cleaning CRP-CLN-0001 (Persian Wool Rug · ROLL-104 · 120 sq-ft)")
            << QString::fromUtf8("CRP-CLN-0001 — Rug Wash & Stain Treatment (Persian Wool Rug · ROLL-104)")
            << QString::fromUtf8("Logged CRP-CLN-0001 (Acacia Estates · 120 sq-ft · KES 11700)");
        // Billing and text part ways below the floor: 0.4 is raised to 1 for the amount, 1 × 100 =
        // 100, while the texts round the entered 0.4 to 0.
        QTest::newRow("carpet: 0.4 sq ft bills one and shows 0")
            << "CRP-CLN" << ReceiptValues{{"area_sq_feet", 0.4}, {"rate_per_sq_foot", 100}, {"stain_treatment_addon", 0}}
            << "Cash" << "Cash" << 100.0 << 1.0 << 100.0 << QString::fromUtf8(" · 0 sq-ft)") << "Rug Wash"
            << QString::fromUtf8(" · 0 sq-ft · KES 100)");
        // The text rounds 0.6 to 1, but the amount still comes from the floor: 1 × 100 = 100, not
        // 60.
        QTest::newRow("carpet: 0.6 sq ft shows 1")
            << "CRP-CLN" << ReceiptValues{{"area_sq_feet", 0.6}, {"rate_per_sq_foot", 100}, {"stain_treatment_addon", 0}}
            << "" << "M-Pesa" << 100.0 << 1.0 << 100.0 << QString::fromUtf8(" · 1 sq-ft)") << "Rug Wash"
            << QString::fromUtf8(" · 1 sq-ft · KES 100)");
        // A rate below zero counts as 0 and does not eat into the add-on: 0 + 1500 = 1500, not
        // -10200 + 1500.
        QTest::newRow("carpet: a negative rate bills the add-on")
            << "CRP-CLN" << ReceiptValues{{"rate_per_sq_foot", -85}} << "" << "M-Pesa" << 1500.0 << 1.0 << 1500.0
            << "120 sq-ft" << "Rug Wash" << "KES 1500)";
        // 4 × 3500 = 14000, and 4000 for the caddie and buggy makes 18000. The method goes onto
        // the receipt exactly as passed, its spaces included; only an empty one becomes M-Pesa.
        QTest::newRow("golf: four players and the buggy")
            << "GLF-CLB" << ReceiptValues{} << " Airtel Money " << " Airtel Money " << 18000.0 << 1.0 << 18000.0
            << QString::fromUtf8("Golf Club Tee Ticket GLF-CLB-0001 (07:40 AM · 18-Hole Championship · 4 players · "
                                 "Handicap OK)")
            << QString::fromUtf8("GLF-CLB-0001 — Green Fees, Caddie & Buggy (07:40 AM · 18-Hole Championship)")
            << QString::fromUtf8("Checked-in GLF-CLB-0001 (Acacia Estates · 4 players · KES 18000)");
        // Zero players are billed as one, 1 × 3500 = 3500, while the notes and the audit summary
        // still say 0.
        QTest::newRow("golf: no players bill one and show 0")
            << "GLF-CLB" << ReceiptValues{{"players_count", 0}, {"caddie_and_buggy_fee", 0}} << "" << "M-Pesa" << 3500.0
            << 1.0 << 3500.0 << QString::fromUtf8(" · 0 players · Handicap OK)") << "Green Fees"
            << QString::fromUtf8(" · 0 players · KES 3500)");
        QTest::newRow("pet: five nights and the spa")
            << "PET-BRD" << ReceiptValues{} << "" << "M-Pesa" << 15500.0 << 1.0 << 15500.0
            << QString::fromUtf8("Pet Boarding & Spa PET-BRD-0001 (Golden Retriever · VIP Suite K-04 · 5 nights · "
                                 "Vaccinations Verified)")
            << QString::fromUtf8("PET-BRD-0001 — Kennel Boarding & Grooming Spa (Golden Retriever · VIP Suite K-04)")
            << QString::fromUtf8("Checked-in PET-BRD-0001 (Acacia Estates · 5 nights · KES 15500)");
        // A negative count is raised to the floor as well: 1 × 1000 = 1000, not -2000. The texts
        // keep the -2.
        QTest::newRow("pet: minus two nights bill one")
            << "PET-BRD" << ReceiptValues{{"nights_booked", -2}, {"nightly_boarding_rate", 1000},
                                          {"grooming_spa_addon", 0}}
            << "" << "M-Pesa" << 1000.0 << 1.0 << 1000.0 << " -2 nights " << "Kennel" << " -2 nights · KES 1000)";
        // Hours are shown with one decimal, so eight reads 8.0, while nights, players and acres
        // are shown whole.
        QTest::newRow("studio: eight hours and the stems")
            << "MSC-STD" << ReceiptValues{} << "" << "M-Pesa" << 34000.0 << 1.0 << 34000.0
            << QString::fromUtf8("Recording Studio Session MSC-STD-0001 (Studio A Analog Console · Eng. J. Doe · 8.0 "
                                 "hrs · Producer Split 15%)")
            << QString::fromUtf8("MSC-STD-0001 — Recording Studio & Mastering Session (Studio A Analog Console · "
                                 "Eng. J. Doe)")
            << QString::fromUtf8("Booked MSC-STD-0001 (Acacia Estates · 8.0 hrs · KES 34000)");
        // Half an hour is billed as a full one, 1 × 3000 = 3000. The producer's split appears in
        // the notes but leaves the amount alone, even at 100%.
        QTest::newRow("studio: half an hour bills one")
            << "MSC-STD" << ReceiptValues{{"session_hours_booked", 0.5}, {"hourly_studio_rate", 3000},
                                          {"mastering_stem_fee", 0}, {"producer_royalty_split_pct", 100}}
            << "" << "M-Pesa" << 3000.0 << 1.0 << 3000.0 << QString::fromUtf8(" · 0.5 hrs · Producer Split 100%)")
            << "Mastering" << QString::fromUtf8(" · 0.5 hrs · KES 3000)");
        // 18 × 9500 = 171000, and 34000 for the modules makes 205000. The certificate typed on the
        // record, REF-31, is quoted in the notes.
        QTest::newRow("signage: 18 sqm and the LED modules")
            << "SGN-LED" << ReceiptValues{} << "" << "M-Pesa" << 205000.0 << 1.0 << 205000.0
            << QString::fromUtf8("Signage & LED Turnkey SGN-LED-0001 (3D Acrylic Illuminated Pylon · Mombasa Rd · 18.0 "
                                 "sqm · Cert REF-31)")
            << QString::fromUtf8("SGN-LED-0001 — Certified LED Signage & Install (3D Acrylic Illuminated Pylon · "
                                 "Mombasa Rd)")
            << QString::fromUtf8("Certified SGN-LED-0001 (Acacia Estates · 18.0 sqm · KES 205000)");
        // The floor here is half a square metre, not one: 0.5 × 9500 = 4750. At the entered 0.2 it
        // would have been 1900.
        QTest::newRow("signage: 0.2 sqm bills half")
            << "SGN-LED" << ReceiptValues{{"sign_area_sq_meters", 0.2}, {"led_module_and_power_bom_fee", 0}} << ""
            << "M-Pesa" << 4750.0 << 1.0 << 4750.0 << QString::fromUtf8(" · 0.2 sqm · ") << "LED Signage"
            << QString::fromUtf8(" · 0.2 sqm · KES 4750)");
        // A rate of 0 is not refused by itself. The first check looks at the total, and the
        // modules alone bring that to 34000.
        QTest::newRow("signage: a rate of 0 bills the modules")
            << "SGN-LED" << ReceiptValues{{"rate_per_sq_meter", 0}} << "" << "M-Pesa" << 34000.0 << 1.0 << 34000.0
            << "18.0 sqm" << "LED Signage" << "KES 34000)";
        QTest::newRow("commissioning: labour and switchgear")
            << "HVC-CMS" << ReceiptValues{} << "" << "M-Pesa" << 60500.0 << 1.0 << 60500.0
            << QString::fromUtf8("MEP Commissioning HVC-CMS-0001 (150kVA Diesel GenSet & VRF Chiller · SN-902 · Signed "
                                 "REF-31)")
            << QString::fromUtf8("HVC-CMS-0001 — HVAC / Pump / GenSet Commissioning & Load-Test")
            << QString::fromUtf8("Commissioned HVC-CMS-0001 (Acacia Estates · KES 60500)");
        // Each fee is held at 0 or more before they are added: 0 + 500 = 500, not -42000 + 500.
        QTest::newRow("commissioning: a negative labour fee")
            << "HVC-CMS" << ReceiptValues{{"commissioning_labor_fee", -42000}, {"consumables_and_switchgear_fee", 500}}
            << "" << "M-Pesa" << 500.0 << 1.0 << 500.0 << "Signed REF-31" << "Load-Test" << "KES 500)";
        // The lift contract puts its units on the line, 4 at 18000 = 72000, where the other
        // families put quantity 1 at the whole amount.
        QTest::newRow("lifts: four units at the retainer")
            << "LFT-AMC" << ReceiptValues{} << "" << "M-Pesa" << 72000.0 << 4.0 << 18000.0
            << QString::fromUtf8("Elevator Statutory AMC LFT-AMC-0001 (4x Passenger Lifts · 1000kg Traction · DOSH "
                                 "REF-31)")
            << QString::fromUtf8("LFT-AMC-0001 — Lift/Escalator Safety AMC (4 units)")
            << QString::fromUtf8("Cleared LFT-AMC-0001 (Acacia Estates · DOSH REF-31 · KES 72000)");
        // With no units the line itself carries the floor, 1 × 18000, while its name still says (0
        // units).
        QTest::newRow("lifts: no units bill one and show 0")
            << "LFT-AMC" << ReceiptValues{{"elevator_units_count", 0}} << "" << "M-Pesa" << 18000.0 << 1.0 << 18000.0
            << "DOSH REF-31" << "(0 units)" << "KES 18000)";
        // 150 × 1200 = 180000, and 15000 for the mixing makes 195000.
        QTest::newRow("drones: 150 acres and the mixing")
            << "DRN-AGR" << ReceiptValues{} << "" << "M-Pesa" << 195000.0 << 1.0 << 195000.0
            << QString::fromUtf8("Agri-Drone Mission DRN-AGR-0001 (Hexacopter Sprayer 30L · 150-Acre Wheat Fungicide · "
                                 "150 acres · RPA REF-31)")
            << QString::fromUtf8("DRN-AGR-0001 — Precision Drone Spraying & Mapping (150 acres)")
            << QString::fromUtf8("Flown DRN-AGR-0001 (Acacia Estates · 150 acres · KES 195000)");
        // 0.4 acres are billed as one, 1 × 1200 = 1200, and rounded to 0 in the notes, the line's
        // name and the summary.
        QTest::newRow("drones: 0.4 acres bill one and show 0")
            << "DRN-AGR" << ReceiptValues{{"acres_sprayed", 0.4}, {"chemical_mix_handling_fee", 0}} << "" << "M-Pesa"
            << 1200.0 << 1.0 << 1200.0 << " · 0 acres · " << "(0 acres)" << " · 0 acres · KES 1200)";
        QTest::newRow("drones: a rate of 0 bills the mixing")
            << "DRN-AGR" << ReceiptValues{{"rate_per_acre", 0}} << "" << "M-Pesa" << 15000.0 << 1.0 << 15000.0
            << "150 acres" << "(150 acres)" << "KES 15000)";
    }
    // Bills the row's record once with the gate on, then follows the result through the places it
    // has to agree: the caller's record, the returned document, the stored document, its single
    // line, the audit event and the stored record.
    void theWorkedExamplesReceipt()
    {
        QFETCH(QString, code);
        QFETCH(ReceiptValues, values);
        QFETCH(QString, method);
        QFETCH(QString, paidBy);
        QFETCH(double, amount);
        QFETCH(double, quantity);
        QFETCH(double, price);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        onReceiptedJob(code, [&]<typename P>(P) {
            // Not const, because billing writes the number, the status and the document's number
            // back into it.
            auto r = receiptedRecord<P>(values);
            FinancialDocument out;
            QString error;
            QVERIFY2(P::bill(db(), r, true, method, &out, &error), qPrintable(error));
            // The row's code is also the prefix of the number, and a new store starts counting at
            // 0001.
            QCOMPARE(r.*(P::policy().spec.codec.number), code + "-0001");
            QCOMPARE(r.status, QString::fromUtf8(P::policy().spec.initialStatus));
            const QList<FinancialDocument> docs = db().getDocuments("t1", QString());
            QCOMPARE(docs.size(), 1);
            const FinancialDocument& doc = docs.front();
            // The document handed back, the stored one and the one the record names must be the
            // same, or the record would point at another receipt.
            QCOMPARE(doc.doc_number, out.doc_number);
            QCOMPARE(r.*(P::policy().document), doc.doc_number);
            QCOMPARE(doc.doc_type, QStringLiteral("receipt"));
            QCOMPARE(doc.status, QStringLiteral("paid"));
            QCOMPARE(doc.payment_method, paidBy);
            QCOMPARE(doc.customer_name, QStringLiteral("Acacia Estates"));
            QCOMPARE(doc.grand_total, amount);
            QCOMPARE(doc.subtotal, amount);
            // QCOMPARE is fuzzy for doubles, but against 0.0 nothing except an exact zero passes,
            // so a tax of a fraction of a cent would be caught.
            QCOMPARE(doc.tax_total, 0.0);
            QCOMPARE(doc.line_items.size(), 1);
            const DocumentLineItem& item = doc.line_items.front();
            QCOMPARE(item.quantity, quantity);
            QCOMPARE(item.unit_price, price);
            QCOMPARE(item.tax_rate, 0.0);
            // Holds for both shapes of line: 1 × 11700 for the carpet and 4 × 18000 for the lifts.
            QCOMPARE(item.quantity * item.unit_price, doc.grand_total);
            QCOMPARE(item.unit, QString::fromUtf8(P::policy().lines[0].unit));
            QVERIFY2(doc.notes.contains(notes), qPrintable(doc.notes));
            QVERIFY2(item.name.contains(line), qPrintable(item.name));
            // One billing writes one event of the family's type; a second would mean it was logged
            // twice.
            const QStringList audited = summariesOf(db(), P::policy().auditType);
            QCOMPARE(audited.size(), 1);
            QVERIFY2(audited.front().contains(summary), qPrintable(audited.front()));
            // A doubled percent sign in a finished text means a format string was used without
            // being formatted. The studio's split is the case to watch, as it must read 15% and
            // not 15%%.
            for (const QString& text : {doc.notes, item.name, audited.front()})
                QVERIFY2(!text.contains(QLatin1String("%%")), qPrintable(text));
            // The stored record keeps what was entered, not what was billed.
            const auto kept = P::stored(db());
            // No second record may have been stored along the way.
            QCOMPARE(kept.size(), std::size_t(1));
            using R = typename P::Record;
            // The expected record goes through JSON once as well, because the readers raise some
            // counts. Zero players come back as 1, so comparing with r directly would fail on that
            // row although the store did its work.
            QCOMPARE(R::toJson(kept.front()), R::toJson(R::fromJson(R::toJson(r))));
        });
    }

    // A refused record stores nothing; the first check is given before the gate's; a record the
    // gate refused is receipted as it stands with the gate off.
    void refusalsStoreNothing_data()
    {
        // Rows with byGate false fail on a missing party or on a total too small to bill; rows
        // with true pass that check and fail only on their evidence.
        QTest::addColumn<QString>("code");
        QTest::addColumn<ReceiptValues>("values");
        QTest::addColumn<bool>("byGate"); // else by the first check
        // 1 × 0.01 = 0.01 is still refused, so the total has to be above 0.01, not merely above
        // zero.
        QTest::newRow("carpet: 1 sq ft at 0.01")
            << "CRP-CLN" << ReceiptValues{{"area_sq_feet", 1}, {"rate_per_sq_foot", 0.01}, {"stain_treatment_addon", 0}}
            << false;
        // Wrong on both counts on purpose: the blank client and the missing signature compete, and
        // the first check's text must be the one given.
        QTest::newRow("carpet: a client of spaces, unsigned")
            << "CRP-CLN" << ReceiptValues{{"client_name_and_phone", "   "}, {"pre_wash_inspection_signed", false}}
            << false;
        QTest::newRow("carpet: not inspected") << "CRP-CLN" << ReceiptValues{{"pre_wash_inspection_signed", false}}
                                               << true;
        QTest::newRow("golf: one player at 0.01")
            << "GLF-CLB" << ReceiptValues{{"players_count", 1}, {"green_fee_per_player", 0.01},
                                          {"caddie_and_buggy_fee", 0}}
            << false;
        QTest::newRow("golf: no handicap card") << "GLF-CLB" << ReceiptValues{{"handicap_card_verified", false}} << true;
        QTest::newRow("pet: one night at 0.01")
            << "PET-BRD" << ReceiptValues{{"nights_booked", 1}, {"nightly_boarding_rate", 0.01},
                                          {"grooming_spa_addon", 0}}
            << false;
        QTest::newRow("pet: not vaccinated") << "PET-BRD" << ReceiptValues{{"vaccination_cert_verified", false}} << true;
        // 1 × 0 + 0.01 = 0.01, so the limit applies to the whole total and not just to the hourly
        // part. The studio has no gate row in this table, as its sign-off is asked for when the
        // stems are released.
        QTest::newRow("studio: a stem fee of 0.01")
            << "MSC-STD" << ReceiptValues{{"session_hours_booked", 1}, {"hourly_studio_rate", 0},
                                          {"mastering_stem_fee", 0.01}}
            << false;
        QTest::newRow("studio: no artist") << "MSC-STD" << ReceiptValues{{"artist_or_podcast_client", " "}} << false;
        // The negative rate counts as 0 and there are no modules to add, so the total is 0.
        QTest::newRow("signage: a negative rate, no modules")
            << "SGN-LED" << ReceiptValues{{"rate_per_sq_meter", -9500}, {"led_module_and_power_bom_fee", 0}} << false;
        // The flag is still set here. A gate with a reference needs both, and a reference made of
        // spaces counts as none.
        QTest::newRow("signage: a certificate of blanks") << "SGN-LED" << ReceiptValues{{"engineer_cert_ref", "   "}}
                                                          << true;
        QTest::newRow("signage: not signed") << "SGN-LED" << ReceiptValues{{"structural_wind_and_elec_signed", false}}
                                             << true;
        // Both fees end at 0, the -1 being raised to it, so there is nothing to bill.
        QTest::newRow("commissioning: both fees 0")
            << "HVC-CMS" << ReceiptValues{{"commissioning_labor_fee", 0}, {"consumables_and_switchgear_fee", -1}}
            << false;
        QTest::newRow("commissioning: load test failed")
            << "HVC-CMS" << ReceiptValues{{"load_test_amp_pressure_passed", false}} << true;
        QTest::newRow("commissioning: an engineer of blanks")
            << "HVC-CMS" << ReceiptValues{{"commissioning_engineer_ref", "  "}} << true;
        QTest::newRow("lifts: exactly 0.01")
            << "LFT-AMC" << ReceiptValues{{"elevator_units_count", 1}, {"monthly_retainer_per_unit", 0.01}} << false;
        // Four units at a retainer raised from -1 to 0 make 0, and this family has no add-on that
        // could lift the total.
        QTest::newRow("lifts: a negative retainer") << "LFT-AMC" << ReceiptValues{{"monthly_retainer_per_unit", -1}}
                                                    << false;
        QTest::newRow("lifts: interlock failed")
            << "LFT-AMC" << ReceiptValues{{"safety_brakes_and_interlock_passed", false}} << true;
        QTest::newRow("lifts: no certificate") << "LFT-AMC" << ReceiptValues{{"dosh_inspection_cert_ref", ""}} << true;
        QTest::newRow("drones: rate and fee 0")
            << "DRN-AGR" << ReceiptValues{{"rate_per_acre", 0}, {"chemical_mix_handling_fee", 0}} << false;
        QTest::newRow("drones: airspace not cleared") << "DRN-AGR" << ReceiptValues{{"airspace_cleared", false}}
                                                      << true;
        QTest::newRow("drones: a licence of blanks") << "DRN-AGR" << ReceiptValues{{"kcaa_rpa_pilot_license_ref", " "}}
                                                     << true;
    }
    // Checks the refusal from every side: the error's text, the signal, the stored list, the
    // documents and the audit events. Rows refused by the gate are then billed again with it off,
    // to show that nothing else stood in their way.
    void refusalsStoreNothing()
    {
        QFETCH(QString, code);
        QFETCH(ReceiptValues, values);
        QFETCH(bool, byGate);
        onReceiptedJob(code, [&]<typename P>(P) {
            auto r = receiptedRecord<P>(values);
            // Makes sure the row really holds a record the gate turns down, so that the refusal
            // below comes from the evidence it names.
            if (byGate)
                QVERIFY(!industry::passesGate(r));
            QString error;
            // Set up just before the call, so it counts only what this billing announces.
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY(!P::bill(db(), r, true, QString(), nullptr, &error));
            QCOMPARE(error, QString::fromUtf8(byGate ? P::policy().gate.text : P::policy().firstCheck));
            // The line above compares with the policy's own text and would follow any change to
            // it. This one fixes the opening words, so that a gate refusal and a missing entry
            // stay easy to tell apart.
            QVERIFY(error.contains(QLatin1String(byGate ? "Gate Blocked:" : "Enter ")));
            QCOMPARE(changed.count(), 0);
            QVERIFY(P::stored(db()).empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
            // Only the gate can be switched off by the caller, so the rest does not apply to rows
            // refused by the first check.
            if (!byGate)
                return;
            // Built again from the row, so the second billing does not start from a record that a
            // refused call has already handled.
            auto unchecked = receiptedRecord<P>(values);
            QVERIFY2(P::bill(db(), unchecked, false, QString(), nullptr, &error), qPrintable(error));
            // The list held nothing after the refusal, so the front record is the one just billed.
            // Skipping the gate does not give it a different status.
            QCOMPARE(P::stored(db()).front().status, QString::fromUtf8(P::policy().spec.initialStatus));
        });
    }

    // A record with only its subject set is refused with the gate's text and stores nothing; the
    // same record checked receipts its worked amount; stored without the flag's key it reads
    // unchecked; with the gate off no sample reference is put in.
    void aRecordNobodyCheckedIsRefused_data()
    {
        // The amounts are those of the worked examples, as the records use the same starting
        // figures. The studio is left out because its booking is not what its sign-off guards.
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("amount");
        QTest::newRow("carpet") << "CRP-CLN" << 11700.0;
        QTest::newRow("golf") << "GLF-CLB" << 18000.0;
        QTest::newRow("pet") << "PET-BRD" << 15500.0;
        QTest::newRow("signage") << "SGN-LED" << 205000.0;
        QTest::newRow("commissioning") << "HVC-CMS" << 60500.0;
        QTest::newRow("lifts") << "LFT-AMC" << 72000.0;
        QTest::newRow("drones") << "DRN-AGR" << 195000.0;
    }
    // Goes through four states of one record in turn: without evidence, with it, read back with
    // the evidence keys missing, and billed without evidence while the gate is off.
    void aRecordNobodyCheckedIsRefused()
    {
        QFETCH(QString, code);
        QFETCH(double, amount);
        onReceiptedJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const auto& gate = P::policy().gate;
            // No values and no evidence: the party and the amount are in order, so the gate is the
            // only thing left to refuse it.
            R bare = receiptedRecord<P>({}, false);
            QString error;
            QVERIFY(!P::bill(db(), bare, true, QString(), nullptr, &error));
            QCOMPARE(error, QString::fromUtf8(gate.text));
            QVERIFY(P::stored(db()).empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());

            // The same record with its evidence goes through, which shows that the refusal above
            // was due to the evidence alone.
            R checked = receiptedRecord<P>({});
            FinancialDocument doc;
            QVERIFY2(P::bill(db(), checked, true, QString(), &doc, &error), qPrintable(error));
            QCOMPARE(doc.grand_total, amount);

            QJsonObject written = R::toJson(checked);
            // Finds the keys through the field table by member pointer, so no family's key names
            // are repeated here. The test on gate.reference is needed because two null member
            // pointers compare equal: without it, a gate that has no reference would also match
            // rows whose text pointer is null and remove their keys.
            for (const json::FieldRow<R>& row : R::fieldTable())
                if (row.flag == gate.flag || (gate.reference && row.text == gate.reference))
                    written.remove(QLatin1String(row.key));
            const R read = R::fromJson(written);
            // A missing flag has to read as false. If it read as true, a record stored without the
            // key would pass the gate unchecked.
            QVERIFY(!(read.*(gate.flag)));
            QVERIFY(!industry::passesGate(read));
            // The rest is about the typed reference, which not every gate has.
            if (!gate.reference)
                return;
            QVERIFY((read.*(gate.reference)).isEmpty());
            R unchecked = receiptedRecord<P>({}, false);
            FinancialDocument billed;
            QVERIFY(P::bill(db(), unchecked, false, QString(), &billed, &error));
            QCOMPARE(billed.grand_total, amount);
            // QString::contains() finds an empty string in any text, so an empty sample would make
            // the next check fail for a reason that has nothing to do with the notes.
            QVERIFY(!QString::fromUtf8(gate.sample).isEmpty());
            QVERIFY2(!billed.notes.contains(QString::fromUtf8(gate.sample)), qPrintable(billed.notes));
            // Two records are stored by now, and the front one is the latest. The checked one
            // behind it still holds REF-31.
            QVERIFY((P::stored(db()).front().*(gate.reference)).isEmpty());
        });
    }

    // What the readers raise, and what they keep.
    void theReadersRaiseTheirCounts_data()
    {
        // An invalid QVariant and a stored 0 are different cases: a missing key takes the field's
        // default, while a stored value below the floor is raised to it.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<double>("read");
        // The stored 0 becomes 1, so a record billed with no players shows one player once it is
        // read back.
        QTest::newRow("golf: 0 players read 1") << "GLF-CLB" << "players_count" << QVariant(0) << 1.0;
        // With the key absent the reader gives the default of 4, not the floor of 1.
        QTest::newRow("golf: no players read 4") << "GLF-CLB" << "players_count" << QVariant() << 4.0;
        QTest::newRow("pet: 0 nights read 1") << "PET-BRD" << "nights_booked" << QVariant(0) << 1.0;
        QTest::newRow("pet: no nights read 5") << "PET-BRD" << "nights_booked" << QVariant() << 5.0;
        QTest::newRow("lifts: -1 units read 1") << "LFT-AMC" << "elevator_units_count" << QVariant(-1) << 1.0;
        // Areas, hours and acres are not raised on reading: 0.4 stays 0.4, although billing it
        // would charge for 1.
        QTest::newRow("carpet: area as stored") << "CRP-CLN" << "area_sq_feet" << QVariant(0.4) << 0.4;
        QTest::newRow("studio: hours as stored") << "MSC-STD" << "session_hours_booked" << QVariant(0.5) << 0.5;
        QTest::newRow("signage: area as stored") << "SGN-LED" << "sign_area_sq_meters" << QVariant(0.2) << 0.2;
        // Even a negative value is kept as stored; the floor for acres is applied when billing,
        // not when reading.
        QTest::newRow("drones: acres as stored") << "DRN-AGR" << "acres_sprayed" << QVariant(-3) << -3.0;
    }
    void theReadersRaiseTheirCounts()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(double, read);
        // Only the record type of P is used here; nothing is billed.
        onReceiptedJob(code, [&]<typename P>(P) { QCOMPARE(readBack<typename P::Record>(key, stored), read); });
    }

    // A receipt that cannot be saved leaves the stored list as it was, with no event and no notice.
    void aFailedReceiptKeepsNothing_data()
    {
        // The messages are written out instead of being taken from the policy, so a change of
        // wording there shows up as a failure here.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("failure");
        QTest::newRow("carpet") << "CRP-CLN" << "Failed to issue carpet cleaning receipt.";
        QTest::newRow("golf") << "GLF-CLB" << "Failed to issue golf tee check-in receipt.";
        QTest::newRow("pet") << "PET-BRD" << "Failed to issue pet boarding receipt.";
        QTest::newRow("studio") << "MSC-STD" << "Failed to issue music studio session receipt.";
        QTest::newRow("signage") << "SGN-LED" << "Failed to issue signage turnkey receipt.";
        QTest::newRow("commissioning") << "HVC-CMS" << "Failed to issue commissioning handover receipt.";
        QTest::newRow("lifts") << "LFT-AMC" << "Failed to issue elevator AMC receipt.";
        QTest::newRow("drones") << "DRN-AGR" << "Failed to issue agri-drone mission receipt.";
    }
    // One good billing comes first, so that there is a list that could be damaged. The documents
    // table is then broken and a second billing tried, and everything is compared with the state
    // after the first.
    void aFailedReceiptKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, failure);
        onReceiptedJob(code, [&]<typename P>(P) {
            auto first = receiptedRecord<P>({});
            QVERIFY(P::bill(db(), first, true, QString(), nullptr, nullptr));
            // The list is stored as one secret under the family's prefix and the id opened in
            // init(), so comparing that text catches any change to any record in it.
            const QString key = QLatin1String(P::policy().spec.family.prefix) + QStringLiteral("t1");
            const QString before = db().getSecret(key);
            QVERIFY(!before.isEmpty());
            // Must come after the first billing, which needs the table, and after the list has
            // been read into before.
            QVERIFY(breakTable(t->dbPath(), "documents"));
            auto r = receiptedRecord<P>({});
            FinancialDocument out;
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY(!P::bill(db(), r, true, QString(), &out, &error));
            QCOMPARE(error, failure);
            // A failed call may not hand back a half-made document, nor leave the caller's record
            // naming a receipt that does not exist.
            QVERIFY(out.id.isEmpty());
            QVERIFY((r.*(P::policy().document)).isEmpty());
            QCOMPARE(changed.count(), 0);
            QCOMPARE(db().getSecret(key), before);
            // The one event belongs to the first billing; the failed one adds none.
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 1);
        });
    }

    // A session booked with its stems marked released is stored holding them back.
    void aBookingHoldsTheStemsBack()
    {
        // Both the flag and the status claim a release, so the booking has to put back both.
        // Correcting one alone would leave a record that contradicts itself.
        MusicStudioSessionBooking s;
        s.artist_or_podcast_client = QStringLiteral("Nyota Band");
        s.master_stems_released = true;
        s.status = QStringLiteral("master_stems_released");
        QVERIFY(db().bookAndBillMusicStudioSession("", s, QString(), nullptr, nullptr));
        // The caller's copy is corrected too, not just the stored one.
        QVERIFY(!s.master_stems_released);
        const auto kept = db().getMusicStudioSessions("");
        QCOMPARE(kept.size(), std::size_t(1));
        QVERIFY(!kept.front().master_stems_released);
        QCOMPARE(kept.front().status, QStringLiteral("session_billed_pending_stems"));
    }

    // The release: a blank sign-off refused before the lookup, an unknown id not found, each
    // changing nothing; a release changes the session in its place, a second one replaces the
    // reference and writes a second event; no document.
    void theStemsAreReleasedOnASignOff_data()
    {
        // The error column decides which half of the test runs: an empty text means the release
        // has to succeed.
        QTest::addColumn<QString>("reference");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("error"); // empty: released
        // Written out in full, so the wording is fixed here and not taken from the code under
        // test.
        const QString gate = QStringLiteral("Studio Stem Sign-Off Gate Blocked: Artist/client final mix & master "
                                            "sign-off is required before releasing stems.");
        // The spaces around the reference are there to be trimmed: it is stored and logged as
        // MIX-OK.
        QTest::newRow("a sign-off") << " MIX-OK " << true << "";
        QTest::newRow("a blank sign-off") << "   " << true << gate;
        // Both the reference and the id are wrong. The gate's text must win, which shows that the
        // sign-off is looked at before the session is searched for.
        QTest::newRow("a blank sign-off, unknown id") << "" << false << gate;
        QTest::newRow("an unknown id") << "MIX-OK" << false << "Music studio session not found.";
    }
    // Books two sessions and releases the older. New sessions go to the front of the list, so the
    // older sits second, and a release that moved it to the front or touched the wrong session
    // would show.
    void theStemsAreReleasedOnASignOff()
    {
        QFETCH(QString, reference);
        QFETCH(bool, known);
        QFETCH(QString, error);
        MusicStudioSessionBooking older, newer;
        QVERIFY(bookSession("Older Artist", &older));
        QVERIFY(bookSession("Newer Artist", &newer));
        const QString key = QStringLiteral("music_studio_sessions_t1");
        const QString before = db().getSecret(key);
        // Counted after both bookings, which issue receipts of their own, so any difference later
        // comes from the release.
        const qsizetype documents = db().getDocuments("t1", QString()).size();
        QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
        QString given;
        // The unknown id is the known one in capitals, so the lookup has to tell upper case from
        // lower. This relies on the id holding at least one lower-case letter; otherwise it would
        // still be found.
        const QString id = known ? older.id : older.id.toUpper();
        const bool done = db().releaseSignedMasterStems("", id, reference, &given);
        QCOMPARE(done, error.isEmpty());
        // Covers success as well: the error must then still be empty.
        QCOMPARE(given, error);
        QCOMPARE(db().getDocuments("t1", QString()).size(), documents);
        if (!done) {
            QCOMPARE(db().getSecret(key), before);
            QCOMPARE(changed.count(), 0);
            // A refused release leaves no trace in the audit log either.
            QVERIFY(summariesOf(db(), "music_master_stems_released").isEmpty());
            return;
        }
        // A release announces itself once.
        QCOMPARE(changed.count(), 1);
        auto kept = db().getMusicStudioSessions("");
        QCOMPARE(kept.size(), std::size_t(2));
        // The newer session keeps its place and its stems stay held back.
        QCOMPARE(kept[0].id, newer.id);
        QVERIFY(!kept[0].master_stems_released);
        QCOMPARE(kept[1].id, older.id);
        QVERIFY(kept[1].master_stems_released);
        QCOMPARE(kept[1].status, QStringLiteral("master_stems_released"));
        QCOMPARE(kept[1].client_stem_sign_off_ref, QStringLiteral("MIX-OK"));
        // The summary names the session by its number and quotes the trimmed reference.
        QCOMPARE(summariesOf(db(), "music_master_stems_released"),
                 QStringList{"Released master stems for " + older.session_number + " signed MIX-OK"});
        // Releasing again is allowed: the new reference replaces the old one, the status stays,
        // and the audit log keeps an event for each release.
        QVERIFY(db().releaseSignedMasterStems("", older.id, QStringLiteral("MIX-OK-2"), nullptr));
        kept = db().getMusicStudioSessions("");
        QCOMPARE(kept[1].client_stem_sign_off_ref, QStringLiteral("MIX-OK-2"));
        QCOMPARE(kept[1].status, QStringLiteral("master_stems_released"));
        QCOMPARE(summariesOf(db(), "music_master_stems_released").size(), 2);
    }
};

// The class with Q_OBJECT is defined in this .cpp and not in a header, so the moc output has to be
// included after it for the test to link.
ZUVENIKA_TEST_GUILESS_MAIN(TstReceiptedServiceJobs)
#include "tst_receiptedservicejobs.moc"
