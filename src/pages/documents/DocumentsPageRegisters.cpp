// The documents page's registers, defined from their rows in DocumentsRegisterList.h: recurring
// schedules, project billing and the supplier RFQ matrix, each a register of its own in
// registers/, and the industry registers and desks of industry/, descriptions run by the dialog
// builder, each under its row's title. They change the store, whose change signal refreshes the page.
#include "pages/documents/DocumentsPage.h"

#include "pages/documents/industry/agro/AuctionLotsRegister.h"
#include "pages/documents/industry/agro/BoilerLaggingRegister.h"
#include "pages/documents/industry/agro/HoneyExportRegister.h"
#include "pages/documents/industry/agro/MeteredUtilityDesk.h"
#include "pages/documents/industry/agro/SoilCoreRegister.h"
#include "pages/documents/industry/construction/AsphaltPavingRegister.h"
#include "pages/documents/industry/construction/BridgeSpanRegister.h"
#include "pages/documents/industry/construction/BuildingIpcRegister.h"
#include "pages/documents/industry/construction/DesignMilestoneRegister.h"
#include "pages/documents/industry/construction/EwasteItadRegister.h"
#include "pages/documents/industry/construction/LandPlotsRegister.h"
#include "pages/documents/industry/construction/LandSurveyRegister.h"
#include "pages/documents/industry/construction/QuarryBlastRegister.h"
#include "pages/documents/industry/construction/QuarryDispatchRegister.h"
#include "pages/documents/industry/construction/RentRollDesk.h"
#include "pages/documents/industry/construction/TenderBondDesk.h"
#include "pages/documents/industry/construction/WasteSkipsRegister.h"
#include "pages/documents/industry/energy/BatterySwapRegister.h"
#include "pages/documents/industry/energy/BiogasPlantRegister.h"
#include "pages/documents/industry/energy/BoreholeDrillingJobsRegister.h"
#include "pages/documents/industry/energy/CarbonMrvRegister.h"
#include "pages/documents/industry/energy/ColocationLeaseRegister.h"
#include "pages/documents/industry/energy/EquipmentAmcRegister.h"
#include "pages/documents/industry/energy/FireSafetyRegister.h"
#include "pages/documents/industry/energy/GridBessRegister.h"
#include "pages/documents/industry/energy/RoPlantRegister.h"
#include "pages/documents/industry/energy/SolarProjectsRegister.h"
#include "pages/documents/industry/energy/SprinklerRegister.h"
#include "pages/documents/industry/health/BioWasteRegister.h"
#include "pages/documents/industry/health/CalibrationRegister.h"
#include "pages/documents/industry/health/ClearingJobsDesk.h"
#include "pages/documents/industry/health/MineralAssayRegister.h"
#include "pages/documents/industry/health/WaterLabRegister.h"
#include "pages/documents/industry/services/AdvertisingSpotRegister.h"
#include "pages/documents/industry/services/FiberSubscribersDesk.h"
#include "pages/documents/industry/services/FiscalQueueDesk.h"
#include "pages/documents/industry/services/FranchiseRoyaltyDesk.h"
#include "pages/documents/industry/services/SubseaLeaseRegister.h"
#include "pages/documents/industry/transport/CashInTransitRegister.h"
#include "pages/documents/industry/transport/DredgingRegister.h"
#include "pages/documents/industry/transport/LocoOverhaulRegister.h"
#include "pages/documents/industry/warehouse/FumigationRegister.h"
#include "pages/documents/industry/warehouse/GuardPostsDesk.h"
#include "pages/documents/industry/warehouse/SiteDosingRegister.h"
#include "pages/documents/registers/ProjectContractsDialog.h"
#include "pages/documents/registers/RecurringInvoicesDialog.h"
#include "pages/documents/registers/SupplierRfqMatrixDialog.h"
#include "pages/industry/TitledDescription.h"
#include "ui/FileQuestion.h"


namespace zuvenika {

// clang-format off
#define ZUVENIKA_DOCUMENTS_REGISTER(opener, description, key, sector, code, title) \
    void DocumentsPage::opener() { if (db) runRecordRegister(titledAs(description, title), db, this); }
#define ZUVENIKA_DOCUMENTS_CLASS(opener, Dialog, key, sector, code, title) \
    void DocumentsPage::opener() { if (db) Dialog::run(*db, this); }
#define ZUVENIKA_DOCUMENTS_OWN(opener, key, sector, code, title)
ZUVENIKA_DOCUMENTS_REGISTERS(ZUVENIKA_DOCUMENTS_REGISTER, ZUVENIKA_DOCUMENTS_CLASS, ZUVENIKA_DOCUMENTS_OWN)
#undef ZUVENIKA_DOCUMENTS_REGISTER
#undef ZUVENIKA_DOCUMENTS_CLASS
#undef ZUVENIKA_DOCUMENTS_OWN
// clang-format on

QString DocumentsPage::askRegisterPdfPath(QWidget* over, const QString& caption, const QString& proposedName)
{
    if (savePathPrompt)
        return savePathPrompt(caption, proposedName);
    return FileQuestion::save(over, caption, proposedName, QStringLiteral("PDF Document (*.pdf)"));
}

} // namespace zuvenika
