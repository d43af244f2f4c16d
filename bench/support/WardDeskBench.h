#pragma once

#include "store/families/industry/health/MedicalWardAdmissionStay.h"
namespace zuvenika::bench {

// The ward desk's benchmark stays, as a private ward keeps them: one in three discharged (its
// clearance alone in the action cell), the rest admitted with their discharge button.
inline MedicalWardAdmissionStay wardBenchStay(int i)
{
    MedicalWardAdmissionStay r;
    r.id = QStringLiteral("stay-%1").arg(i);
    r.admission_number = QStringLiteral("WRD-ADM-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    r.patient_name = QStringLiteral("Patient %1 Achieng").arg(i);
    r.ward_and_bed_label = QStringLiteral("Surgical Wing · Bed B-%1").arg(i % 40, 2, 10, QLatin1Char('0'));
    r.interim_deposit_paid = 15000;
    r.interim_deposit_receipt_doc = QStringLiteral("RCP-D%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    if (i % 3 == 0) {
        r.status = QStringLiteral("discharged_cleared");
        r.discharge_settlement_doc = QStringLiteral("RCP-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        r.discharge_cleared_by = QStringLiteral("Attending Clinician");
    }
    r.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return r;
}

} // namespace zuvenika::bench
