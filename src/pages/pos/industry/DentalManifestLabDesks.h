#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/DentalToothChartProcedure.h"
#include "store/families/industry/DiagnosticLabSpecimenOrder.h"
#include "store/families/industry/SafariVesselTourManifest.h"
namespace zuvenika {
// Dental procedures on the teeth charted, the fee split at once: the patient's co-pay receipted,
// the insurer's cover invoiced as a claim.
extern const RecordRegister<DentalToothChartProcedure> kDentalToothChartDesk;
// Seat manifests of a boat, charter or safari vehicle: never more passengers than seats, the
// charter receipted with the party's park levy.
extern const RecordRegister<SafariVesselTourManifest> kSafariVesselManifestsDesk;
// Lab specimens registered with their panel fee receipted, each report released once the
// pathologist typed at the desk signs it.
extern const RecordRegister<DiagnosticLabSpecimenOrder> kDiagnosticLabSpecimensDesk;

// The register's derived texts, as the desks show them.
double dentalCopay(const DentalToothChartProcedure& procedure);
double safariCharterTotal(const SafariVesselTourManifest& manifest);
QString labResultCell(const DiagnosticLabSpecimenOrder& specimen);
} // namespace zuvenika
