#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/SchoolBooklistBundleQuote.h"

namespace zuvenika::test::shots {

// Three booklist quotes: one quoted for a parent, one paid in cash, one for a walk-in parent.
inline void quoteThreeBooklists(VaultDatabase& db)
{
    const char* grades[] = {"Grade 7 CBC Term 1 Booklist & Uniforms (Full Set with PE Kit and Sweater)",
                            "Form 2 Uniforms", "PP2 Readers"};
    const char* parents[] = {"Amina Otieno", "Peter Mwangi", ""};
    for (int i = 0; i < 3; ++i) {
        SchoolBooklistBundleQuote q;
        q.grade_or_class_title = QString::fromUtf8(grades[i]);
        q.parent_or_student_name = QString::fromUtf8(parents[i]);
        q.selected_checklist_items = i == 0 ? 10 : 12;
        q.total_checklist_items = 12;
        q.full_bundle_price = q.selected_payable_amount = i == 0 ? 14800 : i == 1 ? 9500 : 2250000;
        QVERIFY(faceOf<HospitalityVault>(db).createSchoolBooklistQuote(WindowFixture::kTenantId, q));
        if (i == 1)
            QVERIFY(faceOf<HospitalityVault>(db).convertSchoolBooklistToSale(WindowFixture::kTenantId, q.id, QStringLiteral("Cash")));
    }
}

// The newest quote converted: its receipt in the row, the toast on show.
inline void afterBooklistConverted(QDialog* d)
{
    pressRowButton(registerTable(d), 0, 4, QStringLiteral("Convert -> Receipt"), false);
}

inline const Shot kSchoolBooklistQuotesDeskShots[] = {
    {.name = "industry-booklist-quotes", .page = "pos", .open = onPos<&PosPage::openSchoolBooklistQuotesDialog>,
     .fill = quoteThreeBooklists, .rows = 3,
     .launchTitle = "Bookstore, Uniform & School Booklist Term Bundle Quotation (BKL-TRM)", .module = "BKL-TRM"},
    {.name = "industry-booklist-quotes-sold", .page = "pos", .open = onPos<&PosPage::openSchoolBooklistQuotesDialog>,
     .fill = quoteThreeBooklists, .rows = 3, .act = afterBooklistConverted},
};

} // namespace zuvenika::test::shots
