// The sale screen's verify-and-bill desks from vehicle deals to kitchen ducts, on the real page and
// store: the sign-off and the reference start unset, so a client typed alone is refused under the
// desk's gate title; the cleared choice with its reference typed bills a paid receipt the toast
// names, by the desk's payment method, and each record asserts its own check; the amounts the
// register reckons from the stored record, and its marks stating what that record holds.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "../industry/IndustryDialogDriver.h"

#include "store/families/industry/CertifiedTradeJobs.h"
#include "store/families/industry/GatedServiceAndBatchJobs.h"
#include "store/families/industry/SignedOffProjectsAndSessions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <cmath>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A desk by its code: its title and opener, its stored list and the keys of its record's number,
// client, second text (the gate's reference, or the job's description where no gate reads it)
// and sign-off flag, the reference's sample hint (none: a description) and the two items of its
// selector.
struct DtdDesk
{
    // Looked up by dtdDesk and also the stem of the record numbers: a fresh store's first record
    // at CAR-DLR is CAR-DLR-0001.
    const char* code;
    const char* title;
    // A pointer to a PosPage member, so one table can open nine different dialogs; inDtdDesk calls
    // it on the fixture's page with the .* operator.
    void (PosPage::*open)();
    // Only the front part of the storage key. The tenant is appended to it, both when dtdStored
    // reads the list and when a test seeds one.
    const char* list;
    const char* number;
    const char* client;
    const char* second;
    const char* flag;
    // Exactly one of sample and start is set in each row, and the tests branch on this one: null
    // means that dtdPass types no reference and that the second text is compared with start
    // instead.
    const char* sample; // null: the second text is a description that starts filled
    const char* start;  // a description's starting text
    // Item 0 of the selector, which is why the tests clear a desk by setting index 0; the refusal
    // test checks that this text really sits there.
    const char* cleared;
    const char* blocking;
};

// clang-format off
const DtdDesk kDtdDesks[] = {
    {"CAR-DLR", "Car Dealership Showroom Trade-In Valuation & NTSA TIMS Logbook Gate (CAR-DLR)",
     &PosPage::openCarDealershipDealsDialog, "car_dealership_sales_deals_", "deal_number", "buyer_name_and_id",
     "chassis_inspection_cert_ref", "ntsa_tims_logbook_verified", "NTSA-TIMS-2026-9941", nullptr,
     "NTSA TIMS Verified \u2713", "Unverified (Block)"},
    {"GPS-GOV", "Commercial Fleet GPS Telematics & Speed-Governor NTSA Seal Desk (GPS-GOV)",
     &PosPage::openFleetGpsGovernorDialog, "fleet_gps_governor_orders_", "seal_cert_number", "fleet_operator_name",
     "ntsa_calibration_cert_ref", "ntsa_tamper_seal_verified", "NTSA-GOV-2026-6620", nullptr,
     "Tamper Seal Verified \u2713", "Unsealed (Block)"},
    {"CPA-AUD", "CPA Audit, Tax Advisory & Company-Secretarial ICPAK Partner Desk (CPA-AUD)",
     &PosPage::openCpaAuditEngagementDialog, "cpa_audit_tax_engagements_", "engagement_number", "client_company_name",
     "icpak_partner_sign_off_ref", "working_papers_cleared", "CPA A. Sample \u00B7 ICPAK-P/2048", nullptr,
     "Working Papers Cleared \u2713", "Uncleared (Block)"},
    {"CKR-EVT", "Custom Wedding & Event Cake Tier Studio, Allergen Proof & Cold Delivery (CKR-EVT)",
     &PosPage::openCustomEventCakeDialog, "custom_event_cake_orders_", "cake_order_number", "couple_or_event_client",
     "tiers_flavor_and_decor_spec", "allergen_and_design_proof_signed", nullptr,
     "4-Tier Red Velvet & Passion \u00B7 Gold Leaf Fondant", "Allergen & Proof Signed \u2713", "Unsigned (Block)"},
    {"DEV-UAT", "Custom Software, SaaS Implementation & Cloud Migration UAT Sign-Off Desk (DEV-UAT)",
     &PosPage::openSoftwareSprintUatDialog, "software_sprint_uat_milestones_", "sprint_milestone_number",
     "enterprise_client_name", "uat_approval_cert_ref", "client_uat_sign_off_passed", "UAT-PROD-GO-LIVE-2026-08",
     nullptr, "Client UAT Passed \u2713", "Pending UAT (Block)"},
    {"SHP-BNK", "Maritime Ship Chandling & Bunkering KPA Port & Master BDN Desk (SHP-BNK)",
     &PosPage::openMarineShipBunkeringDialog, "marine_ship_bunkering_orders_", "bunker_order_number",
     "vessel_name_and_imo", "kpa_bunker_clearance_ref", "master_bdn_signed_and_kpa_cleared", "KPA-BDN-2026-3308",
     nullptr, "Master BDN & KPA Cleared \u2713", "Unsigned BDN (Block)"},
    {"MOV-RLC", "Commercial Moving, Office Relocation & Fine-Art Pre-Load Condition Gate (MOV-RLC)",
     &PosPage::openCommercialRelocationDialog, "commercial_relocation_jobs_", "move_job_number",
     "client_or_corporate_office", "route_and_packing_spec", "pre_load_condition_inventory_signed", nullptr,
     "Westlands to Karen \u00B7 35 cbm Crated Office & Art", "Pre-Load Inventory Signed \u2713", "Unsigned (Block)"},
    {"TRN-CRT", "Sworn Court Translation, Interpretation & Certified Notary Apostille Desk (TRN-CRT)",
     &PosPage::openSwornTranslationDeskDialog, "sworn_translation_notary_jobs_", "translation_job_number",
     "client_or_law_firm", "sworn_translator_seal_ref", "notary_apostille_verified", "LSK-NOTARY-2026-884", nullptr,
     "Notary & Apostille Verified \u2713", "Unverified Seal (Block)"},
    {"KTC-DCT", "Commercial Kitchen Hood, Exhaust Duct & NFPA-96 Fire-Code Gate (KTC-DCT)",
     &PosPage::openKitchenDuctCleaningDialog, "kitchen_exhaust_duct_jobs_", "duct_job_number",
     "restaurant_or_hotel_name", "nfpa_cert_number", "nfpa_fire_code_grease_cleared", "NFPA96-KNY-2026-410", nullptr,
     "NFPA-96 Grease Cleared \u2713", "Grease Residue (Block)"},
};
// clang-format on

const DtdDesk& dtdDesk(const QString& code)
{
    // The table is static, so the reference returned stays valid for the whole run and callers may
    // keep it across the dialog's lifetime.
    for (const DtdDesk& d : kDtdDesks)
        if (code == QLatin1String(d.code))
            return d;
    // An unknown code is a mistake in a test row, so it ends the whole run here. qFatal does not
    // return, which is why no value follows it.
    qFatal("no desk %s", qPrintable(code));
}

// Runs act on the desk's dialog, found by its title. The checks inside act sit in a lambda, so a
// failed QCOMPARE there leaves the lambda and not the test function around it.
void inDtdDesk(PosFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const DtdDesk& desk = dtdDesk(code);
    // The opener is handed over as a callable and not called here, so inDeskDialog decides when
    // the page opens the dialog. Both captures are references, to the caller's fixture and to the
    // static table.
    inDeskDialog(QString::fromUtf8(desk.title), act, [&f, &desk] { (f.page().*desk.open)(); });
}

// The raw text of the desk's list, unparsed, so that two readings can be compared character for
// character.
QString dtdStored(PosFixture& f, const QString& code)
{
    return f.store().getSecret(QString::fromUtf8(dtdDesk(code).list) + PosFixture::kTenant);
}

// The newest stored record as the store wrote it.
QJsonObject dtdNewest(PosFixture& f, const QString& code)
{
    // Newest means the first entry of the array. An empty or unreadable list gives an empty object
    // and no crash, so the caller's comparison of the record number is what fails. The callers
    // here read it while the list holds a single record.
    return QJsonDocument::fromJson(dtdStored(f, code).toUtf8()).array().first().toObject();
}

QComboBox* dtdSelector(QDialog* d)
{
    // The selector is taken by position, so a desk dialog that gains another combo box ahead of it
    // would break every test that uses this helper.
    return inputs<QComboBox>(d).value(0);
}

// The row's number boxes, left to right, as they read.
QList<double> dtdBoxValues(QDialog* d)
{
    // Whole and decimal boxes are gathered as double, so one list can hold a tier count beside a
    // tonnage. An int converts to double exactly, so comparing two such lists stays reliable.
    QList<double> out;
    // Each box must be a QSpinBox or a QDoubleSpinBox, since whatever is not the first is cast to
    // the second. Other QAbstractSpinBox types, such as a date edit, need a branch of their own
    // before a desk may use them.
    for (QAbstractSpinBox* box : inputs<QAbstractSpinBox>(d))
        out << (qobject_cast<QSpinBox*>(box) ? double(qobject_cast<QSpinBox*>(box)->value())
                                             : qobject_cast<QDoubleSpinBox*>(box)->value());
    return out;
}

// Sets the number boxes left to right as a user types them.
void dtdTypeBoxes(QDialog* d, const QList<double>& values)
{
    // There may be fewer values than boxes: the boxes beyond the list keep what they show, and an
    // empty list changes nothing. There must not be more, as boxes is indexed by the position in
    // values.
    const QList<QAbstractSpinBox*> boxes = inputs<QAbstractSpinBox>(d);
    for (int i = 0; i < values.size(); ++i) {
        // A whole box takes the value cut to an int, while a decimal box takes it as given. Both
        // hold a value to their own range, so a test that needs the final number should read it
        // back with dtdBoxValues.
        if (auto* whole = qobject_cast<QSpinBox*>(boxes[i]))
            whole->setValue(int(values[i]));
        else
            qobject_cast<QDoubleSpinBox*>(boxes[i])->setValue(values[i]);
    }
}

// Texts in dialog order: the client first, then the reference or description. The tests rely on
// this order when they index the result.
QStringList dtdLineTexts(QDialog* d)
{
    QStringList out;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        out << e->text();
    return out;
}

// The client typed, the gate's reference typed where the desk has one (its sample, or `reference`),
// and the cleared item chosen.
void dtdPass(QDialog* d, const DtdDesk& desk, const QString& client, const QString& reference = QString())
{
    // Fills in only what the gate and the client check need; the number boxes stay at their
    // starting values, which is what makes the worked amounts predictable.
    const QList<QLineEdit*> lines = inputs<QLineEdit>(d);
    lines[0]->setText(client);
    // The test is isNull and not isEmpty: a reference left out is null and falls back to the
    // sample, while an empty but non-null string would be typed as it is. A desk without a sample
    // keeps its starting description.
    if (desk.sample)
        lines[1]->setText(reference.isNull() ? QString::fromUtf8(desk.sample) : reference);
    dtdSelector(d)->setCurrentIndex(0);
}

// Finds a receipt by the number the record or toast gave. The outcome of the lookup is not
// reported here; a receipt that is not found shows up when the caller compares the method, status
// or currency.
FinancialDocument dtdReceipt(PosFixture& f, const QString& number)
{
    FinancialDocument doc;
    f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("receipt"), number, &doc);
    return doc;
}

// What a press may leave behind: the stored list, the documents, the audit trail.
struct DtdTrace
{
    // Kept as the full text, so a changed field in an existing record is noticed as well as an
    // added record. The two members below are counts, which notice added or removed rows but not
    // edited ones.
    QString stored;
    int documents = 0;
    int audited = 0;
};

// Take it after the inputs are filled and directly before the press, so that a difference can only
// come from the press.
DtdTrace dtdTrace(PosFixture& f, const QString& code)
{
    // The casts are needed: a list's size is wider than int in Qt 6, and brace initialisation
    // rejects a narrowing conversion.
    return {dtdStored(f, code), int(f.store().getNewestDocuments(PosFixture::kTenant, 100).size()),
            int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size())};
}

void dtdUnchanged(PosFixture& f, const QString& code, const DtdTrace& before)
{
    // Read once, so the three comparisons below describe the same moment. A failed one returns
    // from this helper only; the test is marked failed but its caller goes on.
    const DtdTrace after = dtdTrace(f, code);
    QCOMPARE(after.stored, before.stored);
    QCOMPARE(after.documents, before.documents);
    QCOMPARE(after.audited, before.audited);
}

// Shared by three rows, since the store answers a blank buyer and a trade-in that leaves nothing
// to pay with the same words.
const QString kDtdCarEnter = QStringLiteral("Enter vehicle buyer details and valid net sale price after trade-in.");

} // namespace

// Four data-driven tests, each slot paired with a _data slot that fills the columns it fetches.
// Every row opens its own PosFixture, so record numbers begin again at 0001 and no row depends on
// another having run.
class TstPosVerifyBillDealToDuct : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each data row, whether it passed or failed, so a row that stops
    // early still leaves nothing queued here for the next one.
    void cleanup() { dropDeskAnswers(); }

    // The evidence starts unset: the selector on its blocking item and the reference empty, its
    // sample only a hint. A client typed alone is the gate's refusal under the desk's title, and
    // choosing the cleared item on the hint alone is still refused: nothing stored, no document or
    // audit row, nothing told changed, every input as typed. A description no gate reads starts
    // filled.
    void aClientAloneIsRefusedByTheGate_data()
    {
        // The toast is compared as a list of title and text. In these nine rows the text repeats
        // the title before its colon, unlike the store's \"Enter\" refusals, which share only the
        // title.
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QStringList>("toast");
        // The code serves as the row's name and as its desk column. QtTest stores a streamed const
        // char* as a QString, which is why it fits a QString column without a conversion.
        const auto row = [](const char* code, const char* title, const char* text) {
            QTest::newRow(code) << code << QStringList{title, text};
        };
        row("CAR-DLR", "NTSA Logbook Gate Blocked",
            "NTSA Logbook Gate Blocked: Verified NTSA TIMS transfer and chassis inspection ref are required before "
            "release.");
        row("GPS-GOV", "NTSA Speed-Governor Gate Blocked",
            "NTSA Speed-Governor Gate Blocked: Verified tamper-proof seal and NTSA calibration certificate ref are "
            "required.");
        row("CPA-AUD", "ICPAK Audit Partner Gate Blocked",
            "ICPAK Audit Partner Gate Blocked: Cleared working papers and licensed ICPAK partner sign-off ref are "
            "required.");
        // One of the two desks, with MOV-RLC, whose gate reads the sign-off alone. Their sample is
        // null, so for them the test ends after the first press.
        row("CKR-EVT", "Cake Allergen & Proof Gate Blocked",
            "Cake Allergen & Proof Gate Blocked: Client allergen disclosure and design proof sign-off are required.");
        row("DEV-UAT", "Software UAT Sign-Off Gate Blocked",
            "Software UAT Sign-Off Gate Blocked: Passed User Acceptance Testing and client approval ref are required.");
        row("SHP-BNK", "KPA Maritime BDN Gate Blocked",
            "KPA Maritime BDN Gate Blocked: Signed Master Bunker Delivery Note and KPA port clearance ref are "
            "required.");
        row("MOV-RLC", "Relocation Pre-Load Gate Blocked",
            "Relocation Pre-Load Gate Blocked: Client-signed item condition inventory is required before insured "
            "transit.");
        row("TRN-CRT", "Sworn Translation Notary Gate Blocked",
            "Sworn Translation Notary Gate Blocked: Certified translator seal reference and notary/apostille "
            "verification are required before document release.");
        row("KTC-DCT", "NFPA-96 Kitchen Fire-Code Gate Blocked",
            "NFPA-96 Kitchen Fire-Code Gate Blocked: Bare-metal hood degreasing inspection and NFPA-96/County Fire "
            "clearance certificate are required.");
    }
    // Presses up to twice with one toast expected both times: first with the selector blocking,
    // then, where a reference is wanted, with the selector cleared and the reference still empty.
    // The second press shows that the flag alone does not open the gate.
    void aClientAloneIsRefusedByTheGate()
    {
        QFETCH(QString, desk);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        const DtdDesk& spec = dtdDesk(desk);
        inDtdDesk(f, desk, [&](QDialog* d) {
            const QList<QLineEdit*> lines = inputs<QLineEdit>(d);
            QComboBox* selector = dtdSelector(d);
            // Checked before anything is indexed: the lines below, and the helpers in the other
            // tests, count on exactly a client and a second text.
            QCOMPARE(lines.size(), 2);
            QCOMPARE(selector->count(), 2);
            // This pins the order that dtdPass and the other tests depend on when they choose
            // index 0 to clear the desk.
            QCOMPARE(selector->itemText(0), QString::fromUtf8(spec.cleared));
            QCOMPARE(selector->currentText(), QString::fromUtf8(spec.blocking));
            if (spec.sample) {
                QCOMPARE(lines[1]->text(), QString());
                // The sample must be in the placeholder and not in the text. Were it prefilled, a
                // desk could be cleared with a reference nobody had typed.
                QCOMPARE(lines[1]->placeholderText(), QString::fromUtf8(spec.sample));
            } else {
                // The description no gate reads starts filled, whole and from its start.
                QCOMPARE(lines[1]->text(), QString::fromUtf8(spec.start));
                // Setting a line edit's text leaves the cursor at the end, which scrolls a long
                // text out of view at its start; position 0 shows that the dialog moved it back.
                QCOMPARE(lines[1]->cursorPosition(), 0);
                // Strictly wider than the text in the field's own font, as the frame and margins
                // take some of the width.
                QVERIFY(lines[1]->minimumWidth() > lines[1]->fontMetrics().horizontalAdvance(lines[1]->text()));
            }
            lines[0]->setText(QStringLiteral("Harambee Holdings Ltd"));
            // The numbers, the trace and the spy are all taken after the client is typed and
            // before the press, so the checks that follow measure the refusal alone.
            const QList<double> boxes = dtdBoxValues(d);
            const DtdTrace before = dtdTrace(f, desk);
            // Created once the dialog is open, so signals from opening the page or the desk are
            // not counted. The count is read after the first press only.
            QSignalSpy changed(&f.store(), &VaultDatabase::dataChanged);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            dtdUnchanged(f, desk, before);
            QCOMPARE(changed.count(), 0);
            QCOMPARE(rowCount(registerTable(d)), 0);
            // A refusal must not clear the form: the user should be able to add the missing
            // evidence without typing the rest again.
            QCOMPARE(lines[0]->text(), QStringLiteral("Harambee Holdings Ltd"));
            QCOMPARE(dtdBoxValues(d), boxes);
            QCOMPARE(selector->currentText(), QString::fromUtf8(spec.blocking));
            // Returns from the lambda only. Without a reference to read, clearing the selector
            // would bill the record, so the second refusal does not apply to these desks.
            if (!spec.sample)
                return;
            // The hint is not a reference: cleared, the gate still wants one typed.
            selector->setCurrentIndex(0);
            QCOMPARE(press(d), toast);
            dtdUnchanged(f, desk, before);
            QCOMPARE(lines[1]->text(), QString());
        });
    }

    // The worked values: the cleared item and the sample reference typed bill the receipt the
    // toast names, paid by the desk's method, the row newest first with the amount the register
    // reckons; the client is emptied, the reference and numbers kept, the selector back on its
    // blocking item, so the next press is refused until the next record is cleared.
    void theWorkedValuesBillTheReceipt_data()
    {
        // The amount is given twice on purpose: as the text in the register and as the number on
        // the receipt. They are reckoned in different places, and the test fails if either one
        // drifts.
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QString>("done");
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("evidence");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("gate");
        // The net price, not the list price: the seeded rows further down show 4,200,000 with no
        // allowance taken off, so 1,200,000 has been deducted here.
        QTest::newRow("CAR-DLR") << "CAR-DLR" << "Vehicle Released" << "2020 Hybrid SUV \u00B7 CH-HYB80-1142"
                                 << "NTSA-TIMS-2026-9941 \u2713" << "KES 3,000,000" << "Bank Transfer" << 3000000.0
                                 << "NTSA Logbook Gate Blocked";
        QTest::newRow("GPS-GOV") << "GPS-GOV" << "Governor Sealed" << "KDN 408G Truck \u00B7 80kph Limiter + 4G GPS"
                                 << "NTSA-GOV-2026-6620 \u2713" << "KES 36,000" << "M-Pesa" << 36000.0
                                 << "NTSA Speed-Governor Gate Blocked";
        QTest::newRow("CPA-AUD") << "CPA-AUD" << "Audit Signed" << "FY2025 Statutory Audit, iTax IT2C & Annual Returns"
                                 << "CPA A. Sample \u00B7 ICPAK-P/2048 \u2713" << "KES 225,000" << "Bank Transfer"
                                 << 225000.0 << "ICPAK Audit Partner Gate Blocked";
        // The evidence column shows a quantity with no mark. The desks whose gate reads no
        // reference, this one and MOV-RLC, show tiers or cubic metres there instead.
        QTest::newRow("CKR-EVT") << "CKR-EVT" << "Event Cake Billed"
                                 << "4-Tier Red Velvet & Passion \u00B7 Gold Leaf Fondant" << "4 tiers" << "KES 64,500"
                                 << "M-Pesa" << 64500.0 << "Cake Allergen & Proof Gate Blocked";
        QTest::newRow("DEV-UAT") << "DEV-UAT" << "UAT Go-Live Billed"
                                 << "ERP Cloud Migration & M-Pesa API Integration \u00B7 Sprint 4"
                                 << "UAT-PROD-GO-LIVE-2026-08 \u2713" << "KES 485,000" << "Bank Transfer" << 485000.0
                                 << "Software UAT Sign-Off Gate Blocked";
        QTest::newRow("SHP-BNK") << "SHP-BNK" << "Bunkering Settled"
                                 << "MGO Marine Gasoil & Galley Stores \u00B7 Kilindini Berth 11"
                                 << "KPA-BDN-2026-3308 \u2713" << "KES 4,840,000" << "Bank Transfer" << 4840000.0
                                 << "KPA Maritime BDN Gate Blocked";
        QTest::newRow("MOV-RLC") << "MOV-RLC" << "Relocation Settled"
                                 << "Westlands to Karen \u00B7 35 cbm Crated Office & Art" << "35.0 cbm"
                                 << "KES 180,000" << "M-Pesa" << 180000.0 << "Relocation Pre-Load Gate Blocked";
        QTest::newRow("TRN-CRT") << "TRN-CRT" << "Translation Certified"
                                 << "French -> English \u00B7 High Court Affidavit + Apostille"
                                 << "LSK-NOTARY-2026-884 \u2713" << "KES 75,000" << "M-Pesa" << 75000.0
                                 << "Sworn Translation Notary Gate Blocked";
        QTest::newRow("KTC-DCT") << "KTC-DCT" << "Kitchen Duct Certified"
                                 << "Main Extraction Hood + 24m Duct + 500L Grease Trap" << "NFPA96-KNY-2026-410 \u2713"
                                 << "KES 85,700" << "M-Pesa" << 85700.0 << "NFPA-96 Kitchen Fire-Code Gate Blocked";
    }
    // Makes three presses in one dialog: billed, refused, billed. The order matters, because the
    // second press proves that the selector returned to its blocking item and the third that the
    // refusal used up no record number.
    void theWorkedValuesBillTheReceipt()
    {
        QFETCH(QString, desk);
        QFETCH(QString, done);
        QFETCH(QString, spec);
        QFETCH(QString, evidence);
        QFETCH(QString, amount);
        QFETCH(QString, method);
        QFETCH(double, total);
        QFETCH(QString, gate);
        PosFixture f;
        QVERIFY(f.open());
        const DtdDesk& d7 = dtdDesk(desk);
        inDtdDesk(f, desk, [&](QDialog* d) {
            // The blanks around the name are deliberate: the record, the receipt and the register
            // are all expected to hold it without them.
            dtdPass(d, d7, QStringLiteral("  Nyota Enterprises Ltd "));
            // Taken before the press, because billing empties the client; the second text kept
            // here is compared with what the form still shows afterwards.
            const QStringList texts = dtdLineTexts(d);
            const QList<double> boxes = dtdBoxValues(d);
            const QStringList shown = press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            // The record is read first and supplies both numbers. The toast, the receipt document
            // and the register row are then checked against it, which ties the four together.
            const QJsonObject stored = dtdNewest(f, desk);
            const QString number = stored.value(QLatin1String(d7.number)).toString();
            const QString receipt = stored.value(QLatin1String("receipt_doc_number")).toString();
            // The fixture's store is new, so the first number is the desk's code with -0001.
            QCOMPARE(number, desk + QStringLiteral("-0001"));
            QVERIFY(receipt.startsWith(QStringLiteral("RCP-")));
            QCOMPARE(shown, (QStringList{done + QStringLiteral(" \u2014 ") + number, "Receipt " + receipt}));
            // The record holds what the user chose and typed, trimmed.
            QCOMPARE(stored.value(QLatin1String(d7.client)).toString(), QStringLiteral("Nyota Enterprises Ltd"));
            QCOMPARE(stored.value(QLatin1String(d7.second)).toString(),
                     QString::fromUtf8(d7.sample ? d7.sample : d7.start));
            // Compared as a JSON value and not through toBool, so a missing flag, a string or a
            // number fails here.
            QCOMPARE(stored.value(QLatin1String(d7.flag)), QJsonValue(true));
            QCOMPARE(stored.value(QLatin1String("currency")).toString(), QStringLiteral("KES"));
            const FinancialDocument paid = dtdReceipt(f, receipt);
            QCOMPARE(paid.payment_method, method);
            QCOMPARE(paid.status, QStringLiteral("paid"));
            QCOMPARE(paid.customer_name, QStringLiteral("Nyota Enterprises Ltd"));
            // QCOMPARE treats doubles as equal within a tiny relative difference, so rounding in
            // the last bits of the total does not fail the row.
            QCOMPARE(paid.grand_total, total);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), number);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Nyota Enterprises Ltd \u00B7 ") + spec);
            QCOMPARE(cellText(t, 0, 2), evidence);
            QCOMPARE(cellText(t, 0, 3), amount);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u2713 ") + receipt);
            // Only the client is emptied. The second text must survive as it was, so a run of
            // similar jobs needs just a new client and a new sign-off.
            QCOMPARE(dtdLineTexts(d), (QStringList{QString(), texts[1]}));
            QCOMPARE(dtdBoxValues(d), boxes);
            QCOMPARE(dtdSelector(d)->currentText(), QString::fromUtf8(d7.blocking));

            // The next client, the selector left where it returned: the gate's refusal.
            inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Second Client"));
            // The kept reference is not enough: with the selector blocking again, only the gate's
            // title is expected.
            QCOMPARE(press(d).value(0), gate);
            QCOMPARE(rowCount(t), 1);
            // Cleared again, it bills the next number, newest first.
            dtdSelector(d)->setCurrentIndex(0);
            // The number is 0002 and not 0003, so the refused press in between took none.
            QCOMPARE(press(d).value(0), done + QStringLiteral(" \u2014 ") + desk + QStringLiteral("-0002"));
            QCOMPARE(rowCount(t), 2);
            QCOMPARE(cellText(t, 0, 0), desk + QStringLiteral("-0002"));
            // The first record has moved down one row, so the new one was put in front of it and
            // did not replace it.
            QCOMPARE(cellText(t, 1, 0), number);
        });
    }

    // The edges of the inputs, as the store takes them: a box at its minimum is the amount's floor,
    // a trade-in reaching the price or a client of blanks is the store's "Enter" refusal under the
    // gate title, an emptied reference the gate's own, a typed description or reference is what is
    // stored and shown. A refusal changes nothing and keeps every input as typed.
    void theInputsEdgesAreTheStores_data()
    {
        // One set of columns serves both outcomes: a row fills either toast or cells, and an empty
        // toast is what sends the test down the billed path.
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QStringList>("texts"); // the client, then the second text (null: as it is)
        QTest::addColumn<QList<double>>("boxes");
        QTest::addColumn<QStringList>("toast"); // a refusal's; empty: billed
        QTest::addColumn<QStringList>("cells"); // columns 1 to 3 of the new row
        // A null string, told apart from a blank one: null leaves the field as the dialog filled
        // it, while blanks are typed over it.
        const QString none;
        // The same 297,500 appears for a stored 0.2 in the seeded rows, so 0.5 is both the least
        // the box gives and the least the amount is reckoned on.
        QTest::newRow("bunkering at the box's least, the floor")
            << "SHP-BNK" << QStringList{"MV Coral Star IMO 9321483", "KPA-BDN-2026-3308"} << QList<double>{0.5}
            << QStringList{}
            << QStringList{"MV Coral Star IMO 9321483 \u00B7 MGO Marine Gasoil & Galley Stores \u00B7 Kilindini "
                           "Berth 11",
                           "KPA-BDN-2026-3308 \u2713", "KES 297,500"};
        // 4,200,000 less 4,200,000 is 0, and a net of exactly 0 is refused: the store wants a
        // price above zero.
        QTest::newRow("vehicle traded in at its price")
            << "CAR-DLR" << QStringList{"Amina Yusuf ID 28817345", "NTSA-TIMS-2026-9941"}
            << QList<double>{4200000, 4200000} << QStringList{"NTSA Logbook Gate Blocked", kDtdCarEnter}
            << QStringList{};
        // The net would be 100,000 - 2,500,000 = -2,400,000. Billing refuses it, whereas the
        // register shows a stored record of this kind as 0.
        QTest::newRow("vehicle traded in above its price")
            << "CAR-DLR" << QStringList{"Amina Yusuf ID 28817345", "NTSA-TIMS-2026-9941"}
            << QList<double>{100000, 2500000} << QStringList{"NTSA Logbook Gate Blocked", kDtdCarEnter}
            << QStringList{};
        QTest::newRow("vehicle with no trade-in")
            << "CAR-DLR" << QStringList{"Amina Yusuf ID 28817345", "NTSA-TIMS-2026-9941"} << QList<double>{4350000, 0}
            << QStringList{}
            << QStringList{"Amina Yusuf ID 28817345 \u00B7 2020 Hybrid SUV \u00B7 CH-HYB80-1142",
                           "NTSA-TIMS-2026-9941 \u2713", "KES 4,350,000"};
        // The empty box list keeps the starting numbers, and the reference and selector are in
        // order, so the blank buyer is the only cause of the refusal.
        QTest::newRow("vehicle buyer of blanks")
            << "CAR-DLR" << QStringList{"   ", "NTSA-TIMS-2026-9941"} << QList<double>{}
            << QStringList{"NTSA Logbook Gate Blocked", kDtdCarEnter} << QStringList{};
        QTest::newRow("cake client of blanks")
            << "CKR-EVT" << QStringList{" \t ", none} << QList<double>{}
            << QStringList{"Cake Allergen & Proof Gate Blocked",
                           "Enter event client name and valid cake tier count & rate."}
            << QStringList{};
        // Blanks count as no reference, and the message is the gate's own, not the \"Enter\" text
        // that a blank client gets.
        QTest::newRow("audit partner emptied")
            << "CPA-AUD" << QStringList{"Acme Holdings Ltd", "   "} << QList<double>{}
            << QStringList{"ICPAK Audit Partner Gate Blocked",
                           "ICPAK Audit Partner Gate Blocked: Cleared working papers and licensed ICPAK partner "
                           "sign-off ref are required."}
            << QStringList{};
        // Only the first box is typed; the amount is 12,000 above it. The blanks around the
        // certificate are trimmed before it is stored and shown.
        QTest::newRow("governor with its own certificate")
            << "GPS-GOV" << QStringList{"Modern Coast Express", " NTSA-GOV-2026-0107 "} << QList<double>{500000}
            << QStringList{}
            << QStringList{"Modern Coast Express \u00B7 KDN 408G Truck \u00B7 80kph Limiter + 4G GPS",
                           "NTSA-GOV-2026-0107 \u2713", "KES 512,000"};
        QTest::newRow("audit at the least retainer")
            << "CPA-AUD" << QStringList{"Acme Holdings Ltd", "CPA J. Doe \u00B7 ICPAK-P/0001"} << QList<double>{5000}
            << QStringList{}
            << QStringList{"Acme Holdings Ltd \u00B7 FY2025 Statutory Audit, iTax IT2C & Annual Returns",
                           "CPA J. Doe \u00B7 ICPAK-P/0001 \u2713", "KES 50,000"};
        // The cake rows fit 14,500 a tier and 6,500 on top: 3 x 14,500 + 6,500 = 50,000.
        QTest::newRow("cake of its own design and three tiers")
            << "CKR-EVT" << QStringList{"Wanjiru & Otieno Wedding", "  3-Tier Lemon Chiffon \u00B7 Fresh Roses  "}
            << QList<double>{3} << QStringList{}
            << QStringList{"Wanjiru & Otieno Wedding \u00B7 3-Tier Lemon Chiffon \u00B7 Fresh Roses", "3 tiers",
                           "KES 50,000"};
        // 15 x 14,500 + 6,500 = 224,000. The description still says 4-Tier, which shows that the
        // amount follows the box and never the text.
        QTest::newRow("cake of fifteen tiers")
            << "CKR-EVT" << QStringList{"Grand Regency Gala", none} << QList<double>{15} << QStringList{}
            << QStringList{"Grand Regency Gala \u00B7 4-Tier Red Velvet & Passion \u00B7 Gold Leaf Fondant", "15 tiers",
                           "KES 224,000"};
        // The move rows fit 4,500 a cubic metre and 22,500 on top: 12.5 x 4,500 + 22,500 = 78,750.
        QTest::newRow("move of its own route and half a cubic metre")
            << "MOV-RLC" << QStringList{"Ubuntu Law Chambers", " Upper Hill to Gigiri \u00B7 Archive Crates "}
            << QList<double>{12.5} << QStringList{}
            << QStringList{"Ubuntu Law Chambers \u00B7 Upper Hill to Gigiri \u00B7 Archive Crates", "12.5 cbm",
                           "KES 78,750"};
        // 4,500 + 22,500 = 27,000. The volume is shown to one decimal even when whole, hence 1.0.
        QTest::newRow("move of one cubic metre")
            << "MOV-RLC" << QStringList{"Ubuntu Law Chambers", none} << QList<double>{1} << QStringList{}
            << QStringList{"Ubuntu Law Chambers \u00B7 Westlands to Karen \u00B7 35 cbm Crated Office & Art", "1.0 cbm",
                           "KES 27,000"};
        // 5,500 for the hour and 45,000 on top. A stored half hour gives the same amount, so one
        // hour is the least that is charged.
        QTest::newRow("sprint of one hour, the floor")
            << "DEV-UAT" << QStringList{"Jamii Bank", "UAT-PROD-GO-LIVE-2026-08"} << QList<double>{1} << QStringList{}
            << QStringList{"Jamii Bank \u00B7 ERP Cloud Migration & M-Pesa API Integration \u00B7 Sprint 4",
                           "UAT-PROD-GO-LIVE-2026-08 \u2713", "KES 50,500"};
        // 12.25 x 5,500 + 45,000 = 112,375. The hours must reach the record undivided: cut to 12
        // they would give 111,000.
        QTest::newRow("sprint of 12.25 hours")
            << "DEV-UAT" << QStringList{"Jamii Bank", "UAT-PROD-GO-LIVE-2026-08"} << QList<double>{12.25}
            << QStringList{}
            << QStringList{"Jamii Bank \u00B7 ERP Cloud Migration & M-Pesa API Integration \u00B7 Sprint 4",
                           "UAT-PROD-GO-LIVE-2026-08 \u2713", "KES 112,375"};
        // 100 words at 18 each are 1,800, and with 12,000 on top 13,800.
        QTest::newRow("translation at the least words")
            << "TRN-CRT" << QStringList{"Embassy of France", "LSK-NOTARY-2026-884"} << QList<double>{100}
            << QStringList{}
            << QStringList{"Embassy of France \u00B7 French -> English \u00B7 High Court Affidavit + Apostille",
                           "LSK-NOTARY-2026-884 \u2713", "KES 13,800"};
        // 1.5 x 2,800 + 18,500 = 22,700; the 24 metres in the description do not enter into it. At
        // 24 the same sum gives the worked 85,700.
        QTest::newRow("duct of a metre and a half")
            << "KTC-DCT" << QStringList{"Java House Kitchen", "NFPA96-KNY-2026-410"} << QList<double>{1.5}
            << QStringList{}
            << QStringList{"Java House Kitchen \u00B7 Main Extraction Hood + 24m Duct + 500L Grease Trap",
                           "NFPA96-KNY-2026-410 \u2713", "KES 22,700"};
    }
    // Types the row, clears the selector and presses once. As every row is cleared, a refusal here
    // comes from the client, the reference or the numbers, not from the sign-off.
    void theInputsEdgesAreTheStores()
    {
        QFETCH(QString, desk);
        QFETCH(QStringList, texts);
        QFETCH(QList<double>, boxes);
        QFETCH(QStringList, toast);
        QFETCH(QStringList, cells);
        PosFixture f;
        QVERIFY(f.open());
        inDtdDesk(f, desk, [&](QDialog* d) {
            const QList<QLineEdit*> lines = inputs<QLineEdit>(d);
            for (int i = 0; i < texts.size(); ++i)
                if (!texts[i].isNull())
                    lines[i]->setText(texts[i]);
            dtdTypeBoxes(d, boxes);
            dtdSelector(d)->setCurrentIndex(0);
            // Read back from the widgets and not taken from the row, since null texts and missing
            // numbers leave values that the row does not name.
            const QStringList typed = dtdLineTexts(d);
            const QList<double> numbers = dtdBoxValues(d);
            const DtdTrace before = dtdTrace(f, desk);
            const QStringList shown = press(d);
            QTableView* t = registerTable(d);
            if (!toast.isEmpty()) {
                QCOMPARE(shown, toast);
                QVERIFY(newestToastIsWarningOn(d->window()));
                dtdUnchanged(f, desk, before);
                QCOMPARE(rowCount(t), 0);
                QCOMPARE(dtdLineTexts(d), typed);
                // After a refusal the selector stays where the user put it; it goes back to the
                // blocking item only once a record is billed.
                QCOMPARE(dtdSelector(d)->currentIndex(), 0);
                return;
            }
            // Puts the toast's words into the failure message, so a row that is refused
            // unexpectedly says why.
            QVERIFY2(!newestToastIsWarningOn(d->window()), qPrintable(shown.join(u' ')));
            QCOMPARE(rowCount(t), 1);
            QCOMPARE((QStringList{cellText(t, 0, 1), cellText(t, 0, 2), cellText(t, 0, 3)}), cells);
            QCOMPARE(dtdBoxValues(d), numbers);
        });
    }

    // The register reads the stored record, whoever wrote it: a mark after the reference only when
    // the record passes its gate (a flag left false, or missing, is not verified), "—" where no
    // receipt is numbered, a description's column with no mark, the amount's floors and the
    // trade-in taken off at 0 or more with the net never below 0.
    void storedRecordsShowWhatTheyHold_data()
    {
        // Each record is a fragment of JSON members without braces, placed into a fixed frame by
        // the test. Members left out are read with the desk's own starting values, which is why a
        // row without a price can still expect 3,000,000.
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QString>("record"); // the stored members, as JSON
        QTest::addColumn<QStringList>("cells"); // columns 2 to 4
        // The receipt is shown although the gate was not passed: the two columns are read
        // separately, and neither hides the other.
        QTest::newRow("vehicle not verified")
            << "CAR-DLR"
            << R"("chassis_inspection_cert_ref":"TIMS-1","ntsa_tims_logbook_verified":false,)"
               R"("receipt_doc_number":"RCP-0042")"
            << QStringList{"TIMS-1 (not verified)", "KES 3,000,000", "\u2713 RCP-0042"};
        QTest::newRow("vehicle verified, no receipt number")
            << "CAR-DLR" << R"("chassis_inspection_cert_ref":"TIMS-1","ntsa_tims_logbook_verified":true)"
            << QStringList{"TIMS-1 \u2713", "KES 3,000,000", "\u2014"};
        // The flag is true, yet the record is not verified: the mark needs a reference as well,
        // and without one the note stands alone.
        QTest::newRow("vehicle verified without a reference")
            << "CAR-DLR" << R"("ntsa_tims_logbook_verified":true,"receipt_doc_number":"RCP-0042")"
            << QStringList{"(not verified)", "KES 3,000,000", "\u2713 RCP-0042"};
        // An allowance below 0 counts as 0, so the price stays 4,200,000 and does not rise to
        // 4,250,000.
        QTest::newRow("vehicle with a negative allowance")
            << "CAR-DLR" << R"("trade_in_allowance_credit":-50000,"receipt_doc_number":"RCP-0042")"
            << QStringList{"(not verified)", "KES 4,200,000", "\u2713 RCP-0042"};
        // The missing allowance is read as 1,200,000; 900,000 less that is negative, and the
        // register shows 0.
        QTest::newRow("vehicle priced below its allowance")
            << "CAR-DLR" << R"("vehicle_list_price":900000,"receipt_doc_number":"RCP-0042")"
            << QStringList{"(not verified)", "KES 0", "\u2713 RCP-0042"};
        // Only a JSON true passes; the string \"yes\" is treated like a missing flag.
        QTest::newRow("governor flag not a boolean")
            << "GPS-GOV" << R"("ntsa_calibration_cert_ref":"GOV-1","ntsa_tamper_seal_verified":"yes")"
            << QStringList{"GOV-1 (not verified)", "KES 36,000", "\u2014"};
        QTest::newRow("audit flag missing") << "CPA-AUD" << R"("icpak_partner_sign_off_ref":"CPA-1")"
                                            << QStringList{"CPA-1 (not verified)", "KES 225,000", "\u2014"};
        // 2 x 14,500 + 6,500 = 35,500. The sign-off is missing here, but this desk's column shows
        // the tiers and says nothing of it.
        QTest::newRow("cake unsigned, two tiers")
            << "CKR-EVT" << R"("cake_tiers_count":2,"receipt_doc_number":"RCP-0042")"
            << QStringList{"2 tiers", "KES 35,500", "\u2713 RCP-0042"};
        // Half an hour is reckoned as one: 5,500 + 45,000 = 50,500.
        QTest::newRow("sprint of half an hour")
            << "DEV-UAT"
            << R"("uat_approval_cert_ref":"UAT-1","client_uat_sign_off_passed":true,"engineering_hours_logged":0.5)"
            << QStringList{"UAT-1 \u2713", "KES 50,500", "\u2014"};
        QTest::newRow("bunkering below the floor")
            << "SHP-BNK" << R"("kpa_bunker_clearance_ref":"BDN-1","metric_tons_delivered":0.2)"
            << QStringList{"BDN-1 (not verified)", "KES 297,500", "\u2014"};
        // The cell shows the stored 0.44 rounded to 0.4, while the amount is reckoned on 1: 4,500
        // + 22,500 = 27,000. The floor changes the sum, not the volume shown.
        QTest::newRow("move unsigned, below a cubic metre")
            << "MOV-RLC" << R"("volume_cubic_meters":0.44,"receipt_doc_number":"RCP-0042")"
            << QStringList{"0.4 cbm", "KES 27,000", "\u2713 RCP-0042"};
        // A count of -5 is reckoned as one word: 18 + 12,000 = 12,018.
        QTest::newRow("translation of no words")
            << "TRN-CRT" << R"("sworn_translator_seal_ref":"LSK-1","notary_apostille_verified":true,"word_count":-5)"
            << QStringList{"LSK-1 \u2713", "KES 12,018", "\u2014"};
        // A negative rate counts as 0, which leaves the fixed 18,500. The receipt number is shown
        // as stored, with no digits added.
        QTest::newRow("duct with a negative rate")
            << "KTC-DCT" << R"("nfpa_cert_number":"NFPA-1","rate_per_linear_meter":-100,"receipt_doc_number":"RCP-7")"
            << QStringList{"NFPA-1 (not verified)", "KES 18,500", "\u2713 RCP-7"};
    }
    // Nothing is pressed here: the record is written to the store directly, so the register is
    // tested on data that the dialog would not have produced itself.
    void storedRecordsShowWhatTheyHold()
    {
        QFETCH(QString, desk);
        QFETCH(QString, record);
        QFETCH(QStringList, cells);
        PosFixture f;
        QVERIFY(f.open());
        const DtdDesk& spec = dtdDesk(desk);
        // One arg call with all five values replaces the places in a single pass, so a percent
        // sign inside a record could not be taken for another place. The record goes last, after
        // the comma that closes the client member.
        const QString json = QStringLiteral(R"([{"id":"r-1","tenant_id":"%1","%2":"%3-0001","%4":"Older Till",%5}])")
                                 .arg(PosFixture::kTenant, QLatin1String(spec.number), desk,
                                      QLatin1String(spec.client), record);
        // Guards the hand-written fragments: a stray comma or quote would leave no array, and
        // without this check the failure would look like an empty register.
        QVERIFY(QJsonDocument::fromJson(json.toUtf8()).isArray());
        // Must come before the dialog is opened, as the register is expected to show the row
        // without any press.
        QVERIFY(f.store().setSecret(QString::fromUtf8(spec.list) + PosFixture::kTenant, json));
        inDtdDesk(f, desk, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), desk + QStringLiteral("-0001"));
            // Only the client and the separator are checked; what follows is the desk's own text
            // for a record that does not describe the job.
            QVERIFY(cellText(t, 0, 1).startsWith(QStringLiteral("Older Till \u00B7 ")));
            QCOMPARE((QStringList{cellText(t, 0, 2), cellText(t, 0, 3), cellText(t, 0, 4)}), cells);
        });
    }

    // A shop whose base currency is the Ugandan shilling writes it into each record and receipt and
    // shows it before every amount.
    void aShopInAnotherCurrencyBillsInIt_data()
    {
        // The amounts are matched to kDtdDesks by position, so a desk added to or moved in that
        // table needs its amount at the same place here.
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QString>("amount");
        const char* amounts[] = {"UGX 3,000,000", "UGX 36,000",  "UGX 225,000", "UGX 64,500", "UGX 485,000",
                                 "UGX 4,840,000", "UGX 180,000", "UGX 75,000",  "UGX 85,700"};
        // The loop is bounded by the desk table and not by amounts, so amounts must hold at least
        // as many entries.
        for (std::size_t i = 0; i < std::size(kDtdDesks); ++i)
            QTest::newRow(kDtdDesks[i].code) << kDtdDesks[i].code << amounts[i];
    }
    // The figures equal those of the worked rows in shillings of the other currency, 3,000,000 for
    // CAR-DLR in both: the currency is a label on the amount and nothing is converted.
    void aShopInAnotherCurrencyBillsInIt()
    {
        QFETCH(QString, desk);
        QFETCH(QString, amount);
        PosFixture f;
        // The currency is set as the shop is opened, before any desk is, so the dialog, the record
        // and the receipt all start from it.
        QVERIFY(f.open(QStringLiteral("UGX")));
        inDtdDesk(f, desk, [&](QDialog* d) {
            dtdPass(d, dtdDesk(desk), QStringLiteral("Kampala Traders Ltd"));
            press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            const QJsonObject stored = dtdNewest(f, desk);
            QCOMPARE(stored.value(QLatin1String("currency")).toString(), QStringLiteral("UGX"));
            // The receipt is reached through the number in the stored record, so this checks the
            // link between the two as well as the currency.
            QCOMPARE(dtdReceipt(f, stored.value(QLatin1String("receipt_doc_number")).toString()).currency,
                     QStringLiteral("UGX"));
            QCOMPARE(cellText(registerTable(d), 0, 3), amount);
        });
    }
};

ZUVENIKA_TEST_MAIN(TstPosVerifyBillDealToDuct)
#include "tst_posverifybilldealtoduct.moc"
