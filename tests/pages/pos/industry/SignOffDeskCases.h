/*
 * Drives nine sale-screen dialogs through one shared set of data-driven checks, so that a desk
 * differs from its neighbours only by its row in a constant table. An integer desk index travels
 * through everything: the row functions put it in the test data, the case fetches it, and the
 * helpers turn it into a dialog, a storage key and expected texts. Each case opens its own
 * PosFixture, types into the dialog, presses its button, then compares the toast, the stored JSON,
 * the receipt and the table cells. For a data-driven case the columns function has to run before
 * its rows function, because Qt Test takes rows only once columns exist.
 */
#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The nine sign-off desks of the sale screen, from charter flights to armoured escorts, on the real
// page and store: each opens with its sign-off unset (the reference empty under its sample hint,
// the selector on its blocking item), bills once the clerk chooses the cleared item and types the
// reference, shows the record in its own cells and the receipt in its toast, marks a stored record
// by what it holds, and leaves everything as it was when the store refuses.
#include "../PosFixture.h"
#include "../../industry/IndustryDialogDriver.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest/QTest>

namespace zuvenika::test::sign_off_cases {

// The values are positions in kCteDesks, so both must keep the same order. The enum is unscoped so
// that a name converts straight to the int that the "desk" column holds.
enum CteDeskId { CteCharter, CteTherapy, CteRigging, CteHerd, CteSafari, CteProsthetics, CteForensic, CteDryDock,
                 CteEscort };

// What the tests know of each desk: how it opens, its stored list and the keys of the members the
// form fills, the sample reference its hint shows, the family's two refusals, its toast and how it
// is paid, and the record's own description text.
struct CteDesk
{
    // Serves three purposes: the name of the desk's data row, the prefix of its record numbers
    // (AVN-CHT gives AVN-CHT-0001), and with them the start of the success toast's reference.
    const char* code;
    const char* title;
    // A pointer to the page's member function, which lets one helper open any desk without a
    // switch over the nine.
    void (PosPage::*open)();
    // Ends in an underscore because the tenant is appended to form the full storage key; see
    // cteListKey.
    const char* listKey;
    const char* numberKey;
    const char* clientKey;
    const char* referenceKey;
    const char* flagKey;
    const char* quantityKey;
    // Used twice: expected as the placeholder of the reference field, and typed as the valid
    // reference when a bill should pass.
    const char* sample;
    // Both refusals carry this same title; only the second line of the toast, gateText or
    // enterText, tells which check stopped the bill.
    const char* refusedTitle;
    const char* gateText;
    const char* enterText;
    const char* doneTitle;
    const char* method;
    // Expected in the table's second column after the client and a middle dot, as in "Tsavo
    // Holdings Ltd · 18m Catamaran ...".
    const char* spec;
};

// Rows follow CteDeskId, and the amounts, quantities and floors arrays further down are parallel
// to them. Adding or moving a desk means changing the enum, this table and those arrays together,
// or a desk is checked against another's numbers.
inline const CteDesk kCteDesks[] = {
    {"AVN-CHT", "Private Charter Aviation, Safari Bush-Flight & KCAA Airworthiness Gate (AVN-CHT)",
     &PosPage::openCharterAviationFlightDialog, "charter_aviation_flight_jobs_", "charter_flight_number",
     "passenger_or_safari_operator", "kcaa_crs_and_flight_plan_ref", "kcaa_release_to_service_signed",
     "block_flight_hours", "KCAA-CRS-5YBSK-2026-712", "KCAA Airworthiness Release Gate Blocked",
     "KCAA Airworthiness Release Gate Blocked: Signed Release-to-Service (CRS) and KCAA flight-plan reference are "
     "required before charter dispatch.",
     "Enter passenger/safari operator and valid charter block-hour rate.", "Charter Cleared", "Bank Transfer",
     "5Y-BSK Cessna Caravan \u00B7 Wilson -> Maasai Mara"},
    {"CLN-HPR", "Dialysis, Hyperbaric Oxygen & Infusion Therapy Specialist Rx Gate (CLN-HPR)",
     &PosPage::openDialysisInfusionSessionDialog, "dialysis_infusion_session_jobs_", "session_job_number",
     "patient_or_medical_panel_name", "nephrologist_rx_ref", "specialist_rx_and_vitals_cleared", "sessions_billed",
     "KMPDC-NEPH-RX-2026-504", "Clinical Specialist Rx Gate Blocked",
     "Clinical Specialist Rx Gate Blocked: Valid nephrologist/specialist prescription reference and pre-session "
     "vitals clearance are required.",
     "Enter patient/medical panel name and valid therapy session rate.", "Therapy Cleared", "M-Pesa",
     "Hemodialysis 4hr + High-Flux Dialyzer + Electrolytes"},
    {"EVN-AVP", "Live Concert, Stage Rigging, Audio & Electrical Load-Safety Gate (EVN-AVP)",
     &PosPage::openConcertStageRiggingDialog, "concert_stage_rigging_orders_", "rigging_order_number",
     "promoter_or_event_client", "safety_cert_ref", "rigger_load_and_power_safe_signed", "show_days_booked",
     "EPRA-RIG-SAFE-2026-619", "Stage Rigging & Power Safety Gate Blocked",
     "Stage Rigging & Power Safety Gate Blocked: Certified rigger load-test and 3-phase electrical safety sign-off "
     "are required before show handover.",
     "Enter event promoter client and valid show-day stage rigging rate.", "Stage Rig Certified", "Bank Transfer",
     "12m Truss + Line-Array Audio + 24sqm P3 LED Wall"},
    {"VET-EQN", "Equine, Dairy & Livestock Vet Herd Vaccination & KVB Cold-Chain Gate (VET-EQN)",
     &PosPage::openLivestockVetVaccinationDialog, "livestock_vet_vaccination_jobs_", "vet_job_number",
     "ranch_or_dairy_farm_client", "kvb_vet_license_ref", "cold_chain_vial_verified", "animals_vaccinated",
     "KVB-VET-DR-2026-1142", "KVB Veterinary & Cold-Chain Gate Blocked",
     "KVB Veterinary & Cold-Chain Gate Blocked: Registered KVB vet license and 2-8C vaccine vial batch verification "
     "are required before herd sign-off.",
     "Enter ranch/dairy farm client and valid per-head vaccination rate.", "Herd Vaccinated", "M-Pesa",
     "FMD + Lumpy Skin Herd Vaccine \u00B7 2-8\u00B0C Cold-Box"},
    {"TRV-SAF", "Corporate Travel, Multi-Camp Safari & KATO/TRA Bonded Gate (TRV-SAF)",
     &PosPage::openSafariTourItineraryDialog, "safari_tour_itinerary_bookings_", "itinerary_booking_number",
     "corporate_or_travel_group_name", "tra_kato_clearance_ref", "kato_bond_and_tra_license_valid", "travelers_count",
     "TRA-KATO-BOND-2026-508", "KATO / TRA Bonded Tour Gate Blocked",
     "KATO / TRA Bonded Tour Gate Blocked: Valid TRA operator license and KATO bonding clearance reference are "
     "required before departure confirmation.",
     "Enter travel group/corporate name and valid per-traveler safari package rate.", "Safari Confirmed",
     "Bank Transfer", "6-Day Mara + Amboseli Luxury Camps + KWS Park Passes"},
    {"ORT-PRS", "Custom Prosthetics, Orthotics & Clinical Fit Trial Gate (ORT-PRS)",
     &PosPage::openProstheticsOrthoticsDialog, "prosthetics_orthotics_cases_", "orthotics_case_number",
     "patient_or_rehab_center", "prosthetist_sign_off_ref", "clinical_fit_trial_passed", "devices_fabricated",
     "KMPDC-PROS-CLIN-2026-294", "Prosthetics Clinical Fit Gate Blocked",
     "Prosthetics Clinical Fit Gate Blocked: Passed gait-alignment trial and certified prosthetist/physiotherapist "
     "sign-off are required before release.",
     "Enter patient/rehab center name and valid prosthetic fabrication fee.", "Prosthetic Dispensed", "M-Pesa",
     "Below-Knee Carbon Socket + Dynamic Foot + Alignment"},
    {"FRN-LIT", "Forensic Accounting, Litigation Support & Court Affidavit Gate (FRN-LIT)",
     &PosPage::openForensicLitigationDialog, "forensic_litigation_engagements_", "litigation_case_number",
     "law_firm_or_corporate_client", "court_affidavit_filing_ref", "engagement_and_affidavit_signed",
     "forensic_hours_billed", "HC-COMM-AFF-2026-907", "Forensic Affidavit Filing Gate Blocked",
     "Forensic Affidavit Filing Gate Blocked: Signed engagement letter and sworn expert-witness affidavit filing "
     "reference are required before settlement.",
     "Enter law firm/corporate client and valid forensic engagement rate.", "Affidavit Filed", "Bank Transfer",
     "Commercial Court Tracing Audit + Expert Witness Testimony"},
    {"MRN-YCT", "Commercial Yacht, Boatyard Slipway Dry-Dock & KMA Seaworthiness Gate (MRN-YCT)",
     &PosPage::openYachtSlipwayDryDockDialog, "yacht_slipway_drydock_jobs_", "dry_dock_job_number",
     "vessel_owner_or_charter_fleet", "kma_seaworthiness_ref", "kma_hull_survey_signed", "slipway_days_occupied",
     "KMA-SURV-MSA-2026-318", "KMA Marine Seaworthiness Gate Blocked",
     "KMA Marine Seaworthiness Gate Blocked: Signed KMA marine surveyor hull-integrity report is required before "
     "vessel relaunch.",
     "Enter vessel owner/fleet and valid slipway dry-dock rate.", "Vessel Relaunched", "Bank Transfer",
     "18m Catamaran \u00B7 Slipway Haul-Out + Copper Antifouling"},
    {"VIP-CIT", "Executive Armored VIP Protection, Cash-in-Transit & PSRA Guard Gate (VIP-CIT)",
     &PosPage::openVipArmoredEscortDialog, "armored_vip_cit_assignments_", "escort_order_number",
     "bank_or_diplomatic_client", "psra_guard_clearance_ref", "psra_licensed_and_briefed", "escort_shifts_billed",
     "PSRA-CIT-OPS-2026-402", "PSRA Guard Compliance Gate Blocked",
     "PSRA Guard Compliance Gate Blocked: Verified PSRA licensed guard ID and route-briefing clearance are required "
     "before armored dispatch.",
     "Enter bank/diplomatic client and valid armored escort shift rate.", "Armored Escort Cleared", "Bank Transfer",
     "B6 Armored Land Cruiser + 4 PSRA Close-Protection Guards"},
};

// The index is not range-checked, so it must lie between 0 and the last row of the table.
inline const CteDesk& cteDesk(int desk)
{
    return kCteDesks[std::size_t(desk)];
}

// The table's literals hold characters outside ASCII, such as the middle dot and the degree sign,
// so they are decoded as UTF-8 before being compared with widget text.
inline QString cteText(const char* text)
{
    return QString::fromUtf8(text);
}

inline void inCteDesk(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
{
    // The parentheses around the member-pointer expression are required, since a call binds
    // tighter than the .* operator. The opener takes desk by value and the fixture by reference,
    // so the fixture must outlive the dialog.
    inDeskDialog(cteText(cteDesk(desk).title), act, [&f, desk] { (f.page().*cteDesk(desk).open)(); });
}

inline QString cteListKey(int desk)
{
    return cteText(cteDesk(desk).listKey) + PosFixture::kTenant;
}

// The stored list as the store keeps it, newest first.
inline QJsonArray cteStored(PosFixture& f, int desk)
{
    // A missing or unparsable list comes back as an empty array, so the size comparisons in the
    // cases report it as 0 records instead of crashing.
    return QJsonDocument::fromJson(f.store().getSecret(cteListKey(desk)).toUtf8()).array();
}

// Returns the common base class because some desks count in a QDoubleSpinBox and others in a
// QSpinBox; callers that set a value or read limits cast to the one they find.
inline QAbstractSpinBox* cteQuantityBox(QDialog* d)
{
    return inputs<QAbstractSpinBox>(d).value(0);
}

// The quantity box set as the clerk would; a negative value leaves it as it is.
inline void cteSetQuantity(QDialog* d, double value)
{
    if (value < 0)
        return;
    QAbstractSpinBox* box = cteQuantityBox(d);
    // The double box is tried first so that a fraction such as 3.5 hours survives. On a
    // whole-number box the cast drops the fraction, so 2.9 would be set as 2.
    if (auto* hours = qobject_cast<QDoubleSpinBox*>(box))
        hours->setValue(value);
    else
        qobject_cast<QSpinBox*>(box)->setValue(int(value));
}

// The row typed: the client, the reference (null: left as it is) and the selector's item (-1: left).
inline void cteType(QDialog* d, const QString& client, const QString& reference, int item)
{
    // Fields are reached by position: the client is the first line edit and the reference the
    // second. A field inserted before them in the form would shift every case here.
    const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
    texts[0]->setText(client);
    // Null and empty differ here: QString() keeps what the field shows, while an empty but
    // non-null string would clear it.
    if (!reference.isNull())
        texts[1]->setText(reference);
    if (item >= 0)
        inputs<QComboBox>(d)[0]->setCurrentIndex(item);
}

// The worked values: the cleared item chosen and the sample reference typed.
inline void ctePass(QDialog* d, int desk, const QString& client)
{
    // Item 0 is the cleared choice and item 1 the blocking one that the selector opens on.
    cteType(d, client, cteText(cteDesk(desk).sample), 0);
}

// What the row holds, left to right: each text, the quantity as shown and the selector's item.
inline QStringList cteFormValues(QDialog* d)
{
    // Positions in the result matter to callers: 0 is the client, 1 the reference, 2 the quantity
    // text and 3 the selector index. The bill case edits entries 0 and 3 to describe the form it
    // expects afterwards.
    QStringList out;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        out << e->text();
    out << cteQuantityBox(d)->text();
    out << QString::number(inputs<QComboBox>(d)[0]->currentIndex());
    return out;
}

inline FinancialDocument cteReceipt(PosFixture& f, const QString& number)
{
    FinancialDocument doc;
    f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("receipt"), number, &doc);
    return doc;
}

// Gives one row a desk with the index as its only column, which suits the cases that fetch nothing
// but "desk".
inline void cteDeskRows()
{
    QTest::addColumn<int>("desk");
    for (int i = 0; i < int(std::size(kCteDesks)); ++i)
        QTest::newRow(kCteDesks[i].code) << i;
}

    // Builds the expected form as strings in the notation the case produces from the live widgets.
    // A line edit is "line|text|placeholder", so "line||Name" means an empty field hinting Name,
    // and the selector's trailing 1 is its blocking item. The box and pay strings arrive already
    // in that notation.
    inline void theRowOpensWithItsSignOffUnset_row(int desk, const char* client, const char* box, const char* cleared, const char* blocked,
                        const QString& pay, const char* action) {
        QTest::newRow(kCteDesks[desk].code)
            << desk
            << QStringList{QStringLiteral("line||%1").arg(cteText(client)),
                           QStringLiteral("line||%1").arg(cteText(kCteDesks[desk].sample)), cteText(box),
                           QStringLiteral("list|%1;%2|1").arg(cteText(cleared), cteText(blocked)),
                           cteText(action)}
            << pay;
    }
inline void theRowOpensWithItsSignOffUnset_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QStringList>("form");
    QTest::addColumn<QString>("pay");
}

// Flattens the dialog to a list of strings and compares it in one go, so a missing, extra or
// reordered field fails as surely as a wrong limit.
inline void theRowOpensWithItsSignOffUnset()
{
    QFETCH(int, desk);
    QFETCH(QStringList, form);
    QFETCH(QString, pay);
    PosFixture f;
    QVERIFY(f.open());
    // Inside this callback a failing QVERIFY or QCOMPARE returns, by default, from the lambda and
    // not from the test function. The same holds for the callbacks of the other cases, so checks
    // placed after such a block still run.
    inCteDesk(f, desk, [&](QDialog* d) {
        QStringList shown;
        for (QLineEdit* e : inputs<QLineEdit>(d))
            shown << QStringLiteral("line|%1|%2").arg(e->text(), e->placeholderText());
        for (QAbstractSpinBox* b : inputs<QAbstractSpinBox>(d)) {
            // Fractional boxes become "hours|min|max|decimals|step|text" and whole ones
            // "count|min|max|0|step|text", the fixed 0 standing for decimals. Numbers go through
            // arg(double), which keeps six significant digits: a step of 0.5 reads 0.5, but a
            // limit of 1000000 would read 1e+06.
            if (auto* hours = qobject_cast<QDoubleSpinBox*>(b))
                shown << QStringLiteral("hours|%1|%2|%3|%4|%5")
                             .arg(hours->minimum())
                             .arg(hours->maximum())
                             .arg(hours->decimals())
                             .arg(hours->singleStep())
                             .arg(hours->text());
            else if (auto* count = qobject_cast<QSpinBox*>(b))
                shown << QStringLiteral("count|%1|%2|0|%3|%4")
                             .arg(count->minimum())
                             .arg(count->maximum())
                             .arg(count->singleStep())
                             .arg(count->text());
        }
        for (QComboBox* c : inputs<QComboBox>(d)) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i);
            shown << QStringLiteral("list|%1|%2").arg(items.join(u';')).arg(c->currentIndex());
        }
        shown << primaryButton(d)->text();
        QCOMPARE(shown, form);
        // The payment list is fetched and compared apart from the form, in the same
        // "list|items|index" notation, and must exist before its items are read.
        QComboBox* ways = payList(d);
        QVERIFY(ways);
        QStringList items;
        for (int i = 0; i < ways->count(); ++i)
            items << ways->itemText(i);
        QCOMPARE(QStringLiteral("list|%1|%2").arg(items.join(u';')).arg(ways->currentIndex()), pay);
    });
}
// Adds the row of the one desk whose index equals only, so a test file can run its own desk by
// itself. For 0 the row is AVN-CHT with quantity -1, its sample reference, a stored quantity of
// 3.5 and the amount "375,000".
inline void aBillShowsItsWorkedValues_rowsOf1(int only)
{
    const double amounts[] = {375000, 44000, 620000, 95000, 1320000, 210000, 750000, 480000, 365000};
    // The row passes -1 as the quantity, which leaves the box alone, so these are the values the
    // boxes open with as well as those the record must store. The amounts above are the totals for
    // exactly these quantities.
    const double quantities[] = {3.5, 3, 3, 180, 8, 1, 45, 7, 5};
    for (int i = 0; i < int(std::size(kCteDesks)); ++i) {
        if (int(i) != only)
            continue;
        QTest::newRow(kCteDesks[i].code) << i << -1.0 << cteText(kCteDesks[i].sample) << quantities[i]
                                         << QLocale(QLocale::English).toString(amounts[i], 'f', 0);
    }
}
inline void aBillShowsItsWorkedValues_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<double>("quantity"); // below 0: as the row opens
    QTest::addColumn<QString>("reference");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("amount");
}

// Follows a single bill through everything it leaves behind: toast, stored record, receipt, table
// row and the form made ready for the next client.
inline void aBillShowsItsWorkedValues()
{
    QFETCH(int, desk);
    QFETCH(double, quantity);
    QFETCH(QString, reference);
    QFETCH(double, stored);
    QFETCH(QString, amount);
    const CteDesk& k = cteDesk(desk);
    PosFixture f;
    QVERIFY(f.open());
    inCteDesk(f, desk, [&](QDialog* d) {
        // The blanks around the name are deliberate: the record, the receipt and the table cell
        // must all show it trimmed.
        cteType(d, QStringLiteral("  Tsavo Holdings Ltd  "), reference, 0);
        cteSetQuantity(d, quantity);
        // Taken before the press, because a successful bill changes the form; the last comparison
        // is built from this snapshot.
        const QStringList typed = cteFormValues(d);
        const QStringList toast = press(d);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        const QJsonArray list = cteStored(f, desk);
        QCOMPARE(list.size(), 1);
        const QJsonObject r = list.at(0).toObject();
        // Each row starts with a new fixture and bills once, so the first number in the sequence
        // is expected.
        const QString number = cteText(k.code) + QStringLiteral("-0001");
        QCOMPARE(r.value(cteText(k.numberKey)).toString(), number);
        // Only the RCP- prefix is known beforehand. The full number is read from the record and
        // then demanded in the toast, the receipt lookup and the last table cell, which ties the
        // four together.
        const QString receipt = r.value(QStringLiteral("receipt_doc_number")).toString();
        QVERIFY2(receipt.startsWith(QStringLiteral("RCP-")), qPrintable(receipt));
        QCOMPARE(toast, (QStringList{cteText(k.doneTitle) + QStringLiteral(" \u2014 ") + number,
                                     QStringLiteral("Receipt ") + receipt + receiptNotPrinted()}));
        // The record holds the evidence as chosen and typed, and the quantity as entered.
        QCOMPARE(r.value(cteText(k.clientKey)).toString(), QStringLiteral("Tsavo Holdings Ltd"));
        QCOMPARE(r.value(cteText(k.referenceKey)).toString(), reference.trimmed());
        // Compared as a JSON value, so a stored 1 or the text "true" would fail where a loose
        // conversion might pass.
        QCOMPARE(r.value(cteText(k.flagKey)), QJsonValue(true));
        QCOMPARE(r.value(cteText(k.quantityKey)).toDouble(), stored);
        QCOMPARE(r.value(QStringLiteral("currency")).toString(), QStringLiteral("KES"));
        // The receipt: paid at once by the desk's method, for the amount the row shows.
        const FinancialDocument paid = cteReceipt(f, receipt);
        QCOMPARE(paid.payment_method, cteText(k.method));
        QCOMPARE(paid.status, QStringLiteral("paid"));
        QCOMPARE(paid.customer_name, QStringLiteral("Tsavo Holdings Ltd"));
        // Formatted like the expected text, with English grouping and no decimals, so 375000
        // becomes "375,000" and the same string can be checked in the table cell below.
        QCOMPARE(QLocale(QLocale::English).toString(paid.grand_total, 'f', 0), amount);
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 0), number);
        QCOMPARE(cellText(t, 0, 1), QStringLiteral("Tsavo Holdings Ltd \u00B7 ") + cteText(k.spec));
        QCOMPARE(cellText(t, 0, 2), reference.trimmed() + QStringLiteral(" \u2713"));
        QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES ") + amount);
        QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u2713 ") + receipt);
        // Ready for the next client: the client emptied, the reference and the quantity kept,
        // the selector back on its blocking item.
        QStringList next = typed;
        next[0].clear();
        next[3] = QStringLiteral("1");
        QCOMPARE(cteFormValues(d), next);
    });
}
inline void theNextRecordAssertsItsOwnSignOff_columns()
{
}

// Bills once, then tries a second client without touching the selector. This proves that the
// clearance given for one record does not carry over to the next.
inline void theNextRecordAssertsItsOwnSignOff()
{
    QFETCH(int, desk);
    const CteDesk& k = cteDesk(desk);
    PosFixture f;
    QVERIFY(f.open());
    inCteDesk(f, desk, [&](QDialog* d) {
        ctePass(d, desk, QStringLiteral("Amboseli Group"));
        QVERIFY(!press(d).isEmpty() && !newestToastIsWarningOn(d->window()));
        // The null reference and -1 leave the first bill's reference in place and the selector as
        // the form reset it. With a client and a reference present, the blocking item alone causes
        // this refusal.
        cteType(d, QStringLiteral("Naivasha Partners"), QString(), -1);
        QCOMPARE(press(d), (QStringList{cteText(k.refusedTitle), cteText(k.gateText)}));
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(cteStored(f, desk).size(), 1);
        // Nothing else is typed again: the client and reference must have survived the refused
        // press for this bill to succeed.
        inputs<QComboBox>(d)[0]->setCurrentIndex(0);
        // The number is 0002 and not 0003, since a refused attempt must not use one up.
        const QString second = cteText(k.code) + QStringLiteral("-0002");
        QCOMPARE(press(d).value(0), cteText(k.doneTitle) + QStringLiteral(" \u2014 ") + second);
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 2);
        // The newest record stands in row 0, which pushes the first one down to row 1.
        QCOMPARE(cellText(t, 0, 0), second);
        QVERIFY(cellText(t, 0, 1).startsWith(QStringLiteral("Naivasha Partners \u00B7 ")));
        QCOMPARE(cellText(t, 1, 0), cteText(k.code) + QStringLiteral("-0001"));
    });
    const QJsonArray list = cteStored(f, desk);
    QCOMPARE(list.size(), 2);
    for (const QJsonValue& r : list)
        QCOMPARE(r.toObject().value(cteText(k.flagKey)), QJsonValue(true));
}
inline void aRefusalChangesNothing_rowsOf1(int only)
{
    for (int i = 0; i < int(std::size(kCteDesks)); ++i) {
        if (int(i) != only)
            continue;
        // Held as a QByteArray so that + can join the suffix; two plain char pointers cannot be
        // added.
        const QByteArray code = kCteDesks[i].code;
        // Two refusals a desk, each isolating one check. A client alone leaves the reference empty
        // and the selector blocking, so the sign-off text is due; a client of blanks has
        // everything else in order, so only the client check can stop it.
        QTest::newRow(code + " a client alone") << i << "Harness Client Ltd" << QString() << -1 << true;
        QTest::newRow(code + " a client of blanks")
            << i << "   " << cteText(kCteDesks[i].sample) << 0 << false;
    }
}
inline void aRefusalChangesNothing_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("reference"); // null: as the row opens
    QTest::addColumn<int>("item");          // -1: as the row opens
    QTest::addColumn<bool>("gate");         // else the family's client check
}

// Takes a picture of the stored list, the document count and the audit count, provokes a refusal,
// then demands that all three are the same. Inside the dialog the table and the typed values must
// stay put too.
inline void aRefusalChangesNothing()
{
    QFETCH(int, desk);
    QFETCH(QString, client);
    QFETCH(QString, reference);
    QFETCH(int, item);
    QFETCH(bool, gate);
    const CteDesk& k = cteDesk(desk);
    PosFixture f;
    QVERIFY(f.open());
    // One record first, so there is a list to keep.
    inCteDesk(f, desk, [&](QDialog* d) {
        ctePass(d, desk, QStringLiteral("Stored First"));
        QVERIFY(!press(d).isEmpty() && !newestToastIsWarningOn(d->window()));
    });
    // Kept as raw text, not parsed, so that even a rewrite with the same records in another order
    // or layout would show up.
    const QString stored = f.store().getSecret(cteListKey(desk));
    QVERIFY(!stored.isEmpty());
    const int documents = int(f.store().getNewestDocuments(PosFixture::kTenant, 100).size());
    const int audited = int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size());
    inCteDesk(f, desk, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        cteType(d, client, reference, item);
        const QStringList typed = cteFormValues(d);
        // Both spies are created after typing and just before the press, because a spy counts only
        // signals sent after its creation. A model reset would mean the table was refilled, and
        // dataChanged that the store announced a write.
        QSignalSpy refills(t->model(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(&f.store(), &VaultCore::dataChanged);
        QCOMPARE(press(d), (QStringList{cteText(k.refusedTitle), cteText(gate ? k.gateText : k.enterText)}));
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(refills.count(), 0);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cteFormValues(d), typed);
    });
    QCOMPARE(f.store().getSecret(cteListKey(desk)), stored);
    QCOMPARE(int(f.store().getNewestDocuments(PosFixture::kTenant, 100).size()), documents);
    QCOMPARE(int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size()), audited);
}
inline void storedRecordsShowWhatTheyHold_rowsOf1(int only)
{
    // Quantities at or under what a bill would carry, as another writer might store them. Each is
    // expected to be priced at a floor, not at zero or a negative sum: the prosthetics desk bills
    // 210,000 for its opening quantity of 1, and its stored 0 shows the same KES 210,000.
    const double below[] = {0.2, 0, -3, 0, -3, 0, 0.4, 0, -3};
    const char* const floors[] = {"KES 90,000",  "KES 19,000",  "KES 250,000", "KES 14,450", "KES 305,000",
                                  "KES 210,000", "KES 134,000", "KES 228,000", "KES 109,000"};
    for (int i = 0; i < int(std::size(kCteDesks)); ++i) {
        if (int(i) != only)
            continue;
        // The flag is false while the reference is present, so the reference cell must read the
        // sample followed by "(not verified)" in place of the check mark a signed record gets.
        QTest::newRow(kCteDesks[i].code)
            << i << false << cteText(kCteDesks[i].sample) << below[i]
            << cteText(kCteDesks[i].sample) + QStringLiteral(" (not verified)") << cteText(floors[i]);
    }
}
inline void storedRecordsShowWhatTheyHold_columns()
{
    QTest::addColumn<int>("desk");
    QTest::addColumn<bool>("gateSigned");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("referenceCell");
    QTest::addColumn<QString>("amountCell");
}

// Bills normally to get a complete record, overwrites a few members in the stored JSON, and
// reopens the desk to see how the table renders them.
inline void storedRecordsShowWhatTheyHold()
{
    QFETCH(int, desk);
    QFETCH(bool, gateSigned);
    QFETCH(QString, reference);
    QFETCH(double, quantity);
    QFETCH(QString, referenceCell);
    QFETCH(QString, amountCell);
    const CteDesk& k = cteDesk(desk);
    PosFixture f;
    QVERIFY(f.open());
    inCteDesk(f, desk, [&](QDialog* d) {
        ctePass(d, desk, QStringLiteral("Written Elsewhere"));
        QVERIFY(!press(d).isEmpty() && !newestToastIsWarningOn(d->window()));
    });
    // The record as another writer left it.
    QJsonArray list = cteStored(f, desk);
    QCOMPARE(list.size(), 1);
    QJsonObject r = list.at(0).toObject();
    // insert replaces the value of a key that is already there, so the members not named here keep
    // what the real bill wrote.
    r.insert(cteText(k.flagKey), gateSigned);
    r.insert(cteText(k.referenceKey), reference);
    r.insert(cteText(k.quantityKey), quantity);
    // An empty receipt number must be shown as a dash in the last column, without the check mark.
    r.insert(QStringLiteral("receipt_doc_number"), QString());
    // toObject gave a copy, so the edited record has to be put back into the array before it is
    // written.
    list.replace(0, r);
    QVERIFY(f.store().setSecret(cteListKey(desk), QString::fromUtf8(QJsonDocument(list).toJson())));
    // The dialog is opened afresh after the write, so the rows checked are built from the altered
    // list.
    inCteDesk(f, desk, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 2), referenceCell);
        QCOMPARE(cellText(t, 0, 3), amountCell);
        QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u2014"));
    });
}
inline void aTenantInUgxBillsInUgx_columns()
{
}

// Bills the same values before and after the tenant's base currency changes, to show that the
// currency belongs to the record: the old row keeps KES while the new one uses UGX.
inline void aTenantInUgxBillsInUgx()
{
    QFETCH(int, desk);
    PosFixture f;
    QVERIFY(f.open());
    inCteDesk(f, desk, [&](QDialog* d) {
        ctePass(d, desk, QStringLiteral("Billed In Shillings"));
        QVERIFY(!press(d).isEmpty() && !newestToastIsWarningOn(d->window()));
    });
    TenantConfig tenant = f.store().tenantConfig();
    tenant.base_currency = QStringLiteral("UGX");
    QVERIFY(f.store().saveTenantConfig(tenant));
    inCteDesk(f, desk, [&](QDialog* d) {
        ctePass(d, desk, QStringLiteral("Kampala Client"));
        QVERIFY(!press(d).isEmpty() && !newestToastIsWarningOn(d->window()));
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 2);
        const QString older = cellText(t, 1, 3);
        QVERIFY2(older.startsWith(QStringLiteral("KES ")), qPrintable(older));
        // mid(4) cuts the four characters "KES " and leaves the figure. The amount is not
        // converted, only relabelled: for the charter desk "KES 375,000" calls for "UGX 375,000".
        QCOMPARE(cellText(t, 0, 3), QStringLiteral("UGX ") + older.mid(4));
    });
    // Index 0 is the newest record, the one billed after the change; its own currency and that of
    // its receipt must agree.
    const QJsonObject newest = cteStored(f, desk).at(0).toObject();
    QCOMPARE(newest.value(QStringLiteral("currency")).toString(), QStringLiteral("UGX"));
    QCOMPARE(cteReceipt(f, newest.value(QStringLiteral("receipt_doc_number")).toString()).currency,
             QStringLiteral("UGX"));
}
} // namespace zuvenika::test::sign_off_cases
