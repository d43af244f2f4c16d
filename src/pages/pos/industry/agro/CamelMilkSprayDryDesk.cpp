/*
 * Describes the desk that bills milk powder export lots once their aflatoxin assay passes. The
 * form fills a lot through the bindings, the button posts it through gatedPost to
 * verifyAflatoxinAndBillMilkPowder, and the table shows the stored lots with the assay marked by
 * passesGate. One constant definition holds all of this and is published through a reference.
 */
#include "pages/pos/industry/agro/CamelMilkSprayDryDesk.h"

#include "core/MoneyText.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace milk_powder_desk {

using Lot = CamelMilkSprayDryLot;
// Positions of the first four inputs; the button that follows them needs no name, as nothing
// refers to it by position.
enum Field { Client, Reference, Tins, Aflatoxin };
// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Verify AFM1 && Bill");
// The assay's range only bounds what can be typed. Whether a lot passes is decided by the gate,
// not by the 0.5 here.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Gulf / Specialty Dairy Export Buyer", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Tins", .minimum = 10, .maximum = 50000, .start = 500, .suffix = " tins"},
    {.kind = FieldKind::Measured, .label = "Aflatoxin M1", .minimum = 0, .maximum = 0.5, .step = 0.01,
     .suffix = " ppb"},
    {.kind = FieldKind::Action, .action = &kBill}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::gulf_or_specialty_dairy_buyer}, {Reference, &Lot::kdb_dairy_export_cert_ref},
    {Tins, &Lot::export_tins_packed}, {Aflatoxin, &Lot::aflatoxin_m1_ppb}, {RecordSource::Currency, &Lot::currency}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Powder Lot #"}, {.member = &Lot::powder_lot_number}},
    {{"Export Buyer & Tin Pack Spec", ColumnFit::Stretch},
     {.member = &Lot::gulf_or_specialty_dairy_buyer, .joined = &Lot::species_and_tin_pack_spec}},
    {{"Aflatoxin M1"}, {.text = [](const Lot& r) {
         return industry::measuredMark(r.aflatoxin_m1_ppb, 2, " ppb", industry::passesGate(r)); }}},
    {{"Export Lot Fee"}, {.text = &industry::amountCell<Lot, industry::kMilkPowderPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Lot, &Lot::receipt_doc_number>}}};

// The bank transfer mode stands twice, in gatedPost and in payMode, so a change has to be made in
// both.
constinit const DeskDefinition<Lot> kDesk{
    .family = &FamilyRegistry::camelMilkSprayDryLots, .records = &AgroVault::sharedCamelMilkSprayDryLots,
    .verifyAndBill = &industry::gatedPost<&AgroVault::verifyAflatoxinAndBillMilkPowder, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kBill, .columns = kColumns,
    .doneTitle = {"Milk Powder Cleared \u2014 %1", &Lot::powder_lot_number},
    .refusedTitle = "Dairy Aflatoxin M1 Lab Gate Blocked",
    .prepare = &industry::referencePlaceholder<Lot, Reference, &industry::referenceSample>};
// clang-format on

} // namespace milk_powder_desk

const DeskDefinition<CamelMilkSprayDryLot>& kCamelMilkSprayDryDesk = milk_powder_desk::kDesk;

ZUVENIKA_DESK_RUN(kCamelMilkSprayDryDesk);

} // namespace zuvenika
