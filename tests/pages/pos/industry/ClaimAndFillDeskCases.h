#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The split-claim and prescription desks of the sale screen on the real page and store: the claim
// starts from the bill on the counter and leaves the cart alone, bills the co-pay and the insurer
// apart and settles on the insurer's remittance; a prescription counts its fills down to the last.
// Refusals keep what was typed and the table as it was.
#include "NamedBox.h"
#include "../../industry/IndustryDialogDriver.h"
#include "../PosFixture.h"
#include "store/families/contracts/InsuranceSplitClaimRecord.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "store/families/industry/health/RegulatedPrescriptionRecord.h"

#include <QtTest/QTest>

namespace zuvenika::test::claim_fill_cases {

inline const QString kClaims = QStringLiteral("Insurance & Corporate Panel Co-Pay Split Claim Desk (CLM-INS)");

inline const QString kRx = QStringLiteral("Regulated Prescriptions, Optical Diopters & Agro-Chemical Permits (RX-DISP)");

inline QDoubleSpinBox* amount(QDialog* d, const char* prefix)
{
    for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
        if (zuvenika::test::namedAs(box, QString::fromUtf8(prefix)))
            return box;
    return nullptr;
}

inline void inClaims(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kClaims, act, [&f] { f.page().openInsuranceSplitClaimsDialog(); });
}

inline void inRx(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kRx, act, [&f] { f.page().openRegulatedPrescriptionsDialog(); });
}

// A member's claim typed as a cashier would: the member, the insurer, the policy and the service.
inline void typeClaim(QDialog* d, double gross, double copay)
{
    inputShowing(d, "Patient / Member / Client Name *")->setText(QStringLiteral("  Wanjiru Kamau "));
    inputShowing(d, "Policy / SHA / Member #")->setText(QStringLiteral("SHA-77120"));
    inputShowing(d, "Covered Procedure / Optical Frames / Prescription / Auto-Body Repair")
        ->setText(QStringLiteral("Outpatient consultation"));
    amount(d, "Gross ")->setValue(gross);
    amount(d, "Co-Pay ")->setValue(copay);
}

inline void typeRx(QDialog* d, const QString& patient, const QString& prescriber, int fills)
{
    inputShowing(d, "Patient / Buyer Full Name")->setText(patient);
    inputShowing(d, "e.g. Dr. KMPDC-4421 / Permit #")->setText(prescriber);
    inputShowing(d, "e.g. Amoxicillin 500mg TDS \u00D7 5 days")->setText(QStringLiteral("Amoxicillin 500mg TDS \u00D7 5 days"));
    inputs<QSpinBox>(d).value(0)->setValue(fills);
}

inline QString claimsValue(PosFixture& f)
{
    return f.store().getSecret(QStringLiteral("insurance_split_claims_") + PosFixture::kTenant);
}

inline QString rxValue(PosFixture& f)
{
    return f.store().getSecret(QStringLiteral("regulated_prescriptions_") + PosFixture::kTenant);
}

} // namespace zuvenika::test::claim_fill_cases
