/*
 * Puts twelve registers of the documents page through the same five data-driven tests, with a
 * table of their texts, keys and samples standing in for code of their own. A test looks its
 * register up by code, opens the real dialog over a fresh DocumentsFixture, fills the row through
 * the helpers and presses the action. The outcome is then read back from the toast, the register's
 * table, the stored JSON list and, for the worked examples, the invoice and the page's own list.
 * Two registers, EVB-SWP and ENV-LAB, are gated on a measured number and the others on a yes/no
 * selector, which is the one branch most helpers take. After a record is saved the evidence is
 * unset again, so it has to be given anew before each further passing press.
 */
#pragma once
// The certify-and-invoice registers of the documents page, from e-waste lots to carbon offsets, on
// the real page and store: each row opens with its evidence unset (the sign-off on its blocking
// choice, the reference empty under the sample it stands for, the reading "— not measured —"),
// invoices its worked amount once the evidence is given (an unpaid invoice the page lists at once),
// leaves each record with the evidence the user chose or typed, refuses what the store refuses
// without changing anything, and marks every stored record as it stands.
// Each member's test file in the sector folders runs only its own rows of these cases.
#include "../../industry/IndustryDialogDriver.h"
#include "../DocumentsFixture.h"
#include "MemberRows.h"
#include "TestRegistry.h"
#include "store/VaultCore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace certify_evidence_cases {
// A register by its code: how the page opens it, its stored list, its texts and the members its
// row fills.
struct CwsRegister
{
    // The rows below fill these fields by position, and most are plain strings, so a field put in
    // the middle would shift the texts after it and still compile. Add new ones at the end with a
    // default, as the last three have. The code also starts the record numbers: EWS-ITD gives
    // EWS-ITD-0001.
    const char* code;
    const char* title;
    // A pointer to the page's member that opens the dialog, so that one helper can open any
    // register of the table.
    void (DocumentsPage::*open)();
    // The front part of the storage key; the tenant id is put behind it, as in
    // ewaste_itad_manifests_tenant-docs-1.
    const char* key;
    const char* clientHint;
    // Ends in a dash and a space because the record's number is joined straight to it in the
    // expected toast title.
    const char* doneTitle;
    // The one title over both refusal texts that follow: the gate text when the evidence does not
    // pass, the entry text when the client is blank.
    const char* blockedTitle;
    const char* gate;
    const char* entry;
    const char* sample; // the reference the row shows before one is typed
    const char* referenceKey;
    const char* evidenceKey; // the sign-off flag, or the measured value
    // The quantity's key in the stored record. What it counts differs by register: kilograms,
    // swaps, acres or, for ARC-DSN, a fee in percent.
    const char* quantityKey;
    const char* spec;                    // what follows the client in the second column
    // The null default is what makes a register a sign-off one: cwsMeasured looks at nothing else.
    // Rows without a reading can therefore stop at the text before it.
    const char* measuredLabel = nullptr; // none: a sign-off selector
    double measuredStart = 0;            // the reading the worked example types
    bool referenceStarts = false;        // the reference is no gate's: it starts at the sample
};

// clang-format off
const CwsRegister kCwsRegisters[] = {
    {"EWS-ITD", "E-Waste Recycling & ITAD Certified Data-Wipe Serial Destruction Manifest (EWS-ITD)",
     &DocumentsPage::openEwasteItadManifestsDialog, "ewaste_itad_manifests_", "Corporate Client Name",
     "ITAD Manifest Certified \u2014 ", "ITAD Wipe & NEMA Gate Blocked",
     "ITAD Wipe & NEMA Gate Blocked: Valid NIST/DoD wipe certificate and NEMA e-waste permit clearance are required.",
     "Enter corporate client and valid e-waste disposal weight and fee.", "NIST-800-88-WIPE-2026",
     "nist_data_wipe_cert_ref", "nema_ewaste_permit_cleared", "gross_ewaste_weight_kg",
     "40x Retired Laptops & 6x Rack Servers"},
    {"EVB-SWP", "E-Mobility Battery-Swap Station Fleet Subscription & SOH% Safety Gate (EVB-SWP)",
     &DocumentsPage::openEvBatterySwapStationDialog, "ev_battery_swap_logs_", "Rider / E-Mobility Fleet Account",
     "Swaps Billed \u2014 ", "Battery SOH Safety Gate Blocked",
     "Battery SOH Safety Gate Blocked: Pack State-of-Health below 70% must be quarantined instead of dispatched.",
     "Enter fleet/rider account and valid swap billing count & rate.", "LFP-72V-PACK-8812",
     "battery_pack_serial_id", "measured_soh_percent", "swaps_billed_count", "LFP-72V-PACK-8812",
     "State of Health", 92, true},
    {"GIS-SRV", "Land Surveying, GIS Mapping & Cadastral Deed-Plan Beacon Certifier Desk (GIS-SRV)",
     &DocumentsPage::openLandSurveyDeedJobsDialog, "land_survey_deed_jobs_", "Land Owner / Property Developer",
     "Beacons Certified \u2014 ", "Surveyor Beacon Gate Blocked",
     "Surveyor Beacon Gate Blocked: Verified cadastral beacons and Licensed Surveyor (ISK) sign-off are required.",
     "Enter landowner/developer name and valid survey acreage & fee.", "Surv. J. Doe \u00B7 ISK-LS-402",
     "licensed_surveyor_isk_ref", "beacons_verified_cleared", "acres_surveyed", "LR 100/2000 \u00B7 Kiambu \u00B7 5.0 Acres"},
    {"MTR-CAL", "Metrology, Lab Scale & Industrial Instrument ISO-17025 Calibration Desk (MTR-CAL)",
     &DocumentsPage::openMetrologyCalibrationDialog, "metrology_calibration_jobs_", "Client Lab / Factory Name",
     "Calibrated \u2014 ", "ISO-17025 Calibration Gate Blocked",
     "ISO-17025 Calibration Gate Blocked: Traceable KEBS/NIST reference and tolerance pass are required.",
     "Enter client lab/factory and valid instrument calibration count & fee.", "KEBS-ISO17025-2026-884",
     "kebs_nist_traceability_ref", "calibration_tolerance_passed", "instruments_calibrated_count",
     "Lab Analytical Balance \u00B7 SN-44120"},
    {"FIR-EXT", "Fire Suppression, Hydrant & Extinguisher Hydrostatic Test & Fire Cert Desk (FIR-EXT)",
     &DocumentsPage::openFireSafetyServiceDialog, "fire_safety_service_jobs_", "Premises / Commercial Park Client",
     "Fire Safety Certified \u2014 ", "Fire Safety Compliance Gate Blocked",
     "Fire Safety Compliance Gate Blocked: Hydrostatic pressure pass and County Fire certificate ref are required.",
     "Enter client premises name and valid cylinder count & service fee.", "NCC-FIRE-2026-5521",
     "county_fire_cert_ref", "hydrostatic_pressure_passed", "cylinders_serviced_count",
     "24x 9kg CO2/DCP Extinguishers & Hose Reels"},
    {"BIO-WST", "Biohazard / Medical Waste Autoclave Spore-Test & NEMA Destruction Desk (BIO-WST)",
     &DocumentsPage::openBiomedicalWasteDialog, "biomedical_waste_autoclave_lots_", "Hospital / Clinic Client Name",
     "Bio-Waste Cleared \u2014 ", "Biohazard Autoclave Gate Blocked",
     "Biohazard Autoclave Gate Blocked: Passed autoclave spore-test and NEMA biomedical cert ref are required.",
     "Enter hospital/clinic client and valid biomedical waste kg & rate.", "NEMA-BIOWST-2026-309",
     "nema_bio_destruction_cert_ref", "autoclave_spore_test_passed", "gross_weight_kg",
     "Infectious Sharps & Red-Bag Waste \u00B7 18 Bins"},
    {"ENV-LAB", "Environmental Water Quality & Effluent Lab Analysis & NEMA Limit Gate (ENV-LAB)",
     &DocumentsPage::openEnvironmentalWaterLabDialog, "environmental_water_lab_orders_",
     "Client Factory / Industrial Estate", "Lab Certified \u2014 ", "NEMA Environmental Lab Gate Blocked",
     "NEMA Environmental Lab Gate Blocked: Effluent pH (6.5-8.5), discharge compliance pass, and lead chemist "
     "sign-off are required.",
     "Enter client factory/estate and valid lab sample count & rate.", "Chem. A. Sample \u00B7 NEMA-LAB-104",
     "lead_chemist_sign_off_ref", "measured_ph_level", "samples_analyzed_count",
     "Effluent Discharge & Borehole Potability \u00B7 6 Params", "Effluent pH", 7.2},
    {"GEO-SPT", "Geotechnical Soil Core Drilling, SPT Bearing Report & EBK Civil Engineer Gate (GEO-SPT)",
     &DocumentsPage::openGeotechSoilCoreDialog, "geotech_soil_core_jobs_", "Developer / High-Rise Tower Project",
     "Geotech Certified \u2014 ", "Geotech Engineer Gate Blocked",
     "Geotech Engineer Gate Blocked: Registered Civil/Geotech Engineer sign-off and EBK ref are required.",
     "Enter tower/developer project and valid drilled core meters & rate.", "Eng. A. Sample \u00B7 EBK-CE-3104",
     "ebk_geotech_eng_ref", "civil_geotech_eng_signed", "drilled_meters_total",
     "4x 20m Core Boreholes \u00B7 Triaxial & SPT Bearing"},
    {"ARC-DSN", "Architectural, Structural & QS Design Milestone & BORAQS/NCA Gate (ARC-DSN)",
     &DocumentsPage::openArchitecturalDesignDialog, "architectural_design_milestones_",
     "Property Developer / Client Name", "Design Approved \u2014 ", "BORAQS / NCA Design Gate Blocked",
     "BORAQS / NCA Design Gate Blocked: County/NCA drawing approval and BORAQS architect stamp ref are required.",
     "Enter developer client name and valid design milestone fee.", "Arch. A. Sample \u00B7 BORAQS-A1092",
     "boraqs_architect_stamp_ref", "nca_county_drawings_approved", "milestone_fee_percent",
     "Mixed-Use 14-Floor Plaza \u00B7 Detailed Working Drawings"},
    {"ASY-LAB", "Precious Minerals Fire-Assay Lab & Chain-of-Custody Seal Gate (ASY-LAB)",
     &DocumentsPage::openMineralAssayLabDialog, "mineral_assay_lab_batches_", "Miner / Bullion Refiner Client",
     "Bullion Certified \u2014 ", "Mineral Assay Chain-of-Custody Gate Blocked",
     "Mineral Assay Chain-of-Custody Gate Blocked: Tamper-evident sample seal integrity and Chief Assayer sign-off "
     "are required before issuing bullion certificate.",
     "Enter miner/bullion client and valid fire-assay sample batch fee.", "MIN-ASY-CHIEF-2026-091",
     "chief_assayer_sign_off_ref", "chain_of_custody_seal_intact", "samples_assayed",
     "Gold Dor\u00E9 Bar \u00B7 Fire-Assay + ICP-OES 99.4% Au"},
    {"BIO-GAS", "Industrial Biogas Digester, Methane CHP & NEMA Gas-Leak Safety Gate (BIO-GAS)",
     &DocumentsPage::openBiogasDigesterPlantDialog, "biogas_digester_plant_projects_",
     "Agro-Industrial Plant / Dairy Co-op Client", "Biogas Plant Commissioned \u2014 ",
     "Biogas NEMA Pressure-Leak Gate Blocked",
     "Biogas NEMA Pressure-Leak Gate Blocked: Passed methane leak-pressure test and NEMA commissioning reference are "
     "required before handover.",
     "Enter farm/agro-industrial client and valid biogas digester dome rate.", "NEMA-BIOGAS-2026-309",
     "nema_commissioning_ref", "nema_gas_leak_pressure_passed", "digester_volume_m3",
     "120 m\u00B3 Fixed-Dome Digester + 30kW Methane CHP Genset"},
    {"CRB-MRV", "Carbon Credit MRV Audit & Verra/Gold-Standard Vintage Registry Gate (CRB-MRV)",
     &DocumentsPage::openCarbonCreditMrvDialog, "carbon_credit_mrv_batches_",
     "Corporate ESG Offset Buyer / Registry Account", "Carbon Vintage Settled \u2014 ",
     "Carbon MRV Registry Gate Blocked",
     "Carbon MRV Registry Gate Blocked: Independent MRV verification and Verra/Gold-Standard vintage serial "
     "reference are required before settlement.",
     "Enter corporate ESG offset buyer and valid verified tCO2e rate.", "VCS-KE-2026-0001-2500",
     "verra_registry_serial_ref", "independent_mrv_and_serial_retired", "verified_tonnes_co2e",
     "2026 Kenya Clean-Cookstove Vintage \u00B7 Verra VCS"},
};
// clang-format on

inline const CwsRegister& cwsRegister(const QString& code)
{
    // The reference returned points into the table, which lives as long as the program, so tests
    // and dialog callbacks may hold on to it.
    for (const CwsRegister& r : kCwsRegisters)
        if (code == QLatin1String(r.code))
            return r;
    // A code missing from the table is a mistake in a data row. qFatal ends the whole run there,
    // which is also why no value has to be returned after it.
    qFatal("no register %s", qPrintable(code));
}

// Tells the two kinds of evidence apart. The helpers and tests branch on this and not on the code,
// so a further measured register needs only its table row and data rows.
inline bool cwsMeasured(const CwsRegister& r)
{
    return r.measuredLabel != nullptr;
}

// Opens the register from the page and runs `act` on its dialog. A QVERIFY or QCOMPARE that fails
// inside `act` leaves only that callback, not the test function, so checks that depend on one
// another belong in the same callback.
inline void inCwsRegister(DocumentsFixture& f, const CwsRegister& r, const std::function<void(QDialog*)>& act)
{
    // The brackets around the member access are needed, since a call binds tighter than `.*`. The
    // title, like the other texts with characters beyond ASCII, is read as UTF-8.
    inDeskDialog(QString::fromUtf8(r.title), act, [&f, &r] { (f.page().*r.open)(); });
}

// What the reading box shows while nothing is entered. The tests compare the box's text with this,
// because its value is a number even then.
const QString kCwsUnmeasured = QStringLiteral("\u2014 not measured \u2014");

// The evidence as the worked examples give it: the cleared choice, or the reading typed at
// `reading` (below 0: left unset).
inline void cwsGiveEvidence(QDialog* d, const CwsRegister& r, double reading)
{
    // The reading counts only for a measured register; a sign-off one ignores it and takes choice
    // 0, the cleared one. Callers can thus pass measuredStart for either kind, although it is 0
    // for sign-off registers.
    if (cwsMeasured(r))
        measure(readingBox(d), reading);
    else
        inputs<QComboBox>(d)[0]->setCurrentIndex(0);
}

// The row as the worked examples fill it: the client and the sample reference typed (with blanks
// about them), then the evidence.
inline void cwsFillPassing(QDialog* d, const CwsRegister& r, double reading, const QString& reference = QString())
{
    // The client is the first text field and the reference the second, an order the opening test
    // checks by their hints. The blanks are there so that a stored name or reference still
    // carrying them would show.
    inputs<QLineEdit>(d)[0]->setText(QStringLiteral("  Nairobi Client Ltd  "));
    // An empty `reference` means the register's own sample. One blank goes on each side, and the
    // worked examples later expect the field to keep both while the record holds the trimmed text.
    inputs<QLineEdit>(d)[1]->setText(
        QStringLiteral(" %1 ").arg(reference.isEmpty() ? QString::fromUtf8(r.sample) : reference));
    // A reading below 0 leaves a measured register complete but for its evidence, so a refusal can
    // then have no other cause.
    cwsGiveEvidence(d, r, reading);
}

// The raw text under the tenant's key, for checks that nothing was written at all: an empty list
// written as [] would differ from no text.
inline QString cwsStoredText(DocumentsFixture& f, const CwsRegister& r)
{
    return f.store().getSecret(QString::fromUtf8(r.key) + DocumentsFixture::kTenant);
}

// The stored records as JSON. With nothing stored, the parse gives a null document and so an empty
// array; make sure a record is there before taking the first.
inline QJsonArray cwsStored(DocumentsFixture& f, const CwsRegister& r)
{
    return QJsonDocument::fromJson(cwsStoredText(f, r).toUtf8()).array();
}

// The codes in table order. The refusal rows are built from this list, so a register added to the
// table gets its refusals without new data rows.
inline QStringList cwsCodes()
{
    QStringList out;
    for (const CwsRegister& r : kCwsRegisters)
        out << QString::fromUtf8(r.code);
    return out;
}

// The toast expected when a reading was left unset, title first and text second: for EVB-SWP the
// text is "Enter the measured State of Health; nothing was saved." Only for measured registers, as
// the others have no label to put in.
inline QStringList cwsNotMeasured(const CwsRegister& r)
{
    return {QStringLiteral("Not Measured"),
            QStringLiteral("Enter the measured %1; nothing was saved.").arg(QString::fromUtf8(r.measuredLabel))};
}

} // namespace certify_evidence_cases

using namespace certify_evidence_cases;

// Each test function makes its own fixture, so every data row starts from an empty shop and its
// first record is number 0001. The first argument of a data row is the register's code, by which a
// member's rows are told from the rest; the second is the name the row runs under.
class CertifyEvidenceCases : public MemberCases<QString>
{
    Q_OBJECT

private slots:
    // QtTest calls this after each data row, a failed one included, so what one row left waiting
    // does not carry over into the next.
    void cleanup() { dropDeskAnswers(); }

    // Each row opens with its evidence unset and the rest as the register gives it: the reference
    // empty under the family's sample (the pack serial, which no gate reads, at the record's own),
    // the sign-off selector with its two choices on the blocking one, the quantity box at its
    // range, decimals, start and unit, and the action's text.
    void theRowOpensWithItsEvidenceUnset_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("choices"); // empty: a measured register
        QTest::addColumn<QStringList>("quantityBox"); // minimum, maximum, decimals, as shown
        QTest::addColumn<QString>("action");
        // In Qt a single & in a button's text marks a shortcut key, so the && expected here is
        // what shows as one &. The two leading blanks belong to the text as well and are compared
        // exactly.
        m_rows.row("EWS-ITD", "EWS-ITD") << "EWS-ITD" << QStringList{"NEMA E-Waste Cleared \u2713", "NEMA Uncleared (Block)"}
                                 << QStringList{"1", "50000", "2", "320.00 kg"} << "  Certify Wipe && Invoice";
        // No choices are expected here, since the state of health is typed. The empty list also
        // tells the test to look for a second number box.
        m_rows.row("EVB-SWP", "EVB-SWP") << "EVB-SWP" << QStringList() << QStringList{"1", "5000", "0", "30 swaps"}
                                 << "  Verify SOH && Bill Swaps";
        m_rows.row("GIS-SRV", "GIS-SRV") << "GIS-SRV" << QStringList{"Beacons Verified \u2713", "Unverified (Block)"}
                                 << QStringList{"0.1", "10000", "2", "5.00 acres"} << "  Certify Beacons && Invoice";
        m_rows.row("MTR-CAL", "MTR-CAL") << "MTR-CAL"
                                 << QStringList{"ISO Tolerance Passed \u2713", "Out-of-Tolerance (Block)"}
                                 << QStringList{"1", "500", "0", "5 units"} << "  Certify && Invoice Lab";
        m_rows.row("FIR-EXT", "FIR-EXT") << "FIR-EXT"
                                 << QStringList{"Hydrostatic Test Passed \u2713", "Failed Pressure (Block)"}
                                 << QStringList{"1", "2000", "0", "24 cyls"} << "  Certify Fire && Invoice";
        m_rows.row("BIO-WST", "BIO-WST") << "BIO-WST" << QStringList{"Spore Test Passed \u2713", "Failed Spore (Block)"}
                                 << QStringList{"1", "50000", "2", "420.00 kg"} << "  Verify Autoclave && Bill";
        m_rows.row("ENV-LAB", "ENV-LAB") << "ENV-LAB" << QStringList() << QStringList{"1", "200", "0", "6 smpls"}
                                 << "  Verify NEMA && Invoice";
        m_rows.row("GEO-SPT", "GEO-SPT") << "GEO-SPT" << QStringList{"EBK Geotech Signed \u2713", "Unsigned (Block)"}
                                 << QStringList{"1", "5000", "2", "80.00 m"} << "  Certify && Bill Geotech";
        // The quantity is a share of a fee and not an amount of goods, hence the range of 0.1 to
        // 20 and the start of 1.50%.
        m_rows.row("ARC-DSN", "ARC-DSN") << "ARC-DSN"
                                 << QStringList{"NCA/County Approved \u2713", "Pending Approval (Block)"}
                                 << QStringList{"0.1", "20", "2", "1.50% fee"} << "  Approve && Bill Stage";
        m_rows.row("ASY-LAB", "ASY-LAB") << "ASY-LAB" << QStringList{"Custody Seal Intact \u2713", "Broken Seal (Block)"}
                                 << QStringList{"1", "500", "0", "12 samples"} << "  Certify && Bill Assay";
        m_rows.row("BIO-GAS", "BIO-GAS") << "BIO-GAS" << QStringList{"Gas-Leak Pressure OK \u2713", "Pressure Fail (Block)"}
                                 << QStringList{"10", "5000", "2", "120.00 m\u00B3"} << "  Commission && Bill";
        m_rows.row("CRB-MRV", "CRB-MRV") << "CRB-MRV"
                                 << QStringList{"MRV Verified & Retired \u2713", "Unverified Vintage (Block)"}
                                 << QStringList{"10", "500000", "0", "2500 tCO2e"} << "  Verify && Settle MRV";
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void theRowOpensWithItsEvidenceUnset()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, choices);
        QFETCH(QStringList, quantityBox);
        QFETCH(QString, action);
        const CwsRegister& reg = cwsRegister(code);
        DocumentsFixture f;
        QVERIFY(f.open());
        inCwsRegister(f, reg, [&](QDialog* d) {
            // Exactly the client and the reference are expected. Later helpers reach them by
            // index, so a third text field in the row would break more than this check.
            const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
            QCOMPARE(texts.size(), 2);
            QCOMPARE(texts[0]->text(), QString());
            QCOMPARE(texts[0]->placeholderText(), QString::fromUtf8(reg.clientHint));
            // EVB-SWP is the one register whose second field starts filled. For the rest the
            // sample may stand only as the placeholder, because a reference already in the field
            // would pass for one the user had given.
            if (reg.referenceStarts) {
                QCOMPARE(texts[1]->text(), QString::fromUtf8(reg.sample));
            } else {
                QCOMPARE(texts[1]->text(), QString());
                QCOMPARE(texts[1]->placeholderText(), QString::fromUtf8(reg.sample));
            }
            const QList<QComboBox*> lists = inputs<QComboBox>(d);
            QStringList shown;
            // The size test inside the loop's condition keeps lists[0] from being read when there
            // is no selector. `shown` then stays empty, which is what a measured register expects
            // and what fails for a sign-off one.
            for (int i = 0; lists.size() == 1 && i < lists[0]->count(); ++i)
                shown << lists[0]->itemText(i);
            QCOMPARE(shown, choices);
            // Index 1 is the blocking choice, so pressing the button straight away cannot certify
            // anything. Reading lists[0] is sound here, as the comparison above has already left
            // the callback if the selector was missing.
            if (!choices.isEmpty())
                QCOMPARE(lists[0]->currentIndex(), 1);
            const QList<QAbstractSpinBox*> boxes = inputs<QAbstractSpinBox>(d);
            // A measured register has two number boxes, the quantity first and the reading second;
            // a sign-off one has the quantity alone.
            QCOMPARE(boxes.size(), choices.isEmpty() ? 2 : 1);
            if (choices.isEmpty())
                QCOMPARE(boxes[1]->text(), kCwsUnmeasured);
            QStringList quantity;
            // Whole-number boxes have no decimals() to ask, so "0" is written for them. A box of
            // neither type would add only its text and fail the comparison. QString::number gives
            // a double six significant digits: 50000 comes out plain, but a limit of 1000000 would
            // read 1e+06.
            if (auto* whole = qobject_cast<QSpinBox*>(boxes[0]))
                quantity << QString::number(whole->minimum()) << QString::number(whole->maximum()) << "0";
            else if (auto* number = qobject_cast<QDoubleSpinBox*>(boxes[0]))
                quantity << QString::number(number->minimum()) << QString::number(number->maximum())
                         << QString::number(number->decimals());
            // The shown text carries the start value, its decimals and the unit together, as in
            // "320.00 kg".
            quantity << boxes[0]->text();
            QCOMPARE(quantity, quantityBox);
            QCOMPARE(primaryButton(d)->text(), action);
        });
    }

    // Every reading a gate tests opens "— not measured —" under its label, keeps its range, step and
    // unit, and is never entered for the user: with everything else set it is refused before the
    // store is asked; typed at the worked value it invoices, and is unset again for the next record.
    void eachReadingIsEnteredByTheUser_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("range"); // lowest, highest, step, as typed at the worked value
        // The lowest value given is the lowest real reading, not the box's minimum, which lies one
        // step below it and stands for "not measured".
        m_rows.row("EVB-SWP", "EVB-SWP state of health") << "EVB-SWP" << QStringList{"30", "100", "1", "92.00% SOH"};
        m_rows.row("ENV-LAB", "ENV-LAB effluent pH") << "ENV-LAB" << QStringList{"1", "14", "0.1", "7.20"};
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void eachReadingIsEnteredByTheUser()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, range);
        const CwsRegister& reg = cwsRegister(code);
        DocumentsFixture f;
        QVERIFY(f.open());
        inCwsRegister(f, reg, [&](QDialog* d) {
            QDoubleSpinBox* reading = readingBox(d);
            QVERIFY(reading);
            // Checked before anything is typed, as the row is first seen.
            QCOMPARE(reading->text(), kCwsUnmeasured);
            QStringList labels;
            // Gathers the labels shown in the dialog but outside the table, whose cells may hold
            // labels of their own. isVisibleTo(d) asks whether a label would show with the dialog,
            // so it does not depend on the window being on screen.
            for (QLabel* l : d->findChildren<QLabel*>())
                if (l->isVisibleTo(d) && !registerTable(d)->isAncestorOf(l) && !l->text().isEmpty())
                    labels << l->text();
            QVERIFY2(labels.contains(QString::fromUtf8(reg.measuredLabel)), qPrintable(labels.join(u'|')));
            // Client and reference are valid and the reading alone is left out, so the refusal
            // below can come only from the missing reading.
            cwsFillPassing(d, reg, -1);
            {
                // Made after the fields are filled and just before the press, so that filling them
                // does not count as a change. The block ends its life before the press that is
                // meant to save.
                const RefusalWitness witness(f.store(), DocumentsFixture::kTenant, QString::fromUtf8(reg.key), d);
                QCOMPARE(press(d), cwsNotMeasured(reg));
                QVERIFY(newestToastIsWarningOn(d->window()));
                QCOMPARE(witness.changes(), QStringList());
            }

            // A spin box holds a value to its range, so one past the top must come back as the
            // top: 101 becomes 100 for the state of health, 15 becomes 14 for the pH.
            reading->setValue(reading->maximum() + 1);
            QCOMPARE(reading->value(), range[1].toDouble());
            reading->setValue(reg.measuredStart);
            // Minimum plus one step is the lowest reading that can be entered: 29 + 1 = 30 for the
            // state of health and 0.9 + 0.1 = 1 for the pH.
            QCOMPARE(QStringList({QString::number(reading->minimum() + reading->singleStep()),
                                  QString::number(reading->maximum()), QString::number(reading->singleStep()),
                                  reading->text()}),
                     range);
            // The same row with only the reading added now goes through.
            const QStringList done = press(d);
            // Number 0001 shows that the refused press used up no number. value(0) gives an empty
            // string when no toast came, so the comparison fails without reading past the end of
            // the list.
            QCOMPARE(done.value(0), QString::fromUtf8(reg.doneTitle) + code + QStringLiteral("-0001"));
            QCOMPARE(cwsStored(f, reg).size(), 1);
            QCOMPARE(cwsStored(f, reg)[0].toObject().value(QString::fromUtf8(reg.evidenceKey)).toDouble(),
                     reg.measuredStart);
            // Unset again after the save, so the next record cannot take over this one's reading
            // by accident.
            QCOMPARE(reading->text(), kCwsUnmeasured);
        });
    }

    // The worked examples, the evidence given: the toast naming the record and the invoice, the new
    // row's cells, an unpaid invoice the page's "Unpaid Invoices" filter lists at once; the record
    // holds the reference typed (trimmed) and the choice or reading given, the water lab its
    // attested discharge check; only the client is emptied, the sign-off back on its blocking choice
    // and the reading unset; a second record for another client takes the next number and the top.
    void theWorkedExamplesInvoice_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("quantity"); // below 0: as the row opens
        QTest::addColumn<QString>("evidence");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<double>("storedQuantity");
        QTest::addColumn<QString>("reference"); // empty: the sample typed
        // The amounts follow from a rate, in some registers over a fixed fee. Here it is 140 a
        // kilogram with no fee: 320 × 140 = 44,800, and the 12.5 kg row further down gives 1,750.
        m_rows.row("EWS-ITD", "EWS-ITD") << "EWS-ITD" << -1.0 << "NIST-800-88-WIPE-2026 \u2713" << "44,800" << 320.0 << "";
        // 250 a swap: 30 × 250 = 7,500. The evidence cell shows the reading and not the pack
        // serial, which stands in the second column.
        m_rows.row("EVB-SWP", "EVB-SWP") << "EVB-SWP" << -1.0 << "92% SOH \u2713" << "7,500" << 30.0 << "";
        m_rows.row("GIS-SRV", "GIS-SRV") << "GIS-SRV" << -1.0 << "Surv. J. Doe \u00B7 ISK-LS-402 \u2713" << "115,000" << 5.0
                                 << "";
        m_rows.row("MTR-CAL", "MTR-CAL") << "MTR-CAL" << -1.0 << "KEBS-ISO17025-2026-884 \u2713" << "32,500" << 5.0 << "";
        m_rows.row("FIR-EXT", "FIR-EXT") << "FIR-EXT" << -1.0 << "NCC-FIRE-2026-5521 \u2713" << "43,200" << 24.0 << "";
        m_rows.row("BIO-WST", "BIO-WST") << "BIO-WST" << -1.0 << "NEMA-BIOWST-2026-309 \u2713" << "69,300" << 420.0 << "";
        m_rows.row("ENV-LAB", "ENV-LAB") << "ENV-LAB" << -1.0 << "pH 7.2 \u2713" << "51,000" << 6.0 << "";
        // 4,200 a metre over a fixed 55,000: 80 × 4,200 + 55,000 = 391,000. The unsigned 10 m
        // record in the stored-record test, at 97,000, fits the same sum.
        m_rows.row("GEO-SPT", "GEO-SPT") << "GEO-SPT" << -1.0 << "Eng. A. Sample \u00B7 EBK-CE-3104 \u2713" << "391,000"
                                 << 80.0 << "";
        // 1.5% comes to 1,800,000, so one percent is worth 1,200,000; the two further ARC-DSN rows
        // try the ends of the box at that same worth.
        m_rows.row("ARC-DSN", "ARC-DSN") << "ARC-DSN" << -1.0 << "Arch. A. Sample \u00B7 BORAQS-A1092 \u2713" << "1,800,000"
                                 << 1.5 << "";
        // 8,500 a sample over a fixed 25,000: 12 × 8,500 + 25,000 = 127,000.
        m_rows.row("ASY-LAB", "ASY-LAB") << "ASY-LAB" << -1.0 << "MIN-ASY-CHIEF-2026-091 \u2713" << "127,000" << 12.0 << "";
        m_rows.row("BIO-GAS", "BIO-GAS") << "BIO-GAS" << -1.0 << "NEMA-BIOGAS-2026-309 \u2713" << "2,420,000" << 120.0 << "";
        // 1,400 a tonne over a fixed 180,000: 2,500 × 1,400 + 180,000 = 3,680,000.
        m_rows.row("CRB-MRV", "CRB-MRV") << "CRB-MRV" << -1.0 << "VCS-KE-2026-0001-2500 \u2713" << "3,680,000" << 2500.0
                                 << "";
        // The least the box allows still bears the fixed fee: 0.1 × 18,000 + 25,000 = 26,800,
        // against 5 × 18,000 + 25,000 = 115,000 for the row as it opens.
        m_rows.row("GIS-SRV", "GIS-SRV the least acreage") << "GIS-SRV" << 0.1 << "Surv. J. Doe \u00B7 ISK-LS-402 \u2713"
                                                   << "26,800" << 0.1 << "";
        m_rows.row("ARC-DSN", "ARC-DSN the least fee") << "ARC-DSN" << 0.1 << "Arch. A. Sample \u00B7 BORAQS-A1092 \u2713"
                                               << "120,000" << 0.1 << "";
        m_rows.row("ARC-DSN", "ARC-DSN the most fee") << "ARC-DSN" << 20.0 << "Arch. A. Sample \u00B7 BORAQS-A1092 \u2713"
                                              << "24,000,000" << 20.0 << "";
        // 14,500 a cubic metre over a fixed 680,000: 10 × 14,500 + 680,000 = 825,000, and 120 m³
        // gives the 2,420,000 above.
        m_rows.row("BIO-GAS", "BIO-GAS the least volume") << "BIO-GAS" << 10.0 << "NEMA-BIOGAS-2026-309 \u2713" << "825,000"
                                                  << 10.0 << "";
        m_rows.row("EWS-ITD", "EWS-ITD a part kilogram") << "EWS-ITD" << 12.5 << "NIST-800-88-WIPE-2026 \u2713" << "1,750"
                                                 << 12.5 << "";
        // A name other than the sample, to show that the cell and the record take what was typed
        // and not a built-in text.
        m_rows.row("GEO-SPT", "GEO-SPT another engineer") << "GEO-SPT" << -1.0 << "Eng. W. Otieno \u00B7 EBK-CE-7781 \u2713"
                                                  << "391,000" << 80.0 << "Eng. W. Otieno \u00B7 EBK-CE-7781";
        // The evidence cell shows the pH, so a change of chemist is seen only in the stored
        // record, which the test compares with the typed reference.
        m_rows.row("ENV-LAB", "ENV-LAB another chemist") << "ENV-LAB" << -1.0 << "pH 7.2 \u2713" << "51,000" << 6.0
                                                 << "Chem. R. Njeri \u00B7 NEMA-LAB-221";
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void theWorkedExamplesInvoice()
    {
        QFETCH(QString, code);
        QFETCH(double, quantity);
        QFETCH(QString, evidence);
        QFETCH(QString, amount);
        QFETCH(double, storedQuantity);
        QFETCH(QString, reference);
        const CwsRegister& reg = cwsRegister(code);
        // The reference without the blanks cwsFillPassing puts around it: what the record must
        // hold, and what the field must still show between its blanks.
        const QString typed = reference.isEmpty() ? QString::fromUtf8(reg.sample) : reference;
        DocumentsFixture f;
        QVERIFY(f.open());
        // Makes the page and builds its content first, so that whatever it connects while being
        // built is already there to be cut by the next statement.
        f.a();
        // The page hears of the invoice only from the register itself.
        QObject::disconnect(&f.store(), &VaultCore::dataChanged, &f.page(), nullptr);
        inCwsRegister(f, reg, [&](QDialog* d) {
            cwsFillPassing(d, reg, reg.measuredStart, reference);
            // Box 0 is the quantity in both kinds of register. A negative quantity leaves the
            // start value alone, so most rows also prove the default's amount.
            if (quantity >= 0)
                setNumberBox(inputs<QAbstractSpinBox>(d)[0], quantity);
            // Noted before the press, to be compared afterwards: the quantity must stay for the
            // next record.
            const QString quantityShown = inputs<QAbstractSpinBox>(d)[0]->text();
            const QStringList toast = press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            const QString number = code + QStringLiteral("-0001");
            QCOMPARE(cellText(t, 0, 0), number);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Nairobi Client Ltd \u00B7 ") + QString::fromUtf8(reg.spec));
            QCOMPARE(cellText(t, 0, 2), evidence);
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES ") + amount);
            QVERIFY2(cellText(t, 0, 4).startsWith(QStringLiteral("\u2713 INV-")), qPrintable(cellText(t, 0, 4)));
            // Drops the tick and the blank after it, two characters, and leaves the bare number by
            // which the store finds the invoice.
            const QString invoice = cellText(t, 0, 4).mid(2);
            QCOMPARE(toast, (QStringList{QString::fromUtf8(reg.doneTitle) + number, QStringLiteral("Invoice ") + invoice}));

            FinancialDocument doc;
            // The number in the cell must lead to a real document of this tenant and of type
            // invoice, not merely look like one.
            QVERIFY(
                f.store().findDocumentByNumber(DocumentsFixture::kTenant, QStringLiteral("invoice"), invoice, &doc));
            QCOMPARE(doc.status, QStringLiteral("unpaid"));
            QCOMPARE(doc.customer_name, QStringLiteral("Nairobi Client Ltd"));
            // The total is written without decimals and the expected text without its commas:
            // "44,800" is compared as 44800. remove() changes the string it is called on, hence
            // the copy.
            QCOMPARE(QString::number(doc.grand_total, 'f', 0), QString(amount).remove(u','));
            // With the store's signal cut, the page can list the invoice only if the register told
            // it. settle() runs the refreshes still waiting in the event loop; without it the list
            // could be read too early.
            f.page().applyPresetFilter(QStringLiteral("invoice"), QStringLiteral("unpaid"));
            f.a().settle();
            QCOMPARE(f.a().numbers(), QStringList{invoice});

            const QJsonObject stored = cwsStored(f, reg)[0].toObject();
            QCOMPARE(stored.value(QString::fromUtf8(reg.referenceKey)).toString(), typed);
            QCOMPARE(stored.value(QString::fromUtf8(reg.quantityKey)).toDouble(), storedQuantity);
            // A measured register must store the number itself. A sign-off must be a real JSON
            // true, so a stored 1 or "true" would fail here.
            if (cwsMeasured(reg))
                QCOMPARE(stored.value(QString::fromUtf8(reg.evidenceKey)).toDouble(), reg.measuredStart);
            else
                QCOMPARE(stored.value(QString::fromUtf8(reg.evidenceKey)), QJsonValue(true));
            // The water lab's record has a second flag beside the pH. Its gate needs that flag
            // too: a stored record without it shows as not verified even at a pH in range.
            if (code == QLatin1String("ENV-LAB"))
                QCOMPARE(stored.value(QStringLiteral("nema_effluent_limit_passed")), QJsonValue(true));

            QCOMPARE(inputs<QLineEdit>(d)[0]->text(), QString());
            // The field keeps its blanks although the record was trimmed, so saving did not write
            // back into the row.
            QCOMPARE(inputs<QLineEdit>(d)[1]->text(), QStringLiteral(" %1 ").arg(typed));
            QCOMPARE(inputs<QAbstractSpinBox>(d)[0]->text(), quantityShown);
            if (cwsMeasured(reg))
                QCOMPARE(readingBox(d)->text(), kCwsUnmeasured);
            else
                QCOMPARE(inputs<QComboBox>(d)[0]->currentIndex(), 1);

            // Only the client and the evidence are entered again. That this is enough shows that
            // the reference and the quantity were kept in a usable state.
            inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Mombasa Client Ltd"));
            cwsGiveEvidence(d, reg, reg.measuredStart);
            const QString second = code + QStringLiteral("-0002");
            QCOMPARE(press(d).value(0), QString::fromUtf8(reg.doneTitle) + second);
            QCOMPARE(rowCount(t), 2);
            QCOMPARE(cellText(t, 0, 0), second);
            QVERIFY2(cellText(t, 0, 1).startsWith(QStringLiteral("Mombasa Client Ltd")), qPrintable(cellText(t, 0, 1)));
            // The first record has moved down to row 1, so the newest stands on top.
            QCOMPARE(cellText(t, 1, 0), number);
        });
    }

    // A reading at its bound passes, one past it is refused with the family's text under the
    // register's title; the cell writes the stored value at the register's decimals. The pack
    // serial may be left blank; the chemist's sign-off may not.
    void readingsAtTheirBounds_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("reading");
        QTest::addColumn<bool>("blankReference");
        QTest::addColumn<QString>("cell"); // empty: refused
        m_rows.row("EVB-SWP", "EVB-SWP 70.00% SOH") << "EVB-SWP" << 70.0 << false << "70% SOH \u2713";
        // In whole percent this reading would show as 70%, so the row proves that the gate tests
        // the value entered and not the rounded one in the cell.
        m_rows.row("EVB-SWP", "EVB-SWP 69.99% SOH") << "EVB-SWP" << 69.99 << false << "";
        // For this register the text after the client is the pack serial itself. With a blank
        // serial the second column must hold the client alone, with no dot left hanging.
        m_rows.row("EVB-SWP", "EVB-SWP a blank pack serial") << "EVB-SWP" << 92.0 << true << "92% SOH \u2713";
        m_rows.row("ENV-LAB", "ENV-LAB pH 6.5") << "ENV-LAB" << 6.5 << false << "pH 6.5 \u2713";
        m_rows.row("ENV-LAB", "ENV-LAB pH 8.5") << "ENV-LAB" << 8.5 << false << "pH 8.5 \u2713";
        // One step of the box below the lower bound; the next row is one step above the upper.
        // With the two rows before, they show that both bounds belong to the passing range.
        m_rows.row("ENV-LAB", "ENV-LAB pH 6.4") << "ENV-LAB" << 6.4 << false << "";
        m_rows.row("ENV-LAB", "ENV-LAB pH 8.6") << "ENV-LAB" << 8.6 << false << "";
        // A good pH does not stand in for the signature: the reference is blank, and the
        // register's gate text is expected.
        m_rows.row("ENV-LAB", "ENV-LAB no chemist's sign-off") << "ENV-LAB" << 7.2 << true << "";
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void readingsAtTheirBounds()
    {
        QFETCH(QString, code);
        QFETCH(double, reading);
        QFETCH(bool, blankReference);
        QFETCH(QString, cell);
        const CwsRegister& reg = cwsRegister(code);
        DocumentsFixture f;
        QVERIFY(f.open());
        inCwsRegister(f, reg, [&](QDialog* d) {
            cwsFillPassing(d, reg, reading);
            // Blanks and not an empty text, so a check for emptiness that skipped trimming would
            // let the chemist's row through.
            if (blankReference)
                inputs<QLineEdit>(d)[1]->setText(QStringLiteral("  "));
            const QStringList toast = press(d);
            if (cell.isEmpty()) {
                QCOMPARE(toast, (QStringList{QString::fromUtf8(reg.blockedTitle), QString::fromUtf8(reg.gate)}));
                QVERIFY(newestToastIsWarningOn(d->window()));
                // No text at all under the key: a refused first record must not leave even an
                // empty list behind.
                QCOMPARE(cwsStoredText(f, reg), QString());
                QCOMPARE(rowCount(registerTable(d)), 0);
                // Leaves the dialog's callback only. The checks below need a saved record, which a
                // refused reading does not have.
                return;
            }
            QCOMPARE(toast.value(0), QString::fromUtf8(reg.doneTitle) + code + QStringLiteral("-0001"));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 2), cell);
            QCOMPARE(cellText(t, 0, 1), blankReference ? QStringLiteral("Nairobi Client Ltd")
                                                       : QStringLiteral("Nairobi Client Ltd \u00B7 ") + QString::fromUtf8(reg.spec));
            const QJsonObject stored = cwsStored(f, reg)[0].toObject();
            // The record holds the reading as typed; rounding belongs to the cell.
            QCOMPARE(stored.value(QString::fromUtf8(reg.evidenceKey)).toDouble(), reading);
            QCOMPARE(stored.value(QString::fromUtf8(reg.referenceKey)).toString(),
                     blankReference ? QString() : QString::fromUtf8(reg.sample));
        });
    }

    // What is refused shows under the register's one title with the store's or the row's own text
    // and changes nothing: the stored list byte for byte, no document, audit row or change told, the
    // table not refilled, every input as it was. A record invoiced first, so that a refill would show.
    void aRefusalChangesNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<bool>("cleared");    // the cleared choice, or the reading typed
        QTest::addColumn<QString>("refusal"); // "gate", "entry" or "unmeasured"
        // Four rows for each register but EVB-SWP, which has three: its reference starts filled
        // and may be blank, so emptying it would be no refusal.
        for (const QString& code : cwsCodes()) {
            const CwsRegister& reg = cwsRegister(code);
            const bool measured = cwsMeasured(reg);
            const QString sample = QString::fromUtf8(reg.sample);
            // A client typed alone: the reference as the row opens.
            m_rows.row(code, qPrintable(code + " a client alone"))
                << code << "Kisumu Client" << (reg.referenceStarts ? sample : QString()) << false
                << (measured ? "unmeasured" : "gate");
            // The evidence is given in these rows, so the gate can refuse only because of the
            // blank reference.
            if (!reg.referenceStarts)
                m_rows.row(code, qPrintable(code + " the reference emptied"))
                    << code << "Kisumu Client" << "   " << true << "gate";
            // The entry is checked before the gate: a blocking choice still names the client.
            m_rows.row(code, qPrintable(code + " a client of blanks")) << code << "   " << sample << measured << "entry";
            // The evidence alone is missing, client and reference being good. A reading left unset
            // has a message of its own; a blocking choice gets the gate's text.
            if (measured)
                m_rows.row(code, qPrintable(code + " the reading left unset"))
                    << code << "Kisumu Client" << sample << false << "unmeasured";
            else
                m_rows.row(code, qPrintable(code + " the blocking choice"))
                    << code << "Kisumu Client" << sample << false << "gate";
        }
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void aRefusalChangesNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, client);
        QFETCH(QString, reference);
        QFETCH(bool, cleared);
        QFETCH(QString, refusal);
        const CwsRegister& reg = cwsRegister(code);
        const QString tenant = DocumentsFixture::kTenant;
        DocumentsFixture f;
        QVERIFY(f.open());
        inCwsRegister(f, reg, [&](QDialog* d) {
            // Saves one good record first. For a sign-off register measuredStart is 0 and goes
            // unused.
            cwsFillPassing(d, reg, reg.measuredStart);
            QVERIFY(!press(d).isEmpty());
            QTableView* t = registerTable(d);
            // A refusal raises a toast too, so the row count is what proves the first record was
            // saved.
            QCOMPARE(rowCount(t), 1);

            inputs<QLineEdit>(d)[0]->setText(client);
            inputs<QLineEdit>(d)[1]->setText(reference);
            // Nothing to undo when `cleared` is false: the save above has already put the evidence
            // back to unset or blocking. A register that kept its evidence after a save would make
            // those rows fail.
            if (cleared)
                cwsGiveEvidence(d, reg, reg.measuredStart);
            // Made once the first record is saved and the inputs are set, so that what it compares
            // is the refused press alone.
            const RefusalWitness witness(f.store(), tenant, QString::fromUtf8(reg.key), d);
            const QStringList expected =
                refusal == QLatin1String("unmeasured")
                    ? cwsNotMeasured(reg)
                    : QStringList{QString::fromUtf8(reg.blockedTitle),
                                  QString::fromUtf8(refusal == QLatin1String("gate") ? reg.gate : reg.entry)};
            // Title and text are compared together, so a gate refusal reported with the entry text
            // would fail.
            QCOMPARE(press(d), expected);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(witness.changes(), QStringList());
        });
    }

    // The register shows what the stored record holds, as another till or an older version left
    // it: the amount from the record's own quantity, rate and fee (the quantity at least its floor,
    // the design fee held to 20 %), in the record's own currency; the evidence marked only where
    // the record passes its gate as stored, and "—" for an invoice not issued.
    void theRegisterShowsTheStoredRecord_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("cells");
        // 0.4 kg is billed as the floor of 1 kg, giving 140. The invoice keeps its tick: the mark
        // on the evidence and the one on the invoice do not depend on each other.
        m_rows.row("EWS-ITD", "EWS-ITD not cleared, under a kilogram")
            << "EWS-ITD"
            << R"({"id":"e1","manifest_number":"EWS-ITD-0007","corporate_client_name":"Safaricom PLC",
                  "gross_ewaste_weight_kg":0.4,"nist_data_wipe_cert_ref":"NIST-1","nema_ewaste_permit_cleared":false,
                  "invoice_doc_number":"INV-7","currency":"KES"})"
            << QStringList{"NIST-1 (not verified)", "KES 140", "\u2713 INV-7"};
        // No swaps count as one, so 250 is shown. 64.6 is written as 65%, under the 70 the gate
        // asks for.
        m_rows.row("EVB-SWP", "EVB-SWP a worn pack, no swaps, no invoice")
            << "EVB-SWP"
            << R"({"id":"b1","swap_ticket_number":"EVB-SWP-0007","rider_or_fleet_account":"Boda Fleet",
                  "swaps_billed_count":0,"measured_soh_percent":64.6,"currency":"KES"})"
            << QStringList{"65% SOH (not verified)", "KES 250", "\u2014"};
        // The pH and the chemist are both good, but the flag for the discharge check is missing
        // from the record, and that alone withholds the tick. 2 × 8,500 = 17,000.
        m_rows.row("ENV-LAB", "ENV-LAB a pH in range, the discharge check not attested")
            << "ENV-LAB"
            << R"({"id":"l1","lab_cert_number":"ENV-LAB-0007","client_factory_or_estate":"Thika Tannery",
                  "samples_analyzed_count":2,"measured_ph_level":7.2,"lead_chemist_sign_off_ref":"Chem-1",
                  "invoice_doc_number":"INV-8","currency":"KES"})"
            << QStringList{"pH 7.2 (not verified)", "KES 17,000", "\u2713 INV-8"};
        // The record has no sample count, and the amount shown is that of six, 6 × 8,500 = 51,000,
        // so a missing count is not read as zero. The currency is only written in front, with
        // nothing converted, and 7.24 shows as 7.2.
        m_rows.row("ENV-LAB", "ENV-LAB passing, in dollars")
            << "ENV-LAB"
            << R"({"id":"l2","lab_cert_number":"ENV-LAB-0007","client_factory_or_estate":"Athi Paper",
                  "measured_ph_level":7.24,"nema_effluent_limit_passed":true,"lead_chemist_sign_off_ref":"Chem-2",
                  "invoice_doc_number":"INV-9","currency":"USD"})"
            << QStringList{"pH 7.2 \u2713", "USD 51,000", "\u2713 INV-9"};
        // 0.02 acres is billed as 0.1, giving 26,800. The surveyor is a single blank, which counts
        // as none, so the cell holds the mark alone with no blank before it.
        m_rows.row("GIS-SRV", "GIS-SRV verified, the surveyor blank, a sliver of land")
            << "GIS-SRV"
            << R"({"id":"g1","survey_job_number":"GIS-SRV-0007","land_owner_or_developer":"Kamau Estates",
                  "acres_surveyed":0.02,"beacons_verified_cleared":true,"licensed_surveyor_isk_ref":" ",
                  "invoice_doc_number":"INV-10","currency":"KES"})"
            << QStringList{"(not verified)", "KES 26,800", "\u2713 INV-10"};
        // 25% is held to 20%: 20 × 1,200,000 = 24,000,000. A fee over the bound does not cost the
        // record its tick.
        m_rows.row("ARC-DSN", "ARC-DSN a fee over its bound, no invoice yet")
            << "ARC-DSN"
            << R"({"id":"a1","design_milestone_number":"ARC-DSN-0007","developer_client_name":"Two Rivers",
                  "milestone_fee_percent":25,"nca_county_drawings_approved":true,"boraqs_architect_stamp_ref":"BORAQS-1",
                  "currency":"KES"})"
            << QStringList{"BORAQS-1 \u2713", "KES 24,000,000", "\u2014"};
        // The text "yes" is no JSON true, so the flag counts as not set. The floor for a stored
        // volume is 5 m³, lower than the 10 the row's box allows: 5 × 14,500 + 680,000 = 752,500.
        m_rows.row("BIO-GAS", "BIO-GAS a flag that is no boolean, under its floor")
            << "BIO-GAS"
            << R"({"id":"p1","digester_project_number":"BIO-GAS-0007","farm_or_agro_industrial_client":"Brookside",
                  "digester_volume_m3":2,"nema_gas_leak_pressure_passed":"yes","nema_commissioning_ref":"NEMA-1",
                  "invoice_doc_number":"INV-11","currency":"KES"})"
            << QStringList{"NEMA-1 (not verified)", "KES 752,500", "\u2713 INV-11"};
        // No instruments count as one, at 6,500, written in the record's euros.
        m_rows.row("MTR-CAL", "MTR-CAL out of tolerance, no instruments, in euros")
            << "MTR-CAL"
            << R"({"id":"m1","cert_job_number":"MTR-CAL-0007","client_lab_or_factory":"KEBS Lab",
                  "instruments_calibrated_count":0,"calibration_tolerance_passed":false,
                  "kebs_nist_traceability_ref":"KEBS-1","invoice_doc_number":"INV-12","currency":"EUR"})"
            << QStringList{"KEBS-1 (not verified)", "EUR 6,500", "\u2713 INV-12"};
        m_rows.row("FIR-EXT", "FIR-EXT failed pressure")
            << "FIR-EXT"
            << R"({"id":"x1","fire_cert_number":"FIR-EXT-0007","premises_client_name":"Sarit Centre",
                  "cylinders_serviced_count":10,"hydrostatic_pressure_passed":false,"county_fire_cert_ref":"NCC-1",
                  "invoice_doc_number":"INV-14","currency":"KES"})"
            << QStringList{"NCC-1 (not verified)", "KES 18,000", "\u2713 INV-14"};
        // The evidence passes while no invoice number is stored, the reverse of the rows marked
        // not verified with an invoice. 100 × 165 = 16,500.
        m_rows.row("BIO-WST", "BIO-WST passed, no invoice yet")
            << "BIO-WST"
            << R"({"id":"w1","bio_manifest_number":"BIO-WST-0007","hospital_or_clinic_client":"Mater Hospital",
                  "gross_weight_kg":100,"autoclave_spore_test_passed":true,"nema_bio_destruction_cert_ref":"NEMA-1",
                  "currency":"KES"})"
            << QStringList{"NEMA-1 \u2713", "KES 16,500", "\u2014"};
        m_rows.row("GEO-SPT", "GEO-SPT unsigned")
            << "GEO-SPT"
            << R"({"id":"s1","geo_report_number":"GEO-SPT-0007","developer_or_tower_project":"Global Trade Centre",
                  "drilled_meters_total":10,"civil_geotech_eng_signed":false,"ebk_geotech_eng_ref":"EBK-1",
                  "invoice_doc_number":"INV-15","currency":"KES"})"
            << QStringList{"EBK-1 (not verified)", "KES 97,000", "\u2713 INV-15"};
        // The seal flag is true, but a sign-off needs its reference as well. One sample costs
        // 8,500 + 25,000 = 33,500.
        m_rows.row("ASY-LAB", "ASY-LAB sealed, the assayer blank")
            << "ASY-LAB"
            << R"({"id":"y1","assay_batch_number":"ASY-LAB-0007","miner_or_bullion_client":"Rosterman Mine",
                  "samples_assayed":1,"chain_of_custody_seal_intact":true,"chief_assayer_sign_off_ref":"",
                  "invoice_doc_number":"INV-16","currency":"KES"})"
            << QStringList{"(not verified)", "KES 33,500", "\u2713 INV-16"};
        // A missing flag is treated as false and not as passed, which matters for records written
        // before the flag existed in them. 100 × 1,400 + 180,000 = 320,000.
        m_rows.row("CRB-MRV", "CRB-MRV no flag stored")
            << "CRB-MRV"
            << R"({"id":"c1","carbon_batch_number":"CRB-MRV-0007","offset_buyer_or_corporate_esg":"Acme ESG",
                  "verified_tonnes_co2e":100,"verra_registry_serial_ref":"VCS-1","invoice_doc_number":"INV-13",
                  "currency":"KES"})"
            << QStringList{"VCS-1 (not verified)", "KES 320,000", "\u2713 INV-13"};
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void theRegisterShowsTheStoredRecord()
    {
        QFETCH(QString, code);
        QFETCH(QString, stored);
        QFETCH(QStringList, cells);
        const CwsRegister& reg = cwsRegister(code);
        DocumentsFixture f;
        QVERIFY(f.open());
        QJsonParseError parsed;
        const QJsonObject record = QJsonDocument::fromJson(stored.toUtf8(), &parsed).object();
        // A typing slip in a data row would otherwise give an empty object and puzzling cells
        // further on; this names the slip itself.
        QCOMPARE(parsed.error, QJsonParseError::NoError);
        // Written before the dialog is opened, which then has to show a record it did not make.
        // The record is wrapped in an array because the key holds the register's whole list.
        QVERIFY(
            f.store().setSecret(QString::fromUtf8(reg.key) + DocumentsFixture::kTenant,
                                QString::fromUtf8(QJsonDocument(QJsonArray{record}).toJson(QJsonDocument::Compact))));
        inCwsRegister(f, reg, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            // The number is the stored one; a register that numbered its rows afresh would show
            // 0001.
            QCOMPARE(cellText(t, 0, 0), code + QStringLiteral("-0007"));
            // Evidence, amount and invoice are compared as one list, so a failure in any of the
            // three cells stops the row here.
            QCOMPARE((QStringList{cellText(t, 0, 2), cellText(t, 0, 3), cellText(t, 0, 4)}), cells);
        });
    }
};

