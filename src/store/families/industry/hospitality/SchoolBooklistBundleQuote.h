#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kSchoolBooklistBundleQuoteConvertedPaid[] = "converted_paid";
inline constexpr char kSchoolBooklistBundleQuoteQuoted[] = "quoted";

// A grade's booklist priced as a bundle at the start of term: the items the parent chose and what
// they cost, converted once into a paid sale.
#define ZUVENIKA_SCHOOL_BOOKLIST_BUNDLE_QUOTE(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, booklist_number) /* "BKL-TRM-0001" */ \
    F(Text, grade_or_class_title) \
    F(Text, parent_or_student_name) /* "Walk-in Parent / Guardian" when blank */ \
    F(Whole, total_checklist_items, 12, 1) \
    F(Whole, selected_checklist_items, 12, 1) \
    F(Number, full_bundle_price, 18000) /* kept for the record only */ \
    F(Number, selected_payable_amount, 18000) /* the sale's amount */ \
    F(Text, converted_doc_number) \
    F(Text, status, kSchoolBooklistBundleQuoteQuoted) /* or "converted_paid" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(SchoolBooklistBundleQuote, schoolBooklistBundleQuoteFromJson, schoolBooklistBundleQuoteToJson,
                       ZUVENIKA_SCHOOL_BOOKLIST_BUNDLE_QUOTE, kSchoolBooklistQuotes, kBooklistQuotePolicy);

} // namespace zuvenika
