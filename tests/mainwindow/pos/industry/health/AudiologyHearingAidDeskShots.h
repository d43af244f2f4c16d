#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/AudiologyHearingAidOrder.h"

namespace zuvenika::test::shots {

// Industry records billed through their gates, and one of each desk stored with its gate off, so
// the table shows a mark and a "(not verified)".
inline void billTwoHearingAidOrders(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        AudiologyHearingAidOrder r;
        r.patient_or_ent_clinic_name = i ? QStringLiteral("Nairobi ENT Clinic") : QStringLiteral("Mary Atieno");
        r.calibrated_audiogram_signed = i == 0;
        r.audiologist_reg_ref = i ? QString() : QStringLiteral("KMPDC-AUD-CLIN-2026-418");
        FinancialDocument doc;
        QVERIFY(faceOf<HealthVault>(db).verifyAudiogramAndBillHearingAid(WindowFixture::kTenantId, r, i == 0, QString(), &doc, nullptr));
    }
}

inline const Shot kAudiologyHearingAidDeskShots[] = {
    // The industry dialogs built on the compact row.
    {.name = "industry-hearing-aids", .page = "pos", .open = onPos<&PosPage::openAudiologyHearingAidDialog>,
     .fill = billTwoHearingAidOrders, .rows = 2,
     .launchTitle = "Audiology, Hearing-Aid Fitting & Pure-Tone Audiogram Gate (AUD-HRG)", .module = "AUD-HRG"},
    // The same after a success, after a refusal, and view-only.
    {.name = "industry-hearing-aids-billed", .page = "pos", .open = onPos<&PosPage::openAudiologyHearingAidDialog>,
     .fill = billTwoHearingAidOrders, .rows = 3, .act = afterSuccess<"AUD-HRG">},
    {.name = "industry-hearing-aids-refused", .page = "pos", .open = onPos<&PosPage::openAudiologyHearingAidDialog>,
     .fill = billTwoHearingAidOrders, .rows = 2, .act = afterRefusal},
    {.name = "industry-hearing-aids-view-only", .page = "pos", .open = onPos<&PosPage::openAudiologyHearingAidDialog>,
     .fill = billTwoHearingAidOrders, .rows = 2,
     .launchTitle = "Audiology, Hearing-Aid Fitting & Pure-Tone Audiogram Gate (AUD-HRG)", .module = "AUD-HRG",
     .viewOnly = true},
};

} // namespace zuvenika::test::shots
