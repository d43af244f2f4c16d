/*
 * Drives eleven certify-and-invoice dialogs through one set of data-driven tests, with a table row
 * per register supplying the opener, the expected texts and two function pointers into the store.
 * Templates turn the differing record types and vault getters into those plain pointers, so the
 * test bodies never name a record type. A test fetches a code, looks up its row, opens a fresh
 * fixture, fills the form inside the dialog callback, presses, then compares the message, the
 * stored list and the table cells. Seeding has to happen before the dialog is opened, and the
 * stored list is read only after the press.
 */
#pragma once
// The certify-and-invoice registers of the documents page from boiler lagging to bridge spans, with
// the quarry blasts beside them, on the real page and store: the evidence each gate reads is the
// user's to give (an empty reference, the selector on its blocking item, a reading not measured),
// a refusal stores nothing and keeps the form, a success issues an unpaid invoice the page lists at
// once, and the cells mark what the stored record holds.
// Each member's test file in the sector folders runs only its own rows of these cases.
#include "../../industry/IndustryDialogDriver.h"
#include "../DocumentsFixture.h"
#include "MemberRows.h"
#include "TestRegistry.h"
#include "VaultDatabaseTestAccess.h"
#include "store/families/industry/agro/ApiaryHoneyExportBatch.h"
#include "store/families/industry/agro/ThermalBoilerLaggingProject.h"
#include "store/families/industry/construction/AsphaltRoadPavingSection.h"
#include "store/families/industry/construction/BridgePostTensionSpanJob.h"
#include "store/families/industry/construction/QuarryBlastingOperationJob.h"
#include "store/families/industry/energy/FireSprinklerCommissionJob.h"
#include "store/families/industry/energy/RovezGridBessCommissionJob.h"
#include "store/families/industry/energy/WastewaterRoDesalPlantJob.h"
#include "store/families/industry/services/SubseaCableWavelengthLease.h"
#include "store/families/industry/transport/MarineDredgingPilingJob.h"
#include "store/families/industry/transport/RailwayLocomotiveOverhaulJob.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/transport/TransportVault.h"
#include "store/frame/FamilyList.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace certify_gate_cases {
// What the tests read back of a register's stored list: its size, and the newest record's
// reference, invoice number and billed quantity.
struct CertifyStored
{
    // Zero means the other members still hold their defaults, so a test checks the count before it
    // relies on the invoice number.
    int count = 0;
    QString reference;
    QString invoice;
    // Held as a double whatever the record's own member type is, so a count of 2 spans and 20.5
    // MWh are compared by the same code.
    double quantity = 0;
};

// Three records written past the register, newest first on its table: one without its invoice
// number whose reference is empty, one that fails its gate, and one that passes, kept in dollars.
using CertifySeed = void (*)(VaultDatabase&);

// One row of expectations. The texts are UTF-8 literals, which is why the tests pass those with
// dashes, ticks or dots through QString::fromUtf8 before joining or comparing them. A new register
// needs a row here, and the tests that loop over the table then pick it up; the limit and quantity
// tests name their codes by hand.
struct CertifyRegister
{
    // Serves as the lookup key, as the member whose rows are run, and as the prefix of the record
    // numbers: STP-DES gives STP-DES-0001 for the first job in a fresh store.
    const char* code;
    void (DocumentsPage::*open)();
    const char* title;
    const char* sample;     // the reference typed, shown as the empty input's placeholder
    // Null is what selects the sign-off path in giveEvidence() and in the expectations. The text
    // is also quoted in the refusal, as in "Enter the measured Fibre Loss; nothing was saved."
    const char* measured;   // the measured input's label (none: a sign-off selector)
    // Must lie on the passing side of the gate, since the success tests type it as it stands. It
    // goes unused when there is no measured label, and such rows give 0.
    double reading;         // the value typed into it
    // Joined directly to the record number, so it has to end with its dash and space.
    const char* doneTitle;  // before the record number
    // Title of both refusals that come from the register: with the gate text when evidence is
    // lacking, and with the entry text when the client is blank.
    const char* blocked;
    const char* gate;
    const char* entry;
    const char* spec;       // after the client in the second column
    const char* evidence;   // the third column of the worked record
    // Compared literally as the cell shows it at the form's opening quantity, so the digit
    // grouping matters: some registers show KES 1,100,000 and others KES 5400000.
    const char* money;      // its fourth
    // Instantiations of certifyStoredOf and certifySeedOf. They hide the record type, which lets
    // registers of different families share one array.
    CertifyStored (*stored)(VaultDatabase&);
    CertifySeed seed;
};

// The getter is an auto parameter because it belongs to a different vault class from one register
// to the next; applying it with db.*get compiles only where VaultDatabase is, or derives from,
// that class. The quantity is auto too, so that its member may be of any numeric type.
template <typename R, auto get, QString R::*reference,
          auto quantity>
inline CertifyStored certifyStoredOf(VaultDatabase& db)
{
    // Reads for the fixture's tenant only, the same tenant the seeding writes under; a record
    // stored for another tenant would not be counted.
    const std::vector<R> records = (db.*get)(DocumentsFixture::kTenant);
    CertifyStored s;
    s.count = int(records.size());
    // Index 0 does not exist in an empty list, and the refusal tests call this precisely when
    // nothing was stored. Index 0 is taken as the newest record, so the getter's order matters
    // once there are two.
    if (!records.empty()) {
        s.reference = records[0].*reference;
        s.invoice = records[0].invoice_doc_number;
        s.quantity = double(records[0].*quantity);
    }
    return s;
}

// `pass(r, true)` sets the gate's evidence to a passing value, `pass(r, false)` to a failing one.
template <typename R, const FamilySpec<R>& spec, QString R::*number, QString R::*reference, void (*pass)(R&, bool)>
inline void certifySeedOf(VaultDatabase& db)
{
    // The outcome is carried out of the lambda in a bool because QVERIFY expands to a bare return,
    // which would not compile inside a lambda that returns a value.
    const bool written = VaultDatabaseTestAccess::writeTransaction(db, [&] {
        FamilyList<R> list(db, spec.family, spec.codec, DocumentsFixture::kTenant);
        // Traced: i = 0 gives SEED-1 in USD with REF-1, INV-9001 and passing evidence; i = 1 gives
        // SEED-2 in KES with REF-2, INV-9002 and failing evidence; i = 2 gives SEED-3 in KES with
        // no reference, no invoice and passing evidence. The marks test depends on these exact
        // values.
        for (int i = 0; i < 3; ++i) {
            R r;
            r.id = QStringLiteral("seeded-%1").arg(i);
            r.tenant_id = DocumentsFixture::kTenant;
            r.*number = QStringLiteral("SEED-%1").arg(i + 1);
            r.currency = i == 0 ? QStringLiteral("USD") : QStringLiteral("KES");
            r.*reference = i == 2 ? QString() : QStringLiteral("REF-%1").arg(i + 1);
            r.invoice_doc_number = i == 2 ? QString() : QStringLiteral("INV-900%1").arg(i + 1);
            // Only the middle record fails on its evidence. The last one passes here, so its empty
            // reference alone has to withhold the mark; failing both would leave that rule
            // untested.
            pass(r, i != 1);
            // Inserting at the front reverses the loop order: the list ends as SEED-3, SEED-2,
            // SEED-1, which are table rows 0, 1 and 2 in the marks test.
            list.insertFront(r);
        }
        // The result of the save becomes the result of the transaction body, so a failed save
        // reaches the check below.
        return list.save(db);
    });
    // Returns from this helper only. The test is already marked failed, but its body goes on to
    // the row count.
    QVERIFY(written);
}

// Evidence for the registers with a sign-off selector: the flag itself is the verdict, so passing
// and failing are simply true and false.
template <typename R, bool R::*flag>
inline void certifySigned(R& r, bool passes)
{
    r.*flag = passes;
}
// Evidence for the measured registers. Both values are template arguments because the direction of
// the limit varies: honey moisture passes at 18.0 and fails at 21.0, while compaction passes at
// 99.0 and fails at 96.0. Floating-point template arguments need C++20.
template <typename R, double R::*measure, double passing, double failing>
inline void certifyReading(R& r, bool passes)
{
    r.*measure = passes ? passing : failing;
}

using Lagging = ThermalBoilerLaggingProject;
using HoneyExport = ApiaryHoneyExportBatch;
using RoPlant = WastewaterRoDesalPlantJob;
using Paving = AsphaltRoadPavingSection;
using Blast = QuarryBlastingOperationJob;
using Sprinkler = FireSprinklerCommissionJob;
using Dredging = MarineDredgingPilingJob;
using Subsea = SubseaCableWavelengthLease;
using Loco = RailwayLocomotiveOverhaulJob;
using Bess = RovezGridBessCommissionJob;
using Span = BridgePostTensionSpanJob;

// clang-format off
const CertifyRegister kCertifyRegisters[] = {
    {"TRM-INS", &DocumentsPage::openThermalBoilerLaggingDialog,
     "Industrial Steam Boiler Lagging, Refractory & DOSH Vessel Gate (TRM-INS)", "DOSH-PV-BLR-2026-812", nullptr, 0,
     "Boiler Lagging Certified \u2014 ", "DOSH Pressure-Vessel Gate Blocked",
     "DOSH Pressure-Vessel Gate Blocked: Valid DOSH boiler inspection certificate and hot-surface lagging sign-off are "
     "required before handover.",
     "Enter factory/plant client and valid thermal lagging sq-meter rate.",
     "Rockwool 100mm + Aluminum Cladding + Firebrick Lining", "DOSH-PV-BLR-2026-812 \u2713", "KES 1,100,000",
     &certifyStoredOf<Lagging, &AgroVault::getThermalBoilerLaggingProjects, &Lagging::dosh_boiler_cert_ref,
                      &Lagging::insulated_area_sqm>,
     &certifySeedOf<Lagging, kThermalBoilerLaggingProjects, &Lagging::lagging_project_number,
                    &Lagging::dosh_boiler_cert_ref,
                    &certifySigned<Lagging, &Lagging::dosh_pressure_vessel_cert_verified>>},
    {"APY-HNY", &DocumentsPage::openApiaryHoneyBatchDialog,
     "Commercial Apiary Raw Honey Extraction & KEBS Moisture Gate (<=20%) (APY-HNY)", "KEBS-HNY-HMF-2026-412",
     "Moisture", 17.6, "Honey Batch Dispatched \u2014 ", "KEBS Honey Moisture Gate Blocked",
     "KEBS Honey Moisture Gate Blocked: Maximum 20.0% moisture and antibiotic-free/HMF lab certificate reference are "
     "required before dispatch.",
     "Enter honey buyer/export packer and valid per-kilogram batch rate.",
     "Baringo Acacia Raw Honey \u00B7 25kg Food-Grade Drums", "17.6% \u2713", "KES 358,000",
     &certifyStoredOf<HoneyExport, &AgroVault::getApiaryHoneyExtractionBatches, &HoneyExport::antibiotic_free_kebs_cert_ref,
                      &HoneyExport::net_kilograms_packed>,
     &certifySeedOf<HoneyExport, kApiaryHoneyExportBatches, &HoneyExport::honey_batch_number, &HoneyExport::antibiotic_free_kebs_cert_ref,
                    &certifyReading<HoneyExport, &HoneyExport::moisture_percent, 18.0, 21.0>>},
    {"STP-DES", &DocumentsPage::openWastewaterRoPlantDialog,
     "Industrial Wastewater STP, RO Desalination & NEMA TDS Gate (<=500 ppm) (STP-DES)", "NEMA-EFF-TDS-2026-715",
     "Permeate TDS", 280, "RO/STP Commissioned \u2014 ", "NEMA Effluent / Permeate TDS Gate Blocked",
     "NEMA Effluent / Permeate TDS Gate Blocked: Permeate TDS (<= 500 ppm) and NEMA discharge compliance reference are "
     "required before handover.",
     "Enter resort/industrial park client and valid RO/STP plant capacity rate.",
     "100 m\u00B3/day Brackish RO Skid + MBBR Wastewater STP", "280 ppm \u2713", "KES 3,650,000",
     &certifyStoredOf<RoPlant, &EnergyVault::getWastewaterRoDesalPlantJobs, &RoPlant::nema_effluent_compliance_ref,
                      &RoPlant::capacity_m3_per_day>,
     &certifySeedOf<RoPlant, kWastewaterRoDesalPlantJobs, &RoPlant::plant_commission_number,
                    &RoPlant::nema_effluent_compliance_ref, &certifyReading<RoPlant, &RoPlant::permeate_tds_ppm, 300.0, 620.0>>},
    {"RDW-ASP", &DocumentsPage::openAsphaltRoadPavingDialog,
     "Commercial Asphalt Paving, Road Marking & MDD Compaction Gate (>=98%) (RDW-ASP)", "KENHA-RE-COMP-2026-612",
     "Compaction", 98.6, "Asphalt Section Billed \u2014 ", "Asphalt Compaction MDD Gate Blocked",
     "Asphalt Compaction MDD Gate Blocked: Minimum 98.0% Proctor density compaction and Resident Engineer sign-off "
     "reference are required before IPC billing.",
     "Enter road authority/contractor and valid sq-meter asphalt paving rate.",
     "50mm Hot-Mix Asphalt Concrete + Thermoplastic Markings", "98.6% \u2713", "KES 8,000,000",
     &certifyStoredOf<Paving, &ConstructionVault::getAsphaltRoadPavingSections, &Paving::resident_engineer_sign_off_ref,
                      &Paving::paved_area_sqm>,
     &certifySeedOf<Paving, kAsphaltRoadPavingSections, &Paving::road_section_number,
                    &Paving::resident_engineer_sign_off_ref,
                    &certifyReading<Paving, &Paving::compaction_mdd_percent, 99.0, 96.0>>},
    {"MNR-BLS", &DocumentsPage::openQuarryMiningBlastDialog,
     "Quarry & Mining Blasting Custody & Seismograph PPV Gate (<=12 mm/s) (MNR-BLS)", "MIN-EXP-BLST-2026-309",
     "Peak Vibration", 7.8, "Blast Cleared \u2014 ", "Quarry Seismograph & Blaster Gate Blocked",
     "Quarry Seismograph & Blaster Gate Blocked: Peak ground vibration (<= 12.0 mm/s PPV) and licensed blaster permit "
     "reference are required before billing.",
     "Enter quarry/mine operator and valid emulsion blasting rate.",
     "85 Blast Holes \u00B7 1,400 kg Bulk Emulsion + Non-El Detonators", "7.8 mm/s \u2713", "KES 750,000",
     &certifyStoredOf<Blast, &ConstructionVault::getQuarryBlastingOperationJobs, &Blast::licensed_blaster_permit_ref,
                      &Blast::emulsion_kg_detonated>,
     &certifySeedOf<Blast, kQuarryBlastingOperationJobs, &Blast::blast_job_number, &Blast::licensed_blaster_permit_ref,
                    &certifyReading<Blast, &Blast::peak_vibration_mm_per_sec, 8.0, 15.0>>},
    {"SPR-FIR", &DocumentsPage::openFireSprinklerSystemDialog,
     "Commercial Fire-Sprinkler, Hydrant & Hydrostatic Test Gate (>=14 Bar) (SPR-FIR)", "NCC-FIRE-HYD-2026-845",
     "Test Pressure", 15.5, "Sprinkler Handed Over \u2014 ", "Fire-Sprinkler Hydrostatic Gate Blocked",
     "Fire-Sprinkler Hydrostatic Gate Blocked: Hydrostatic test >= 14.0 bar and County Fire Marshal cert ref are "
     "required before commissioning.",
     "Enter commercial tower/mall client and valid fire-sprinkler commissioning fee.",
     "8-Floor Wet Riser + 180 Sprinkler Heads + FM-200 Server Room", "15.5 bar \u2713", "KES 1,850,000",
     &certifyStoredOf<Sprinkler, &EnergyVault::getFireSprinklerCommissionJobs, &Sprinkler::county_fire_marshal_cert_ref,
                      &Sprinkler::suppression_zones_commissioned>,
     &certifySeedOf<Sprinkler, kFireSprinklerCommissionJobs, &Sprinkler::sprinkler_job_number,
                    &Sprinkler::county_fire_marshal_cert_ref,
                    &certifyReading<Sprinkler, &Sprinkler::hydrostatic_pressure_bar, 16.0, 12.0>>},
    {"MRN-DRG", &DocumentsPage::openMarineDredgingPilingDialog,
     "Commercial Port Marine Dredging & Bathymetric Depth Gate (>=14.0m) (MRN-DRG)", "KPA-BATHY-15M-2026-218",
     "Channel Depth", 15.2, "Marine Dredging Cleared \u2014 ", "Marine Bathymetric Depth Gate Blocked",
     "Marine Bathymetric Depth Gate Blocked: Hydrographic chart-datum depth >= 14.0 m and KPA hydrographer sign-off "
     "ref are required before invoicing.",
     "Enter port authority/terminal client and valid marine dredging volume rate.",
     "Berth 19 Cutter-Suction Dredging (-15.0m CD) + Sheet Piling", "-15.2m CD \u2713", "KES 5400000",
     &certifyStoredOf<Dredging, &TransportVault::getMarineDredgingPilingJobs, &Dredging::kpa_hydrographer_cert_ref,
                      &Dredging::cubic_meters_dredged>,
     &certifySeedOf<Dredging, kMarineDredgingPilingJobs, &Dredging::dredging_job_number,
                    &Dredging::kpa_hydrographer_cert_ref,
                    &certifyReading<Dredging, &Dredging::achieved_channel_depth_meters, 15.0, 11.0>>},
    {"SUB-CBL", &DocumentsPage::openSubseaCableLandingDialog,
     "Subsea Fiber CLS Wavelength Lease & OTDR Loss Gate (<=0.22 dB/km) (SUB-CBL)", "CAK-CLS-OTDR-2026-304",
     "Fibre Loss", 0.18, "Subsea Wavelength Turned Up \u2014 ", "Subsea CLS OTDR Attenuation Gate Blocked",
     "Subsea CLS OTDR Attenuation Gate Blocked: OTDR fiber loss <= 0.22 dB/km and CAK Cable Landing Station clearance "
     "ref are required before wavelength turn-up.",
     "Enter carrier/hyperscaler client and valid 100G wavelength lease rate.",
     "Mombasa CLS to Fujairah 100G DWDM Protected Wavelength + Cross-Connect", "0.18 dB/km \u2713", "KES 2100000",
     &certifyStoredOf<Subsea, &ServicesVault::getSubseaCableWavelengthLeases, &Subsea::cak_landing_station_cert_ref,
                      &Subsea::wavelengths_leased>,
     &certifySeedOf<Subsea, kSubseaCableWavelengthLeases, &Subsea::wavelength_lease_number,
                    &Subsea::cak_landing_station_cert_ref,
                    &certifyReading<Subsea, &Subsea::otdr_attenuation_db_per_km, 0.2, 0.3>>},
    {"RLY-TRK", &DocumentsPage::openRailwayLocomotiveDialog,
     "Railway Freight Locomotive Overhaul & KRC Ultrasonic NDT Gate (RLY-TRK)", "KRC-NDT-LOCO-2026-225", nullptr, 0,
     "Locomotive Cleared \u2014 ", "Railway KRC Ultrasonic NDT Gate Blocked",
     "Railway KRC Ultrasonic NDT Gate Blocked: Zero-flaw ultrasonic axle/rail NDT report and KRC rolling-stock "
     "inspector sign-off are required before track clearance.",
     "Enter rail freight operator client and valid locomotive overhaul rate.",
     "DF8B 3,300kW Freight Loco \u00B7 6-Axle Bogie Ultrasonic NDT + Brake Overhaul", "KRC-NDT-LOCO-2026-225 \u2713",
     "KES 2300000",
     &certifyStoredOf<Loco, &TransportVault::getRailwayLocomotiveJobs, &Loco::krc_rolling_stock_inspector_ref,
                      &Loco::axles_overhauled>,
     &certifySeedOf<Loco, kRailwayLocomotiveOverhaulJobs, &Loco::loco_job_number, &Loco::krc_rolling_stock_inspector_ref,
                    &certifySigned<Loco, &Loco::ultrasonic_ndt_and_krc_signed>>},
    {"SMR-GRD", &DocumentsPage::openRovezGridBessDialog,
     "Utility BESS & Rovez-Grid SCADA IEEE-1547 Anti-Islanding Gate (SMR-GRD)", "EPRA-BESS-1547-2026-905", nullptr, 0,
     "BESS Interconnected \u2014 ", "BESS IEEE-1547 Anti-Islanding Gate Blocked",
     "BESS IEEE-1547 Anti-Islanding Gate Blocked: Passed IEEE-1547 anti-islanding trip test and EPRA grid witness cert "
     "ref are required before utility interconnection.",
     "Enter grid utility/industrial park client and valid BESS MWh rate.",
     "20 MWh LFP Grid-Scale BESS + IEC-61850 SCADA + IEEE-1547 Protection", "EPRA-BESS-1547-2026-905 \u2713",
     "KES 5600000",
     &certifyStoredOf<Bess, &EnergyVault::getRovezGridBessJobs, &Bess::epra_grid_witness_cert_ref,
                      &Bess::megawatt_hours_commissioned>,
     &certifySeedOf<Bess, kRovezGridBessJobs, &Bess::bess_job_number, &Bess::epra_grid_witness_cert_ref,
                    &certifySigned<Bess, &Bess::ieee1547_anti_islanding_signed>>},
    {"TNL-BRG", &DocumentsPage::openBridgePostTensionDialog,
     "Bridge Post-Tensioned Box-Girder & KeNHA Load-Deflection Gate (TNL-BRG)", "KENHA-BRG-LDT-2026-718", nullptr, 0,
     "Bridge Span Handed Over \u2014 ", "Bridge KeNHA Load-Deflection Gate Blocked",
     "Bridge KeNHA Load-Deflection Gate Blocked: Passed static load-deflection test and KeNHA resident engineer "
     "sign-off ref are required before span handover.",
     "Enter highway authority/EPC client and valid bridge span stressing rate.",
     "45m Precast Box-Girder Span \u00B7 24 Post-Tensioned Strands + Static Load Test", "KENHA-BRG-LDT-2026-718 \u2713",
     "KES 4800000",
     &certifyStoredOf<Span, &ConstructionVault::getBridgePostTensionJobs, &Span::kenha_resident_engineer_ref,
                      &Span::spans_stressed_count>,
     &certifySeedOf<Span, kBridgePostTensionJobs, &Span::bridge_span_job_number, &Span::kenha_resident_engineer_ref,
                    &certifySigned<Span, &Span::load_deflection_and_kenha_signed>>},
};
// clang-format on

inline const CertifyRegister* certifyRegister(const QString& code)
{
    // Iterates by reference so that the address returned is that of the table's own row, which
    // lives as long as the program; a copy in the loop variable would leave a dangling pointer.
    for (const CertifyRegister& r : kCertifyRegisters)
        if (QLatin1String(r.code) == code)
            return &r;
    // Reached for a code that has no row. The tests dereference the result at once, so a code
    // written into a data function has to be present in the table.
    return nullptr;
}

// The text the reading box shows when no value has been given, compared both on a newly opened
// form and after a success, when the reading must be asked for afresh.
const QString kCertifyUnset = QStringLiteral("\u2014 not measured \u2014");

// The form as a user sees it: the client, the reference, the quantity, and the selector or the
// measured box.
struct CertifyForm
{
    // The widgets belong to the dialog and are only borrowed here, so a CertifyForm is built
    // inside the dialog callback and must not be kept beyond it.
    QLineEdit* client = nullptr;
    QLineEdit* reference = nullptr;
    QDoubleSpinBox* quantity = nullptr;
    // Stays null where the form has no second spin box; evidenceShown() uses that to decide
    // between the box and the selector.
    QDoubleSpinBox* reading = nullptr;
    QComboBox* signOff = nullptr;

    // Finds inputs by type and position, not by name: client then reference among the line edits,
    // quantity then reading among the spin boxes. Adding or moving a field of one of these types
    // in a dialog can therefore shift what the tests fill in.
    explicit CertifyForm(QDialog* d)
    {
        const QList<QLineEdit*> lines = inputs<QLineEdit>(d);
        const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
        // QList::value() returns a null pointer for a missing index where at() would assert, and a
        // register without a reading box depends on that.
        client = lines.value(0);
        reference = lines.value(1);
        quantity = boxes.value(0);
        reading = boxes.value(1);
        signOff = inputs<QComboBox>(d).value(0);
    }
    // The gate's evidence given (the cleared item, or the reading typed) or left as it opened.
    void giveEvidence(const CertifyRegister& r, double reading) const
    {
        // The parameter hides the member of the same name, hence this->reading for the box.
        // Without a measured label the selector is moved to item 0, the cleared one; the form
        // opens on item 1, which blocks.
        if (r.measured)
            measure(this->reading, reading);
        else
            signOff->setCurrentIndex(0);
    }
    // For a reading this is the text of the box, unit included, so comparing it before and after a
    // press also shows a value that was reset to the unmeasured text.
    QString evidenceShown() const { return reading ? reading->text() : signOff->currentText(); }
};

// Runs `act` in the register opened on the fixture's page.
inline void inCertifyRegister(DocumentsFixture& f, const CertifyRegister& r, const std::function<void(QDialog*)>& act)
{
    // The parentheses around f.page().*r.open are required, as a call binds tighter than the
    // member-pointer operator. The title comes from the same row as the opener, so a mismatched
    // pair in the table shows up here.
    inDeskDialog(QString::fromUtf8(r.title), act, [&f, &r] { (f.page().*r.open)(); });
}

// What the form lacks when pressed. ClientOnly has neither reference nor evidence, EvidenceLeft
// has client and reference, ReferenceEmpty has client and evidence. ClientOfSpaces has a blank
// client and a reference, with the reading given where there is one to measure.
enum class CertifyMissing { ClientOnly, EvidenceLeft, ReferenceEmpty, ClientOfSpaces };

} // namespace certify_gate_cases

using namespace certify_gate_cases;

// Lets the enum travel through QVariant in a test data column. The macro specialises a Qt template
// and so stands at global scope, where the using directive above makes the bare name visible.
Q_DECLARE_METATYPE(CertifyMissing)

class CertifyGateCases : public MemberCases<QString>
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, failed ones included, so the drop takes place
    // between rows and not just once at the end.
    void cleanup() { dropDeskAnswers(); }

    void aJobIsCertifiedAndInvoiced_data()
    {
        // The column name and type have to match the QFETCH in the test body; a mismatch is found
        // only when the test runs.
        QTest::addColumn<QString>("code");
        for (const CertifyRegister& r : kCertifyRegisters)
            m_rows.row(QString::fromUtf8(r.code), r.code) << QString::fromUtf8(r.code);
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    // The worked entry: the client, the sample reference, the cleared item or the reading typed,
    // the rest as the form opens. Then a second job for a new client on what the form kept.
    void aJobIsCertifiedAndInvoiced()
    {
        QFETCH(QString, code);
        // The reference points into the static table, so it stays valid inside the callback below.
        const CertifyRegister& r = *certifyRegister(code);
        DocumentsFixture f;
        QVERIFY(f.open());
        f.a();
        // The page hears of the invoice only from the register itself.
        QObject::disconnect(&f.whole(), &VaultCore::dataChanged, &f.page(), nullptr);
        inCertifyRegister(f, r, [&](QDialog* d) {
            const CertifyForm form(d);
            QCOMPARE(form.reference->text(), QString());
            QCOMPARE(form.reference->placeholderText(), QString::fromUtf8(r.sample));
            // The form must open with its evidence withheld: the reading unmeasured, or the
            // selector on its blocking item. Otherwise a user could pass the gate without having
            // stated anything.
            if (r.measured)
                QCOMPARE(form.reading->text(), kCertifyUnset);
            else
                QCOMPARE(form.signOff->currentIndex(), 1);
            // Read from the form and not written into the test, since only its being kept after a
            // success is checked; the billed amount for it is the row's money text.
            const double quantity = form.quantity->value();

            // The padding is deliberate: the table cell below is expected to begin with the bare
            // name, so this also checks that the client is trimmed.
            form.client->setText(QStringLiteral("  Pwani Holdings Ltd  "));
            form.reference->setText(QString::fromUtf8(r.sample));
            form.giveEvidence(r, r.reading);
            const QStringList shown = press(d);
            const CertifyStored stored = r.stored(f.whole());
            // Checked before the message, because the expected second line is built from the
            // stored invoice number, which would be empty without a record.
            QCOMPARE(stored.count, 1);
            QCOMPARE(shown, (QStringList{QString::fromUtf8(r.doneTitle) + code + "-0001", "Invoice " + stored.invoice}));
            QCOMPARE(stored.reference, QString::fromUtf8(r.sample));

            FinancialDocument invoice;
            // Looks the invoice up by the number the register's record holds, which proves that
            // the record and the document refer to each other and not just that some invoice
            // exists.
            QVERIFY(f.store().findDocumentByNumber(DocumentsFixture::kTenant, QStringLiteral("invoice"), stored.invoice,
                                                   &invoice));
            QCOMPARE(invoice.status, QStringLiteral("unpaid"));
            // Runs while the register is still open. The page is settled before its numbers are
            // read, and the list must hold this one number exactly, as the fixture's store has no
            // other unpaid invoice.
            f.page().applyPresetFilter(QStringLiteral("invoice"), QStringLiteral("unpaid"));
            f.a().settle();
            QCOMPARE(f.a().numbers(), QStringList{stored.invoice});

            QTableView* t = registerTable(d);
            // The evidence cell is formatted from the stored reading: 15.2 typed as a channel
            // depth appears as -15.2m CD with the tick, and 280 as 280 ppm. For a sign-off
            // register the cell shows the reference instead.
            QCOMPARE((QStringList{cellText(t, 0, 0), cellText(t, 0, 1), cellText(t, 0, 2), cellText(t, 0, 3),
                                  cellText(t, 0, 4)}),
                     (QStringList{code + "-0001", "Pwani Holdings Ltd \u00B7 " + QString::fromUtf8(r.spec),
                                  QString::fromUtf8(r.evidence), QString::fromUtf8(r.money),
                                  "\u2713 " + stored.invoice}));

            // Only the client is emptied; the evidence is asked for again.
            QCOMPARE(form.client->text(), QString());
            QCOMPARE(form.reference->text(), QString::fromUtf8(r.sample));
            QCOMPARE(form.quantity->value(), quantity);
            // The reading or selector is back at its opening state, so the evidence for one job
            // cannot carry over to the next one unnoticed.
            if (r.measured)
                QCOMPARE(form.reading->text(), kCertifyUnset);
            else
                QCOMPARE(form.signOff->currentIndex(), 1);

            // Types neither reference nor quantity, so success here shows that the kept values are
            // really usable and that the same reference may serve two jobs.
            form.client->setText(QStringLiteral("Lamu Port Works"));
            form.giveEvidence(r, r.reading);
            QCOMPARE(press(d).value(0), QString::fromUtf8(r.doneTitle) + code + "-0002");
            // The new job must appear on top and push the first to row 1, without the dialog being
            // reopened.
            QCOMPARE(rowCount(t), 2);
            QCOMPARE(cellText(t, 0, 0), code + "-0002");
            QVERIFY(cellText(t, 0, 1).startsWith(QStringLiteral("Lamu Port Works \u00B7 ")));
            QCOMPARE(cellText(t, 1, 0), code + "-0001");
        });
    }

    void missingEvidenceIsRefused_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<CertifyMissing>("missing");
        for (const CertifyRegister& r : kCertifyRegisters) {
            // A QByteArray so that the suffix can be appended with +; two plain character pointers
            // cannot be added. The suffix keeps the four row names of a register distinct.
            const QByteArray code(r.code);
            m_rows.row(QString::fromUtf8(r.code), code + " client only") << QString::fromUtf8(r.code) << CertifyMissing::ClientOnly;
            m_rows.row(QString::fromUtf8(r.code), code + " evidence left") << QString::fromUtf8(r.code) << CertifyMissing::EvidenceLeft;
            m_rows.row(QString::fromUtf8(r.code), code + " reference empty") << QString::fromUtf8(r.code) << CertifyMissing::ReferenceEmpty;
            m_rows.row(QString::fromUtf8(r.code), code + " client of spaces") << QString::fromUtf8(r.code) << CertifyMissing::ClientOfSpaces;
        }
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    // Whatever is missing, nothing is stored and the form keeps what was entered. A reading not
    // measured is asked for before the store is; an empty or blank client before the gate.
    void missingEvidenceIsRefused()
    {
        QFETCH(QString, code);
        QFETCH(CertifyMissing, missing);
        const CertifyRegister& r = *certifyRegister(code);
        DocumentsFixture f;
        QVERIFY(f.open());
        inCertifyRegister(f, r, [&](QDialog* d) {
            const CertifyForm form(d);
            const QString client = missing == CertifyMissing::ClientOfSpaces ? QStringLiteral("   ")
                                                                            : QStringLiteral("Pwani Holdings Ltd");
            form.client->setText(client);
            // Leaves the reference typed for EvidenceLeft and ClientOfSpaces, the two cases in
            // which it is not what is missing.
            if (missing != CertifyMissing::ClientOnly && missing != CertifyMissing::ReferenceEmpty)
                form.reference->setText(QString::fromUtf8(r.sample));
            // A blank client still needs the reading, because an unmeasured one is refused first
            // and the client check would never be reached. With a selector the blocking item is
            // left on purpose: getting the entry message then shows that the client is checked
            // ahead of the gate.
            if (missing == CertifyMissing::ReferenceEmpty || (missing == CertifyMissing::ClientOfSpaces && r.measured))
                form.giveEvidence(r, r.reading);
            // Captured before the press, so that the comparison at the end is against what the
            // user had on screen.
            const QString reference = form.reference->text(), evidence = form.evidenceShown();

            const bool unmeasured = r.measured && (missing == CertifyMissing::ClientOnly
                                                   || missing == CertifyMissing::EvidenceLeft);
            // The order of the branches mirrors the order of the checks. With evidence left,
            // SUB-CBL answers "Not Measured" while TRM-INS, having no reading, answers with its
            // gate message; with a client of spaces both give their entry message.
            const QStringList expected
                = unmeasured ? QStringList{"Not Measured",
                                           "Enter the measured " + QString::fromUtf8(r.measured) + "; nothing was saved."}
                : missing == CertifyMissing::ClientOfSpaces ? QStringList{r.blocked, r.entry}
                                                            : QStringList{r.blocked, r.gate};
            QCOMPARE(press(d), expected);
            // The message alone would not reveal a record written before the refusal, so the store
            // and the table are both checked for being empty.
            QCOMPARE(r.stored(f.whole()).count, 0);
            QCOMPARE(rowCount(registerTable(d)), 0);
            QCOMPARE((QStringList{form.client->text(), form.reference->text(), form.evidenceShown()}),
                     (QStringList{client, reference, evidence}));
        });
    }

    // Only registers with a reading appear here. They come in pairs, one value exactly on the
    // limit, which passes, and one just past it, which does not, so that a strict comparison in
    // place of an inclusive one would fail the first row.
    void readingsAtAndPastTheirLimits_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("reading");
        QTest::addColumn<QString>("evidence"); // empty: refused with the gate's message
        m_rows.row("APY-HNY", "moisture 20.0") << "APY-HNY" << 20.0 << "20.0% \u2713";
        m_rows.row("APY-HNY", "moisture 20.5") << "APY-HNY" << 20.5 << "";
        m_rows.row("STP-DES", "TDS 500") << "STP-DES" << 500.0 << "500 ppm \u2713";
        m_rows.row("STP-DES", "TDS 501") << "STP-DES" << 501.0 << "";
        // Here the limit is a minimum, so the refused value lies below it; the same holds for
        // pressure and depth, while moisture, TDS, vibration and fibre loss have a maximum.
        m_rows.row("RDW-ASP", "compaction 98.0") << "RDW-ASP" << 98.0 << "98.0% \u2713";
        m_rows.row("RDW-ASP", "compaction 97.5") << "RDW-ASP" << 97.5 << "";
        m_rows.row("MNR-BLS", "vibration 12.0") << "MNR-BLS" << 12.0 << "12.0 mm/s \u2713";
        m_rows.row("MNR-BLS", "vibration 12.5") << "MNR-BLS" << 12.5 << "";
        m_rows.row("SPR-FIR", "pressure 14.0") << "SPR-FIR" << 14.0 << "14.0 bar \u2713";
        m_rows.row("SPR-FIR", "pressure 13.5") << "SPR-FIR" << 13.5 << "";
        // The sign is display only: 14.0 is typed as a positive depth and shown as -14.0m CD.
        m_rows.row("MRN-DRG", "depth 14.0") << "MRN-DRG" << 14.0 << "-14.0m CD \u2713";
        m_rows.row("MRN-DRG", "depth 13.5") << "MRN-DRG" << 13.5 << "";
        // 0.22 has no exact binary form, so this row also shows that the value from the box and
        // the gate's limit still compare as equal.
        m_rows.row("SUB-CBL", "fibre loss 0.22") << "SUB-CBL" << 0.22 << "0.22 dB/km \u2713";
        m_rows.row("SUB-CBL", "fibre loss 0.24") << "SUB-CBL" << 0.24 << "";
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void readingsAtAndPastTheirLimits()
    {
        QFETCH(QString, code);
        QFETCH(double, reading);
        QFETCH(QString, evidence);
        const CertifyRegister& r = *certifyRegister(code);
        DocumentsFixture f;
        QVERIFY(f.open());
        inCertifyRegister(f, r, [&](QDialog* d) {
            const CertifyForm form(d);
            form.client->setText(QStringLiteral("Pwani Holdings Ltd"));
            form.reference->setText(QString::fromUtf8(r.sample));
            // Calls measure() directly instead of giveEvidence(), since the value under test is
            // the row's own and not the table's passing one. A sign-off register must not be added
            // here, as it is given no reading to type into.
            measure(form.reading, reading);
            const QString typed = form.reading->text();
            const QStringList shown = press(d);
            // Client and reference are valid in these rows, so a refusal can only come from the
            // reading. The typed text must survive it, letting the user see the value that was
            // refused.
            if (evidence.isEmpty()) {
                QCOMPARE(shown, (QStringList{r.blocked, r.gate}));
                QCOMPARE(r.stored(f.whole()).count, 0);
                QCOMPARE(form.reading->text(), typed);
                // Leaves the callback only; the checks after it apply to an accepted reading.
                return;
            }
            QCOMPARE(shown.value(0), QString::fromUtf8(r.doneTitle) + code + "-0001");
            QCOMPARE(cellText(registerTable(d), 0, 2), evidence);
        });
    }

    void quantitiesBillAsStored_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("typed");
        QTest::addColumn<QString>("shown");  // the quantity box as it then shows
        // Separate from the typed column because the box may round: 2.4 typed as spans has to be
        // stored as 2.
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("money");
        // The energy keeps its decimals; the counts are whole in the box and in the store.
        m_rows.row("SMR-GRD", "energy 20.5 MWh") << "SMR-GRD" << 20.5 << "20.50 MWh" << 20.5 << "KES 5730000";
        m_rows.row("SUB-CBL", "wavelengths 7") << "SUB-CBL" << 7.0 << "7 x100G" << 7.0 << "KES 3540000";
        m_rows.row("RLY-TRK", "axles 2") << "RLY-TRK" << 2.0 << "2 axles" << 2.0 << "KES 940000";
        m_rows.row("TNL-BRG", "spans 1") << "TNL-BRG" << 1.0 << "1 spans" << 1.0 << "KES 1900000";
        m_rows.row("SPR-FIR", "zones 3") << "SPR-FIR" << 3.0 << "3 zones" << 3.0 << "KES 800,000";
        // Follows one value through: 2.4 typed, "2 spans" shown, 2 stored, KES 3350000 billed.
        // That is KES 1450000 above the row for one span, so no part of the dropped fraction is
        // charged.
        m_rows.row("TNL-BRG", "a fraction typed into a count") << "TNL-BRG" << 2.4 << "2 spans" << 2.0 << "KES 3350000";
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    void quantitiesBillAsStored()
    {
        QFETCH(QString, code);
        QFETCH(double, typed);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        QFETCH(QString, money);
        const CertifyRegister& r = *certifyRegister(code);
        DocumentsFixture f;
        QVERIFY(f.open());
        inCertifyRegister(f, r, [&](QDialog* d) {
            const CertifyForm form(d);
            form.client->setText(QStringLiteral("Pwani Holdings Ltd"));
            form.reference->setText(QString::fromUtf8(r.sample));
            // QDoubleSpinBox rounds a set value to its number of decimals, so the text is checked
            // before the press: what the user sees is then known to be what gets stored.
            form.quantity->setValue(typed);
            QCOMPARE(form.quantity->text(), shown);
            form.giveEvidence(r, r.reading);
            QCOMPARE(press(d).value(0), QString::fromUtf8(r.doneTitle) + code + "-0001");
            const CertifyStored s = r.stored(f.whole());
            // Compares the store with the expected value and not with the typed one, which differs
            // in the fraction row.
            QCOMPARE(s.quantity, stored);
            QCOMPARE(cellText(registerTable(d), 0, 3), money);
            FinancialDocument invoice;
            QVERIFY(f.store().findDocumentByNumber(DocumentsFixture::kTenant, QStringLiteral("invoice"), s.invoice,
                                                   &invoice));
            // Ties the invoice total to the table cell. Fixed notation with no decimals is needed
            // because the default would turn 5730000 into 5.73e+06. The commas are taken out of a
            // copy, as remove() edits in place: KES 800,000 becomes KES 800000.
            QCOMPARE(QStringLiteral("KES ") + QString::number(invoice.grand_total, 'f', 0), QString(money).remove(u','));
        });
    }

    void marksStateTheStoredRecord_data()
    {
        QTest::addColumn<QString>("code");
        for (const CertifyRegister& r : kCertifyRegisters)
            m_rows.row(QString::fromUtf8(r.code), r.code) << QString::fromUtf8(r.code);
        ZUVENIKA_MEMBER_ROWS_END(m_rows);
    }
    // Records written past the register's checks: the mark after the evidence only where the
    // record passes its gate, the invoice's tick only before a number, and each money cell in
    // the record's own currency.
    void marksStateTheStoredRecord()
    {
        QFETCH(QString, code);
        const CertifyRegister& r = *certifyRegister(code);
        DocumentsFixture f;
        QVERIFY(f.open());
        // Written before the register opens, so its table is filled from these records at opening
        // and no success message or form state is involved.
        r.seed(f.whole());
        inCertifyRegister(f, r, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 3);
            // The ending expected for both an empty reference and a failed gate; the table does
            // not tell the two causes apart by it.
            const QString unverified = QStringLiteral("(not verified)");
            // Newest first: the empty reference without its invoice, the failed gate, the passed one.
            QVERIFY2(cellText(t, 0, 2).endsWith(unverified), qPrintable(cellText(t, 0, 2)));
            QVERIFY(!cellText(t, 0, 2).contains(u'\u2713'));
            // A lone dash, without a tick, since a tick there would claim an invoice the record
            // does not have.
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u2014"));
            QVERIFY2(cellText(t, 1, 2).endsWith(unverified), qPrintable(cellText(t, 1, 2)));
            // This record fails its gate yet still carries the invoice tick: the two marks are
            // independent, one for the evidence and one for the invoice number.
            QCOMPARE(cellText(t, 1, 4), QStringLiteral("\u2713 INV-9002"));
            QVERIFY2(cellText(t, 2, 2).endsWith(QStringLiteral(" \u2713")), qPrintable(cellText(t, 2, 2)));
            // A sign-off register shows the reference itself, so the whole cell is known. A
            // measured one shows its reading in its own unit, and only the ending is common to
            // them.
            if (!r.measured)
                QCOMPARE(cellText(t, 2, 2), QStringLiteral("REF-1 \u2713"));
            // Only the currency prefix is compared, because the seeding sets no rate or quantity.
            // Finding USD and KES side by side shows that the currency is taken from the record
            // and not fixed for the table.
            QVERIFY2(cellText(t, 2, 3).startsWith(QStringLiteral("USD ")), qPrintable(cellText(t, 2, 3)));
            QVERIFY(cellText(t, 1, 3).startsWith(QStringLiteral("KES ")));
            QCOMPARE(cellText(t, 2, 4), QStringLiteral("\u2713 INV-9001"));
        });
    }
};

