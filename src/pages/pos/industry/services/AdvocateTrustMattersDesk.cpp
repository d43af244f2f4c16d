#include "pages/pos/industry/services/AdvocateTrustMattersDesk.h"

#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/services/ServicesVault.h"

#include <algorithm>

namespace zuvenika {

namespace advocate_trust_desk {

using Matter = AdvocateClientTrustMatter;
enum Field { Title, Advocate, Escrow, Fee, Disbursements, Open };

double feeNote(const Matter& m)
{
    return desk_kit::atLeastNothing(m.advocate_scale_legal_fee)
           + desk_kit::atLeastNothing(m.court_and_registry_disbursements);
}

// The escrow as held, the fee note above it leaving nothing rather than a debt.
double trustRemaining(const Matter& m)
{
    return std::max(m.client_trust_escrow_held - feeNote(m), 0.0);
}

// clang-format off
constexpr RegisterAction kOpen = industry::primaryAction("  Verify LSK && Bill Fee Note");
constexpr RegisterField kInputs[] = {
    {.text = "Client & Conveyancing / Litigation Matter Title", .stretch = 1, .clearedAfterWrite = true},
    // The practice gate reads the advocate and the practising certificate: typed for each fee
    // note, the sample only a hint.
    {.text = "Adv. W. Chepkoech \u00B7 LSK/2026/04718"},
    {.kind = FieldKind::Number, .text = "Escrow: ", .row = 1, .maximum = 500000000, .start = 500000},
    {.kind = FieldKind::Number, .text = "Fee: ", .row = 1, .minimum = 1000, .maximum = 100000000, .start = 120000},
    {.kind = FieldKind::Number, .text = "Disbursements: ", .row = 1, .maximum = 50000000, .start = 35000},
    {.kind = FieldKind::Stretch, .row = 1, .stretch = 1},
    {.kind = FieldKind::Action, .row = 1, .action = &kOpen}};
constexpr RecordBinding<Matter> kBindings[] = {
    {Title, &Matter::client_and_matter_title}, {Advocate, &Matter::advocate_name_and_lsk_pc_ref},
    {Escrow, &Matter::client_trust_escrow_held}, {Fee, &Matter::advocate_scale_legal_fee},
    {Disbursements, &Matter::court_and_registry_disbursements}, {RecordSource::Currency, &Matter::currency}};
constexpr RecordColumn<Matter> kColumns[] = {
    {{"Matter #"}, {.member = &Matter::matter_number}},
    {{"Client Matter & Advocate PC", ColumnFit::Stretch},
     {.member = &Matter::client_and_matter_title, .joined = &Matter::advocate_name_and_lsk_pc_ref}},
    {{"Fee Note + Disb"}, {.text = [](const Matter& m) { return industry::money(feeNote(m), m.currency); }}},
    {{"Trust Bal Rem"}, {.text = [](const Matter& m) { return industry::money(trustRemaining(m), m.currency); }}},
    {{"Invoice"}, {.text = [](const Matter& m) { return QStringLiteral("\u2713 ") + m.fee_note_invoice_doc; }}}};
constexpr RecordAction<Matter> kActions[] = {
    {.button = &kOpen, .post = &industry::gatedPost<&ServicesVault::openMatterAndBillAdvocateFeeNote>,
     .refusedTitle = "LSK Gate Blocked", .doneTitle = {"Legal Fee Note Billed \u2014 %1", &Matter::matter_number},
     .doneDetail = {.format = "Invoice %1", .posted = true}}};
// clang-format on

// The matter's two texts whole beside the three amounts, each box wide enough for the largest sum
// it takes, and the action make a row wider than a laptop's screen: the amounts and the action
// go on a second line under the texts, the two lines in a panel that a module view takes into its
// record form as it takes a row.
constexpr RegisterFrame twoLines(RegisterFrame frame)
{
    frame.form.panel = RegisterForm::Panel::SubtlePanel;
    frame.form.left = frame.form.right = 14;
    frame.form.top = frame.form.bottom = 12;
    return frame;
}

} // namespace advocate_trust_desk

constinit const RecordRegister<AdvocateClientTrustMatter> kAdvocateTrustMattersDesk{
    .frame = advocate_trust_desk::twoLines(
        desk_kit::compactFrame({1020, 600}, advocate_trust_desk::kInputs, &FamilyRegistry::advocateTrustMatters)),
    .columns = advocate_trust_desk::kColumns,
    .form = advocate_trust_desk::kBindings,
    .actions = advocate_trust_desk::kActions,
    .records = &ServicesVault::getAdvocateTrustMatters,
    .opens = &industry::storePresent};

ZUVENIKA_DESK_RUN(kAdvocateTrustMattersDesk);

} // namespace zuvenika
