/*
 * Sets up the desk where a sign order is certified and billed in one press. The tables feed a
 * single register: kInputs lays out the form, kBindings carries its answers onto a
 * SignageLedFabOrder, and the button in kActions sends that order through gatedPost to
 * ServicesVault::certifyAndBillSignageOrder. Orders read back from the vault fill kColumns. No
 * price is worked out here; the total column takes it from industry::kSignagePolicy.
 */
#include "pages/pos/industry/services/SignageLedFabDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika {

namespace signage_desk {

using Order = SignageLedFabOrder;
// Brand to Signed are positions in kInputs and must keep its order, since kBindings and the
// reference placeholder find their inputs by these numbers.
enum Field { Brand, Engineer, Area, Signed, Certify };

// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Bill Signage");
constexpr RegisterChoice kSigned[] = {{"Wind & Elec Signed \u2713"}, {"Unsigned (Block)"}};
// The second Text carries no hint of its own; referencePlaceholder supplies it when the desk is
// prepared, addressing the input as Engineer.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Brand / Retail Mall Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Area", .minimum = 0.5, .maximum = 1000, .start = 18, .suffix = " m\u00B2"},
    {.kind = FieldKind::SignOff, .choices = kSigned},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kCertify}};
// Currency has no input, so it is bound to RecordSource::Currency and not to a field. The payer
// and pay mode inputs are not copied onto the order by this table.
constexpr RecordBinding<Order> kBindings[] = {
    {Brand, &Order::brand_or_client_name}, {Engineer, &Order::engineer_cert_ref},
    {Area, &Order::sign_area_sq_meters}, {Signed, &Order::structural_wind_and_elec_signed},
    {RecordSource::Currency, &Order::currency}};
constexpr RecordColumn<Order> kColumns[] = {
    {{"Order #"}, {.member = &Order::sign_order_number}},
    {{"Brand & Signage Spec", ColumnFit::Stretch},
     {.member = &Order::brand_or_client_name, .joined = &Order::sign_type_and_location}},
    {{"Structural Cert"}, {.text = &industry::referenceCell<Order, &Order::engineer_cert_ref, &industry::passesGate>}},
    {{"Turnkey Total"}, {.text = &industry::amountCell<Order, industry::kSignagePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Order, &Order::receipt_doc_number>}}};
// On success the title takes the order number, and .posted puts the document that was just posted
// in place of %1.
constexpr RecordAction<Order> kActions[] = {
    {.button = &kCertify, .post = &industry::gatedPost<&ServicesVault::certifyAndBillSignageOrder, industry::kMPesa>,
     .refusedTitle = "Signage Structural Safety Gate Blocked",
     .doneTitle = {"Signage Certified \u2014 %1", &Order::sign_order_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace signage_desk

// The engineer's or the certificate's reference starts empty under the family's sample: no sign
// is billed on a sign-off nobody typed.
constinit const RecordRegister<SignageLedFabOrder> kSignageLedFabDesk{
    .frame = desk_kit::compactFrame({1040, 600}, signage_desk::kInputs, &FamilyRegistry::signageLedFabOrders),
    .columns = signage_desk::kColumns,
    .form = signage_desk::kBindings,
    .actions = signage_desk::kActions,
    .records = &ServicesVault::getSignageLedFabOrders,
    .opens = &industry::storePresent,
    .prepare = &industry::referencePlaceholder<SignageLedFabOrder, signage_desk::Engineer, &industry::referenceSample>};

ZUVENIKA_DESK_RUN(kSignageLedFabDesk);

} // namespace zuvenika
