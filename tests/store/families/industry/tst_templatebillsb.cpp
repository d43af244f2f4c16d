// Wind turbine servicing, subsea wavelength leases, geothermal wellheads, sugar dispatches, isotope
// doses and locomotive overhauls: each default record, its client named and its gate evidence given,
// bills its worked amount on one line at rate 0, an unpaid invoice on "Cash" or a paid receipt on the
// method given (else the family's own); a count below one bills one while the texts keep the count
// entered; the gates hold at their bounds and never pass a record nobody checked; refusals and a
// failed document keep nothing; numbers follow the highest held; the books balance.
#include "IndustryJobValues.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/TurbineCableMillAndRailJobs.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <cmath>
#include <limits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The family codes that the loops below turn into data rows. A code doubles as the stem of the
// family's record numbers (WND-TRB gives WND-TRB-0001), and one added here also needs its own
// entry in onWorkshopJob, or its rows end in QFAIL.
const char* const kCodes[] = {"WND-TRB", "SUB-CBL", "GEO-STM", "SUG-MIL", "NUC-MED", "RLY-TRK"};

// Turns a family code known at run time into a compile-time type: f is a generic lambda, called
// with a tag of type P that carries the family's Record, policy(), bill() and stored(). One test
// body thus serves six record types. A QVERIFY or QCOMPARE failing inside f returns from the
// lambda alone, so statements placed after this call still run.
template <typename F>
void onWorkshopJob(const QString& family, F f)
{
    // Ties a code to its record type, policy, billing operation and list reader. These must belong
    // to the same family, since the tests reach the fields through the policy's member pointers.
    ZUVENIKA_VERIFIED_JOB("WND-TRB", WindTurbineMaintenanceJob, kWindTurbinePolicy, verifyGwoTorqueAndBillTurbine,
                          getWindTurbineMaintenanceJobs)
    ZUVENIKA_VERIFIED_JOB("SUB-CBL", SubseaCableWavelengthLease, kSubseaLeasePolicy, verifyOtdrAndInvoiceSubseaLease,
                          getSubseaCableWavelengthLeases)
    ZUVENIKA_VERIFIED_JOB("GEO-STM", GeothermalWellheadServiceJob, kGeothermalWellheadPolicy,
                          verifySteamPressureAndBillGeo, getGeothermalWellheadJobs)
    ZUVENIKA_VERIFIED_JOB("SUG-MIL", SugarMillCrushingBatch, kSugarMillPolicy, verifyPolSucroseAndInvoiceSugar,
                          getSugarMillCrushingBatches)
    ZUVENIKA_VERIFIED_JOB("NUC-MED", NuclearMedicineDoseOrder, kIsotopeDosePolicy, verifyKnraAssayAndBillIsotope,
                          getNuclearMedicineDoseOrders)
    ZUVENIKA_VERIFIED_JOB("RLY-TRK", RailwayLocomotiveOverhaulJob, kLocoOverhaulPolicy, verifyUltrasonicAndInvoiceLoco,
                          getRailwayLocomotiveJobs)
    QFAIL(qPrintable("no family " + family));
}

// As the family's dialog sends it: the client named, the sign-off set and the reference typed.
template <typename P>
typename P::Record workshopRecord(const JobValues& values = {}, bool evidence = true)
{
    // The client and reference given here are the ones the expected texts spell out, so changing
    // either breaks the notes and summary columns. Entries in values win over what evidence sets:
    // a sign-off of false stays false although evidence is true, which the gate rows depend on.
    return jobRecord<P>(QStringLiteral("Lake Basin Energy"), QStringLiteral("REF-61"), values, evidence);
}

// The key one family's list is stored under: the policy's prefix followed by the tenant. The "t1"
// must match the name passed to openAs and to getDocuments, otherwise the checks for an empty or
// unchanged list would look at a key the bill doesn't write.
template <typename P>
QString listKey()
{
    return QLatin1String(P::policy().spec.family.prefix) + "t1";
}

// Stands for a measurement that was not taken. Ordered comparisons with NaN are false, so a gate
// that merely asked whether the value is past its bound would let it through; the "no reading"
// rows guard against that.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Runs the same checks over six billing operations, reaching the fields that differ through each
// policy's member pointers. Qt Test calls init and cleanup around every data row, so a row starts
// with an empty store and can expect number 0001, one document and one event. Most tests fetch a
// code and hand a lambda to onWorkshopJob, which bills through P and then compares the record, the
// stored list, the documents and the audit log.
class TstTemplateBillsB : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid only between init and cleanup, while the fixture exists.
    VaultDatabase& db() { return t->store(); }
    // Reads the stored column straight from the database file, past the store's own reading code.
    // Comparing it before and after a refused call shows that the stored value itself was left
    // alone, not just that it still parses to the same records. A key with no row comes out as an
    // empty string.
    QString raw(const QString& key)
    {
        return RawSqlite(t->dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    // Kept outside the private slots so that Qt Test doesn't run it as a test; data functions that
    // need no column but the code call it.
    static void families()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : kCodes)
            QTest::newRow(code) << QString::fromLatin1(code);
    }

private slots:
    // The clock is fixed because the tests compare against it: it gives the created_at of
    // 2026-05-11T08:30:00.000Z and the 202605 inside document numbers.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 5, 11), QTime(8, 30), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Also runs after a failed row, so the old store is gone before the next init builds another.
    void cleanup() { t.reset(); }

    // The default record of each family as its dialog sends it: the worked amount in the right
    // document, on one line at rate 0, with the family's texts and one audit event.
    void theDefaultsBill_data()
    {
        // The amounts are the count times the rate plus the fee, for example 4 turbines x 310000 +
        // 160000 = 1400000, or 600 bags x 6200 + 80000 = 3800000. The three text columns are
        // looked for inside the real texts, so a row may give the whole text or just its telling
        // end.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("method"); // as passed to a receipt's operation
        QTest::addColumn<QString>("paidBy"); // as the document holds it
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("summary");
        QTest::newRow("wind turbine: 4 turbines and the rope-access fee")
            << "WND-TRB" << "" << "Bank Transfer" << 1400000.0
            << u8("Wind Turbine WND-TRB-0001 (3.45 MW Three-Blade Turbine · Blade Rope Access, Gearbox Oil & Yaw Torque "
                  "· 4 turbines · REF-61)")
            << u8("WND-TRB-0001 — Wind Turbine Blade Rope-Access & Nacelle Torque Service (4x)")
            << u8("Energized WND-TRB-0001 (Lake Basin Energy · 4 turbines · KES 1400000)");
        // Same record as the row above with a method named, so the amount stays and just the
        // payment method changes. The short fragments are enough because the full texts are
        // already checked there.
        QTest::newRow("wind turbine: M-Pesa named") << "WND-TRB" << "M-Pesa" << "M-Pesa" << 1400000.0
            << u8(" · 4 turbines · REF-61)") << "(4x)" << "KES 1400000)";
        // An invoice family: with nothing paid yet, the document is expected to hold "Cash"
        // whatever the family.
        QTest::newRow("subsea lease: 4 wavelengths and the cross-connect")
            << "SUB-CBL" << "" << "Cash" << 2100000.0
            << u8("Subsea CLS SUB-CBL-0001 (Mombasa CLS to Fujairah 100G DWDM Protected Wavelength + Cross-Connect · "
                  "0.18 dB/km · REF-61)")
            << u8("SUB-CBL-0001 — Subsea Fiber CLS 100G Wavelength Lease (4x · 0.18 dB/km)")
            << u8("Turned up SUB-CBL-0001 (Lake Basin Energy · 0.18 dB/km · KES 2100000)");
        QTest::newRow("geothermal: 3 wellheads and the descaling")
            << "GEO-STM" << "" << "Bank Transfer" << 1800000.0
            << u8("Geothermal Steam GEO-STM-0001 (Olkaria OW-914B Steam Separator Descaling + Enthalpy Discharge Test · "
                  "16.4 bar · REF-61)")
            << u8("GEO-STM-0001 — Geothermal Wellhead Descaling & Steam Discharge Test (3 wells · 16.4 bar)")
            << u8("Handed over GEO-STM-0001 (Lake Basin Energy · 16.4 bar · KES 1800000)");
        // Only an empty method falls back to the family's own. A single space counts as given and
        // reaches the document untrimmed.
        QTest::newRow("geothermal: a method of one blank kept") << "GEO-STM" << " " << " " << 1800000.0
            << u8(" · 16.4 bar · REF-61)") << "(3 wells · 16.4 bar)" << "KES 1800000)";
        QTest::newRow("sugar: 600 bags and the levy")
            << "SUG-MIL" << "" << "Cash" << 3800000.0
            << u8("Sugar Mill Batch SUG-MIL-0001 (50kg Brown Mill-White Sugar · 600 Bags (30 MT) · Zone B Cane · 13.2% "
                  "Pol · REF-61)")
            << u8("SUG-MIL-0001 — Mill-White Sugar Dispatch (600 x 50kg · 13.2% Pol)")
            << u8("Dispatched SUG-MIL-0001 (Lake Basin Energy · 13.2% Pol · KES 3800000)");
        QTest::newRow("isotope: 5 doses and the cyclotron")
            << "NUC-MED" << "" << "M-Pesa" << 350000.0
            << u8("Nuclear Med NUC-MED-0001 (18F-FDG 370 MBq Whole-Body Oncology PET-CT + Calibration Assay · 5 doses · "
                  "REF-61)")
            << u8("NUC-MED-0001 — PET-CT Radiopharmaceutical Isotope Dispensing (5 doses)")
            << u8("Dispensed NUC-MED-0001 (Lake Basin Energy · 5 doses · KES 350000)");
        QTest::newRow("isotope: a bank transfer named") << "NUC-MED" << "Bank Transfer" << "Bank Transfer" << 350000.0
            << u8(" · 5 doses · REF-61)") << "(5 doses)" << "KES 350000)";
        QTest::newRow("locomotive: 6 axles and the NDT")
            << "RLY-TRK" << "" << "Cash" << 2300000.0
            << u8("Rail Loco RLY-TRK-0001 (DF8B 3,300kW Freight Loco · 6-Axle Bogie Ultrasonic NDT + Brake Overhaul · 6 "
                  "axles · REF-61)")
            << u8("RLY-TRK-0001 — Railway Freight Locomotive Bogie Overhaul & Ultrasonic NDT (6 axles)")
            << u8("Cleared RLY-TRK-0001 (Lake Basin Energy · 6 axles · KES 2300000)");
    }
    void theDefaultsBill()
    {
        QFETCH(QString, code);
        QFETCH(QString, method);
        QFETCH(QString, paidBy);
        QFETCH(double, amount);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        // The lambda's unnamed parameter is a tag; its type is all that is used.
        onWorkshopJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            // The variant settles three expectations below: the document number's prefix, whether
            // it counts as paid, and which payment method it holds.
            const bool invoiced = P::policy().variant == industry::Variant::Invoice;
            R r = workshopRecord<P>();
            QVERIFY(industry::passesGate(r));
            FinancialDocument out;
            QString error;
            // Set up just before the bill so that it counts that call alone. The record, the
            // document and the audit event are written together, and listeners hear of them in one
            // signal.
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY2(P::bill(db(), r, true, method, &out, &error), qPrintable(error));
            QCOMPARE(changed.count(), 1);
            // The bill fills in the record it was handed: number, status, creation time and
            // document number are read back from r, not from a returned copy.
            const QString number = r.*(P::policy().spec.codec.number);
            QCOMPARE(number, code + "-0001");
            QCOMPARE(r.status, QString::fromUtf8(P::policy().spec.initialStatus));
            QCOMPARE(r.created_at, QStringLiteral("2026-05-11T08:30:00.000Z"));
            const QList<FinancialDocument> docs = db().getDocuments("t1", QString());
            QCOMPARE(docs.size(), 1);
            const FinancialDocument& doc = docs.front();
            QCOMPARE(out.doc_number, doc.doc_number);
            // The record keeps the number of its document, which is the link between the two.
            QCOMPARE(r.*(P::policy().document), doc.doc_number);
            QVERIFY(doc.doc_number.startsWith(invoiced ? "INV-202605-" : "RCP-202605-"));
            // The line has quantity 1 and the whole amount as its unit price. The count of
            // turbines, bags or doses appears in the texts and is not the line's quantity.
            checkOneLineDocument(doc, !invoiced, paidBy, QStringLiteral("Lake Basin Energy"), amount, 1, amount,
                                 P::policy().lines[0].unit);
            QVERIFY(doc.line_items.front().name.startsWith(number + u8(" — ")));
            QVERIFY2(doc.notes.contains(notes), qPrintable(doc.notes));
            QVERIFY2(doc.line_items.front().name.contains(line), qPrintable(doc.line_items.front().name));
            QStringList audited;
            // The log may hold events of other types, so they are filtered by the family's audit
            // type before counting.
            for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 50))
                if (e.event_type == QLatin1String(P::policy().auditType)) {
                    QCOMPARE(e.severity, QStringLiteral("info"));
                    audited << e.summary;
                }
            QCOMPARE(audited.size(), 1);
            QVERIFY2(audited.front().contains(summary), qPrintable(audited.front()));
            const auto kept = P::stored(db());
            QCOMPARE(kept.size(), std::size_t(1));
            // The caller's record and the stored one must agree in full, so a field set on one of
            // them alone fails here.
            QCOMPARE(R::toJson(kept.front()), R::toJson(r));
        });
    }

    // A count below one bills one unit and a negative rate or fee counts as 0, while the texts and
    // the stored record keep what was entered.
    void theClampsBill_data()
    {
        // Each row overrides one or two default fields and expects max(count, 1) x max(rate, 0) +
        // max(fee, 0).
        QTest::addColumn<QString>("code");
        QTest::addColumn<JobValues>("values");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("notes"); // found in the notes
        QTest::addColumn<QString>("line");  // found in the line's name
        // 0 turbines are billed as 1: 310000 + 160000 = 470000, the same amount as the next row,
        // while the text says 0x. Comparing the two rows shows the clamp touches the amount and
        // not the wording.
        QTest::newRow("wind turbine: no turbines bill one")
            << "WND-TRB" << JobValues{{"turbines_serviced", 0}} << 470000.0 << u8(" · 0 turbines · ") << "(0x)";
        QTest::newRow("wind turbine: one turbine")
            << "WND-TRB" << JobValues{{"turbines_serviced", 1}} << 470000.0 << u8(" · 1 turbines · ") << "(1x)";
        QTest::newRow("wind turbine: two turbines") << "WND-TRB" << JobValues{{"turbines_serviced", 2}} << 780000.0
                                                    << u8(" · 2 turbines · ") << "(2x)";
        // The clamp covers counts below zero as well: 1 x 480000 + 180000 = 660000, not a negative
        // total.
        QTest::newRow("subsea lease: minus three wavelengths bill one")
            << "SUB-CBL" << JobValues{{"wavelengths_leased", -3}} << 660000.0 << u8("Cross-Connect · 0.18 dB/km")
            << u8("(-3x · 0.18 dB/km)");
        // 4 x 480000 + 0 = 1920000. Were the negative fee added as entered, the total would be
        // 1740000.
        QTest::newRow("subsea lease: a negative fee counts 0")
            << "SUB-CBL" << JobValues{{"cross_connect_and_otdr_fee", -180000}} << 1920000.0 << "0.18 dB/km"
            << "(4x · 0.18 dB/km)";
        // 3 wells at a rate taken as 0 leave the fee of 240000. Rate and fee are clamped
        // separately, so a negative rate cannot eat into the fee.
        QTest::newRow("geothermal: a negative rate bills the fee")
            << "GEO-STM" << JobValues{{"rate_per_wellhead", -520000}} << 240000.0 << "16.4 bar" << "(3 wells";
        // 1 x 6200 + 80000 = 86200.
        QTest::newRow("sugar: no bags bill one") << "SUG-MIL" << JobValues{{"fifty_kg_bags_produced", 0}} << 86200.0
                                                 << "13.2% Pol" << "(0 x 50kg · 13.2% Pol)";
        // 1 x 64000 + 30000 = 94000, with the -1 still shown in both texts.
        QTest::newRow("isotope: minus one dose bills one")
            << "NUC-MED" << JobValues{{"isotope_doses_dispensed", -1}} << 94000.0 << u8(" · -1 doses · ") << "(-1 doses)";
        // 1 x 340000 + 260000 = 600000.
        QTest::newRow("locomotive: no axles bill one")
            << "RLY-TRK" << JobValues{{"axles_overhauled", 0}} << 600000.0 << u8(" · 0 axles · ") << "(0 axles)";
        // 6 x 0 + 12 = 12. With the rate of -1 left as it is the sum would be 6, so a small fee
        // makes a missing clamp visible.
        QTest::newRow("locomotive: a negative rate bills the fee alone")
            << "RLY-TRK" << JobValues{{"rate_per_axle_overhaul", -1}, {"ultrasonic_ndt_and_wheel_turn_fee", 12}}
            << 12.0 << "6 axles" << "(6 axles)";
    }
    void theClampsBill()
    {
        QFETCH(QString, code);
        QFETCH(JobValues, values);
        QFETCH(double, amount);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        onWorkshopJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            R r = workshopRecord<P>(values);
            // Taken before the bill, which writes into r, so that it holds what was entered.
            const QJsonObject entered = R::toJson(r);
            FinancialDocument doc;
            QString error;
            QVERIFY2(P::bill(db(), r, true, QString(), &doc, &error), qPrintable(error));
            QCOMPARE(doc.grand_total, amount);
            QCOMPARE(doc.line_items.size(), 1);
            QCOMPARE(doc.line_items.front().quantity, 1.0);
            QCOMPARE(doc.line_items.front().unit_price, amount);
            QVERIFY2(doc.notes.contains(notes), qPrintable(doc.notes));
            QVERIFY2(doc.line_items.front().name.contains(line), qPrintable(doc.line_items.front().name));
            // Rounded to a whole number first because QString::number on a double keeps six
            // significant digits by default: 1920000.0 would come out as 1.92e+06 and not match
            // the summary.
            QVERIFY(summariesOf(db(), P::policy().auditType).front().endsWith(
                " KES " + QString::number(std::llround(amount)) + ")"));
            // Reads the list's JSON directly, not through the family's reader, so that a default
            // or clamp applied on reading could not hide what was stored.
            const QJsonObject stored =
                QJsonDocument::fromJson(db().getSecret(listKey<P>()).toUtf8()).array().at(0).toObject();
            // Just the overridden keys are compared, as the bill is meant to change others such as
            // the number and status.
            for (const QString& key : values.keys())
                QCOMPARE(stored.value(key), entered.value(key));
        });
    }

    // What the readers make of a stored count: a whole JSON number as stored, anything else the
    // family's default; a flag only from a JSON boolean.
    void theReadersKeepTheirDefaults_data()
    {
        // The expected values of counts are written as doubles because JSON has a single number
        // type. An invalid QVariant in "stored" drops the key altogether, which is different from
        // storing a null or a zero.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<QVariant>("read");
        // A fraction is not cut down to 2 or rounded to 3; the value is not taken at all and the
        // default of 4 applies.
        QTest::newRow("wind turbine: 2.5 turbines read 4")
            << "WND-TRB" << "turbines_serviced" << QVariant(2.5) << QVariant(4.0);
        // Falling back to false keeps the gate shut for a record that says nothing of its
        // sign-off.
        QTest::newRow("wind turbine: a missing sign-off reads false")
            << "WND-TRB" << "gwo_safety_and_torque_cal_signed" << QVariant() << QVariant(false);
        // A stored 0 is a real value and must not be taken for a missing one. Raising it to one
        // unit is left to the billing.
        QTest::newRow("wind turbine: 0 turbines read 0") << "WND-TRB" << "turbines_serviced" << QVariant(0)
                                                        << QVariant(0.0);
        // 3e10 is whole but larger than a 32-bit int can hold (2147483647), so the default is
        // read, not a wrapped number.
        QTest::newRow("subsea lease: 3e10 wavelengths read 4")
            << "SUB-CBL" << "wavelengths_leased" << QVariant(3e10) << QVariant(4.0);
        // Text is not converted, even when it holds nothing but digits.
        QTest::newRow("geothermal: a text count reads 3") << "GEO-STM" << "wellheads_tested" << QVariant("7")
                                                         << QVariant(3.0);
        QTest::newRow("geothermal: a missing pressure reads 16.4")
            << "GEO-STM" << "wellhead_steam_pressure_bar" << QVariant() << QVariant(16.4);
        QTest::newRow("sugar: 2.5 bags read 600") << "SUG-MIL" << "fifty_kg_bags_produced" << QVariant(2.5)
                                                  << QVariant(600.0);
        // An empty reference does not pass the gate, so a missing certificate cannot turn into
        // evidence by being read back.
        QTest::newRow("sugar: a missing certificate reads empty")
            << "SUG-MIL" << "afa_sugar_directorate_cert_ref" << QVariant() << QVariant("");
        // Negative counts survive the reading, in line with the rule that the record keeps what
        // was entered and billing alone raises it to one.
        QTest::newRow("isotope: -2 doses read -2") << "NUC-MED" << "isotope_doses_dispensed" << QVariant(-2)
                                                   << QVariant(-2.0);
        // The string "true" is not a JSON boolean, so it does not count as a signature.
        QTest::newRow("isotope: a sign-off as text reads false")
            << "NUC-MED" << "knra_assay_and_physicist_signed" << QVariant("true") << QVariant(false);
        QTest::newRow("locomotive: a missing sign-off reads false")
            << "RLY-TRK" << "ultrasonic_ndt_and_krc_signed" << QVariant() << QVariant(false);
        QTest::newRow("locomotive: 3e10 axles read 6") << "RLY-TRK" << "axles_overhauled" << QVariant(3e10)
                                                       << QVariant(6.0);
    }
    void theReadersKeepTheirDefaults()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);
        onWorkshopJob(code, [&]<typename P>(P) {
            // One key at a time is replaced or left out and the record read again, so what the row
            // shows is the reader's treatment of that key.
            QCOMPARE(rereadKey<typename P::Record>(key, stored), QJsonValue::fromVariant(read));
        });
    }

    // With the gate on: a measurement at its bound passes, just past it or not a number refuses; a
    // flag false refuses even with a reference, a reference of blanks even when the rest passes, and
    // the record nobody checked always. With the gate off each refused record is billed as it stands.
    void theGatesHoldAtTheirBounds_data()
    {
        // Rows with evidence set to true change a single field of a record that would otherwise
        // pass, so a refusal can come only from that field.
        QTest::addColumn<QString>("code");
        QTest::addColumn<JobValues>("values");
        QTest::addColumn<bool>("evidence");
        QTest::addColumn<bool>("passes");
        // Attenuation has an upper bound, and 0.22 itself still passes. The pressure and the
        // sucrose rows test lower bounds, 12.0 bar and 11.5 %, which are inclusive too.
        QTest::newRow("subsea lease: 0.22 dB/km") << "SUB-CBL" << JobValues{{"otdr_attenuation_db_per_km", 0.22}}
                                                  << true << true;
        QTest::newRow("subsea lease: 0.23 dB/km") << "SUB-CBL" << JobValues{{"otdr_attenuation_db_per_km", 0.23}}
                                                  << true << false;
        QTest::newRow("subsea lease: no reading") << "SUB-CBL" << JobValues{{"otdr_attenuation_db_per_km", kNaN}}
                                                  << true << false;
        // The reading is good here; the blank reference alone refuses. A measurement and a
        // reference are both required.
        QTest::newRow("subsea lease: a clearance of blanks")
            << "SUB-CBL" << JobValues{{"cak_landing_station_cert_ref", "   "}} << true << false;
        QTest::newRow("geothermal: 12.0 bar") << "GEO-STM" << JobValues{{"wellhead_steam_pressure_bar", 12.0}} << true
                                              << true;
        QTest::newRow("geothermal: 11.9 bar") << "GEO-STM" << JobValues{{"wellhead_steam_pressure_bar", 11.9}} << true
                                              << false;
        QTest::newRow("geothermal: no reading") << "GEO-STM" << JobValues{{"wellhead_steam_pressure_bar", kNaN}}
                                                << true << false;
        QTest::newRow("sugar: 11.5 % pol") << "SUG-MIL" << JobValues{{"pol_sucrose_percent", 11.5}} << true << true;
        QTest::newRow("sugar: 11.4 % pol") << "SUG-MIL" << JobValues{{"pol_sucrose_percent", 11.4}} << true << false;
        QTest::newRow("sugar: no reading") << "SUG-MIL" << JobValues{{"pol_sucrose_percent", kNaN}} << true << false;
        // A reference doesn't stand in for the sign-off, and the next row shows the reverse.
        QTest::newRow("wind turbine: not signed, a reference given")
            << "WND-TRB" << JobValues{{"gwo_safety_and_torque_cal_signed", false}} << true << false;
        QTest::newRow("wind turbine: signed, a reference of blanks")
            << "WND-TRB" << JobValues{{"gwo_lead_technician_cert_ref", "  "}} << true << false;
        QTest::newRow("isotope: not signed, a reference given")
            << "NUC-MED" << JobValues{{"knra_assay_and_physicist_signed", false}} << true << false;
        QTest::newRow("isotope: signed, a reference of blanks")
            << "NUC-MED" << JobValues{{"knra_radiation_physicist_ref", " "}} << true << false;
        QTest::newRow("locomotive: not signed, a reference given")
            << "RLY-TRK" << JobValues{{"ultrasonic_ndt_and_krc_signed", false}} << true << false;
        // A tab counts as blank like a space does.
        QTest::newRow("locomotive: signed, a reference of blanks")
            << "RLY-TRK" << JobValues{{"krc_rolling_stock_inspector_ref", "\t "}} << true << false;
        // Default records without evidence must be refused in each family: the defaults on their
        // own may not amount to a completed check.
        for (const char* code : kCodes)
            QTest::addRow("%s: nobody checked", code) << QString::fromLatin1(code) << JobValues{} << false << false;
    }
    void theGatesHoldAtTheirBounds()
    {
        QFETCH(QString, code);
        QFETCH(JobValues, values);
        QFETCH(bool, evidence);
        QFETCH(bool, passes);
        onWorkshopJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            R r = workshopRecord<P>(values, evidence);
            // The gate is asked directly and again through the bill below, so the two verdicts
            // cannot drift apart.
            QCOMPARE(industry::passesGate(r), passes);
            const QJsonObject before = R::toJson(r);
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            // The caller may pass no document to fill; nullptr is accepted whether the bill passes
            // or is refused.
            QCOMPARE(P::bill(db(), r, true, QString(), nullptr, &error), passes);
            if (passes) {
                QCOMPARE(P::stored(db()).size(), std::size_t(1));
                // Leaves the lambda; the rest is for refused records.
                return;
            }
            QCOMPARE(error, QString::fromUtf8(P::policy().gate.text));
            QVERIFY(error.contains(QLatin1String("Gate Blocked:")));
            // A refused record comes back unchanged, with no number or status given to it, so the
            // caller can correct it and send it again.
            QCOMPARE(R::toJson(r), before);
            QCOMPARE(changed.count(), 0);
            // Nothing may be left in any of the places a bill writes to: the list, the documents
            // and the audit log.
            QVERIFY(raw(listKey<P>()).isEmpty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
            // No sample reference is put in when the gate is off.
            R unchecked = workshopRecord<P>(values, evidence);
            FinancialDocument doc;
            // The third argument switches the gate off, and the very record refused above is now
            // billed.
            QVERIFY2(P::bill(db(), unchecked, false, QString(), &doc, &error), qPrintable(error));
            QCOMPARE(P::stored(db()).size(), std::size_t(1));
            // The reference is stored as entered, blank or not, and the policy's sample text must
            // not turn up in the notes as if someone had given it.
            QCOMPARE(P::stored(db()).front().*(P::policy().gate.reference), unchecked.*(P::policy().gate.reference));
            QVERIFY(!doc.notes.contains(QString::fromUtf8(P::policy().gate.sample)));
        });
    }

    // The party and the amount are checked first, before the gate: a blank party or an amount of
    // 0.01 gives the family's "Enter ..." text; a party with spaces around it is billed as typed.
    void theFirstCheckRefuses_data()
    {
        // With a rate of 0 the count drops out and the fee is the whole amount, which puts the
        // limit exactly between two rows: 0.01 is refused, 0.02 is billed.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("party");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("fee");
        QTest::addColumn<bool>("billed");
        for (const char* code : kCodes) {
            const QString c = QString::fromLatin1(code);
            QTest::addRow("%s: no party", code) << c << "" << 100.0 << 10.0 << false;
            QTest::addRow("%s: a party of spaces", code) << c << "   " << 100.0 << 10.0 << false;
            QTest::addRow("%s: a fee of 0.01 alone", code) << c << "Client" << 0.0 << 0.01 << false;
            QTest::addRow("%s: a fee of 0.02 alone", code) << c << "Client" << 0.0 << 0.02 << true;
            // Blanks are ignored when deciding whether a party was named, but they are not removed
            // from a name that has other characters.
            QTest::addRow("%s: a party with spaces around it", code) << c << " Client " << 100.0 << 10.0 << true;
        }
    }
    void theFirstCheckRefuses()
    {
        QFETCH(QString, code);
        QFETCH(QString, party);
        QFETCH(double, rate);
        QFETCH(double, fee);
        QFETCH(bool, billed);
        onWorkshopJob(code, [&]<typename P>(P) {
            // No evidence: a record the first check refuses gets its text, not the gate's.
            auto r = workshopRecord<P>({}, billed);
            // Set through the policy's member pointers because the JSON keys of party, rate and
            // fee differ between families.
            r.*(P::policy().party) = party;
            r.*(P::policy().amount.rate) = rate;
            r.*(P::policy().amount.fee) = fee;
            FinancialDocument doc;
            QString error;
            QCOMPARE(P::bill(db(), r, true, QString(), &doc, &error), billed);
            if (!billed) {
                // The record also lacks its evidence, so getting this text and not the gate's
                // proves the order of the two checks.
                QCOMPARE(error, QString::fromUtf8(P::policy().firstCheck));
                QVERIFY(error.startsWith(QLatin1String("Enter ")));
                QVERIFY(raw(listKey<P>()).isEmpty());
                QVERIFY(db().getDocuments("t1", QString()).isEmpty());
                return;
            }
            // The spaces must survive in both the stored record and the document's customer name.
            QCOMPARE(P::stored(db()).front().*(P::policy().party), party);
            QCOMPARE(doc.customer_name, party);
        });
    }

    // Each measured value with its own decimals, numbers with "." in a locale that writes a comma,
    // and a party holding "%2" written as typed.
    void theTextsShowTheirDecimals_data()
    {
        // Covers the three families whose texts show a measured value: two decimals for dB/km, one
        // for bar and for % Pol. Each expected text starts with a space so that a longer number
        // ending in the same digits cannot match.
        QTest::addColumn<QString>("code");
        QTest::addColumn<JobValues>("values");
        QTest::addColumn<bool>("comma"); // the default locale writes a decimal comma
        QTest::addColumn<QString>("shown");
        QTest::newRow("subsea lease: 0.18") << "SUB-CBL" << JobValues{} << false << " 0.18 dB/km";
        // 0.2 must be padded to 0.20; a plain number conversion would drop the trailing zero.
        QTest::newRow("subsea lease: 0.2") << "SUB-CBL" << JobValues{{"otdr_attenuation_db_per_km", 0.2}} << false
                                           << " 0.20 dB/km";
        QTest::newRow("subsea lease: 0.2 in German")
            << "SUB-CBL" << JobValues{{"otdr_attenuation_db_per_km", 0.2}} << true << " 0.20 dB/km";
        QTest::newRow("geothermal: 16.4") << "GEO-STM" << JobValues{} << false << " 16.4 bar";
        // A whole number still gets its decimal: 12 is shown as 12.0.
        QTest::newRow("geothermal: 12") << "GEO-STM" << JobValues{{"wellhead_steam_pressure_bar", 12}} << false
                                        << " 12.0 bar";
        QTest::newRow("geothermal: 16.4 in German") << "GEO-STM" << JobValues{} << true << " 16.4 bar";
        QTest::newRow("sugar: 12") << "SUG-MIL" << JobValues{{"pol_sucrose_percent", 12}} << false << " 12.0% Pol";
        QTest::newRow("sugar: 13.2 in German") << "SUG-MIL" << JobValues{} << true << " 13.2% Pol";
    }
    void theTextsShowTheirDecimals()
    {
        QFETCH(QString, code);
        QFETCH(JobValues, values);
        QFETCH(bool, comma);
        QFETCH(QString, shown);
        onWorkshopJob(code, [&]<typename P>(P) {
            auto r = workshopRecord<P>(values);
            // Chained QString::arg calls would take a "%2" inside the name for a placeholder and
            // put a later value there, so this party shows whether the texts are filled in one
            // step.
            r.*(P::policy().party) = QStringLiteral("%2 Ltd");
            r.*(P::policy().amount.fee) += 0.5; // an amount with a fraction, written whole in the summary
            // A default-constructed QLocale copies the current default, which is put back after
            // the bill.
            const QLocale before;
            if (comma)
                QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            FinancialDocument doc;
            QString error;
            // The result is kept and checked only after the locale is restored. The default locale
            // belongs to the whole process, and a QVERIFY failing before the reset would return
            // and leave German set for later tests.
            const bool billed = P::bill(db(), r, true, QString(), &doc, &error);
            QLocale::setDefault(before);
            QVERIFY2(billed, qPrintable(error));
            QVERIFY2(doc.notes.contains(shown + u8(" · REF-61)")), qPrintable(doc.notes));
            QVERIFY2(doc.line_items.front().name.contains(shown + ")"), qPrintable(doc.line_items.front().name));
            const QString summary = summariesOf(db(), P::policy().auditType).front();
            // The party is followed by the measured value and then the amount. There is no space
            // after the first dot because shown brings its own.
            QVERIFY2(summary.contains(u8("(%2 Ltd ·") + shown + u8(" · KES ")), qPrintable(summary));
            // Rules out a decimal comma as well as a thousands separator in the amount.
            QVERIFY2(!summary.contains(QLatin1Char(',')), qPrintable(summary));
            QCOMPARE(doc.customer_name, QStringLiteral("%2 Ltd"));
        });
    }

    // A refused call after a first bill leaves the stored list byte for byte, and adds no document,
    // no event and no signal.
    void refusalsLeaveTheListAsItWas_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("byGate"); // else by the first check
        for (const char* code : kCodes) {
            QTest::addRow("%s: the first check", code) << QString::fromLatin1(code) << false;
            QTest::addRow("%s: the gate", code) << QString::fromLatin1(code) << true;
        }
    }
    void refusalsLeaveTheListAsItWas()
    {
        QFETCH(QString, code);
        QFETCH(bool, byGate);
        onWorkshopJob(code, [&]<typename P>(P) {
            // A first good bill gives the list, the documents and the log something to lose; the
            // gate test above covers refusals on an empty store.
            auto first = workshopRecord<P>();
            QString error;
            QVERIFY2(P::bill(db(), first, true, QString(), nullptr, &error), qPrintable(error));
            const QString kept = raw(listKey<P>());
            QVERIFY(!kept.isEmpty());
            // Only one thing is wrong per case: the gate case has a client but no evidence, the
            // first-check case has evidence but a blank client.
            auto refused = workshopRecord<P>({}, !byGate);
            if (!byGate)
                refused.*(P::policy().party) = QStringLiteral(" ");
            // Created after the first bill, whose own signal would otherwise be counted.
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY(!P::bill(db(), refused, true, QString(), nullptr, &error));
            QCOMPARE(error, QString::fromUtf8(byGate ? P::policy().gate.text : P::policy().firstCheck));
            QCOMPARE(raw(listKey<P>()), kept);
            QCOMPARE(changed.count(), 0);
            // Still the one document and the one event of the first bill.
            QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 1);
        });
    }

    // A list that cannot be read is never written over: the bill is refused with the prefix named.
    void anUnreadableListRefuses_data() { families(); }
    void anUnreadableListRefuses()
    {
        QFETCH(QString, code);
        onWorkshopJob(code, [&]<typename P>(P) {
            // Well-formed JSON, but an object where a list is expected. Treating it as an empty
            // list would start again at 0001 and overwrite what is there.
            db().setSecret(listKey<P>(), QStringLiteral("{\"not\": \"a list\"}"));
            const QString kept = raw(listKey<P>());
            auto r = workshopRecord<P>();
            QString error;
            QVERIFY(!P::bill(db(), r, true, QString(), nullptr, &error));
            // Naming the prefix tells which family's list is at fault, and the text promises that
            // nothing was changed, which the next two checks hold it to.
            QCOMPARE(error, "Stored records could not be read (" + QLatin1String(P::policy().spec.family.prefix)
                                + "); nothing was changed.");
            QCOMPARE(raw(listKey<P>()), kept);
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        });
    }

    // The next number follows the highest one held in the list, not the list's size.
    void numbersFollowTheHighestHeld_data()
    {
        // The held numbers are given in list order and chosen so that simpler rules give another
        // answer.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<QString>("next");
        for (const char* code : kCodes) {
            const QString c = QString::fromLatin1(code);
            // 12 is neither first nor last: counting the list would give 0004 and following the
            // last entry 0008, while the highest held gives 0013.
            QTest::addRow("%s: three up to 0012", code) << c << QList<int>{3, 12, 7} << c + "-0013";
            // In this order, newest first, following the last entry would give 0002. Here the size
            // and the highest number agree on 0008, so it is the row above that tells those two
            // apart.
            QTest::addRow("%s: seven from 0001", code) << c << QList<int>{7, 6, 5, 4, 3, 2, 1} << c + "-0008";
        }
    }
    void numbersFollowTheHighestHeld()
    {
        QFETCH(QString, code);
        QFETCH(QList<int>, held);
        QFETCH(QString, next);
        onWorkshopJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            QJsonArray list;
            for (int n : held) {
                R stored = workshopRecord<P>();
                // A distinct id for each seeded record, so that they count as separate ones.
                stored.id = QStringLiteral("seed-%1").arg(n);
                // Padded with zeros to four digits, as the bill writes them: 7 becomes 0007.
                stored.*(P::policy().spec.codec.number) = code + QStringLiteral("-%1").arg(n, 4, 10, QLatin1Char('0'));
                list.append(R::toJson(stored));
            }
            // Seeded through setSecret, the store's own way in, so the bill reads the list as it
            // would one of its own.
            db().setSecret(listKey<P>(), QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
            auto r = workshopRecord<P>();
            QString error;
            QVERIFY2(P::bill(db(), r, true, QString(), nullptr, &error), qPrintable(error));
            QCOMPARE(r.*(P::policy().spec.codec.number), next);
            const auto stored = P::stored(db());
            // The seeded records are still there and the new one stands in front, which is the
            // order readers of the list get.
            QCOMPARE(stored.size(), std::size_t(held.size() + 1));
            QCOMPARE(stored.front().*(P::policy().spec.codec.number), next);
        });
    }

    // A document that cannot be saved takes the record and its event with it.
    void aFailedDocumentKeepsNothing_data()
    {
        // Each family has its own failure text, naming a receipt or an invoice according to its
        // variant.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("failure");
        QTest::newRow("wind turbine") << "WND-TRB" << "Failed to issue wind turbine maintenance receipt.";
        QTest::newRow("subsea lease") << "SUB-CBL" << "Failed to issue subsea wavelength lease invoice.";
        QTest::newRow("geothermal") << "GEO-STM" << "Failed to issue geothermal wellhead service receipt.";
        QTest::newRow("sugar") << "SUG-MIL" << "Failed to issue sugar mill dispatch invoice.";
        QTest::newRow("isotope") << "NUC-MED" << "Failed to issue nuclear medicine isotope receipt.";
        QTest::newRow("locomotive") << "RLY-TRK" << "Failed to issue railway locomotive overhaul invoice.";
    }
    void aFailedDocumentKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, failure);
        // Must come before the bill: the record and the event could be written, but the document
        // cannot, and that must undo them too.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        onWorkshopJob(code, [&]<typename P>(P) {
            checkFailedBillKeepsNothing<P>(db(), workshopRecord<P>(), failure);
            // Looks at the stored column itself, so a list written and left behind would be seen.
            QVERIFY(raw(listKey<P>()).isEmpty());
        });
    }

    // Debits equal credits over the six default records (each checked and signed, no method named):
    // the turbine and wellhead receipts on the bank account, the isotope receipt on the M-Pesa till,
    // the three invoices on receivables, sales taking all six, and nothing else.
    void theDefaultRecordsBalanceTheBooks()
    {
        // Comes before the bills so that the accounts they post to exist.
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        for (const char* code : kCodes)
            onWorkshopJob(QString::fromLatin1(code), [&]<typename P>(P) {
                // All six bills go into one store, since this test has no data rows; the balances
                // below are sums over the families.
                auto r = workshopRecord<P>();
                QString error;
                QVERIFY2(P::bill(db(), r, true, QString(), nullptr, &error), qPrintable(error));
            });
        // Debits: 3200000 on 1010, 350000 on 1020 and 8200000 on 1100, together 11750000, which
        // equals the credit on 4000. With a tax rate of 0 no tax account takes a share. A change
        // to a default count, rate or fee changes these sums and the amounts in
        // theDefaultsBill_data.
        const QHash<QString, double> expected{
            {"1010", 1400000 + 1800000}, {"1020", 350000}, {"1100", 2100000 + 3800000 + 2300000}, {"4000", 11750000}};
        // The map has to name every account that moved, as a posting elsewhere would break the
        // rule that nothing else is touched.
        checkBooksHold(db(), expected);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstTemplateBillsB)
#include "tst_templatebillsb.moc"
