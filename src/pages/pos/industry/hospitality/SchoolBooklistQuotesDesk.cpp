#include "pages/pos/industry/hospitality/SchoolBooklistQuotesDesk.h"

#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

#include <algorithm>

namespace zuvenika {

namespace booklist_desk {

using Quote = SchoolBooklistBundleQuote;
enum Field { Grade, Parent, Selected, Listed, Payable, Mode, Save };
enum Column { Number, GradeParent, Coverage, Amount, Convert };

bool quoted(const Quote& q)
{
    return q.status == QLatin1String(kSchoolBooklistBundleQuoteQuoted);
}

// A whole percent, plain: 10 of 12 reads 83.
QString coverage(const Quote& q)
{
    const double percent =
        q.total_checklist_items >= 1 ? 100.0 * q.selected_checklist_items / q.total_checklist_items : 100.0;
    return QStringLiteral("%1/%2 (%3%)")
        .arg(q.selected_checklist_items)
        .arg(q.total_checklist_items)
        .arg(QString::number(percent, 'f', 0));
}

// A quote never lists fewer items than the parent took.
bool listsWhatWasTaken(RegisterDialog&, Quote& q)
{
    q.total_checklist_items = std::max(q.total_checklist_items, q.selected_checklist_items);
    return true;
}

// Paid the way the form shows at the click, not the way it showed when the quote was saved.
bool convert(RegisterDialog& d, Quote& q, QString* posted, QString* error)
{
    FinancialDocument receipt;
    const bool stored = d.face<HospitalityVault>().convertSchoolBooklistToSale(d.tenant(), q.id, d.fields().text(Mode, true), &receipt,
                                                              error);
    *posted = receipt.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterChoice kModes[] = {{"M-Pesa"}, {"Cash"}, {"Bank Transfer"}, {"Card"}};
constexpr RegisterAction kSave{.text = "  Save Booklist Quote", .glyph = 0xF067};
constexpr RegisterAction kConvert{.text = "Convert -> Receipt"};
constexpr RegisterField kInputs[] = {
    {.text = "e.g. Grade 7 CBC Term 1 Booklist & Uniforms", .label = "Grade / Term List *:", .column = 1,
     .columnSpan = 2, .clearedAfterWrite = true},
    {.text = "Parent / Student Full Name", .label = "Parent / Student *:", .column = 4, .columnSpan = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .label = "Items Coverage:", .row = 1, .column = 1, .minimum = 1, .maximum = 100,
     .start = 10, .suffix = " selected"},
    {.kind = FieldKind::Whole, .row = 1, .column = 1, .minimum = 1, .maximum = 100, .start = 12, .suffix = " total", .caption = "Books"},
    {.kind = FieldKind::Money, .text = "", .label = "Payable Total:", .row = 1, .column = 3, .minimum = 100,
     .maximum = 9999999, .start = 14800, .decimals = 0},
    {.kind = FieldKind::Choice, .label = "Payment Mode:", .row = 1, .column = 5, .choices = kModes},
    {.kind = FieldKind::Action, .row = 1, .column = 5, .action = &kSave}};
constexpr RecordBinding<Quote> kBindings[] = {
    {Grade, &Quote::grade_or_class_title}, {Parent, &Quote::parent_or_student_name},
    {Selected, &Quote::selected_checklist_items}, {Listed, &Quote::total_checklist_items},
    {Payable, &Quote::full_bundle_price}, {Payable, &Quote::selected_payable_amount},
    {RecordSource::Currency, &Quote::currency}};
constexpr RecordColumn<Quote> kColumns[] = {
    {{"Ref #"}, {.member = &Quote::booklist_number, .look = CellLook::Number}},
    {{"Grade List & Parent", ColumnFit::Stretch}, {.member = &Quote::grade_or_class_title,
                                                   .joined = &Quote::parent_or_student_name, .separator = " \u2014 "}},
    {{"Items Coverage"}, {.text = &coverage}},
    {{"Selected Amount"}, {.text = [](const Quote& q) { return industry::money(q.selected_payable_amount, q.currency); }}},
    {{"Convert"}, {.text = [](const Quote& q) {
         return quoted(q) ? QString() : QStringLiteral("\u2713 ") + q.converted_doc_number; }}}};
constexpr RecordAction<Quote> kActions[] = {
    {.button = &kSave, .prepare = &listsWhatWasTaken, .saveWithError = &HospitalityVault::createSchoolBooklistQuote,
     .refusedTitle = "Booklist Blocked", .doneTitle = {"Booklist Quoted \u2014 %1", &Quote::booklist_number},
     .doneDetail = {"%1", &Quote::grade_or_class_title}},
    {.button = &kConvert, .column = Convert, .offered = &quoted, .keepRows = true, .post = &convert,
     .fallback = "The change could not be stored.", .doneTitle = {"Booklist Sold \u2014 %1", &Quote::booklist_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
constexpr int kStretch[] = {1, 1, 4, 1};
// clang-format on

} // namespace booklist_desk

constinit const RecordRegister<SchoolBooklistBundleQuote> kSchoolBooklistQuotesDesk{
    .frame = industry::cardFrame(
        {.minimum = {980, 620},
         .header = RegisterFrame::Header::Guide,
         .headerText = "School Booklists & Uniform Bundle Quotations",
         .captionText = "Quote full or partial grade-level school booklists and uniform checklists for parents, then "
                        "convert confirmed items into a POS sale receipt in 1 click.",
         .guideSteps = "Enter grade list, parent/student name, number of items taken, and payable total \u2192 click "
                       "'Convert -> Receipt' when parent pays.",
         .badgeGlyph = 0xF15C,
         .accent = "#4F46E5",
         .form = {.panel = RegisterForm::Panel::CardGrid, .fields = booklist_desk::kInputs, .top = 14, .bottom = 14,
                  .gridHorizontal = 12, .gridVertical = 8, .columnStretch = booklist_desk::kStretch},
         .rowHeight = 44,
         .family = &FamilyRegistry::schoolBooklistQuotes}),
    .columns = booklist_desk::kColumns,
    .form = booklist_desk::kBindings,
    .actions = booklist_desk::kActions,
    .shared = &HospitalityVault::sharedSchoolBooklistQuotes};

ZUVENIKA_DESK_RUN(kSchoolBooklistQuotesDesk);

} // namespace zuvenika
