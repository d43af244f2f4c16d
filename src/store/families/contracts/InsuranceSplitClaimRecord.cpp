#include "store/families/contracts/InsuranceSplitClaimRecord.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE_FIELDS(InsuranceSplitClaimRecord, ZUVENIKA_INSURANCE_SPLIT_CLAIM_RECORD)
ZUVENIKA_RECORD_DEFINE_NAMES(InsuranceSplitClaimRecord, insuranceSplitClaimRecord)

InsuranceSplitClaimRecord InsuranceSplitClaimRecord::fromJson(const QJsonObject& obj)
{
    InsuranceSplitClaimRecord r;
    // A claim stored without its insurer reads as one on the public scheme.
    r.insurer_panel_name = QStringLiteral("SHA");
    json::readRecord<InsuranceSplitClaimRecord>(obj, r, fieldTable());
    return r;
}

} // namespace zuvenika
