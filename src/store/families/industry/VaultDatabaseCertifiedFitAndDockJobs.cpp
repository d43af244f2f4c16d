// Prosthetic fittings, safari itineraries, galvanized steel, exported honey, forensic engagements
// and dry-dock haul-outs: data for the verify-and-bill kit, each an unpaid invoice or a paid
// receipt once its gate is met.
#include "store/families/industry/CertifiedFitAndDockJobs.h"
#include "store/families/industry/IndustryKit.h"

namespace zuvenika {

using namespace industry;

using FitCase = ProstheticsOrthoticsCase;
// Each family is a pair: a macro line naming its getter, shared list, billing operation and
// policy, then the policy itself, a table of member pointers and texts for the kit to read. The
// policy is already declared in a header, so the macro line can name it above its definition. The
// bill macro goes with the four policies that set Variant::Receipt and a receipt_doc_number, the
// invoice macro with the two that set no variant and an invoice_doc_number. Macro, variant and
// document field have to change together.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getProstheticsOrthoticsCases, VaultDatabase::sharedProstheticsOrthoticsCases,
                       VaultDatabase::approveFitAndBillOrthotics, kOrthoticsCasePolicy);
// Charges the devices at the unit fee plus one fitting fee: 2 devices at 45,000 with a fee of
// 15,000 come to 105,000. The numbered places in notes, lines and summary are filled by position
// from the member list beside each text, so adding or moving a member means renumbering its text.
// This receipt names no fallbackMethod, unlike the other three in this source, and is one of two
// policies here that mark their money as Goods.
const Policy<FitCase> industry::kOrthoticsCasePolicy{
    .party = &FitCase::patient_or_rehab_center,
    .amount = {.count = &FitCase::devices_fabricated, .rate = &FitCase::unit_fabrication_fee,
               .fee = &FitCase::gait_trial_and_physio_fitting_fee},
    .gate = {.flag = &FitCase::clinical_fit_trial_passed, .reference = &FitCase::prosthetist_sign_off_ref,
             .text = "Prosthetics Clinical Fit Gate Blocked: Passed gait-alignment trial and certified "
                     "prosthetist/physiotherapist sign-off are required before release.",
             .sample = "KMPDC-PROS-CLIN-2026-294"},
    .variant = Variant::Receipt, .document = &FitCase::receipt_doc_number,
    .notes = {"Prosthetics Case %1 (%2 · Sign-Off %3)",
              {&FitCase::orthotics_case_number, &FitCase::socket_and_component_spec,
               &FitCase::prosthetist_sign_off_ref}},
    .lines = {{{"%1 — Custom Prosthetic/Orthotic Fabrication & Fit Trial (%2x)",
                {&FitCase::orthotics_case_number, &FitCase::devices_fabricated}}, "device"}},
    .summary = {"Dispensed %1 (%2 · %3 · %4 %5)",
                {&FitCase::orthotics_case_number, &FitCase::patient_or_rehab_center,
                 &FitCase::prosthetist_sign_off_ref, &FitCase::currency, Arg<FitCase>::amount(0)}},
    .firstCheck = "Enter patient/rehab center name and valid prosthetic fabrication fee.",
    .failure = "Failed to issue prosthetics/orthotics receipt.", .auditType = "prosthetics_fit_approved",
    .money = FamilyMoney::Kind::Goods};

using Itinerary = SafariTourItineraryBooking;
// Travel groups settle on a receipt, hence the bill macro. The last argument ties
// clearKatoAndBillSafariTour to the policy below, so a change to the gate or the price belongs
// there and not in this line.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getSafariTourItineraryBookings, VaultDatabase::sharedSafariTourItineraryBookings,
                       VaultDatabase::clearKatoAndBillSafariTour, kSafariItineraryPolicy);
// The package rate is per traveller and the conservancy fee per booking: 4 travellers at 120,000
// with a fee of 60,000 come to 540,000. The gate takes the licence flag and the clearance
// reference together; the reference also goes into the notes and the summary, so both show what
// the booking was cleared on. The last summary argument is Arg::amount and not a member pointer,
// because the total is worked out from the amount rule.
const Policy<Itinerary> industry::kSafariItineraryPolicy{
    .party = &Itinerary::corporate_or_travel_group_name,
    .amount = {.count = &Itinerary::travelers_count, .rate = &Itinerary::package_fee_per_traveler,
               .fee = &Itinerary::conservancy_and_vehicle_fee},
    .gate = {.flag = &Itinerary::kato_bond_and_tra_license_valid, .reference = &Itinerary::tra_kato_clearance_ref,
             .text = "KATO / TRA Bonded Tour Gate Blocked: Valid TRA operator license and KATO bonding clearance "
                     "reference are required before departure confirmation.",
             .sample = "TRA-KATO-BOND-2026-508"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Itinerary::receipt_doc_number,
    .notes = {"Safari Itinerary %1 (%2 · %3 pax · KATO %4)",
              {&Itinerary::itinerary_booking_number, &Itinerary::camps_and_park_route_spec,
               &Itinerary::travelers_count, &Itinerary::tra_kato_clearance_ref}},
    .lines = {{{"%1 — Multi-Camp Safari Package & Park Passes (%2 pax)",
                {&Itinerary::itinerary_booking_number, &Itinerary::travelers_count}}, "tour"}},
    .summary = {"Confirmed %1 (%2 · %3 · %4 %5)",
                {&Itinerary::itinerary_booking_number, &Itinerary::corporate_or_travel_group_name,
                 &Itinerary::tra_kato_clearance_ref, &Itinerary::currency, Arg<Itinerary>::amount(0)}},
    .firstCheck = "Enter travel group/corporate name and valid per-traveler safari package rate.",
    .failure = "Failed to issue safari tour itinerary receipt.", .auditType = "safari_tour_kato_cleared"};

using Galv = HotDipGalvanizingBatch;
// The summary shows the measured coating where the others show the reference.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getHotDipGalvanizingBatches, VaultDatabase::sharedHotDipGalvanizingBatches,
                          VaultDatabase::verifyMicronsAndInvoiceGalvanizing, kGalvanizingBatchPolicy);
// The gate rests on a measurement instead of a flag: 85.0 microns passes and 84.9 is blocked, and
// the certificate reference is needed as well. The limit is written in atLeast and again inside
// the gate text, so the two have to change together. Tonnes are a quantity with a floor of 0.5: a
// batch of 0.2 tonnes at 40,000 with a fee of 5,000 is charged as 0.5 and comes to 25,000.
const Policy<Galv> industry::kGalvanizingBatchPolicy{
    .party = &Galv::steel_fabricator_client,
    .amount = {.quantity = &Galv::metric_tonnes_coated, .floor = 0.5, .rate = &Galv::rate_per_metric_tonne,
               .fee = &Galv::acid_pickle_and_passivation_fee},
    .gate = {.measure = &Galv::zinc_coating_microns, .atLeast = 85.0, .reference = &Galv::iso1461_qc_cert_ref,
             .text = "ISO-1461 Zinc Thickness Gate Blocked: Minimum hot-dip zinc coating (>= 85.0 um) and QC gauge "
                     "cert reference are required before dispatch.",
             .sample = "ISO1461-GLV-QC-2026-731"},
    .document = &Galv::invoice_doc_number,
    .notes = {"Hot-Dip Galvanizing %1 (%2 · %3 MT · %4 um · %5)",
              {&Galv::galv_batch_number, &Galv::steel_profile_and_coating_spec, {&Galv::metric_tonnes_coated, 1},
               {&Galv::zinc_coating_microns, 1}, &Galv::iso1461_qc_cert_ref}},
    .lines = {{{"%1 — Hot-Dip Zinc Galvanizing & Passivation (%2 MT · %3 um)",
                {&Galv::galv_batch_number, {&Galv::metric_tonnes_coated, 1}, {&Galv::zinc_coating_microns, 1}}},
               "batch"}},
    .summary = {"Dispatched %1 (%2 · %3 um · %4 %5)",
                {&Galv::galv_batch_number, &Galv::steel_fabricator_client, {&Galv::zinc_coating_microns, 1},
                 &Galv::currency, Arg<Galv>::amount(0)}},
    .firstCheck = "Enter steel fabricator client and valid per-tonne galvanizing rate.",
    .failure = "Failed to issue hot-dip galvanizing batch invoice.", .auditType = "galvanizing_iso1461_dispatched"};

using Honey = ApiaryHoneyExportBatch;
// The list key and getter read "extraction" while the bottled honey batches keep "apiary_honey_batches_".
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getApiaryHoneyExtractionBatches,
                          VaultDatabase::sharedApiaryHoneyExtractionBatches,
                          VaultDatabase::verifyMoistureAndInvoiceHoney, kHoneyExportPolicy);
// Here the measured limit is an upper one: 20.0 percent moisture passes and 20.1 is blocked, with
// the figure repeated in the gate text. In "%4% H2O" the first sign and its digit are the numbered
// place and the second is a plain percent sign, which holds as long as no digit follows it. The
// floor is one kilogram: 0.4 kg at 900 with a lab fee of 3,000 comes to 3,900. Like the orthotics,
// the money is marked as Goods.
const Policy<Honey> industry::kHoneyExportPolicy{
    .party = &Honey::buyer_or_export_packer,
    .amount = {.quantity = &Honey::net_kilograms_packed, .floor = 1, .rate = &Honey::price_per_kilogram,
               .fee = &Honey::filtering_and_kebs_lab_fee},
    .gate = {.measure = &Honey::moisture_percent, .atMost = 20.0, .reference = &Honey::antibiotic_free_kebs_cert_ref,
             .text = "KEBS Honey Moisture Gate Blocked: Maximum 20.0% moisture and antibiotic-free/HMF lab "
                     "certificate reference are required before dispatch.",
             .sample = "KEBS-HNY-HMF-2026-412"},
    .document = &Honey::invoice_doc_number,
    .notes = {"Apiary Honey %1 (%2 · %3kg · %4% H2O · %5)",
              {&Honey::honey_batch_number, &Honey::floral_source_and_pack_spec, {&Honey::net_kilograms_packed, 1},
               {&Honey::moisture_percent, 1}, &Honey::antibiotic_free_kebs_cert_ref}},
    .lines = {{{"%1 — Raw Honey Extraction & KEBS Lab Batch (%2 kg)",
                {&Honey::honey_batch_number, {&Honey::net_kilograms_packed, 1}}}, "batch"}},
    .summary = {"Dispatched %1 (%2 · %3% H2O · %4 %5)",
                {&Honey::honey_batch_number, &Honey::buyer_or_export_packer, {&Honey::moisture_percent, 1},
                 &Honey::currency, Arg<Honey>::amount(0)}},
    .firstCheck = "Enter honey buyer/export packer and valid per-kilogram batch rate.",
    .failure = "Failed to issue apiary honey batch invoice.", .auditType = "apiary_honey_kebs_dispatched",
    .money = FamilyMoney::Kind::Goods};

using Forensic = ForensicLitigationEngagement;
// Returns to the bill macro after the two invoiced families, as an engagement is settled by
// receipt.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getForensicLitigationEngagements,
                       VaultDatabase::sharedForensicLitigationEngagements, VaultDatabase::fileAffidavitAndBillForensic,
                       kForensicEngagementPolicy);
// Hours are a quantity, so part hours count, with a floor of one: 2.5 hours at 15,000 with a
// report fee of 20,000 come to 57,500, and half an hour is charged as a full one, 35,000. The gate
// takes the signed flag and the filing reference together, so a signed engagement without a filed
// affidavit stays unbilled.
const Policy<Forensic> industry::kForensicEngagementPolicy{
    .party = &Forensic::law_firm_or_corporate_client,
    .amount = {.quantity = &Forensic::forensic_hours_billed, .floor = 1, .rate = &Forensic::hourly_partner_rate,
               .fee = &Forensic::court_appearance_and_report_fee},
    .gate = {.flag = &Forensic::engagement_and_affidavit_signed, .reference = &Forensic::court_affidavit_filing_ref,
             .text = "Forensic Affidavit Filing Gate Blocked: Signed engagement letter and sworn expert-witness "
                     "affidavit filing reference are required before settlement.",
             .sample = "HC-COMM-AFF-2026-907"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Forensic::receipt_doc_number,
    .notes = {"Forensic Case %1 (%2 · %3 hrs · Filing %4)",
              {&Forensic::litigation_case_number, &Forensic::case_brief_and_court_spec,
               {&Forensic::forensic_hours_billed, 1}, &Forensic::court_affidavit_filing_ref}},
    .lines = {{{"%1 — Forensic Audit & Expert-Witness Affidavit (%2 hrs)",
                {&Forensic::litigation_case_number, {&Forensic::forensic_hours_billed, 1}}}, "case"}},
    .summary = {"Settled %1 (%2 · %3 · %4 %5)",
                {&Forensic::litigation_case_number, &Forensic::law_firm_or_corporate_client,
                 &Forensic::court_affidavit_filing_ref, &Forensic::currency, Arg<Forensic>::amount(0)}},
    .firstCheck = "Enter law firm/corporate client and valid forensic engagement rate.",
    .failure = "Failed to issue forensic litigation receipt.", .auditType = "forensic_litigation_filed"};

using DryDock = YachtSlipwayDryDockJob;
// The haul-out is also paid by receipt; certifyKmaAndBillDryDock gets its survey gate and its
// price from the policy named last.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getYachtSlipwayDryDockJobs, VaultDatabase::sharedYachtSlipwayDryDockJobs,
                       VaultDatabase::certifyKmaAndBillDryDock, kDryDockJobPolicy);
// Slipway days are a count, and unlike the tonnes, kilograms and hours above they name no floor
// here: 6 days at 12,000 with a paint and anodes fee of 30,000 come to 102,000. The gate pairs the
// survey flag with the seaworthiness reference, which then appears in the notes and the summary.
// Bank Transfer is the fallback method, as for the safari and forensic receipts.
const Policy<DryDock> industry::kDryDockJobPolicy{
    .party = &DryDock::vessel_owner_or_charter_fleet,
    .amount = {.count = &DryDock::slipway_days_occupied, .rate = &DryDock::daily_haul_out_rate,
               .fee = &DryDock::antifoul_paint_and_anodes_fee},
    .gate = {.flag = &DryDock::kma_hull_survey_signed, .reference = &DryDock::kma_seaworthiness_ref,
             .text = "KMA Marine Seaworthiness Gate Blocked: Signed KMA marine surveyor hull-integrity report is "
                     "required before vessel relaunch.",
             .sample = "KMA-SURV-MSA-2026-318"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &DryDock::receipt_doc_number,
    .notes = {"Boatyard Dry-Dock %1 (%2 · %3d · KMA %4)",
              {&DryDock::dry_dock_job_number, &DryDock::hull_work_and_antifoul_spec, &DryDock::slipway_days_occupied,
               &DryDock::kma_seaworthiness_ref}},
    .lines = {{{"%1 — Slipway Haul-Out & Hull Antifouling (%2 days)",
                {&DryDock::dry_dock_job_number, &DryDock::slipway_days_occupied}}, "dock"}},
    .summary = {"Relaunched %1 (%2 · %3 · %4 %5)",
                {&DryDock::dry_dock_job_number, &DryDock::vessel_owner_or_charter_fleet,
                 &DryDock::kma_seaworthiness_ref, &DryDock::currency, Arg<DryDock>::amount(0)}},
    .firstCheck = "Enter vessel owner/fleet and valid slipway dry-dock rate.",
    .failure = "Failed to issue boatyard dry-dock receipt.", .auditType = "yacht_drydock_kma_certified"};

} // namespace zuvenika
