/*
 * Nine desks share five test bodies, and a table row per desk supplies whatever differs between
 * them. A body fetches a desk code from its test data, finds the table row by that code, opens its
 * own PosFixture and works the dialog inside a callback, then compares the toast, the widgets, the
 * register and the store. The same table row gives both the key the stored list is read under and
 * the JSON keys of the record, so screen and store are checked against one description. The
 * helpers ending in _columns declare the test data and have to run before rows are added, with row
 * values streamed in the order of the columns.
 */
#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The sale screen's verify-and-bill desks from vehicle deals to kitchen ducts, on the real page and
// store: the sign-off and the reference start unset, so a client typed alone is refused under the
// desk's gate title; the cleared choice with its reference typed bills a paid receipt the toast
// names, by the desk's payment method, and each record asserts its own check; the amounts the
// register reckons from the stored record, and its marks stating what that record holds.
#include "../../industry/IndustryDialogDriver.h"
#include "../PosFixture.h"
#include "store/families/industry/agro/AquacultureHatcheryBatch.h"
#include "store/families/industry/agro/GeotechSoilCoreSurveyJob.h"
#include "store/families/industry/agro/PrecisionDripIrrigationProject.h"
#include "store/families/industry/agro/TextileDyeHouseMillBatch.h"
#include "store/families/industry/construction/ArchitecturalDesignMilestone.h"
#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"
#include "store/families/industry/construction/KitchenExhaustDuctJob.h"
#include "store/families/industry/construction/OshSafetyTrainingCohort.h"
#include "store/families/industry/energy/BiogasDigesterPlantProject.h"
#include "store/families/industry/energy/SoftwareSprintUatMilestone.h"
#include "store/families/industry/health/BiomedicalWasteAutoclaveLot.h"
#include "store/families/industry/health/DialysisInfusionSessionJob.h"
#include "store/families/industry/health/EnvironmentalWaterLabOrder.h"
#include "store/families/industry/health/MineralAssayLabBatch.h"
#include "store/families/industry/health/PackagingPrintRunOrder.h"
#include "store/families/industry/health/SportsAcademyEnrollment.h"
#include "store/families/industry/hospitality/CustomEventCakeOrder.h"
#include "store/families/industry/services/CpaAuditTaxEngagement.h"
#include "store/families/industry/services/SwornTranslationNotaryJob.h"
#include "store/families/industry/transport/CarDealershipSalesDeal.h"
#include "store/families/industry/transport/CharterAviationFlightJob.h"
#include "store/families/industry/transport/CommercialRelocationMoveJob.h"
#include "store/families/industry/transport/FleetGpsSpeedGovernorOrder.h"
#include "store/families/industry/transport/MarineShipBunkeringOrder.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <cmath>

namespace zuvenika::test::checked_release_cases {

// A desk by its code: its title and opener, its stored list and the keys of its record's number,
// client, second text (the gate's reference, or the job's description where no gate reads it)
// and sign-off flag, the reference's sample hint (none: a description) and the two items of its
// selector.
struct DtdDesk
{
    // Also the prefix of the record numbers: the first record of CAR-DLR is CAR-DLR-0001.
    const char* code;
    // Handed to the dialog driver along with the opener. Titles, samples and item texts may hold
    // characters beyond ASCII, so they are read with fromUtf8; the code and the record keys are
    // plain ASCII and go through QLatin1String.
    const char* title;
    // A member pointer, so the table can name the opener before a page exists; inDtdDesk calls it
    // on the fixture's page.
    void (PosPage::*open)();
    // Only the first part of the store key, ending in an underscore; the tenant id is appended to
    // it, both when reading and when a test plants a record.
    const char* list;
    const char* number;
    const char* client;
    const char* second;
    const char* flag;
    // In each row exactly one of sample and start is set, and the tests branch on this one being
    // null.
    const char* sample; // null: the second text is a description that starts filled
    const char* start;  // a description's starting text
    // Has to be the item at index 0, because the helpers choose it by index and not by text.
    const char* cleared;
    // The item the dialog starts on, and the one it goes back to after a sale.
    const char* blocking;
};

// clang-format off
inline const DtdDesk kDtdDesks[] = {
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

inline const DtdDesk& dtdDesk(const QString& code)
{
    // Returns a reference into the static table, so callers may keep it for the whole test. A code
    // that matches no row ends the run through qFatal, which does not return; that is why nothing
    // follows it.
    for (const DtdDesk& d : kDtdDesks)
        if (code == QLatin1String(d.code))
            return d;
    qFatal("no desk %s", qPrintable(code));
}

// Runs act on the open dialog of the desk. A QCOMPARE or QVERIFY that fails inside act returns
// from act alone, so the rest of that callback is skipped while the code after this call still
// runs.
inline void inDtdDesk(PosFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const DtdDesk& desk = dtdDesk(code);
    inDeskDialog(QString::fromUtf8(desk.title), act, [&f, &desk] { (f.page().*desk.open)(); });
}

// The list as raw JSON text, which lets a test compare it to the letter before and after a press.
inline QString dtdStored(PosFixture& f, const QString& code)
{
    return f.store().getSecret(QString::fromUtf8(dtdDesk(code).list) + PosFixture::kTenant);
}

// The newest stored record as the store wrote it.
inline QJsonObject dtdNewest(PosFixture& f, const QString& code)
{
    // Relies on the store keeping the newest record first. An empty or unreadable list gives an
    // empty object, whose values read as empty strings, so the caller's comparisons fail instead
    // of crashing.
    return QJsonDocument::fromJson(dtdStored(f, code).toUtf8()).array().first().toObject();
}

inline QComboBox* dtdSelector(QDialog* d)
{
    // The desks have a single combo box; value(0) gives null if there is none.
    return inputs<QComboBox>(d).value(0);
}

// The row's number boxes, left to right, as they read.
inline QList<double> dtdBoxValues(QDialog* d)
{
    QList<double> out;
    // Whole-number and decimal boxes are both returned as double so that one list can hold them in
    // screen order. A box that is not a QSpinBox is taken to be a QDoubleSpinBox, so a dialog with
    // another kind of spin box, such as a date field, needs a case of its own here.
    for (QAbstractSpinBox* box : inputs<QAbstractSpinBox>(d))
        out << (qobject_cast<QSpinBox*>(box) ? double(qobject_cast<QSpinBox*>(box)->value())
                                             : qobject_cast<QDoubleSpinBox*>(box)->value());
    return out;
}

// Sets the number boxes left to right as a user types them.
inline void dtdTypeBoxes(QDialog* d, const QList<double>& values)
{
    // A shorter list leaves the remaining boxes at their starting values, and an empty one changes
    // nothing; a list longer than the row of boxes would index past the end. Values for a
    // whole-number box lose their fraction, so 2.7 is set as 2, and Qt holds a value outside the
    // box's range to the nearest limit.
    const QList<QAbstractSpinBox*> boxes = inputs<QAbstractSpinBox>(d);
    for (int i = 0; i < values.size(); ++i) {
        if (auto* whole = qobject_cast<QSpinBox*>(boxes[i]))
            whole->setValue(int(values[i]));
        else
            qobject_cast<QDoubleSpinBox*>(boxes[i])->setValue(values[i]);
    }
}

// In screen order: the client first, then the second text.
inline QStringList dtdLineTexts(QDialog* d)
{
    QStringList out;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        out << e->text();
    return out;
}

// The client typed, the gate's reference typed where the desk has one (its sample, or `reference`),
// and the cleared item chosen.
inline void dtdPass(QDialog* d, const DtdDesk& desk, const QString& client, const QString& reference = QString())
{
    // Leaves the number boxes alone, so a press after it bills the desk's starting figures.
    const QList<QLineEdit*> lines = inputs<QLineEdit>(d);
    lines[0]->setText(client);
    // A null reference means the sample, while an empty but non-null string is typed as it is.
    // Desks without a sample keep their starting description and ignore the argument.
    if (desk.sample)
        lines[1]->setText(reference.isNull() ? QString::fromUtf8(desk.sample) : reference);
    dtdSelector(d)->setCurrentIndex(0);
}

// Looks the receipt up by its printed number, so what the tests read is the document the store
// holds and not what the toast says.
inline FinancialDocument dtdReceipt(PosFixture& f, const QString& number)
{
    FinancialDocument doc;
    f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("receipt"), number, &doc);
    return doc;
}

// What a press may leave behind: the stored list, the documents, the audit trail.
struct DtdTrace
{
    // Compared as text, so a record rewritten in place shows up even when the number of records
    // stays the same.
    QString stored;
    int documents = 0;
    int audited = 0;
};

// Take it just before the press: whatever opening the dialog or preparing the store left behind is
// then part of both sides of the comparison.
inline DtdTrace dtdTrace(PosFixture& f, const QString& code)
{
    return {dtdStored(f, code), int(f.store().getNewestDocuments(PosFixture::kTenant, 100).size()),
            int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size())};
}

inline void dtdUnchanged(PosFixture& f, const QString& code, const DtdTrace& before)
{
    // A mismatch is recorded as a test failure, but it returns only from this function, so the
    // calling test goes on to its next check.
    const DtdTrace after = dtdTrace(f, code);
    QCOMPARE(after.stored, before.stored);
    QCOMPARE(after.documents, before.documents);
    QCOMPARE(after.audited, before.audited);
}

inline const QString kDtdCarEnter = QStringLiteral("Enter vehicle buyer details and valid net sale price after trade-in.");

    // Adds one row named by the desk code. The expected toast is a list of title and text, the
    // same shape press returns.
    inline void aClientAloneIsRefusedByTheGate_row(const char* code, const char* title, const char* text) {
        QTest::newRow(code) << code << QStringList{title, text};
    }
// The names and types have to match the QFETCH lines of the test body.
inline void aClientAloneIsRefusedByTheGate_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QStringList>("toast");
}

// Refusal has to be free of side effects: the same press is checked for its toast, for an
// unchanged store, for an empty register and for a form that keeps what was typed.
inline void aClientAloneIsRefusedByTheGate()
{
    QFETCH(QString, desk);
    QFETCH(QStringList, toast);
    PosFixture f;
    QVERIFY(f.open());
    const DtdDesk& spec = dtdDesk(desk);
    inDtdDesk(f, desk, [&](QDialog* d) {
        const QList<QLineEdit*> lines = inputs<QLineEdit>(d);
        QComboBox* selector = dtdSelector(d);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(selector->count(), 2);
        // Pins the order of the items that dtdPass and the other tests rely on when they choose
        // index 0.
        QCOMPARE(selector->itemText(0), QString::fromUtf8(spec.cleared));
        QCOMPARE(selector->currentText(), QString::fromUtf8(spec.blocking));
        if (spec.sample) {
            QCOMPARE(lines[1]->text(), QString());
            QCOMPARE(lines[1]->placeholderText(), QString::fromUtf8(spec.sample));
        } else {
            // The description no gate reads starts filled, whole and from its start.
            QCOMPARE(lines[1]->text(), QString::fromUtf8(spec.start));
            // Setting a line edit's text leaves the cursor at its end, and a long text then shows
            // its tail. A cursor at 0 means the field shows the beginning.
            QCOMPARE(lines[1]->cursorPosition(), 0);
            // Strictly wider than the text as drawn in the field's own font, which leaves some
            // room for the frame.
            QVERIFY(lines[1]->minimumWidth() > lines[1]->fontMetrics().horizontalAdvance(lines[1]->text()));
        }
        lines[0]->setText(QStringLiteral("Harambee Holdings Ltd"));
        // Read before the press, since the desks start on different figures and the check is only
        // that a refusal leaves them alone.
        const QList<double> boxes = dtdBoxValues(d);
        const DtdTrace before = dtdTrace(f, desk);
        // Created after the dialog is open, so that only signals sent by the press are counted.
        QSignalSpy changed(&f.store(), &VaultCore::dataChanged);
        QCOMPARE(press(d), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        dtdUnchanged(f, desk, before);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(rowCount(registerTable(d)), 0);
        QCOMPARE(lines[0]->text(), QStringLiteral("Harambee Holdings Ltd"));
        QCOMPARE(dtdBoxValues(d), boxes);
        QCOMPARE(selector->currentText(), QString::fromUtf8(spec.blocking));
        // For a desk without a reference the selector is the whole gate: choosing the cleared item
        // would bill, so there is nothing further to refuse.
        if (!spec.sample)
            return;
        // The hint is not a reference: cleared, the gate still wants one typed.
        selector->setCurrentIndex(0);
        // The selector now passes, so the empty reference alone causes the refusal. The earlier
        // trace still serves because the first press stored nothing.
        QCOMPARE(press(d), toast);
        dtdUnchanged(f, desk, before);
        QCOMPARE(lines[1]->text(), QString());
    });
}
// done is the toast's title up to the dash, spec the part of register column 1 after the client,
// evidence and amount are columns 2 and 3, and gate is the title of the refusal.
inline void theWorkedValuesBillTheReceipt_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QString>("done");
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QString>("evidence");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("method");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("gate");
}

// Follows one sale from the form to the record, the receipt and the register row, then goes on in
// the same dialog with a second client to check what the form carries over.
inline void theWorkedValuesBillTheReceipt()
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
        // The spaces around the name are deliberate: the record, the receipt and the register are
        // all expected to show it without them.
        dtdPass(d, d7, QStringLiteral("  Nyota Enterprises Ltd "));
        // Taken after the form is filled and before the press, because billing empties the client
        // field and the later check needs the second text as it stood.
        const QStringList texts = dtdLineTexts(d);
        const QList<double> boxes = dtdBoxValues(d);
        const QStringList shown = press(d);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        const QJsonObject stored = dtdNewest(f, desk);
        // Number and receipt are read from the stored record first and then looked for in the
        // toast and the register, which ties the three together.
        const QString number = stored.value(QLatin1String(d7.number)).toString();
        const QString receipt = stored.value(QLatin1String("receipt_doc_number")).toString();
        QCOMPARE(number, desk + QStringLiteral("-0001"));
        QVERIFY(receipt.startsWith(QStringLiteral("RCP-")));
        QCOMPARE(shown, (QStringList{done + QStringLiteral(" \u2014 ") + number, "Receipt " + receipt + receiptNotPrinted()}));
        // The record holds what the user chose and typed, trimmed.
        QCOMPARE(stored.value(QLatin1String(d7.client)).toString(), QStringLiteral("Nyota Enterprises Ltd"));
        QCOMPARE(stored.value(QLatin1String(d7.second)).toString(),
                 QString::fromUtf8(d7.sample ? d7.sample : d7.start));
        // Compared as a JSON value, so a missing key or the text "true" fails as well as false.
        QCOMPARE(stored.value(QLatin1String(d7.flag)), QJsonValue(true));
        QCOMPARE(stored.value(QLatin1String("currency")).toString(), QStringLiteral("KES"));
        // Fetched through the number the record holds, which also proves that the record points at
        // a real receipt.
        const FinancialDocument paid = dtdReceipt(f, receipt);
        QCOMPARE(paid.payment_method, method);
        QCOMPARE(paid.status, QStringLiteral("paid"));
        QCOMPARE(paid.customer_name, QStringLiteral("Nyota Enterprises Ltd"));
        // QCOMPARE treats doubles as equal within a tiny relative difference, so rounding in the
        // last digits does not fail the test.
        QCOMPARE(paid.grand_total, total);
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 0), number);
        QCOMPARE(cellText(t, 0, 1), QStringLiteral("Nyota Enterprises Ltd \u00B7 ") + spec);
        QCOMPARE(cellText(t, 0, 2), evidence);
        QCOMPARE(cellText(t, 0, 3), amount);
        QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u2713 ") + receipt);
        // After a sale only the client is emptied; the second text and the numbers stay for the
        // next job, while the selector falls back to blocking so that one sign-off cannot cover
        // two sales.
        QCOMPARE(dtdLineTexts(d), (QStringList{QString(), texts[1]}));
        QCOMPARE(dtdBoxValues(d), boxes);
        QCOMPARE(dtdSelector(d)->currentText(), QString::fromUtf8(d7.blocking));

        // The next client, the selector left where it returned: the gate's refusal.
        inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Second Client"));
        // The reference is still filled in from the first sale, so it is the selector that refuses
        // here. value(0) gives an empty string when no toast came, which fails the comparison
        // without reading past the list.
        QCOMPARE(press(d).value(0), gate);
        QCOMPARE(rowCount(t), 1);
        // Cleared again, it bills the next number, newest first.
        dtdSelector(d)->setCurrentIndex(0);
        // The refused press in between used up no number, so the second sale gets 0002. The client
        // typed before the refusal is still in the field and need not be typed again.
        QCOMPARE(press(d).value(0), done + QStringLiteral(" \u2014 ") + desk + QStringLiteral("-0002"));
        QCOMPARE(rowCount(t), 2);
        QCOMPARE(cellText(t, 0, 0), desk + QStringLiteral("-0002"));
        QCOMPARE(cellText(t, 1, 0), number);
    });
}
// A row expects either a toast or cells: a non-empty toast means the press must be refused and
// cells is then not read.
inline void theInputsEdgesAreTheStores_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QStringList>("texts"); // the client, then the second text (null: as it is)
    QTest::addColumn<QList<double>>("boxes");
    QTest::addColumn<QStringList>("toast"); // a refusal's; empty: billed
    QTest::addColumn<QStringList>("cells"); // columns 1 to 3 of the new row
}

// Varies the texts and the numbers while the selector stays cleared, so a refusal comes from the
// inputs and not from the choice in the selector.
inline void theInputsEdgesAreTheStores()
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
        // Only null entries are skipped; an empty, non-null string clears the field, which is how
        // a row can test a blank client or reference.
        for (int i = 0; i < texts.size(); ++i)
            if (!texts[i].isNull())
                lines[i]->setText(texts[i]);
        dtdTypeBoxes(d, boxes);
        dtdSelector(d)->setCurrentIndex(0);
        // Read back from the widgets and not taken from the row, because a box may have limited or
        // cut the value it was given. The later checks ask that the press changes nothing the form
        // really showed.
        const QStringList typed = dtdLineTexts(d);
        const QList<double> numbers = dtdBoxValues(d);
        const DtdTrace before = dtdTrace(f, desk);
        const QStringList shown = press(d);
        QTableView* t = registerTable(d);
        if (!toast.isEmpty()) {
            QCOMPARE(shown, toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            // A refusal keeps the form as it was, with the selector still on the cleared item, so
            // the user can correct one field and press again.
            dtdUnchanged(f, desk, before);
            QCOMPARE(rowCount(t), 0);
            QCOMPARE(dtdLineTexts(d), typed);
            QCOMPARE(dtdSelector(d)->currentIndex(), 0);
            return;
        }
        // Prints the toast when a sale that should pass is refused, which tells the reason
        // straight from the test log.
        QVERIFY2(!newestToastIsWarningOn(d->window()), qPrintable(shown.join(u' ')));
        QCOMPARE(rowCount(t), 1);
        // Columns 0 and 4 are left out: they hold the record's number and the receipt, which the
        // billing test covers.
        QCOMPARE((QStringList{cellText(t, 0, 1), cellText(t, 0, 2), cellText(t, 0, 3)}), cells);
        QCOMPARE(dtdBoxValues(d), numbers);
    });
}
// record is a run of JSON members without the outer braces, such as "a":1,"b":true, and needs at
// least one member because a comma already stands before it.
inline void storedRecordsShowWhatTheyHold_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QString>("record"); // the stored members, as JSON
    QTest::addColumn<QStringList>("cells"); // columns 2 to 4
}

// Plants a record straight in the store, without the dialog's checks, so a row can hold members
// that are missing or that a sale on the screen would not write.
inline void storedRecordsShowWhatTheyHold()
{
    QFETCH(QString, desk);
    QFETCH(QString, record);
    QFETCH(QStringList, cells);
    PosFixture f;
    QVERIFY(f.open());
    const DtdDesk& spec = dtdDesk(desk);
    // All five values go into one arg call, which replaces them in a single pass, so a percent
    // sign inside record is not taken for a placeholder. For CAR-DLR the result starts with the id
    // and tenant, then "deal_number":"CAR-DLR-0001" and "buyer_name_and_id":"Older Till", then the
    // row's own members.
    const QString json = QStringLiteral(R"([{"id":"r-1","tenant_id":"%1","%2":"%3-0001","%4":"Older Till",%5}])")
                             .arg(PosFixture::kTenant, QLatin1String(spec.number), desk,
                                  QLatin1String(spec.client), record);
    // A slip in a row's JSON stops the test here, where the cause is plain, and not later as an
    // empty register.
    QVERIFY(QJsonDocument::fromJson(json.toUtf8()).isArray());
    // Has to come before the dialog opens, since the register is checked as soon as it is shown,
    // with no press in between.
    QVERIFY(f.store().setSecret(QString::fromUtf8(spec.list) + PosFixture::kTenant, json));
    inDtdDesk(f, desk, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 0), desk + QStringLiteral("-0001"));
        // Only the start is compared, because what follows the dot depends on the members the row
        // supplied.
        QVERIFY(cellText(t, 0, 1).startsWith(QStringLiteral("Older Till \u00B7 ")));
        QCOMPARE((QStringList{cellText(t, 0, 2), cellText(t, 0, 3), cellText(t, 0, 4)}), cells);
    });
}
// Adds the row of a single desk, picked by its position in kDtdDesks, so that a test file can run
// its own desk alone. For example, 3 gives CKR-EVT with UGX 64,500; a position outside the table
// adds no row.
inline void aShopInAnotherCurrencyBillsInIt_rowsOf1(int only)
{
    // Paired with kDtdDesks by position, nine to nine. A desk added, removed or moved in the table
    // needs the same change here, or the amounts shift to the wrong desks.
    const char* amounts[] = {"UGX 3,000,000", "UGX 36,000",  "UGX 225,000", "UGX 64,500", "UGX 485,000",
                             "UGX 4,840,000", "UGX 180,000", "UGX 75,000",  "UGX 85,700"};
    for (std::size_t i = 0; i < std::size(kDtdDesks); ++i) {
        if (int(i) != only)
            continue;
        QTest::newRow(kDtdDesks[i].code) << kDtdDesks[i].code << amounts[i];
    }
}
inline void aShopInAnotherCurrencyBillsInIt_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QString>("amount");
}

// The shop's currency has to reach three places: the stored record, the receipt and the amount in
// the register.
inline void aShopInAnotherCurrencyBillsInIt()
{
    QFETCH(QString, desk);
    QFETCH(QString, amount);
    PosFixture f;
    // The currency is set while the fixture opens, before the dialog exists; opened without an
    // argument, as in the billing test, the shop works in KES.
    QVERIFY(f.open(QStringLiteral("UGX")));
    inDtdDesk(f, desk, [&](QDialog* d) {
        // The boxes keep their starting figures, so the expected amounts are those of each desk's
        // opening form, shown in UGX.
        dtdPass(d, dtdDesk(desk), QStringLiteral("Kampala Traders Ltd"));
        press(d);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        const QJsonObject stored = dtdNewest(f, desk);
        QCOMPARE(stored.value(QLatin1String("currency")).toString(), QStringLiteral("UGX"));
        QCOMPARE(dtdReceipt(f, stored.value(QLatin1String("receipt_doc_number")).toString()).currency,
                 QStringLiteral("UGX"));
        QCOMPARE(cellText(registerTable(d), 0, 3), amount);
    });
}
} // namespace zuvenika::test::checked_release_cases
