#include "pages/pos/industry/hospitality/PetBoardingKennelDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika {

namespace kennel_desk {

using Stay = PetBoardingKennelStay;
using namespace gated_row;

// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Check-In && Bill Kennel");
constexpr RegisterChoice kVaccinated[] = {{"Rabies/DHPP Verified \u2713"}, {"Unvaccinated (Block)"}};
constexpr RegisterField kInputs[] = {
    {.text = "Owner & Pet Name (e.g. Achieng \u00B7 Max)", .stretch = 2, .clearedAfterWrite = true},
    // Wide enough to show the sample breed and suite whole.
    {.value = "Golden Retriever \u00B7 VIP Suite K-04", .stretch = 1, .minimumWidth = 275},
    {.kind = FieldKind::Number, .text = "Nights", .minimum = 1, .maximum = 90, .start = 5, .decimals = 0, .suffix = " nts"},
    {.kind = FieldKind::SignOff, .choices = kVaccinated},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kBill}};
constexpr RecordBinding<Stay> kBindings[] = {
    {Client, &Stay::owner_and_pet_name}, {Described, &Stay::breed_and_kennel_suite},
    {Count, &Stay::nights_booked}, {Verified, &Stay::vaccination_cert_verified},
    {RecordSource::Currency, &Stay::currency}};
constexpr RecordColumn<Stay> kColumns[] = {
    {{"Kennel #"}, {.member = &Stay::kennel_number}},
    {{"Owner, Pet & Suite", ColumnFit::Stretch},
     {.member = &Stay::owner_and_pet_name, .joined = &Stay::breed_and_kennel_suite}},
    {{"Nights"}, {.text = [](const Stay& s) { return QString::number(s.nights_booked) + QStringLiteral(" nights"); }}},
    {{"Boarding + Spa"}, {.text = &industry::amountCell<Stay, industry::kPetBoardingPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Stay, &Stay::receipt_doc_number>}}};
constexpr RecordAction<Stay> kActions[] = {
    {.button = &kBill, .post = &industry::gatedPost<&HospitalityVault::checkInAndBillPetBoarding, industry::kMPesa>,
     .refusedTitle = "Pet Vaccination Gate Blocked",
     .doneTitle = {"Pet Checked-In \u2014 %1", &Stay::kennel_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace kennel_desk

constinit const RecordRegister<PetBoardingKennelStay> kPetBoardingKennelDesk{
    .frame = desk_kit::compactFrame({1040, 600}, kennel_desk::kInputs, &FamilyRegistry::petBoardingKennelStays),
    .columns = kennel_desk::kColumns,
    .form = kennel_desk::kBindings,
    .actions = kennel_desk::kActions,
    .records = &HospitalityVault::getPetBoardingKennelStays,
    .opens = &industry::storePresent};

ZUVENIKA_DESK_RUN(kPetBoardingKennelDesk);

} // namespace zuvenika
