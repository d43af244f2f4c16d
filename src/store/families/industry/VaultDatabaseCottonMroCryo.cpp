// The cotton ginnery, aircraft maintenance and cryogenic tank families: data for the verify-and-bill kit.
#include "store/families/industry/CottonMroCryoJobs.h"
#include "store/families/industry/IndustryKit.h"

namespace zuvenika {

using namespace industry;

using Cotton = CottonGinneryExportLot;
// Cotton is the one family of these three that ends in an unpaid invoice; aircraft checks and
// cryogenic tanks end in receipts. The policy accordingly sets neither a variant nor a payment
// method.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getCottonGinneryExportLots, VaultDatabase::sharedCottonGinneryExportLots,
                          VaultDatabase::verifyStapleAndInvoiceCottonLot, kCottonLotPolicy);
// The total is bales times the price, plus the grading and levy fee once: 200 bales at 45,000 plus
// 30,000 come to 9,030,000. The gate joins a measured limit with a reference: a staple of 28.0 mm
// passes and 27.9 mm is blocked, even when the release reference is present. The stored length
// decides, not the printed one, so 27.96 mm is blocked although it would print as 28.0. The limit
// is repeated in the blocking text and must be changed there as well. The staple length affects
// only the gate and the wording, never the price.
const Policy<Cotton> industry::kCottonLotPolicy{
    .party = &Cotton::textile_mill_or_export_buyer, .amount = {.count = &Cotton::bales_dispatched,
               .rate = &Cotton::price_per_lint_bale, .fee = &Cotton::hvi_grading_and_afa_levy_fee},
    .gate = {.measure = &Cotton::staple_length_mm, .atLeast = 28, .reference = &Cotton::afa_fibre_directorate_ref,
             .text = "Cotton Ginnery HVI Staple Gate Blocked: HVI staple length >= 28.0 mm and AFA Fibre Directorate "
                     "release ref are required before bale export.", .sample = "AFA-CTN-HVI-2026-412"},
    .document = &Cotton::invoice_doc_number,
    .notes = {"Cotton Ginnery %1 (%2 · %3 mm · %4)", {&Cotton::gin_bale_lot_number, &Cotton::lint_grade_and_bale_spec,
                                                      {&Cotton::staple_length_mm, 1}, &Cotton::afa_fibre_directorate_ref}},
    .lines = {{{"%1 — Cotton Ginnery Lint Bale Export (%2 bales · %3 mm HVI)",
                {&Cotton::gin_bale_lot_number, &Cotton::bales_dispatched, {&Cotton::staple_length_mm, 1}}}, "lot"}},
    .summary = {"Dispatched %1 (%2 · %3 mm · %4 %5)", {&Cotton::gin_bale_lot_number, &Cotton::textile_mill_or_export_buyer,
                {&Cotton::staple_length_mm, 1}, &Cotton::currency, Arg<Cotton>::amount(0)}},
    .firstCheck = "Enter textile mill/export buyer and valid lint bale pricing.",
    .failure = "Failed to issue cotton ginnery bale invoice.", .auditType = "cotton_ginnery_hvi_cleared",
    .money = FamilyMoney::Kind::Goods};

using Check = AircraftMroCcheckOrder;
// Release and billing are one call, so the receipt cannot go out ahead of the engineer's sign-off
// while the gate is on. The alias Check stands for the order record and not for a test of some
// kind.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getAircraftMroCcheckOrders, VaultDatabase::sharedAircraftMroCcheckOrders,
                       VaultDatabase::verifyKcaaLaeAndBillMroOrder, kMroCheckPolicy);
// Hours are priced with their fraction and printed without it: 140.4 hours at 5,000 plus 250,000
// for spares and hangar come to 952,000, while the texts say 140 hrs. Work under one hour is
// charged as one. The gate needs the signed release and the engineer's licence reference together.
// Spares are part of the fee, yet the money kind is left unset, since a policy has one kind for
// the whole amount.
const Policy<Check> industry::kMroCheckPolicy{
    .party = &Check::airline_or_charter_operator, .amount = {.quantity = &Check::licensed_man_hours, .floor = 1,
               .rate = &Check::rate_per_man_hour, .fee = &Check::avionics_spares_and_hangar_fee},
    .gate = {.flag = &Check::kcaa_lae_crs_release_signed, .reference = &Check::kcaa_lae_license_cert_ref,
             .text = "KCAA AMO/MRO Release Gate Blocked: Dual-inspection logbook closure and KCAA Licensed Aircraft "
                     "Engineer (LAE) CRS sign-off are required before flight release.", .sample = "KCAA-LAE-CRS-2026-884"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Check::receipt_doc_number,
    .notes = {"Aircraft MRO %1 (%2 · %3 hrs · %4)", {&Check::mro_work_order_number, &Check::tail_reg_and_check_scope_spec,
                                                     {&Check::licensed_man_hours, 0}, &Check::kcaa_lae_license_cert_ref}},
    .lines = {{{"%1 — AMO/MRO Airframe C-Check & KCAA CRS Release (%2 man-hrs)",
                {&Check::mro_work_order_number, {&Check::licensed_man_hours, 0}}}, "check"}},
    .summary = {"Released %1 (%2 · %3 hrs · %4 %5)", {&Check::mro_work_order_number, &Check::airline_or_charter_operator,
                {&Check::licensed_man_hours, 0}, &Check::currency, Arg<Check>::amount(0)}},
    .firstCheck = "Enter airline/charter operator and valid MRO C-check man-hour rate.",
    .failure = "Failed to issue aircraft MRO release receipt.", .auditType = "aircraft_mro_kcaa_crs_released"};

using Cryo = CryogenicGasIsoTankOrder;
// The tank is paid for when it is released, so this is the BILL form, with a receipt number and
// Bank Transfer as the method to fall back on.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getCryogenicGasIsoTankOrders, VaultDatabase::sharedCryogenicGasIsoTankOrders,
                       VaultDatabase::verifyPrvAndBillCryogenicTank, kCryoTankPolicy);
// The fill is priced by the tonne, and the lease and valve test fee is added once: 8.5 tonnes at
// 40,000 plus 25,000 come to 365,000. The floor lifts a small fill to one tonne, so 0.7 tonnes
// cost 40,000 plus the fee. One flag covers both the valve test and the safety approval, and the
// certificate reference is asked for beside it. Gas is sold as Goods, and the lease fee goes under
// the same kind.
const Policy<Cryo> industry::kCryoTankPolicy{
    .party = &Cryo::hospital_or_industrial_plant_client, .amount = {.quantity = &Cryo::cryo_tonnes_filled, .floor = 1,
               .rate = &Cryo::rate_per_cryo_tonne, .fee = &Cryo::iso_tank_lease_and_prv_test_fee},
    .gate = {.flag = &Cryo::prv_relief_valve_and_epra_signed, .reference = &Cryo::epra_cryo_safety_cert_ref,
             .text = "Cryogenic EPRA PRV Safety Gate Blocked: Calibrated pressure-relief valve (PRV) test and EPRA "
                     "cryogenic gas safety ref are required before tank dispatch.", .sample = "EPRA-CRYO-PRV-2026-530"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Cryo::receipt_doc_number,
    .notes = {"Cryogenic ISO %1 (%2 · %3t · %4)", {&Cryo::cryo_fill_order_number, &Cryo::gas_grade_and_iso_tank_spec,
                                                   {&Cryo::cryo_tonnes_filled, 1}, &Cryo::epra_cryo_safety_cert_ref}},
    .lines = {{{"%1 — Cryogenic LOX/LNG ISO-Tank Refill & PRV Safety (%2 tonnes)",
                {&Cryo::cryo_fill_order_number, {&Cryo::cryo_tonnes_filled, 1}}}, "tank"}},
    .summary = {"Dispatched %1 (%2 · %3t · %4 %5)", {&Cryo::cryo_fill_order_number, &Cryo::hospital_or_industrial_plant_client,
                {&Cryo::cryo_tonnes_filled, 1}, &Cryo::currency, Arg<Cryo>::amount(0)}},
    .firstCheck = "Enter hospital/industrial plant client and valid cryogenic tonnage rate.",
    .failure = "Failed to issue cryogenic ISO-tank receipt.", .auditType = "cryogenic_iso_epra_cleared",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
