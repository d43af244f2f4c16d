#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/SchoolBooklistBundleQuote.h"

namespace zuvenika::test {

inline const BuiltDialog kSchoolBooklistQuotesDeskCases[] = {
    // The grade list is the first text; its payable total has a floor, so a grade alone passes.
    {"BKL-TRM", [](IndustryPages& p) { p.pos->openSchoolBooklistQuotesDialog(); },
     "Bookstore, Uniform & School Booklist Term Bundle Quotation (BKL-TRM)", {980, 620},
     {"Ref #", "Grade List & Parent", "Items Coverage", "Selected Amount", "Convert"}, "school_booklist_quotes_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getSchoolBooklistQuotes, db, t); },
     [](QDialog* d) { inputShowing(d, "Parent / Student Full Name")->setText(QStringLiteral("Amina Otieno")); },
     "Booklist Quoted \u2014 ", "BKL-TRM-", "Harness Client Ltd", nullptr, nullptr, 3,
     "School Booklists & Uniform Bundle Quotations", nullptr, false, " \u2014 ", nullptr, 44, 1, true, false, 4,
     "Convert -> Receipt", {}, false, {1}},
};

} // namespace zuvenika::test
