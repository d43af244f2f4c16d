#include "pages/pos/industry/hospitality/StudentHostelRoomsDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

#include <algorithm>

namespace zuvenika {

namespace hostel_desk {

using Bed = StudentHostelRoomAllocation;
enum Field { Student, Bed_, Rent, Utilities, Caution, Allocate };
enum Column { Number, StudentBed, Semester, CautionHeld, Status, Clearance };

constexpr char kWarden[] = "Hostel Warden";

bool cleared(const Bed& b)
{
    return b.status == QLatin1String(kStudentHostelRoomAllocationClearedCheckedOut);
}

bool active(const Bed& b)
{
    return !cleared(b);
}

double semesterTotal(const Bed& b)
{
    return std::max(b.semester_rent_fee, 0.0) + std::max(b.utilities_flat_fee, 0.0);
}

// The clean clearance: the warden's own sign-off, nothing deducted, so the whole caution is paid back
// on the store's credit note, which the toast names. Nothing is charged, so no way is asked: the
// caution goes back the way it was taken.
bool wardenClear(RegisterDialog& d, Bed& b, QString* posted, QString* error)
{
    if (!d.face<HospitalityVault>().clearHostelRoomAndSettleCaution(d.tenant(), b.id, QString::fromUtf8(kWarden), 0, QString(), nullptr,
                                                   error))
        return false;
    posted->clear();
    for (const Bed& stored : d.face<HospitalityVault>().getStudentHostelAllocations(d.tenant()))
        if (stored.id == b.id)
            *posted = stored.caution_refund_doc;
    return true;
}

// clang-format off
constexpr RegisterAction kAllocate = industry::primaryAction("  Allocate && Bill Sem");
constexpr RegisterAction kClear{.text = "Warden Clear", .look = RegisterAction::Look::Plain};
constexpr RegisterField kInputs[] = {
    {.text = "Student Name & Reg #", .stretch = 1, .clearedAfterWrite = true},
    // Wide enough for the sample bed whole in the form's bold face, not only its tail.
    {.value = "Kilimanjaro Wing \u00B7 Rm 204 Bed B", .stretch = 1, .minimumWidth = 270},
    {.kind = FieldKind::Number, .text = "Rent: ", .minimum = 1000, .maximum = 500000, .start = 28000},
    {.kind = FieldKind::Number, .text = "Utilities: ", .maximum = 100000, .start = 4500},
    {.kind = FieldKind::Number, .text = "Caution: ", .maximum = 100000, .start = 5000},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kAllocate}};
constexpr RecordBinding<Bed> kBindings[] = {
    {Student, &Bed::student_name_and_reg_no}, {Bed_, &Bed::hostel_block_and_bed},
    {Rent, &Bed::semester_rent_fee}, {Utilities, &Bed::utilities_flat_fee}, {Caution, &Bed::caution_deposit_held},
    {RecordSource::Currency, &Bed::currency}};
constexpr RecordColumn<Bed> kColumns[] = {
    {{"Alloc #"}, {.member = &Bed::allocation_number}},
    {{"Student & Hostel Bed", ColumnFit::Stretch},
     {.member = &Bed::student_name_and_reg_no, .joined = &Bed::hostel_block_and_bed}},
    {{"Sem Total"}, {.text = [](const Bed& b) { return industry::money(semesterTotal(b), b.currency); }}},
    {{"Caution Held"}, {.text = [](const Bed& b) { return industry::money(b.caution_deposit_held, b.currency); }}},
    {{"Status"}, {.text = [](const Bed& b) {
         return cleared(b) ? QStringLiteral("\u2713 Refund ") + desk_kit::wholeFigure(hostelRefundableCaution(b))
                           : QStringLiteral("Active Resident"); }}},
    {{"Room Clearance"}, {.text = [](const Bed& b) {
         return cleared(b) ? QStringLiteral("\u2713 ") + b.clearance_settlement_doc : QString(); }}}};
constexpr RecordAction<Bed> kActions[] = {
    {.button = &kAllocate,
     .post = &industry::paidPost<&HospitalityVault::allocateHostelBedAndBillSemester>,
     .refusedTitle = "Allocation Blocked", .doneTitle = {"Hostel Bed Allocated \u2014 %1", &Bed::allocation_number},
     .doneDetail = {.format = "Semester Invoice %1", .posted = true}},
    {.button = &kClear, .column = Clearance, .offered = &active, .post = &wardenClear,
     .refusedTitle = "Clearance Blocked", .doneTitle = {"Room Cleared Clean"},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Bed&, const QString& note) {
         return note.isEmpty() ? QStringLiteral("Full caution deposit authorized for refund")
                               : QStringLiteral("Full caution deposit refunded on ") + note; }}}};
// clang-format on

} // namespace hostel_desk

constinit const RecordRegister<StudentHostelRoomAllocation> kStudentHostelRoomsDesk{
    .frame = desk_kit::compactFrame({1020, 600}, hostel_desk::kInputs, &FamilyRegistry::studentHostelAllocations),
    .columns = hostel_desk::kColumns,
    .form = hostel_desk::kBindings,
    .actions = hostel_desk::kActions,
    .records = &HospitalityVault::getStudentHostelAllocations,
    .opens = &industry::storePresent};

ZUVENIKA_DESK_RUN(kStudentHostelRoomsDesk);

} // namespace zuvenika
