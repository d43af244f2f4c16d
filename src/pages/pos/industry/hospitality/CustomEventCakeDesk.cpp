/*
 * Confirms and bills an event cake at one press: the form fills an order with the client, design,
 * tiers and sign-off, and gatedPost hands it to confirmAllergenAndBillEventCake. The order number
 * then appears in the title, or the refusal under its own. The tables are plain constants that
 * kDesk gathers.
 */
#include "pages/pos/industry/hospitality/CustomEventCakeDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika {

namespace cake_desk {

using Cake = CustomEventCakeOrder;
// The first four inputs in their order; the button comes fifth and needs no name, since nothing
// looks it up by position.
enum Field { Client, Design, Tiers, Signed };
// clang-format off
constexpr RegisterAction kConfirm = industry::primaryAction("  Confirm && Bill Cake");
constexpr RegisterChoice kSigned[] = {{"Allergen & Proof Signed \u2713"}, {"Unsigned (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Couple / Event Client Name", .stretch = 2, .clearedAfterWrite = true},
    // The cake's description, which no check reads: it starts at the studio's usual design.
    {.kind = FieldKind::Text, .value = "4-Tier Red Velvet & Passion \u00B7 Gold Leaf Fondant", .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Tiers", .minimum = 1, .maximum = 15, .start = 4, .suffix = " tiers"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kConfirm}};
// The sign-off is stored on the order along with the rest, so the billing call gets it with the
// record and not as a separate argument.
constexpr RecordBinding<Cake> kBindings[] = {
    {Client, &Cake::couple_or_event_client}, {Design, &Cake::tiers_flavor_and_decor_spec},
    {Tiers, &Cake::cake_tiers_count}, {Signed, &Cake::allergen_and_design_proof_signed},
    {RecordSource::Currency, &Cake::currency}};
// The amount is worked out by amountCell under kEventCakePolicy, so a new price belongs in that
// policy and not in this table.
constexpr RecordColumn<Cake> kColumns[] = {
    {{"Order #"}, {.member = &Cake::cake_order_number}},
    {{"Event Client & Cake Spec", ColumnFit::Stretch},
     {.member = &Cake::couple_or_event_client, .joined = &Cake::tiers_flavor_and_decor_spec}},
    {{"Tiers"}, {.text = [](const Cake& r) { return QStringLiteral("%1 tiers").arg(r.cake_tiers_count); }}},
    {{"Cake + Cold Van"}, {.text = &industry::amountCell<Cake, industry::kEventCakePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Cake, &Cake::receipt_doc_number>}}};

// startingTexts is given Design, the one input with a value of its own in kInputs; another input
// that starts filled would have to be named there as well.
constinit const DeskDefinition<Cake> kDesk{
    .family = &FamilyRegistry::customEventCakeOrders, .records = &HospitalityVault::sharedCustomEventCakeOrders,
    .verifyAndBill = &industry::gatedPost<&HospitalityVault::confirmAllergenAndBillEventCake, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kConfirm, .columns = kColumns,
    .doneTitle = {"Event Cake Billed \u2014 %1", &Cake::cake_order_number},
    .refusedTitle = "Cake Allergen & Proof Gate Blocked", .prepare = &industry::startingTexts<Design>};
// clang-format on

} // namespace cake_desk

// Bound to an object that lasts as long as the program, so the reference never dangles.
const DeskDefinition<CustomEventCakeOrder>& kCustomEventCakeDesk = cake_desk::kDesk;

ZUVENIKA_DESK_RUN(kCustomEventCakeDesk);

} // namespace zuvenika
