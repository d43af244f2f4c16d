// The quarry blasting, audiology and satellite link families: a record is billed only once its
// party, amount and (when asked) its compliance gate are met, with the worked amounts, texts and
// documents; a record nobody checked never passes; the gate query agrees with the operation; a
// document that fails keeps nothing.
#include "../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/QuarryBlastingOperationJob.h"
#include "store/families/industry/health/AudiologyHearingAidOrder.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/VsatSatelliteBackhaulJob.h"
#include "store/frame/FamilyFields.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonDocument>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Blast = QuarryBlastingOperationJob;
using Aid = AudiologyHearingAidOrder;
using Link = VsatSatelliteBackhaulJob;

// How the tests reach one family: its policy, its operation and getter, and the evidence its gate asks for.
template <typename R>
struct Pilot;
// Each specialization offers the same static names with the same signatures, so one test body
// written against P compiles for all three families. A member that a shared body starts to use has
// to be added to every specialization.
template <>
struct Pilot<Blast>
{
    using Record = Blast;
    static const industry::Policy<Blast>& policy() { return industry::kQuarryBlastPolicy; }
    // The payment method is taken but left unnamed, because the blasting operation has no such
    // parameter. Keeping it in the signature lets shared bodies call bill the same way everywhere;
    // the worked row expects "Cash" on this family's document.
    static bool bill(VaultDatabase& db, Blast& r, bool gate, const QString&, FinancialDocument* doc, QString* error)
    {
        return faceOf<ConstructionVault>(db).verifySeismoAndInvoiceQuarryBlast("", r, gate, doc, error);
    }
    static std::vector<Blast> stored(const VaultDatabase& db)
    {
        return faceOf<ConstructionVault>(db).getQuarryBlastingOperationJobs("");
    }
    // The permit reference is all that has to be added: the default vibration of 7.8 mm/s already
    // lies within the limit of 12 that the gate rows below pin down.
    static void evidence(Blast& r) { r.licensed_blaster_permit_ref = "MIN-EXP-BLST-2026-309"; }
};
template <>
struct Pilot<Aid>
{
    using Record = Aid;
    static const industry::Policy<Aid>& policy() { return industry::kHearingAidPolicy; }
    static bool bill(VaultDatabase& db, Aid& r, bool gate, const QString& method, FinancialDocument* doc,
                     QString* error)
    {
        return faceOf<HealthVault>(db).verifyAudiogramAndBillHearingAid("", r, gate, method, doc, error);
    }
    static std::vector<Aid> stored(const VaultDatabase& db)
    {
        return faceOf<HealthVault>(db).getAudiologyHearingAidOrders("");
    }
    // Both values are needed. The gate rows show a signed audiogram with a blank reference
    // refused, and so is an unsigned one that has a reference.
    static void evidence(Aid& r)
    {
        r.calibrated_audiogram_signed = true;
        r.audiologist_reg_ref = "KMPDC-AUD-CLIN-2026-418";
    }
};
template <>
struct Pilot<Link>
{
    using Record = Link;
    static const industry::Policy<Link>& policy() { return industry::kVsatLinkPolicy; }
    static bool bill(VaultDatabase& db, Link& r, bool gate, const QString& method, FinancialDocument* doc,
                     QString* error)
    {
        return faceOf<ServicesVault>(db).verifyRfMarginAndBillVsat("", r, gate, method, doc, error);
    }
    static std::vector<Link> stored(const VaultDatabase& db)
    {
        return faceOf<ServicesVault>(db).getVsatSatelliteBackhaulJobs("");
    }
    // Only the licence is missing from a default record, since its margin of 8.4 dB is already
    // above the 6 dB the gate asks for.
    static void evidence(Link& r) { r.cak_frequency_license_ref = "CAK-VSAT-RF-2026-774"; }
};

// Turns the code of a data row, known only at run time, into a Pilot type by handing f an empty
// tag object. Any code other than the first two lands on Link, so a further family needs its own
// branch here. A failing QVERIFY or QCOMPARE inside f returns from the lambda alone, not from the
// test slot, so checks placed after the onPilot call would still run.
template <typename F>
void onPilot(const QString& code, F f)
{
    if (code == QLatin1String("MNR-BLS"))
        f(Pilot<Blast>{});
    else if (code == QLatin1String("AUD-HRG"))
        f(Pilot<Aid>{});
    else
        f(Pilot<Link>{});
}

// The party is written through the policy's member pointer, because each family keeps it in a
// field of a different name. All other fields keep their defaults, so the record has something to
// bill but no evidence for its gate. The default party reappears in the expected summaries below.
template <typename P>
typename P::Record withParty(const QString& party = QStringLiteral("Rift Quarry Works"))
{
    typename P::Record r;
    r.*(P::policy().party) = party;
    return r;
}

// The starting point for records that should pass: a test spoils one value at a time from here, so
// a refusal can be traced to that value.
template <typename P>
typename P::Record evidenced()
{
    typename P::Record r = withParty<P>();
    P::evidence(r);
    return r;
}

} // namespace

// Qt Test runs init and cleanup around every data row, so each row starts with its own store and
// numbering begins again at 0001. Shared bodies go through onPilot; tests that set fields of one
// family name its record type and operation directly.
class TstVerifiedBilling : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Reads the stored column straight from the database file, past the store's own getters. An
    // empty result stands for no value under that key, which is how the tests tell that a refused
    // or failed operation wrote no list.
    QString raw(const QString& key)
    {
        return RawSqlite(t->dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    // Supplies one row per family for the tests whose only input is the family. The codes must
    // match those onPilot compares, and they are also the prefixes of the record numbers.
    static void pilots()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : {"MNR-BLS", "AUD-HRG", "SAT-LNK"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

private slots:
    void init()
    {
        // The clock is fixed, so the expected texts can be exact: created_at is
        // 2026-03-02T09:00:00.000Z and document numbers carry 202603.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // A record built from its defaults carries no evidence, so its gate refuses it.
    void theDefaultsNeverPassTheGate_data() { pilots(); }
    void theDefaultsNeverPassTheGate()
    {
        QFETCH(QString, code);
        onPilot(code, [&]<typename P>(P) {
            auto r = withParty<P>();
            QVERIFY(!industry::passesGate(r));
            QString error;
            // The spy has to exist before the call, as it counts only signals emitted after its
            // construction. A refusal must announce no change.
            QSignalSpy changed(&t->store(), &VaultCore::dataChanged);
            QVERIFY(!P::bill(t->whole(), r, true, QString(), nullptr, &error));
            QCOMPARE(error, QString::fromUtf8(P::policy().gate.text));
            QVERIFY(error.contains(QLatin1String("Gate Blocked:")));
            QCOMPARE(changed.count(), 0);
            QVERIFY(P::stored(t->whole()).empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            // A sample reference exists for the family, yet the record above was refused. The
            // sample must therefore stay apart from the record's own evidence and never be filled
            // in for it.
            QVERIFY(!industry::referenceSample(r).isEmpty());
        });
    }

    // A stored record without its gate keys reads not passed: the flag false, the reference empty.
    void aStoredRecordWithoutItsEvidenceReadsUnchecked_data() { pilots(); }
    void aStoredRecordWithoutItsEvidenceReadsUnchecked()
    {
        QFETCH(QString, code);
        onPilot(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const auto& gate = P::policy().gate;
            R full = evidenced<P>();
            // Starting from a record that passes makes the removed keys the only cause of the
            // refusal at the end.
            QJsonObject obj = R::toJson(full);
            // The field table gives the JSON key that belongs to the gate's member pointers, so
            // the loop needs no key names per family. The test on gate.flag comes first because a
            // family without a flag has a null pointer there, which would otherwise equal the null
            // flag of rows that hold other kinds of field.
            for (const auto& row : R::fieldTable())
                if ((gate.flag && row.flag == gate.flag) || row.text == gate.reference)
                    obj.remove(QLatin1String(row.key));
            const R read = R::fromJson(obj);
            QVERIFY((read.*(gate.reference)).isEmpty());
            // Only the hearing aid family has a flag, which is why the key below can be written
            // out. A text "true" must read as false, or a wrongly typed value would count as a
            // signed audiogram.
            if (gate.flag) {
                QVERIFY(!(read.*(gate.flag)));
                obj.insert(QLatin1String("calibrated_audiogram_signed"), QStringLiteral("true"));
                QVERIFY(!(R::fromJson(obj).*(gate.flag))); // not a JSON boolean
            }
            // The measurements were left in the JSON and are within their limits, so it is the
            // missing evidence that refuses the record.
            QVERIFY(!industry::passesGate(read));
        });
    }

    void theWorkedDefaultsBill_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("summary");
        // 1,400 kg at the default rate plus the fee comes to 750,000. This is the one family that
        // issues an unpaid invoice; the other two issue a paid receipt.
        QTest::newRow("quarry blast") << "MNR-BLS" << 750000.0 << "invoice" << "unpaid" << "Cash"
                                      << "Quarry Blast MNR-BLS-0001 (85 Blast Holes · 1,400 kg Bulk Emulsion + Non-El "
                                         "Detonators · 1400kg · PPV 7.8 mm/s · MIN-EXP-BLST-2026-309)"
                                      << "MNR-BLS-0001 — Quarry Drilling, Emulsion & Seismograph Log (1400 kg · 7.8 mm/s)"
                                      << "blast" << "quarry_blast_seismo_cleared"
                                      << "Cleared MNR-BLS-0001 (Rift Quarry Works · 7.8 mm/s · KES 750000)";
        // Two devices and one fitting fee make 265,000. One device makes 140,000 in the test of
        // low counts, so a device costs 125,000 and the fee is 15,000: 2 x 125,000 + 15,000.
        QTest::newRow("hearing aids") << "AUD-HRG" << 265000.0 << "receipt" << "paid" << "M-Pesa"
                                      << "Audiology AUD-HRG-0001 (Bilateral Digital RIC Hearing Aids + Custom Ear Molds "
                                         "· 2x · Reg KMPDC-AUD-CLIN-2026-418)"
                                      << "AUD-HRG-0001 — Digital Hearing Aids & Pure-Tone REM Fitting (2x)" << "set"
                                      << "audiology_aid_dispensed"
                                      << "Dispensed AUD-HRG-0001 (Rift Quarry Works · KMPDC-AUD-CLIN-2026-418 · KES 265000)";
        // Two terminals make 540,000 and one makes 300,000 in the test of low counts, so a
        // terminal costs 240,000 and the fee is 60,000, charged once however many terminals there
        // are.
        QTest::newRow("satellite link") << "SAT-LNK" << 540000.0 << "receipt" << "paid" << "Bank Transfer"
                                        << "VSAT Link SAT-LNK-0001 (1.8m Ku-Band VSAT + Enterprise LEO Failover + Mast · "
                                           "8.4 dB · CAK-VSAT-RF-2026-774)"
                                        << "SAT-LNK-0001 — Enterprise VSAT/LEO Installation & RF Alignment (2x · 8.4 dB)"
                                        << "site" << "vsat_rf_link_commissioned"
                                        << "Commissioned SAT-LNK-0001 (Rift Quarry Works · 8.4 dB · KES 540000)";
    }
    void theWorkedDefaultsBill()
    {
        QFETCH(QString, code);
        QFETCH(double, amount);
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(QString, method);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, unit);
        QFETCH(QString, event);
        QFETCH(QString, summary);
        onPilot(code, [&]<typename P>(P) {
            auto r = evidenced<P>();
            QVERIFY(industry::passesGate(r));
            FinancialDocument out;
            QString error;
            // One operation writes a document, a record, a number and an audit event, but
            // listeners must hear of a single change.
            QSignalSpy changed(&t->store(), &VaultCore::dataChanged);
            QVERIFY2(P::bill(t->whole(), r, true, QString(), &out, &error), qPrintable(error));
            QCOMPARE(changed.count(), 1);
            // The operation completes the caller's record in place: number, status, tenant, time
            // and document number are read from r itself, not from a stored copy.
            QCOMPARE(r.*(P::policy().spec.codec.number), code + "-0001");
            QCOMPARE(r.status, QString::fromUtf8(P::policy().spec.initialStatus));
            QCOMPARE(r.tenant_id, QStringLiteral("t1"));
            QCOMPARE(r.created_at, QStringLiteral("2026-03-02T09:00:00.000Z"));
            const QList<FinancialDocument> docs = db().getDocuments("t1", QString());
            QCOMPARE(docs.size(), 1);
            const FinancialDocument& doc = docs.front();
            // The record holds the number of its document, and the document handed out is the
            // stored one, so the two can be found from each other.
            QCOMPARE(r.*(P::policy().document), doc.doc_number);
            QCOMPARE(out.doc_number, doc.doc_number);
            // The prefix follows the document type, and the six digits are the year and month of
            // the fixed clock.
            QVERIFY(doc.doc_number.startsWith(type == "invoice" ? "INV-202603-" : "RCP-202603-"));
            QCOMPARE(doc.doc_type, type);
            QCOMPARE(doc.status, status);
            QCOMPARE(doc.payment_method, method);
            QCOMPARE(doc.customer_name, QStringLiteral("Rift Quarry Works"));
            QCOMPARE(doc.currency, QStringLiteral("KES"));
            QCOMPARE(doc.notes, notes);
            QCOMPARE(doc.grand_total, amount);
            QCOMPARE(doc.subtotal, amount);
            QCOMPARE(doc.tax_total, 0.0);
            // The whole amount sits on one untaxed line with quantity 1. The kilograms or units
            // appear only in the line's name, so quantity times unit price still gives the total
            // when a floor has raised the billed quantity.
            QCOMPARE(doc.line_items.size(), 1);
            QCOMPARE(doc.line_items.front().name, line);
            QCOMPARE(doc.line_items.front().unit, unit);
            QCOMPARE(doc.line_items.front().quantity, 1.0);
            QCOMPARE(doc.line_items.front().unit_price, amount);
            QCOMPARE(doc.line_items.front().tax_rate, 0.0);
            QStringList summaries;
            for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 20))
                if (e.event_type == event) {
                    QCOMPARE(e.severity, QStringLiteral("info"));
                    summaries << e.summary;
                }
            // Comparing whole lists also proves that the event was written exactly once.
            QCOMPARE(summaries, QStringList{summary + QString()});
            // The second record is numbered on and listed first.
            auto second = evidenced<P>();
            // A payment method is passed here, while the first call left it null and got the
            // family's default.
            QVERIFY(P::bill(t->whole(), second, true, QStringLiteral("Cash"), nullptr, &error));
            const auto stored = P::stored(t->whole());
            QCOMPARE(stored.size(), std::size_t(2));
            QCOMPARE(stored.front().*(P::policy().spec.codec.number), code + "-0002");
            // The first record moved to the back and still points to its own document, so adding
            // the second did not disturb it.
            QCOMPARE(stored.back().*(P::policy().document), doc.doc_number);
        });
    }

    // The kilograms below the floor of 10 bill 10, while the texts show what was entered.
    void aBlastBelowTheFloorBillsTen()
    {
        Blast r = evidenced<Pilot<Blast>>();
        // With a rate of 100 and no fee, the floor shows directly in the total: 10 x 100 = 1,000,
        // where the 5 kg entered would give 500.
        r.emulsion_kg_detonated = 5;
        r.rate_per_kg_blasted = 100;
        r.drilling_and_seismo_monitor_fee = 0;
        FinancialDocument doc;
        QVERIFY(faceOf<ConstructionVault>(t->whole()).verifySeismoAndInvoiceQuarryBlast("", r, true, &doc, nullptr));
        QCOMPARE(doc.grand_total, 1000.0);
        QVERIFY(doc.notes.contains(u" · 5kg · "));
        QVERIFY(doc.line_items.front().name.contains(u"(5 kg · 7.8 mm/s)"));
        // The floor applies to the amount only. The stored record keeps the 5 kg, as the texts do.
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getQuarryBlastingOperationJobs("").front().emulsion_kg_detonated, 5.0);
    }

    // A count of 0 or below bills one unit; the texts show the count entered.
    void aCountBelowOneBillsOne_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("amount");
        // One device is billed, 125,000, plus the fee of 15,000. A count of -2 gives the same
        // 140,000, so a negative count can never lower the bill.
        QTest::newRow("no hearing aids") << "AUD-HRG" << 0 << 140000.0;
        QTest::newRow("minus two hearing aids") << "AUD-HRG" << -2 << 140000.0;
        QTest::newRow("no terminals") << "SAT-LNK" << 0 << 300000.0;
    }
    void aCountBelowOneBillsOne()
    {
        QFETCH(QString, code);
        // The two families keep their count in fields of different names, so this test branches by
        // hand instead of going through onPilot.
        QFETCH(int, count);
        QFETCH(double, amount);
        FinancialDocument doc;
        if (code == "AUD-HRG") {
            Aid r = evidenced<Pilot<Aid>>();
            r.devices_dispensed = count;
            QVERIFY(faceOf<HealthVault>(t->whole()).verifyAudiogramAndBillHearingAid("", r, true, "", &doc, nullptr));
        } else {
            Link r = evidenced<Pilot<Link>>();
            r.terminals_installed = count;
            QVERIFY(faceOf<ServicesVault>(t->whole()).verifyRfMarginAndBillVsat("", r, true, "", &doc, nullptr));
        }
        QCOMPARE(doc.grand_total, amount);
        // The line shows the count entered.
        QVERIFY2(doc.line_items.front().name.contains("(" + QString::number(count) + "x"),
                 qPrintable(doc.line_items.front().name));
    }

    // The gate query and the operation agree on every row, and the query changes nothing.
    void theGateQueryAgreesWithTheOperation_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("measure"); // -1: the default measurement
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<bool>("passes");
        // The limit of 12 is inclusive and has no tolerance wide enough to let 12.05 through. The
        // flag column is ignored for families without one.
        QTest::newRow("blast at 12 mm/s") << "MNR-BLS" << 12.0 << false << "P-1" << true;
        QTest::newRow("blast at 12.05 mm/s") << "MNR-BLS" << 12.05 << false << "P-1" << false;
        QTest::newRow("blast at 11.99 mm/s") << "MNR-BLS" << 11.99 << false << "P-1" << true;
        QTest::newRow("blast with a blank permit") << "MNR-BLS" << 7.8 << false << "   " << false;
        QTest::newRow("audiogram signed") << "AUD-HRG" << -1.0 << true << "R-1" << true;
        QTest::newRow("audiogram unsigned") << "AUD-HRG" << -1.0 << false << "R-1" << false;
        QTest::newRow("audiogram signed, blank reference") << "AUD-HRG" << -1.0 << true << " " << false;
        // Here the limit is a minimum, also inclusive: 6 passes and 5.95 does not. The comparison
        // runs the opposite way from the vibration limit, so the rows beside each limit guard
        // against swapping the two.
        QTest::newRow("margin of 6 dB") << "SAT-LNK" << 6.0 << false << "L-1" << true;
        QTest::newRow("margin of 5.95 dB") << "SAT-LNK" << 5.95 << false << "L-1" << false;
        QTest::newRow("margin of 6.01 dB") << "SAT-LNK" << 6.01 << false << "L-1" << true;
        QTest::newRow("margin without a licence") << "SAT-LNK" << 8.4 << false << "" << false;
    }
    void theGateQueryAgreesWithTheOperation()
    {
        QFETCH(QString, code);
        QFETCH(double, measure);
        QFETCH(bool, flag);
        QFETCH(QString, reference);
        QFETCH(bool, passes);
        onPilot(code, [&]<typename P>(P) {
            const auto& gate = P::policy().gate;
            auto r = withParty<P>();
            // A negative measure leaves the record's default in place. The pointer is tested as
            // well, because the hearing aid gate has no measurement to set.
            if (gate.measure && measure >= 0)
                r.*(gate.measure) = measure;
            if (gate.flag)
                r.*(gate.flag) = flag;
            r.*(gate.reference) = reference;
            QCOMPARE(industry::passesGate(r), passes);
            // These two checks must come before bill is called: at this point only the query has
            // run, so an event or a stored list could only be its doing.
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
            QVERIFY(raw(QLatin1String(P::policy().spec.family.prefix) + "t1").isEmpty());
            QString error;
            QCOMPARE(P::bill(t->whole(), r, true, QString(), nullptr, &error), passes);
            // The gate's text has to appear exactly when the row is refused. This tells a gate
            // refusal from one by the first check on party and amount.
            QCOMPARE(error.contains(QLatin1String("Gate Blocked:")), !passes);
            QCOMPARE(P::stored(t->whole()).size(), std::size_t(passes ? 1 : 0));
        });
    }

    void theFirstCheckRefuses_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("party");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("fee");
        QTest::addColumn<bool>("billed");
        for (const char* code : {"MNR-BLS", "AUD-HRG", "SAT-LNK"}) {
            const QString c = QString::fromLatin1(code);
            // With the rate at 0 the fee is the whole amount, whatever the quantity. A total of
            // 0.01 is refused and 0.02 is billed, so the amount must lie above one cent and not
            // merely above zero.
            QTest::addRow("%s: a fee of 0.01 alone", code) << c << "Client" << 0.0 << 0.01 << false;
            QTest::addRow("%s: a fee of 0.02 alone", code) << c << "Client" << 0.0 << 0.02 << true;
            QTest::addRow("%s: nothing to bill", code) << c << "Client" << 0.0 << 0.0 << false;
            QTest::addRow("%s: a blank party", code) << c << "   " << 100.0 << 10.0 << false;
            // The name counts as filled in because something is left besides its blanks, but it is
            // stored with them.
            QTest::addRow("%s: a party with spaces", code) << c << " Client " << 100.0 << 10.0 << true;
        }
    }
    void theFirstCheckRefuses()
    {
        QFETCH(QString, code);
        QFETCH(QString, party);
        QFETCH(double, rate);
        QFETCH(double, fee);
        QFETCH(bool, billed);
        onPilot(code, [&]<typename P>(P) {
            auto r = evidenced<P>();
            r.*(P::policy().party) = party;
            // Rate and fee are reached through the policy's amount description, so the same two
            // numbers drive all three families.
            r.*(P::policy().amount.rate) = rate;
            r.*(P::policy().amount.fee) = fee;
            QString error;
            // The gate is not asked: the first check alone decides.
            QCOMPARE(P::bill(t->whole(), r, false, QString(), nullptr, &error), billed);
            if (!billed) {
                QCOMPARE(error, QString::fromUtf8(P::policy().firstCheck));
                QVERIFY(error.startsWith(QLatin1String("Enter ")));
                QVERIFY(P::stored(t->whole()).empty());
            } else {
                // The comparison is with the party as entered: trimming serves the check and must
                // not alter the record.
                QCOMPARE(P::stored(t->whole()).front().*(P::policy().party), party); // untrimmed
            }
        });
    }

    // Without the gate a failing record is billed as it stands: no sample reference is put in.
    void withoutTheGateAFailingRecordIsBilled()
    {
        Blast r = withParty<Pilot<Blast>>();
        // The record fails twice over: 20 mm/s is above the limit of 12, and the permit is blank.
        r.peak_vibration_mm_per_sec = 20;
        FinancialDocument doc;
        QVERIFY(faceOf<ConstructionVault>(t->whole()).verifySeismoAndInvoiceQuarryBlast("", r, false, &doc, nullptr));
        // Without a permit the notes end after the vibration. The separator that would come before
        // the reference goes with it, so no dangling dot is left.
        QCOMPARE(doc.notes, QStringLiteral("Quarry Blast MNR-BLS-0001 (85 Blast Holes · 1,400 kg Bulk Emulsion + "
                                           "Non-El Detonators · 1400kg · PPV 20.0 mm/s)"));
        QVERIFY(!doc.notes.contains(QLatin1String("MIN-EXP")));
        QVERIFY(faceOf<ConstructionVault>(t->whole())
                    .getQuarryBlastingOperationJobs("")
                    .front()
                    .licensed_blaster_permit_ref.isEmpty());
    }

    void measuredValuesShowTheirDecimals()
    {
        Link r = evidenced<Pilot<Link>>();
        // The gate and the text see different precision: 6.04 passes the minimum of 6 as it is and
        // is printed with one decimal as 6.0.
        r.rf_link_margin_db = 6.04;
        FinancialDocument doc;
        QVERIFY(faceOf<ServicesVault>(t->whole()).verifyRfMarginAndBillVsat("", r, true, " ", &doc, nullptr));
        QVERIFY(doc.notes.contains(u" · 6.0 dB · "));
        QCOMPARE(doc.payment_method, QStringLiteral(" ")); // a method given is used as it is
    }

    // The texts are filled in one pass, and numbers keep "." in a locale that writes a comma.
    void textsAreFilledOnceInEveryLocale()
    {
        const QLocale before;
        // The default locale belongs to the whole process, so it would also affect the tests that
        // run after this one.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Blast r = evidenced<Pilot<Blast>>();
        // A name that itself contains a place marker. Were the values put in one after another, a
        // later step would replace the %2 inside the name with the next value.
        r.quarry_or_mine_operator = "%2 Guest";
        // The half in the fee reaches the total, which the summary prints without decimals:
        // 750000.5 becomes 750001.
        r.drilling_and_seismo_monitor_fee = 162000.5;
        // The result is held back until the old locale is restored. A QVERIFY around the call
        // would return on failure and leave the German locale set for later tests.
        const bool billed =
            faceOf<ConstructionVault>(t->whole()).verifySeismoAndInvoiceQuarryBlast("", r, true, nullptr, nullptr);
        QLocale::setDefault(before);
        QVERIFY(billed);
        QStringList summaries;
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 20))
            if (e.event_type == QLatin1String("quarry_blast_seismo_cleared"))
                summaries << e.summary;
        QCOMPARE(summaries, QStringList{"Cleared MNR-BLS-0001 (%2 Guest · 7.8 mm/s · KES 750001)"});
        QCOMPARE(db().getDocuments("t1", "invoice").front().customer_name, QStringLiteral("%2 Guest"));
    }

    // The document, the record, its number and the event commit together or not at all.
    void aDocumentThatFailsKeepsNothing_data() { pilots(); }
    void aDocumentThatFailsKeepsNothing()
    {
        QFETCH(QString, code);
        // The damage is done after init has opened the store, so opening succeeds and the failure
        // comes in the middle of the billing operation.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        onPilot(code, [&]<typename P>(P) {
            auto r = evidenced<P>();
            FinancialDocument out;
            QString error;
            QSignalSpy changed(&t->store(), &VaultCore::dataChanged);
            QVERIFY(!P::bill(t->whole(), r, true, QString(), &out, &error));
            QCOMPARE(error, QString::fromUtf8(P::policy().failure));
            QVERIFY(error.startsWith(QLatin1String("Failed to issue ")));
            // Neither output may look finished after a failure: the document stays blank and the
            // record has no number, so a caller cannot show or reuse one that was never stored.
            QVERIFY(out.id.isEmpty());
            QVERIFY((r.*(P::policy().spec.codec.number)).isEmpty());
            QCOMPARE(changed.count(), 0);
            // The list of records is read from the database file itself, which shows that its
            // write was rolled back along with the document.
            QVERIFY(raw(QLatin1String(P::policy().spec.family.prefix) + "t1").isEmpty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
        });
    }

    // An audit event that cannot be written takes the document and the record with it.
    void anAuditThatFailsKeepsNothing()
    {
        // The event table fails while the documents table still works, so the empty lists below
        // come from the rollback and not from a table that cannot be read.
        QVERIFY(breakTable(t->dbPath(), "security_audit_log"));
        Aid r = evidenced<Pilot<Aid>>();
        QString error;
        QVERIFY(!faceOf<HealthVault>(t->whole()).verifyAudiogramAndBillHearingAid("", r, true, "", nullptr, &error));
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        QVERIFY(faceOf<HealthVault>(t->whole()).getAudiologyHearingAidOrders("").empty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstVerifiedBilling)
#include "tst_verifiedbilling.moc"
