// School booklist quotes: a bundle quoted without posting, converted once into a paid receipt,
// in one commit.
#include "store/families/industry/hospitality/HospitalityOperations.h"
#include "store/families/industry/hospitality/SchoolBooklistBundleQuote.h"

#include <limits>

namespace zuvenika {

using BooklistQuote = SchoolBooklistBundleQuote;

ZUVENIKA_RECORD_DEFINE(SchoolBooklistBundleQuote, ZUVENIKA_SCHOOL_BOOKLIST_BUNDLE_QUOTE);

namespace {

// Gives text such as "18/24 items", shared by the quote's audit entry and the notes of the sale's
// receipt.
QString booklistItems(const BooklistQuote& q)
{
    return QStringLiteral("%1/%2 items")
        .arg(QString::number(q.selected_checklist_items), QString::number(q.total_checklist_items));
}

} // namespace

// A quote needs a grade or class title and a total above 0.005. A missing parent or student name
// is not refused but filled with the walk-in wording, which then serves as the customer on the
// receipt.
const FamilySpec<BooklistQuote> kSchoolBooklistQuotes{
    .family = FamilyRegistry::schoolBooklistQuotes, .initialStatus = kSchoolBooklistBundleQuoteQuoted,
    .notFound = "School booklist quote not found.",
    .blank = {{&BooklistQuote::parent_or_student_name, "Walk-in Parent / Guardian"}},
    .require = {{.texts = {&BooklistQuote::grade_or_class_title},
                 .above = {{&BooklistQuote::selected_payable_amount, 0.005}},
                 .message = "Enter grade/school booklist title and selected bundle total."}},
    .audit = {.type = "school_booklist_quoted", .summary = [](const BooklistQuote& q) {
                  return QStringLiteral("Quoted %1 (%2 · %3 · %4 %5)")
                      .arg(q.booklist_number, q.grade_or_class_title, booklistItems(q), q.currency,
                           fixed(q.selected_payable_amount, 2));
              }}};
// The money kind set here is also read by the conversion below, so the policy and the receipt
// cannot disagree on it.
const Policy<BooklistQuote> industry::kBooklistQuotePolicy{
    .spec = kSchoolBooklistQuotes, .party = &BooklistQuote::grade_or_class_title,
    .amount = {.add = {&BooklistQuote::selected_payable_amount}}, .above = 0.005, .variant = Variant::Receipt,
    .document = &BooklistQuote::converted_doc_number, .money = FamilyMoney::Kind::Goods};
ZUVENIKA_FAMILY_GETTERS(HospitalityVault::getSchoolBooklistQuotes, HospitalityVault::sharedSchoolBooklistQuotes,
                        kSchoolBooklistQuotes);

// The empty options mean no extra check, step or document: the quote is stored and audited, and no
// receipt is made.
bool HospitalityVault::createSchoolBooklistQuote(const QString& tenantId, BooklistQuote& quote, QString* error)
{
    return FamilyList<BooklistQuote>::create(core(), kSchoolBooklistQuotes, tenantId, quote, error, {});
}

// The conversion hands the status change, the receipt, the audit entry and the guard against
// repeats to a single update. The minus infinity threshold lets any ordinary amount through, even
// 0, where a positive threshold would leave the quote converted without a receipt.
bool HospitalityVault::convertSchoolBooklistToSale(const QString& tenantId, const QString& quoteId,
                                                   const QString& paymentMethod, FinancialDocument* receiptOut,
                                                   QString* error)
{
    // The sale is receipted whatever its amount: the quote priced it.
    const FamilyDocument<BooklistQuote> sale{
        .amount = [](const BooklistQuote& q) { return q.selected_payable_amount; },
        .above = -std::numeric_limits<double>::infinity(), .customer = &BooklistQuote::parent_or_student_name,
        .method = paymentMethod,
        .notes = [](const BooklistQuote& q) {
            return QStringLiteral("School Booklist & Uniform Bundle %1 (%2 · %3)")
                .arg(q.booklist_number, q.grade_or_class_title, booklistItems(q));
        },
        .line = [](const BooklistQuote& q) { return q.booklist_number + QStringLiteral(" — ") + q.grade_or_class_title; },
        .unit = "bundle", .number = &BooklistQuote::converted_doc_number, .out = receiptOut,
        .kind = kBooklistQuotePolicy.money};
    // Sets the very status that the repeat guard looks for. The step itself does not test the old
    // status, so without that guard a second call would sell the same bundle again.
    const auto convert = [](FamilyList<BooklistQuote>&, BooklistQuote& q) {
        q.status = QString::fromLatin1(kSchoolBooklistBundleQuoteConvertedPaid);
        return true;
    };
    // The text names the receipt through converted_doc_number, so it can only be composed once the
    // receipt has its number.
    const FamilyAudit<BooklistQuote> audit{.type = "school_booklist_converted", .summary = [](const BooklistQuote& q) {
                                               return QStringLiteral("Converted %1 -> Receipt %2")
                                                   .arg(q.booklist_number, q.converted_doc_number);
                                           }};
    // The guard compares the stored status with "converted paid" and answers a second conversion
    // with its own message, so a quote yields one receipt.
    return FamilyList<BooklistQuote>::update(
        core(), kSchoolBooklistQuotes, tenantId, quoteId, nullptr, error,
        {.step = convert, .document = sale, .audit = audit,
         .repeat = {&BooklistQuote::status, kSchoolBooklistBundleQuoteConvertedPaid,
                    "This school booklist bundle has already been converted to a paid sale."}});
}

} // namespace zuvenika
