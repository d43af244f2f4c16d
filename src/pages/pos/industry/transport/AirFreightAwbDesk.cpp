/*
 * Runs the air waybill desk: it takes a shipment, marks it as screened and bills it through
 * TransportVault::screenAndBillAirFreightAwb. Three small functions build on one another, from
 * volumetric weight to chargeable weight to total, and serve the columns. They are not called on
 * the way to the vault, so a change of tariff here alters what the list shows and not what is
 * posted.
 */
#include "pages/pos/industry/transport/AirFreightAwbDesk.h"

#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/transport/TransportVault.h"

#include <algorithm>

namespace zuvenika {

namespace air_waybill_desk {

using Awb = AirFreightAwbShipment;
// Shipper to Rate number the first five entries of kInputs, and kBindings relies on that order.
enum Field { Shipper, Route, ActualWeight, Length, Rate, Bill };

// Width and height have no input on the form, so they come from the record. A parcel of 60 x 50 x
// 40 cm has a volume of 120000, and 120000 / 5000 gives 24 kg.
double volumetricKg(const Awb& w)
{
    return desk_kit::atLeastNothing(w.length_cm) * desk_kit::atLeastNothing(w.width_cm)
           * desk_kit::atLeastNothing(w.height_cm) / 5000;
}

// The heavier weight is charged: 18 kg actual against 24 kg volumetric counts as 24, while 30 kg
// actual would count as 30.
double chargeableKg(const Awb& w)
{
    return std::max(desk_kit::atLeastNothing(w.actual_gross_weight_kg), volumetricKg(w));
}

// The surcharge applies to the freight alone, and the screening fee is added flat. At 850 a kilo,
// 24 kg costs 20400; a surcharge of 10 percent adds 2040 and a fee of 1000 brings it to 23440.
double total(const Awb& w)
{
    const double freight = desk_kit::atLeastNothing(w.rate_per_chargeable_kg) * chargeableKg(w);
    // The percentage is held between 0 and 50: a stored 80 counts as 50, and a negative one adds
    // nothing.
    return freight + freight * std::clamp(w.fuel_surcharge_percent, 0.0, 50.0) / 100
           + desk_kit::atLeastNothing(w.security_screening_fee);
}

// The press is the screening's attestation: the form has no input for it, so the button that
// says "X-Ray Clear" sets it on the record it bills.
bool screened(RegisterDialog&, Awb& w)
{
    // The flag has to be on the record before the post, which bills this same record.
    w.xray_security_cleared = true;
    // Nothing is checked here, so this step never turns the press down.
    return true;
}

// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  X-Ray Clear && Bill AWB");
constexpr RegisterField kInputs[] = {
    {.text = "Shipper / Consignee Name", .stretch = 1, .clearedAfterWrite = true},
    // Wide enough for the sample route whole in the form's bold face, not only its tail.
    {.value = "NBO -> LHR \u00B7 Express Commercial", .stretch = 1, .minimumWidth = 300},
    {.kind = FieldKind::Number, .minimum = 0.5, .maximum = 50000, .start = 18, .suffix = " kg act", .caption = "Actual Weight"},
    {.kind = FieldKind::Number, .text = "Length:", .minimum = 1, .maximum = 500, .start = 60},
    {.kind = FieldKind::Number, .text = "Rate/kg: ", .minimum = 50, .maximum = 20000, .start = 850},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kBill}};
constexpr RecordBinding<Awb> kBindings[] = {
    {Shipper, &Awb::shipper_or_consignee_name}, {Route, &Awb::route_and_commodity},
    {ActualWeight, &Awb::actual_gross_weight_kg}, {Length, &Awb::length_cm}, {Rate, &Awb::rate_per_chargeable_kg},
    {RecordSource::Currency, &Awb::currency}};
constexpr RecordColumn<Awb> kColumns[] = {
    {{"AWB #"}, {.member = &Awb::awb_number}},
    {{"Shipper & Route", ColumnFit::Stretch},
     {.member = &Awb::shipper_or_consignee_name, .joined = &Awb::route_and_commodity}},
    {{"Chargeable Wt"}, {.text = [](const Awb& w) {
         // When the volume decides the charge, the two figures agree, as in 24.0 kg (vol 24.0).
         return QStringLiteral("%1 kg (vol %2)").arg(QString::number(chargeableKg(w), 'f', 1),
                                                     QString::number(volumetricKg(w), 'f', 1)); }}},
    {{"Total Charges"}, {.text = [](const Awb& w) { return industry::money(total(w), w.currency); }}},
    {{"Receipt"}, {.text = [](const Awb& w) { return QStringLiteral("\u2713 ") + w.receipt_doc_number; }}}};
constexpr RecordAction<Awb> kActions[] = {
    {.button = &kBill, .prepare = &screened,
     .post = &industry::gatedPost<&TransportVault::screenAndBillAirFreightAwb, industry::kMPesa>,
     .refusedTitle = "AWB Security Blocked", .doneTitle = {"AWB Uplift Cleared \u2014 %1", &Awb::awb_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace air_waybill_desk

constinit const RecordRegister<AirFreightAwbShipment> kAirFreightAwbDesk{
    .frame = desk_kit::compactFrame({1020, 600}, air_waybill_desk::kInputs, &FamilyRegistry::airFreightAwbShipments),
    .columns = air_waybill_desk::kColumns,
    .form = air_waybill_desk::kBindings,
    .actions = air_waybill_desk::kActions,
    .records = &TransportVault::getAirFreightAwbShipments,
    .opens = &industry::storePresent};

ZUVENIKA_DESK_RUN(kAirFreightAwbDesk);

} // namespace zuvenika
