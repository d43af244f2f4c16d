#include "pages/inventory/industry/agro/TeaFactoryAuctionRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

// Each register's row: the client, the reference (empty, the family's sample as its placeholder),
// the quantity, then the sign-off selector or the measured reading, and the action. The rate, the
// fee and the lot's description are the record's own.

namespace tea_auction_register {

using Lot = TeaFactoryAuctionLot;
enum Field { Client, Reference, Kilograms, Moisture };

// clang-format off
// The box shows whole kilograms; the record keeps them as a number.
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify Grade && Dispatch");
constexpr RegisterField kInputs[] = {
    {.text = "Mombasa Tea Broker / Export Buyer", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .text = "Made Tea", .minimum = 10, .maximum = 100000, .start = 4800, .decimals = 0, .suffix = " kg"},
    {.kind = FieldKind::Measured, .label = "Moisture", .minimum = 1, .maximum = 10, .step = 0.2, .suffix = "% H2O"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::mombasa_broker_or_export_buyer}, {Reference, &Lot::tea_taster_cup_grade_ref},
    {Kilograms, &Lot::net_kilograms_graded}, {Moisture, &Lot::fired_moisture_percent},
    {RecordSource::Currency, &Lot::currency}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Lot #"}, {.member = &Lot::tea_lot_number}},
    {{"Broker & CTC Tea Grade", ColumnFit::Stretch},
     {.member = &Lot::mombasa_broker_or_export_buyer, .joined = &Lot::grade_and_paper_sack_spec}},
    {{"Moisture"}, {.text = [](const Lot& l) {
         return industry::measuredMark(l.fired_moisture_percent, 1, "%", industry::passesGate(l)); }}},
    {{"Auction + Tasting Fee"}, {.text = &industry::plainAmountCell<Lot, industry::kTeaAuctionLotPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lot, &Lot::invoice_doc_number>}}};
constexpr RecordAction<Lot> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&AgroVault::verifyMoistureAndInvoiceTeaLot>,
    .refusedTitle = "Tea Auction Moisture & Cup-Grade Gate Blocked",
    .doneTitle = {"Tea Lot Dispatched \u2014 %1", &Lot::tea_lot_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

constinit const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::teaFactoryAuctionLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &AgroVault::sharedTeaFactoryAuctionLots,
    .prepare = &industry::referencePlaceholder<Lot, Reference, &industry::referenceSample>},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace tea_auction_register

const industry::DialogSpec<TeaFactoryAuctionLot>& kTeaFactoryAuctionRegister = tea_auction_register::kSpec;

ZUVENIKA_REGISTER_RUN(kTeaFactoryAuctionRegister);

} // namespace zuvenika
