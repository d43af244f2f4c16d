#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The punch-pass and funeral parlour desks of the sale screen on the real page and store: a pass
// sold and punched visit by visit down to its last; a case admitted, paid for by the family up to
// what it owes and released only once nothing is owed.
#include "../../industry/IndustryDialogDriver.h"
#include "../PosFixture.h"
#include "store/families/industry/health/PrepaidSessionPunchPass.h"
#include "store/families/industry/hospitality/FuneralParlourCaseRecord.h"
#include <QtTest/QTest>

namespace zuvenika::test::prepaid_release_cases {

inline const QString kPasses = QStringLiteral("Salon, Spa & Clinic Prepaid Multi-Session Treatment Punch-Pass (SPA-PKG)");

inline const QString kCases =
    QStringLiteral("Funeral Home / Mortuary Parlour Preservation, Hearse & Casket Package (MRT-CAS)");

inline const QString kCaseKey = QStringLiteral("funeral_parlour_cases_") + PosFixture::kTenant;

inline void inPasses(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kPasses, act, [&f] { f.page().openPrepaidSpaPunchPassDialog(); });
}

inline void inCases(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kCases, act, [&f] { f.page().openFuneralParlourCasesDialog(); });
}

inline void admitCase(QDialog* d)
{
    inputShowing(d, "Deceased Full Name")->setText(QStringLiteral(" Mzee Joseph Kamau "));
    inputShowing(d, "Next-of-Kin Name")->setText(QStringLiteral("Grace Wanjiku"));
    press(d);
}

} // namespace zuvenika::test::prepaid_release_cases
