// The quarry blasting, audiology and satellite link families: data for the verify-and-bill kit.
#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/QuarryAudiologyVsatJobs.h"

namespace zuvenika {

using namespace industry;

using Blast = QuarryBlastingOperationJob;
// The last argument has to name a policy for the same record type as the three members, here
// Blast. The constant is defined after this use, so its declaration has to come from the included
// headers.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getQuarryBlastingOperationJobs,
                          VaultDatabase::sharedQuarryBlastingOperationJobs,
                          VaultDatabase::verifySeismoAndInvoiceQuarryBlast, kQuarryBlastPolicy);
// The gate compares a measured vibration with an upper limit: by the rule in its text a peak of
// 12.0 mm/s still passes and 12.1 does not. The limit exists twice, as the number in .atMost and
// as "12.0" in the text, and the two must be changed together. Explosive weight is passed with the
// second value 0 and vibration with 1, the same way in each template that prints them. The notes
// take five arguments, so the permit is %5 there, while in the summary %5 is the amount.
const Policy<Blast> industry::kQuarryBlastPolicy{
    .party = &Blast::quarry_or_mine_operator, .amount = {.quantity = &Blast::emulsion_kg_detonated, .floor = 10,
               .rate = &Blast::rate_per_kg_blasted, .fee = &Blast::drilling_and_seismo_monitor_fee},
    .gate = {.measure = &Blast::peak_vibration_mm_per_sec, .atMost = 12,
             .reference = &Blast::licensed_blaster_permit_ref,
             .text = "Quarry Seismograph & Blaster Gate Blocked: Peak ground vibration (<= 12.0 mm/s PPV) and licensed "
                     "blaster permit reference are required before billing.", .sample = "MIN-EXP-BLST-2026-309"},
    .document = &Blast::invoice_doc_number, .notes = {"Quarry Blast %1 (%2 · %3kg · PPV %4 mm/s · %5)",
              {&Blast::blast_job_number, &Blast::drill_and_emulsion_spec, {&Blast::emulsion_kg_detonated, 0},
               {&Blast::peak_vibration_mm_per_sec, 1}, &Blast::licensed_blaster_permit_ref}},
    .lines = {{{"%1 — Quarry Drilling, Emulsion & Seismograph Log (%2 kg · %3 mm/s)",
                {&Blast::blast_job_number, {&Blast::emulsion_kg_detonated, 0}, {&Blast::peak_vibration_mm_per_sec, 1}}},
               "blast"}},
    .summary = {"Cleared %1 (%2 · %3 mm/s · %4 %5)", {&Blast::blast_job_number, &Blast::quarry_or_mine_operator,
                {&Blast::peak_vibration_mm_per_sec, 1}, &Blast::currency, Arg<Blast>::amount(0)}},
    .firstCheck = "Enter quarry/mine operator and valid emulsion blasting rate.",
    .failure = "Failed to issue quarry blasting invoice.", .auditType = "quarry_blast_seismo_cleared"};

using Aid = AudiologyHearingAidOrder;
// Dispensing is billed as a receipt, so the policy below carries Variant::Receipt and
// receipt_doc_number. Those two settings and this macro form have to stay matched.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getAudiologyHearingAidOrders, VaultDatabase::sharedAudiologyHearingAidOrders,
                       VaultDatabase::verifyAudiogramAndBillHearingAid, kHearingAidPolicy);
// Devices are a .count without a .minimum, so the default applies. In "%3x" and "%2x" the x is
// literal: 2 devices read "2x" in both the notes and the line. FamilyMoney::Kind::Goods is set
// explicitly, as in the pharma and bottled water policies; the quarry and satellite policies here
// leave .money at its default. No fallback method is named either, unlike in the satellite
// receipt.
const Policy<Aid> industry::kHearingAidPolicy{
    .party = &Aid::patient_or_ent_clinic_name, .amount = {.count = &Aid::devices_dispensed,
               .rate = &Aid::price_per_hearing_aid, .fee = &Aid::audiogram_and_rem_fitting_fee},
    .gate = {.flag = &Aid::calibrated_audiogram_signed, .reference = &Aid::audiologist_reg_ref,
             .text = "Audiology Calibration Gate Blocked: Signed pure-tone audiogram and registered audiologist "
                     "sign-off are required before dispensing.", .sample = "KMPDC-AUD-CLIN-2026-418"},
    .variant = Variant::Receipt, .document = &Aid::receipt_doc_number,
    .notes = {"Audiology %1 (%2 · %3x · Reg %4)", {&Aid::audiology_order_number, &Aid::aid_model_and_fitting_spec,
                                                   &Aid::devices_dispensed, &Aid::audiologist_reg_ref}},
    .lines = {{{"%1 — Digital Hearing Aids & Pure-Tone REM Fitting (%2x)",
                {&Aid::audiology_order_number, &Aid::devices_dispensed}}, "set"}},
    .summary = {"Dispensed %1 (%2 · %3 · %4 %5)", {&Aid::audiology_order_number, &Aid::patient_or_ent_clinic_name,
                &Aid::audiologist_reg_ref, &Aid::currency, Arg<Aid>::amount(0)}},
    .firstCheck = "Enter patient/ENT clinic name and valid hearing-aid dispensing rate.",
    .failure = "Failed to issue audiology dispensing receipt.", .auditType = "audiology_aid_dispensed",
    .money = FamilyMoney::Kind::Goods};

using Link = VsatSatelliteBackhaulJob;
// The satellite job also uses the receipt form, with its own fallback method in the policy. The
// verifying member comes third, after the two getters, as in the other uses of the macro.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getVsatSatelliteBackhaulJobs, VaultDatabase::sharedVsatSatelliteBackhaulJobs,
                       VaultDatabase::verifyRfMarginAndBillVsat, kVsatLinkPolicy);
// This gate has a lower limit where the quarry gate has an upper one: a margin of 6.0 dB meets it
// and 5.9 does not, as the text states. Swapping .atLeast for .atMost would let weak links through
// and stop strong ones. A new limit has to be written both in .atLeast and in the gate text. The
// margin is %3 in the notes, the line and the summary, with the second value 1 each time, while
// the terminal count is printed in the line but not in the notes or the summary.
const Policy<Link> industry::kVsatLinkPolicy{
    .party = &Link::enterprise_or_mine_site_client, .amount = {.count = &Link::terminals_installed,
               .rate = &Link::fee_per_terminal_installed, .fee = &Link::rf_alignment_and_cak_fee},
    .gate = {.measure = &Link::rf_link_margin_db, .atLeast = 6, .reference = &Link::cak_frequency_license_ref,
             .text = "VSAT RF Link-Margin Gate Blocked: Minimum 6.0 dB RF link margin and CAK frequency license "
                     "reference are required before site handover.", .sample = "CAK-VSAT-RF-2026-774"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Link::receipt_doc_number,
    .notes = {"VSAT Link %1 (%2 · %3 dB · CAK %4)", {&Link::sat_link_number, &Link::dish_and_modem_rf_spec,
                                                     {&Link::rf_link_margin_db, 1}, &Link::cak_frequency_license_ref}},
    .lines = {{{"%1 — Enterprise VSAT/LEO Installation & RF Alignment (%2x · %3 dB)",
                {&Link::sat_link_number, &Link::terminals_installed, {&Link::rf_link_margin_db, 1}}}, "site"}},
    .summary = {"Commissioned %1 (%2 · %3 dB · %4 %5)", {&Link::sat_link_number, &Link::enterprise_or_mine_site_client,
                {&Link::rf_link_margin_db, 1}, &Link::currency, Arg<Link>::amount(0)}},
    .firstCheck = "Enter enterprise/site client and valid VSAT terminal installation rate.",
    .failure = "Failed to issue VSAT commissioning receipt.", .auditType = "vsat_rf_link_commissioned"};

} // namespace zuvenika
