/*
 * Describes the dialog that takes in a butcher's hides, pays for the accepted ones and stocks them
 * as wet-blue. Pressing the button first marks the brine curing as verified, then sends the lot
 * and the payment to AgroVault. The table works out the accepted count, the rejected share and the
 * payout from each stored lot when it is drawn. The accepted count comes from tanneryAcceptedHides
 * wherever it is shown, so the cells and the success message agree.
 */
#include "pages/inventory/industry/agro/TanneryHideRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/agro/AgroVault.h"

#include <algorithm>

namespace zuvenika {

namespace tannery_hide_register {

using Lot = TanneryHideCuringLot;
enum Field { Supplier, Raw, Rejected, Rate, Verify };

// The user who presses the button attests that the brine curing was verified.
bool attestBrine(RegisterDialog&, Lot& l)
{
    // The form has no input for this flag, so it has to be set here, in the prepare hook, before
    // the lot is posted.
    l.salt_curing_brine_verified = true;
    return true;
}

QString rejectedShare(const Lot& l)
{
    // With no hides delivered the share is 0, which avoids dividing by zero. A negative rejected
    // count is also taken as 0. For 6 rejected out of 100 it is 6 * 100.0 / 100 = 6; the 100.0
    // keeps the division in floating point.
    const double share = l.raw_hides_delivered_count > 0
        ? std::max(l.rejected_putrefied_count, 0) * 100.0 / l.raw_hides_delivered_count : 0.0;
    return inventory_register::oneDecimal(share);
}

// clang-format off
constexpr RegisterAction kVerify = industry::primaryAction("  Verify Brine && Intake Wet-Blue");
// The two payment fields come after the four bound inputs. Placed earlier, they would shift the
// positions that Supplier, Raw, Rejected and Rate stand for.
constexpr RegisterField kInputs[] = {
    {.text = "Abattoir / Butcher Supplier", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .text = "Hides", .minimum = 1, .maximum = 50000, .start = 100, .suffix = " hides"},
    {.kind = FieldKind::Whole, .text = "Rejected Hides", .minimum = 0, .maximum = 5000, .start = 6, .suffix = " rej"},
    {.kind = FieldKind::Number, .text = "Buy Price per Hide: ", .minimum = 50, .maximum = 20000, .start = 900},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kVerify}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Supplier, &Lot::abattoir_or_butcher_supplier}, {Raw, &Lot::raw_hides_delivered_count},
    {Rejected, &Lot::rejected_putrefied_count}, {Rate, &Lot::buy_rate_per_accepted_hide},
    {RecordSource::Currency, &Lot::currency}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Lot #"}, {.member = &Lot::lot_number}},
    {{"Abattoir & Grade", ColumnFit::Stretch},
     {.member = &Lot::abattoir_or_butcher_supplier, .joined = &Lot::species_and_quality_grade}},
    {{"Accepted / Raw"}, {.text = [](const Lot& l) {
         return QStringLiteral("%1 / %2 (%3% rej)")
             .arg(tanneryAcceptedHides(l)).arg(l.raw_hides_delivered_count).arg(rejectedShare(l)); }}},
    {{"Butcher Payout"}, {.text = [](const Lot& l) {
         // A negative rate pays nothing. At 900 per hide, 94 accepted hides give 84600.
         return industry::money(std::max(l.buy_rate_per_accepted_hide, 0.0) * tanneryAcceptedHides(l), l.currency); }}},
    {{"Wet-Blue Stocked"}, {.text = [](const Lot& l) {
         return QString::number(tanneryAcceptedHides(l)) + QStringLiteral(" hides \u2713"); }}}};
// The post is given the payment as well as the lot, and the voucher number it returns is passed to
// the message below.
constexpr RecordAction<Lot> kActions[] = {
    {.button = &kVerify, .prepare = &attestBrine,
     .post = &inventory_register::paidIntake<&AgroVault::gradeHidesPayButcherAndIntakeWetBlue, Lot>,
     .refusedTitle = "Tannery QC Blocked", .doneTitle = {"Wet-Blue Lot Taken In \u2014 %1", &Lot::lot_number},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Lot& l, const QString& voucher) {
         return QString::number(tanneryAcceptedHides(l)) + QStringLiteral(" hides \u00B7 Paid ") + voucher; }},
     .pageChanges = true}};

constinit const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::tanneryHideLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &AgroVault::getTanneryHideLots},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace tannery_hide_register

const industry::DialogSpec<TanneryHideCuringLot>& kTanneryHideRegister = tannery_hide_register::kSpec;

ZUVENIKA_REGISTER_RUN(kTanneryHideRegister);

} // namespace zuvenika
