// The glass furnace, camel milk powder, small hydro, cotton ginnery, aircraft C-check and cryogenic
// tank families (GlassMilkHydroJobs.h, CottonMroCryoJobs.h): each bills its worked amount on one line
// at rate 0, an unpaid invoice on "Cash" or a paid receipt by bank transfer unless a method is named;
// a quantity below its floor bills the floor while the texts and the stored record keep what was
// entered; each gate holds at its bound and refuses past it, a record nobody checked included; the
// first check wins over the gate; a refusal or a failed document keeps nothing; the books balance.
#include "CheckedRecords.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/CottonMroCryoJobs.h"
#include "store/families/industry/GlassMilkHydroJobs.h"
#include "store/frame/FamilyFields.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <cmath>
#include <limits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using TemplateValues = QVariantMap; // field key -> value, set on the record as it stands

// Turns the run-time family code into a compile-time type: f is a generic lambda that takes a tag
// P, and the test uses P for its type alone (P::Record, P::policy(), P::bill, P::stored). QCOMPARE
// and QVERIFY inside such a lambda return from the lambda, not from the test slot, so a statement
// after this call still runs when a check in the lambda has failed.
template <typename F>
void onTemplateBill(const QString& family, F f)
{
    // Each row ties one code to its record type, policy, billing function and list reader. The
    // QFAIL at the end is for a code that no row took, so a misspelt code fails the test instead
    // of passing with nothing checked.
    ZUVENIKA_VERIFIED_JOB("GLS-BOT", GlassBottleFurnaceBatch, kGlassBottlePolicy, verifyBurstPressureAndInvoiceGlass,
                          getGlassBottleFurnaceBatches)
    ZUVENIKA_VERIFIED_JOB("CML-DTR", CamelMilkSprayDryLot, kMilkPowderPolicy, verifyAflatoxinAndBillMilkPowder,
                          getCamelMilkSprayDryLots)
    ZUVENIKA_VERIFIED_JOB("HYD-TUR", SmallHydroTurbineJob, kHydroTurbinePolicy, verifyPenstockAndBillHydroTurbine,
                          getSmallHydroTurbineJobs)
    ZUVENIKA_VERIFIED_JOB("CTN-GIN", CottonGinneryExportLot, kCottonLotPolicy, verifyStapleAndInvoiceCottonLot,
                          getCottonGinneryExportLots)
    ZUVENIKA_VERIFIED_JOB("AIR-MRO", AircraftMroCcheckOrder, kMroCheckPolicy, verifyKcaaLaeAndBillMroOrder,
                          getAircraftMroCcheckOrders)
    ZUVENIKA_VERIFIED_JOB("LNG-CRY", CryogenicGasIsoTankOrder, kCryoTankPolicy, verifyPrvAndBillCryogenicTank,
                          getCryogenicGasIsoTankOrders)
    QFAIL(qPrintable("no family " + family));
}

// Drives the tests that run over all six families. A new family needs its code here and a row in
// onTemplateBill; the tests with their own data rows do not read this array.
const char* const kFurnaceHangarAndTankCodes[] = {"GLS-BOT", "CML-DTR", "HYD-TUR", "CTN-GIN", "AIR-MRO", "LNG-CRY"};

// Joins the summaries of one event type into a single string. An exact comparison with one
// expected summary therefore also fails when the event was written twice, because the text would
// then contain " | ".
QString summaryOf(const VaultDatabase& db, const char* type)
{
    return summariesOf(db, QString::fromUtf8(type)).join(" | ");
}

} // namespace

// Most slots come in pairs: the _data function lists rows by family code, and the test fetches a
// row, goes through onTemplateBill and bills a record made by checkedRecord. Expected wording is
// either spelled out in the row or read from the policy. Each row has its own store, so numbers
// start at 0001 and rows can run in any order.
class TstTemplateBillsC : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // The reference is good from init() to cleanup(), as the fixture owns the store. Nothing may
    // hold it across rows.
    VaultDatabase& db() { return t->store(); }
    // The family's stored list as the store holds it, byte for byte.
    template <typename R>
    QString listText(const industry::Policy<R>& policy)
    {
        // The key is the family's prefix followed by the tenant, "t1" here. Reading the raw text
        // rather than parsed records lets a test notice a list that was rewritten, even if it
        // would still parse to the same records.
        return db().getSecret(QLatin1String(policy.spec.family.prefix) + "t1");
    }
    // Shared data for the tests that need nothing but a code. It stands outside the private slots,
    // so Qt Test does not run it as a test of its own.
    static void eachFamily()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : kFurnaceHangarAndTankCodes)
            QTest::newRow(code) << QString::fromLatin1(code);
    }

private slots:
    // Runs before each data row. The fixed time is what makes created_at and the month in document
    // numbers predictable: 11 May 2026, 08:30 UTC gives "2026-05-11T08:30:00.000Z" and "202605".
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 5, 11), QTime(8, 30), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Qt Test calls this after a failed row too, so a store left half changed or deliberately
    // broken never reaches the next row.
    void cleanup() { t.reset(); }

    // Each family's default record with the client named, its flag set and its reference typed:
    // the document in full, its one line, the texts and the audit event; the next is numbered on.
    void theDefaultsBill_data()
    {
        // The names given here must match the QFETCH names in the test, and each row must stream
        // its values in this order, since Qt Test checks both at run time.
        QTest::addColumn<QString>("code");
        QTest::addColumn<TemplateValues>("values");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("method"); // on the document
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("summary");
        // The amount is units times rate plus fee: 40 pallets at 68,000 plus 80,000 make
        // 2,800,000. The one-pallet rows of theClampsBill_data rest on the same two figures,
        // 68,000 + 80,000 = 148,000, so a changed default breaks both tables.
        QTest::newRow("glass furnace") << "GLS-BOT" << TemplateValues{{"kebs_glass_quality_cert_ref", "KEBS-GLS-BST-2026-518"}}
            << 2800000.0 << "Cash"
            << u8("Glass Bottle Lot GLS-BOT-0001 (500ml Returnable Amber Beer Bottles · 40 Pallets · Lehrs Annealed · "
                  "21.4 bar · KEBS-GLS-BST-2026-518)")
            << u8("GLS-BOT-0001 — Annealed Glass Bottle Pallet Dispatch (40 pallets · 21.4 bar)") << "batch"
            << "glass_bottle_burst_18bar_cleared"
            << u8("Dispatched GLS-BOT-0001 (Savannah Holdings · 21.4 bar · KES 2800000)");
        // 500 tins at 4,200 plus a fee of 100,000 make 2,200,000. This family issues a receipt, so
        // with no method given the document says "Bank Transfer".
        QTest::newRow("camel milk powder") << "CML-DTR" << TemplateValues{{"kdb_dairy_export_cert_ref", "KDB-CML-AFM1-2026-607"}}
            << 2200000.0 << "Bank Transfer"
            << u8("Camel Milk Powder CML-DTR-0001 (Instant Whole Camel Milk Powder · 500x 1kg Nitrogen-Flushed Tins · "
                  "0.02 ppb AFM1 · KDB-CML-AFM1-2026-607)")
            << u8("CML-DTR-0001 — Spray-Dried Camel/Goat Milk Export Tins (500x · 0.02 ppb)") << "lot"
            << "camel_milk_aflatoxin_kdb_cleared"
            << u8("Exported CML-DTR-0001 (Savannah Holdings · 0.02 ppb · KES 2200000)");
        // 2 turbines at 720,000 plus a fee of 160,000 make 1,600,000.
        QTest::newRow("small hydro") << "HYD-TUR" << TemplateValues{{"epra_hydro_commission_cert_ref", "EPRA-HYD-SYNC-2026-391"}}
            << 1600000.0 << "Bank Transfer"
            << u8("Hydro Turbine HYD-TUR-0001 (2.5MW Pelton Runner Cavitation Weld + Penstock Hydro Test + Governor "
                  "Sync · 2 units · EPRA-HYD-SYNC-2026-391)")
            << u8("HYD-TUR-0001 — Small-Hydro Runner Overhaul & Penstock Grid-Sync (2x)") << "job"
            << "small_hydro_epra_grid_synced"
            << u8("Synchronized HYD-TUR-0001 (Savannah Holdings · 2 turbines · KES 1600000)");
        // 100 bales at 34,000 plus a levy of 100,000 make 3,500,000. The notes group the weight as
        // "22,700 kg" while the amount in the summary has no grouping.
        QTest::newRow("cotton ginnery") << "CTN-GIN" << TemplateValues{{"afa_fibre_directorate_ref", "AFA-CTN-HVI-2026-412"}}
            << 3500000.0 << "Cash"
            << u8("Cotton Ginnery CTN-GIN-0001 (AR Grade Lint Cotton · 100 High-Density Bales (22,700 kg) · HVI Tested "
                  "· 29.8 mm · AFA-CTN-HVI-2026-412)")
            << u8("CTN-GIN-0001 — Cotton Ginnery Lint Bale Export (100 bales · 29.8 mm HVI)") << "lot"
            << "cotton_ginnery_hvi_cleared"
            << u8("Dispatched CTN-GIN-0001 (Savannah Holdings · 29.8 mm · KES 3500000)");
        // 420 hours at 9,500 plus a fee of 510,000 make 4,500,000. The hours are a fractional
        // quantity in this family, though the texts write them without decimals.
        QTest::newRow("aircraft C-check") << "AIR-MRO" << TemplateValues{{"kcaa_lae_license_cert_ref", "KCAA-LAE-CRS-2026-884"}}
            << 4500000.0 << "Bank Transfer"
            << u8("Aircraft MRO AIR-MRO-0001 (5Y-XXX Dash-8 Q400 · 4,000-Hour C-Check + Avionics RVSM + Landing-Gear NDT "
                  "· 420 hrs · KCAA-LAE-CRS-2026-884)")
            << u8("AIR-MRO-0001 — AMO/MRO Airframe C-Check & KCAA CRS Release (420 man-hrs)") << "check"
            << "aircraft_mro_kcaa_crs_released"
            << u8("Released AIR-MRO-0001 (Savannah Holdings · 420 hrs · KES 4500000)");
        // 18 tonnes at 85,000 plus a fee of 170,000 make 1,700,000. Tonnes are written with one
        // decimal, hence "18.0t" for a whole number.
        QTest::newRow("cryogenic tank") << "LNG-CRY" << TemplateValues{{"epra_cryo_safety_cert_ref", "EPRA-CRYO-PRV-2026-530"}}
            << 1700000.0 << "Bank Transfer"
            << u8("Cryogenic ISO LNG-CRY-0001 (Medical LOX 99.5% (-183C) · 18-Tonne Vacuum-Jacketed ISO Cryo-Tank · "
                  "18.0t · EPRA-CRYO-PRV-2026-530)")
            << u8("LNG-CRY-0001 — Cryogenic LOX/LNG ISO-Tank Refill & PRV Safety (18.0 tonnes)") << "tank"
            << "cryogenic_iso_epra_cleared"
            << u8("Dispatched LNG-CRY-0001 (Savannah Holdings · 18.0t · KES 1700000)");
    }
    void theDefaultsBill()
    {
        QFETCH(QString, code);
        QFETCH(TemplateValues, values);
        QFETCH(double, amount);
        QFETCH(QString, method);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, unit);
        QFETCH(QString, event);
        QFETCH(QString, summary);
        onTemplateBill(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            // The policy's variant picks the expected number prefix and is handed to
            // checkOneLineDocument, so one body covers invoices and receipts.
            const bool receipt = policy.variant == industry::Variant::Receipt;
            R r = checkedRecord(policy, values);
            FinancialDocument out;
            QString error;
            // Both spies start just before the bill. A count of one each shows that record,
            // document and audit event go in as one commit with one notification; separate saves
            // would raise the counts.
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QSignalSpy committed(&db(), &VaultDatabase::vaultCommitted);
            QVERIFY2(P::bill(db(), r, true, QString(), &out, &error), qPrintable(error));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(committed.count(), 1);
            // The bill writes back into the caller's record: number, status, tenant, currency and
            // creation time are read from r itself. The fields are reached through member pointers
            // in the policy because their names differ between families.
            QCOMPARE(r.*(policy.spec.codec.number), code + "-0001");
            QCOMPARE(r.status, QString::fromUtf8(policy.spec.initialStatus));
            QCOMPARE(r.tenant_id, QStringLiteral("t1"));
            QCOMPARE(r.currency, QStringLiteral("KES"));
            QCOMPARE(r.created_at, QStringLiteral("2026-05-11T08:30:00.000Z"));
            // The empty type asks for documents of either kind, so the same call finds the invoice
            // of one family and the receipt of another. A size of 1 also rules out a second
            // document beside the expected one.
            const QList<FinancialDocument> docs = db().getDocuments("t1", QString());
            QCOMPARE(docs.size(), 1);
            const FinancialDocument& doc = docs.front();
            QCOMPARE(out.doc_number, doc.doc_number);
            // The record keeps the document's number as its link to it, and the out parameter must
            // name that same document.
            QCOMPARE(r.*(policy.document), doc.doc_number);
            QCOMPARE(doc.doc_number, QStringLiteral("%1-202605-0001").arg(receipt ? "RCP" : "INV"));
            checkOneLineDocument(doc, receipt, method, QStringLiteral("Savannah Holdings"), amount, 1, amount,
                                 unit.toUtf8().constData());
            // A failed check inside checkOneLineDocument returns from that helper alone. Without
            // this test the body would go on and read the first line item of a document that may
            // have none.
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(doc.notes, notes);
            QCOMPARE(doc.line_items.front().name, line);
            QCOMPARE(summaryOf(db(), event.toUtf8().constData()), summary);
            QCOMPARE(QLatin1String(policy.auditType), event);
            // The loop on its own would pass if no such event existed; the summary comparison
            // above has already shown that there is exactly one.
            for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 20))
                if (e.event_type == event)
                    QCOMPARE(e.severity, QStringLiteral("info"));
            // Comparing the stored object with the record handed back shows that the two agree in
            // full, the new number and the document link included. A field set after saving would
            // appear in r but not here.
            const QJsonArray stored =
                QJsonDocument::fromJson(listText(policy).toUtf8()).array();
            QCOMPARE(stored.size(), 1);
            QCOMPARE(stored.at(0).toObject(), R::toJson(r));
            // The second is numbered on and listed first.
            R second = checkedRecord(policy, values);
            // The out parameter may be null. Billing the same values again must give a new number,
            // not find or replace the first record.
            QVERIFY2(P::bill(db(), second, true, QString(), nullptr, &error), qPrintable(error));
            QCOMPARE(second.*(policy.spec.codec.number), code + "-0002");
            const auto list = P::stored(db());
            QCOMPARE(list.size(), std::size_t(2));
            QCOMPARE(list.front().id, second.id);
            // The older record is now last and still points at its own document, so adding to the
            // list left its link alone.
            QCOMPARE(list.back().*(policy.document), doc.doc_number);
        });
    }

    // A quantity below its floor bills the floor; the line, notes and summary show what was entered,
    // and the stored record keeps it. A negative rate or fee counts as 0.
    void theClampsBill_data()
    {
        // The amounts come from the one-unit and default figures of each family, while "shown" is
        // the text built from the entered value, so a row fails if either side uses the other's
        // number.
        QTest::addColumn<QString>("code");
        QTest::addColumn<TemplateValues>("values");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("shown"); // in the line, the notes or the summary as each family writes it
        QTest::newRow("no pallets bill one") << "GLS-BOT" << TemplateValues{{"pallets_dispatched", 0}} << 148000.0
                                             << "(0 pallets · 21.4 bar)";
        // A negative count must not reach the multiplication: -3 pallets at 68,000 plus 80,000
        // would give -124,000. The floor of one gives 148,000, and the line still says -3.
        QTest::newRow("minus three pallets bill one") << "GLS-BOT" << TemplateValues{{"pallets_dispatched", -3}}
                                                      << 148000.0 << "(-3 pallets · 21.4 bar)";
        QTest::newRow("no tins bill one") << "CML-DTR" << TemplateValues{{"export_tins_packed", 0}} << 104200.0
                                          << u8("(0x · 0.02 ppb)");
        QTest::newRow("no turbines bill one") << "HYD-TUR" << TemplateValues{{"turbines_overhauled", 0}} << 880000.0
                                              << " · 0 units · ";
        // The rate is floored at 0 apart from the quantity: 2 x 0 + 160,000 = 160,000. Taken as
        // entered it would be 2 x -720,000 + 160,000 = -1,280,000.
        QTest::newRow("a negative turbine rate counts 0")
            << "HYD-TUR" << TemplateValues{{"rate_per_turbine_overhaul", -720000}} << 160000.0 << "(2x)";
        QTest::newRow("no bales bill one") << "CTN-GIN" << TemplateValues{{"bales_dispatched", 0}} << 134000.0
                                           << u8("(0 bales · 29.8 mm HVI)");
        // With the levy counted as 0, 100 bales at 34,000 leave 3,400,000. Taking the -5 as
        // entered would give 3,399,995.
        QTest::newRow("a negative levy counts 0") << "CTN-GIN" << TemplateValues{{"hvi_grading_and_afa_levy_fee", -5}}
                                                  << 3400000.0 << "KES 3400000)";
        // Below one hour the bill uses one: 9,500 + 510,000 = 519,500. The text rounds the entered
        // 0.4 to whole hours and so shows 0, a figure that is neither the entered nor the billed
        // one.
        QTest::newRow("0.4 man-hours bill one") << "AIR-MRO" << TemplateValues{{"licensed_man_hours", 0.4}} << 519500.0
                                                << "(0 man-hrs)";
        // A half is shown rounded up. Rounding to the nearest even number would write 0 here, so
        // this row tells the two apart, which 1.5 (2 either way) cannot.
        QTest::newRow("half an hour bills one, shown rounded") << "AIR-MRO" << TemplateValues{{"licensed_man_hours", 0.5}}
                                                               << 519500.0 << "(1 man-hrs)";
        // Above the floor the fraction is billed as it is: 1.5 x 9,500 + 510,000 = 524,250.
        // Billing the rounded 2 hours from the text would give 529,000.
        QTest::newRow("1.5 man-hours bill 1.5") << "AIR-MRO" << TemplateValues{{"licensed_man_hours", 1.5}}
                                                << 524250.0 << " · 2 hrs · ";
        // 12.6 x 9,500 is 119,700, and the fee of 510,000 brings it to 629,700; the 13 in the text
        // plays no part in the amount.
        QTest::newRow("12.6 man-hours bill 12.6") << "AIR-MRO" << TemplateValues{{"licensed_man_hours", 12.6}}
                                                  << 629700.0 << " · 13 hrs · ";
        QTest::newRow("half a tonne bills one") << "LNG-CRY" << TemplateValues{{"cryo_tonnes_filled", 0.5}} << 255000.0
                                                << "(0.5 tonnes)";
        // 2.5 x 85,000 is 212,500, plus 170,000 gives 382,500. Cutting the quantity to whole
        // tonnes would bill 340,000.
        QTest::newRow("2.5 tonnes bill 2.5") << "LNG-CRY" << TemplateValues{{"cryo_tonnes_filled", 2.5}} << 382500.0
                                             << u8(" · 2.5t · ");
        QTest::newRow("minus two tonnes bill one") << "LNG-CRY" << TemplateValues{{"cryo_tonnes_filled", -2}}
                                                   << 255000.0 << u8(" · -2.0t · KES 255000)");
    }
    void theClampsBill()
    {
        QFETCH(QString, code);
        QFETCH(TemplateValues, values);
        QFETCH(double, amount);
        QFETCH(QString, shown);
        onTemplateBill(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            R r = checkedRecord(policy, values);
            FinancialDocument doc;
            QString error;
            QVERIFY2(P::bill(db(), r, true, QString(), &doc, &error), qPrintable(error));
            QCOMPARE(doc.grand_total, amount);
            QCOMPARE(doc.line_items.size(), 1);
            // The line carries the full amount as its unit price, so neither the entered quantity
            // nor the floored one shows up as a line quantity.
            QCOMPARE(doc.line_items.front().unit_price, amount);
            // Families put the quantity in different texts, so the three are joined and searched
            // together. A row's "shown" string must lie within one of them.
            const QString texts = doc.line_items.front().name + " | " + doc.notes + " | "
                + summaryOf(db(), policy.auditType);
            QVERIFY2(texts.contains(shown), qPrintable(texts));
            const QJsonObject stored =
                QJsonDocument::fromJson(listText(policy).toUtf8())
                    .array()
                    .at(0)
                    .toObject();
            // Only the keys the row set are compared, with the values as entered; writing the
            // floored quantity back into the record would fail here.
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                QVERIFY2(stored.value(it.key()) == QJsonValue::fromVariant(it.value()), qPrintable(it.key()));
        });
    }

    // A measured gate passes at its bound and refuses just past it or on no reading at all; a
    // flag gate refuses a false flag with a reference and a blank reference with the flag set.
    // With the gate off every one of them is billed and stored with the final status.
    void theGatesHoldAtTheirBounds_data()
    {
        // NaN stands for a reading nobody took. Each ordered comparison with NaN is false, so a
        // gate that asks "is it within the bound" refuses it, while one that asks "is it past the
        // bound" would let it through.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::addColumn<QString>("code");
        QTest::addColumn<TemplateValues>("values");
        QTest::addColumn<bool>("passes");
        // The burst pressure is a minimum, so the bound itself counts as good and the next tenth
        // below it does not.
        QTest::newRow("18.0 bar passes") << "GLS-BOT" << TemplateValues{{"internal_burst_pressure_bar", 18.0}} << true;
        QTest::newRow("17.9 bar refused") << "GLS-BOT" << TemplateValues{{"internal_burst_pressure_bar", 17.9}} << false;
        QTest::newRow("no burst reading refused") << "GLS-BOT" << TemplateValues{{"internal_burst_pressure_bar", nan}}
                                                  << false;
        // Spaces count as no reference. The burst reading keeps its passing default here, so the
        // blank reference alone causes the refusal.
        QTest::newRow("a KEBS release of spaces refused")
            << "GLS-BOT" << TemplateValues{{"kebs_glass_quality_cert_ref", "   "}} << false;
        // This bound is a maximum: 0.05 passes and the larger 0.06 is refused, the reverse of the
        // pressure and staple gates.
        QTest::newRow("0.05 ppb passes") << "CML-DTR" << TemplateValues{{"aflatoxin_m1_ppb", 0.05}} << true;
        QTest::newRow("0.06 ppb refused") << "CML-DTR" << TemplateValues{{"aflatoxin_m1_ppb", 0.06}} << false;
        QTest::newRow("no assay refused") << "CML-DTR" << TemplateValues{{"aflatoxin_m1_ppb", nan}} << false;
        QTest::newRow("no KDB clearance refused") << "CML-DTR" << TemplateValues{{"kdb_dairy_export_cert_ref", ""}}
                                                  << false;
        // Rows for the flag families change either the flag or the reference and leave the other
        // good, so each half of the gate is shown to refuse alone.
        QTest::newRow("penstock unsigned refused")
            << "HYD-TUR" << TemplateValues{{"penstock_and_grid_sync_signed", false}} << false;
        QTest::newRow("signed without an EPRA reference refused")
            << "HYD-TUR" << TemplateValues{{"epra_hydro_commission_cert_ref", " "}} << false;
        QTest::newRow("28.0 mm passes") << "CTN-GIN" << TemplateValues{{"staple_length_mm", 28.0}} << true;
        QTest::newRow("27.9 mm refused") << "CTN-GIN" << TemplateValues{{"staple_length_mm", 27.9}} << false;
        QTest::newRow("no staple reading refused") << "CTN-GIN" << TemplateValues{{"staple_length_mm", nan}} << false;
        QTest::newRow("an AFA release of spaces refused")
            << "CTN-GIN" << TemplateValues{{"afa_fibre_directorate_ref", "  "}} << false;
        QTest::newRow("release unsigned refused") << "AIR-MRO" << TemplateValues{{"kcaa_lae_crs_release_signed", false}}
                                                  << false;
        QTest::newRow("signed without a licence refused")
            << "AIR-MRO" << TemplateValues{{"kcaa_lae_license_cert_ref", " "}} << false;
        QTest::newRow("relief valve unsigned refused")
            << "LNG-CRY" << TemplateValues{{"prv_relief_valve_and_epra_signed", false}} << false;
        QTest::newRow("signed without a safety reference refused")
            << "LNG-CRY" << TemplateValues{{"epra_cryo_safety_cert_ref", ""}} << false;
    }
    void theGatesHoldAtTheirBounds()
    {
        QFETCH(QString, code);
        QFETCH(TemplateValues, values);
        QFETCH(bool, passes);
        onTemplateBill(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            R r = checkedRecord(policy, values);
            // The gate is asked directly and then through the bill. Both must agree, so a bill
            // that skipped the gate or applied a stricter one would fail.
            QCOMPARE(industry::passesGate(r), passes);
            QString error;
            QCOMPARE(P::bill(db(), r, true, QString(), nullptr, &error), passes);
            QCOMPARE(P::stored(db()).size(), std::size_t(passes ? 1 : 0));
            if (passes)
                return;
            // The first comparison ties the error to the policy's own text; the second pins
            // wording that a change to the policy text must keep.
            QCOMPARE(error, QString::fromUtf8(policy.gate.text));
            QVERIFY(error.contains(QLatin1String("Gate Blocked:")));
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            // The same record that was just refused is billed with the gate switched off, so the
            // refusal must have left it fit for use. One record and one document afterwards show
            // that the refused try left neither behind.
            QVERIFY2(P::bill(db(), r, false, QString(), nullptr, &error), qPrintable(error));
            const auto stored = P::stored(db());
            QCOMPARE(stored.size(), std::size_t(1));
            QCOMPARE(stored.front().status, QString::fromUtf8(policy.spec.initialStatus));
            QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
        });
    }

    // A record built from its defaults, only the client named, never passes: its flag starts false
    // and its reference empty, in the constructor and in a stored record without them.
    void aDefaultRecordRefuses_data() { eachFamily(); }
    void aDefaultRecordRefuses()
    {
        QFETCH(QString, code);
        onTemplateBill(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            // Passing false leaves the flag and the reference as the constructor set them; the
            // other checkedRecord calls in this test fill them in.
            R r = checkedRecord(policy, {}, false);
            QVERIFY((r.*(policy.gate.reference)).isEmpty());
            // The flag pointer is null in a family whose gate has no flag, and reading through a
            // null member pointer is undefined, so the pointer is tested first.
            QVERIFY(!policy.gate.flag || !(r.*(policy.gate.flag)));
            QString error;
            QVERIFY(!P::bill(db(), r, true, QString(), nullptr, &error));
            QCOMPARE(error, QString::fromUtf8(policy.gate.text));
            // Starts from a record that does pass and removes just the gate's keys, so what is
            // refused afterwards is down to the reader's defaults for those keys and not to some
            // other empty field.
            QJsonObject given = R::toJson(checkedRecord(policy, {}));
            // Rows are matched by member pointer, not by key name. The null test matters: without
            // it, a gate with no flag would match each row whose own flag pointer is null and
            // strip unrelated keys.
            for (const json::FieldRow<R>& row : R::fieldTable())
                if ((policy.gate.flag && row.flag == policy.gate.flag) || row.text == policy.gate.reference)
                    given.remove(QLatin1String(row.key));
            const R read = R::fromJson(given);
            QVERIFY((read.*(policy.gate.reference)).isEmpty());
            QVERIFY(!policy.gate.flag || !(read.*(policy.gate.flag)));
            QVERIFY(!industry::passesGate(read));
            // The policy does have a sample reference, yet the constructed and the reread records
            // are blank. The sample must not become a default, or an untouched record would carry
            // a reference.
            QVERIFY(!QString::fromUtf8(policy.gate.sample).isEmpty());
        });
    }

    // The first check: an amount of 0.01 is refused and 0.02 billed; a blank party is refused, also
    // when the gate would refuse too, and a party with spaces is billed as it was given.
    void theFirstCheckRefuses_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("party");
        QTest::addColumn<double>("fee"); // with one unit at a rate of 0
        QTest::addColumn<bool>("gatePasses");
        QTest::addColumn<bool>("billed");
        for (const char* code : kFurnaceHangarAndTankCodes) {
            const QString c = QString::fromLatin1(code);
            // With one unit at a rate of 0 the amount is the fee alone: 1 x 0 + 0.01 = 0.01. The
            // pair 0.01 and 0.02 places the limit between them.
            QTest::addRow("%s: a fee of 0.01", code) << c << "Client" << 0.01 << true << false;
            QTest::addRow("%s: a fee of 0.02", code) << c << "Client" << 0.02 << true << true;
            QTest::addRow("%s: a blank party", code) << c << "   " << 500.0 << true << false;
            // Here both checks would refuse, so the message tells which one ran first. The body
            // expects the first check's text, not the gate's.
            QTest::addRow("%s: a blank party past the gate", code) << c << "" << 500.0 << false << false;
            QTest::addRow("%s: a party with spaces", code) << c << "  Client " << 500.0 << true << true;
        }
    }
    void theFirstCheckRefuses()
    {
        QFETCH(QString, code);
        QFETCH(QString, party);
        QFETCH(double, fee);
        QFETCH(bool, gatePasses);
        QFETCH(bool, billed);
        onTemplateBill(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            R r = checkedRecord(policy, {}, gatePasses);
            r.*(policy.party) = party;
            // A family measures by a whole count or by a fractional quantity, and the count
            // pointer is null in the second case. Choosing by that pointer lets one body set a
            // single unit for either kind.
            if (policy.amount.count)
                r.*(policy.amount.count) = 1;
            else
                r.*(policy.amount.quantity) = 1;
            r.*(policy.amount.rate) = 0;
            r.*(policy.amount.fee) = fee;
            QString error;
            FinancialDocument doc;
            QCOMPARE(P::bill(db(), r, true, QString(), &doc, &error), billed);
            if (!billed) {
                QCOMPARE(error, QString::fromUtf8(policy.firstCheck));
                QVERIFY(error.startsWith(QLatin1String("Enter ")));
                QVERIFY(P::stored(db()).empty());
                return;
            }
            // The blank test must not trim the stored name: "  Client " comes back with its spaces
            // on the document and in the record.
            QCOMPARE(doc.customer_name, party);
            QCOMPARE(doc.grand_total, fee);
            QCOMPARE(P::stored(db()).front().*(policy.party), party);
        });
    }

    // A receipt's method: none named is bank transfer, any other text (a single space too) is kept.
    void theReceiptMethodIsKept_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("written");
        // The four families that issue receipts. The two invoice families are left out, as the
        // body expects a paid receipt.
        for (const char* code : {"CML-DTR", "HYD-TUR", "AIR-MRO", "LNG-CRY"}) {
            const QString c = QString::fromLatin1(code);
            QTest::addRow("%s: none", code) << c << "" << "Bank Transfer";
            // A single space is not treated as missing, so the fallback depends on an empty string
            // and not on a trimmed one.
            QTest::addRow("%s: a single space", code) << c << " " << " ";
            QTest::addRow("%s: M-Pesa", code) << c << "M-Pesa" << "M-Pesa";
        }
    }
    void theReceiptMethodIsKept()
    {
        QFETCH(QString, code);
        QFETCH(QString, given);
        QFETCH(QString, written);
        onTemplateBill(code, [&]<typename P>(P) {
            auto r = checkedRecord(P::policy(), {});
            FinancialDocument doc;
            QVERIFY(P::bill(db(), r, true, given, &doc, nullptr));
            QCOMPARE(doc.doc_type, QStringLiteral("receipt"));
            QCOMPARE(doc.status, QStringLiteral("paid"));
            QCOMPARE(doc.payment_method, written);
            QCOMPARE(db().getDocuments("t1", "receipt").front().payment_method, written);
        });
    }

    // A measured value as the texts write it: its own decimals, no grouping, in every locale.
    void theTextsShowTheirDecimals_data()
    {
        // Each row's value passes its gate, since the record is billed with the gate on; 18 bar
        // sits exactly on the bound.
        QTest::addColumn<QString>("code");
        QTest::addColumn<TemplateValues>("values");
        QTest::addColumn<QString>("shown");
        QTest::newRow("18 bar shows 18.0") << "GLS-BOT" << TemplateValues{{"internal_burst_pressure_bar", 18}}
                                           << u8(" · 18.0 bar · ");
        QTest::newRow("0.05 ppb shows 0.05") << "CML-DTR" << TemplateValues{{"aflatoxin_m1_ppb", 0.05}}
                                             << u8(" · 0.05 ppb AFM1 · ");
        // The text rounds 0.004 to two decimals and shows 0.00, although the gate and the record
        // work with the entered value.
        QTest::newRow("0.004 ppb shows 0.00") << "CML-DTR" << TemplateValues{{"aflatoxin_m1_ppb", 0.004}}
                                              << u8(" · 0.00 ppb AFM1 · ");
        QTest::newRow("31.26 mm shows 31.3") << "CTN-GIN" << TemplateValues{{"staple_length_mm", 31.26}}
                                             << u8(" · 31.3 mm · ");
        // Without grouping the text reads 1250; German grouping would make it 1.250, which a
        // reader could take for one and a quarter.
        QTest::newRow("1,250.4 man-hours show 1250")
            << "AIR-MRO" << TemplateValues{{"licensed_man_hours", 1250.4}} << u8(" · 1250 hrs · ");
        QTest::newRow("1,200 tonnes show 1200.0") << "LNG-CRY" << TemplateValues{{"cryo_tonnes_filled", 1200}}
                                                  << u8(" · 1200.0t · ");
    }
    void theTextsShowTheirDecimals()
    {
        QFETCH(QString, code);
        QFETCH(TemplateValues, values);
        QFETCH(QString, shown);
        onTemplateBill(code, [&]<typename P>(P) {
            auto r = checkedRecord(P::policy(), values);
            // A default-constructed QLocale copies the current default. German is then set because
            // it swaps the separators, so 18.0 would turn into 18,0 if the texts followed the
            // locale.
            const QLocale before;
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            FinancialDocument doc;
            QString error;
            const bool billed = P::bill(db(), r, true, QString(), &doc, &error);
            // Restored before any check, because a failed QVERIFY2 returns at once and would leave
            // the German default in place for later rows. That is why the result is held in
            // "billed" first.
            QLocale::setDefault(before);
            QVERIFY2(billed, qPrintable(error));
            QVERIFY2(doc.notes.contains(shown), qPrintable(doc.notes));
        });
    }

    // A stored count that is not a whole number reads the family's default; a number quantity
    // reads as stored.
    void theReadersKeepTheirDefaults_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<double>("read");
        // A fraction is not cut down: 2.5 pallets read as the default 40, not as 2. A stored count
        // damaged in this way therefore changes the amount a reread record would bill.
        QTest::newRow("2.5 pallets read 40") << "GLS-BOT" << "pallets_dispatched" << QVariant(2.5) << 40.0;
        QTest::newRow("2.5 tins read 500") << "CML-DTR" << "export_tins_packed" << QVariant(2.5) << 500.0;
        QTest::newRow("2.5 turbines read 2") << "HYD-TUR" << "turbines_overhauled" << QVariant(2.5) << 2.0;
        QTest::newRow("2.5 bales read 100") << "CTN-GIN" << "bales_dispatched" << QVariant(2.5) << 100.0;
        // Text is not converted either: "7" reads as 100, not 7.
        QTest::newRow("bales as text read 100") << "CTN-GIN" << "bales_dispatched" << QVariant("7") << 100.0;
        // Zero is a valid whole number and is kept, so the default replaces unusable values and
        // not small ones. The floor of one is applied when billing, not when reading.
        QTest::newRow("0 bales read 0") << "CTN-GIN" << "bales_dispatched" << QVariant(0) << 0.0;
        QTest::newRow("2.5 man-hours as stored") << "AIR-MRO" << "licensed_man_hours" << QVariant(2.5) << 2.5;
        // The invalid QVariant leaves the key out, so this row and the next cover the default for
        // a missing number.
        QTest::newRow("no tonnes read 18") << "LNG-CRY" << "cryo_tonnes_filled" << QVariant() << 18.0;
        QTest::newRow("no burst reading reads 21.4") << "GLS-BOT" << "internal_burst_pressure_bar" << QVariant() << 21.4;
    }
    void theReadersKeepTheirDefaults()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(double, read);
        onTemplateBill(code, [&]<typename P>(P) {
            QCOMPARE(rereadKey<typename P::Record>(key, stored).toDouble(), read);
        });
    }

    // A refusal leaves the record as given and the stored list byte for byte, with no document,
    // audit event or signal.
    void aRefusalChangesNothing_data() { eachFamily(); }
    void aRefusalChangesNothing()
    {
        QFETCH(QString, code);
        onTemplateBill(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            R first = checkedRecord(policy, {});
            // One good bill comes first so that there is a list, a document and an event to
            // compare against; with an empty store the checks below would show much less.
            QVERIFY(P::bill(db(), first, true, QString(), nullptr, nullptr));
            const QString before = listText(policy);
            const qsizetype events = db().getSecurityAuditLog("t1", 1000).size();
            // Created after the good bill, so its signal is not counted and the expected total for
            // the two refusals is 0.
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            // The first pass keeps a good gate and blanks the party, which meets the first check.
            // The second names the party and leaves the gate unmet, so each refusal is reached on
            // its own.
            for (bool byGate : {false, true}) {
                R r = checkedRecord(policy, {}, !byGate);
                if (!byGate)
                    r.*(policy.party) = QStringLiteral(" ");
                // Taken after the party is changed, so any number, status or time stamped on the
                // record before the refusal would show as a difference.
                const QJsonObject given = R::toJson(r);
                QString error;
                FinancialDocument out;
                QVERIFY(!P::bill(db(), r, true, QString(), &out, &error));
                QCOMPARE(error, QString::fromUtf8(byGate ? policy.gate.text : policy.firstCheck));
                QCOMPARE(R::toJson(r), given);
                QVERIFY(out.id.isEmpty());
            }
            QCOMPARE(listText(policy), before);
            QCOMPARE(db().getSecurityAuditLog("t1", 1000).size(), events);
            QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
            QCOMPARE(changed.count(), 0);
        });
    }

    // A document that cannot be saved takes the record and its event with it, and signals nothing.
    void aFailedDocumentKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("failure");
        // The failure text is spelled out per family here, so a changed message in one bill
        // function is noticed.
        QTest::newRow("glass furnace") << "GLS-BOT" << "Failed to issue glass bottle batch invoice.";
        QTest::newRow("camel milk powder") << "CML-DTR" << "Failed to issue milk powder export receipt.";
        QTest::newRow("small hydro") << "HYD-TUR" << "Failed to issue small-hydro commissioning receipt.";
        QTest::newRow("cotton ginnery") << "CTN-GIN" << "Failed to issue cotton ginnery bale invoice.";
        QTest::newRow("aircraft C-check") << "AIR-MRO" << "Failed to issue aircraft MRO release receipt.";
        QTest::newRow("cryogenic tank") << "LNG-CRY" << "Failed to issue cryogenic ISO-tank receipt.";
    }
    void aFailedDocumentKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, failure);
        // The table is broken after init() has opened the store, so opening succeeds and the
        // failure comes at the point where the bill saves its document.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        onTemplateBill(code, [&]<typename P>(P) {
            checkFailedBillKeepsNothing<P>(db(), checkedRecord(P::policy(), {}), failure);
            // An empty text means the list was never written, which is stricter than finding a
            // list with no records in it.
            QVERIFY(listText(P::policy()).isEmpty());
        });
    }

    // Debits equal credits over the six default records billed once each (no method named): the
    // two invoices (2,800,000 and 3,500,000) on receivables, the four receipts (2,200,000,
    // 1,600,000, 4,500,000 and 1,700,000) on the bank account, sales taking all 16,300,000, no tax.
    void theDefaultRecordsBalanceTheBooks()
    {
        // The chart comes first, so the accounts expected below exist before anything is billed.
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        // Unlike the other tests, all six families share one store here, because the totals are
        // taken over their documents together.
        for (const char* code : kFurnaceHangarAndTankCodes)
            onTemplateBill(QString::fromLatin1(code), [&]<typename P>(P) {
                auto r = checkedRecord(P::policy(), {});
                QString error;
                QVERIFY2(P::bill(db(), r, true, QString(), nullptr, &error), qPrintable(error));
            });
        // 2,800,000 + 3,500,000 = 6,300,000 on 1100, and 2,200,000 + 1,600,000 + 4,500,000 +
        // 1,700,000 = 10,000,000 on 1010. Together they equal the 16,300,000 on 4000.
        const QHash<QString, double> expected{{"1100", 6300000}, {"1010", 10000000}, {"4000", 16300000}};
        TrialBalanceCheck check;
        double held = 0;
        for (const LedgerAccount& a : db().computeChartOfAccountsWithBalances("t1", &check)) {
            // QHash::value gives 0 for a code that is not listed, so each remaining account, any
            // tax account included, must be empty. The 0.005 margin allows for floating-point
            // error below half a cent.
            QVERIFY2(std::abs(a.balance - expected.value(a.code)) < 0.005,
                     qPrintable(a.code + " holds " + QString::number(a.balance, 'f', 2)));
            // Balances on 4xxx accounts come back positive although they are credits, so they are
            // subtracted: 6,300,000 + 10,000,000 - 16,300,000 = 0. Other classes add nothing to
            // the sum.
            held += a.code.startsWith(u'1') ? a.balance : a.code.startsWith(u'4') ? -a.balance : 0;
        }
        QVERIFY2(std::abs(held) < 0.005, qPrintable(QString::number(held, 'f', 2)));
        // The store's own check is read as well as the sum above, so an error in how it reports
        // its difference is not hidden by correct balances.
        QVERIFY2(check.balanced(), qPrintable(QString::number(check.difference, 'f', 2)));
        QVERIFY(check.missing_codes.isEmpty());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it;
// without that include its meta-object code would be missing at link time.
ZUVENIKA_TEST_GUILESS_MAIN(TstTemplateBillsC)
#include "tst_templatebillsc.moc"
