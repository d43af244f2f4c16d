// The counter desks, a line each: every desk is a class of its own (desks/) on the register frame.
// The industry desks still to come are stand-ins: each runs a module dialog with one label naming
// the desk (through UiKit::execModuleDialog, so it opens embedded when the window has armed its
// module host), and changes nothing.
#include "pages/pos/PosPage.h"

#include "pages/pos/desks/PosAppointmentsDesk.h"
#include "pages/pos/desks/PosContainersDesk.h"
#include "pages/pos/desks/PosDispatchDesk.h"
#include "pages/pos/desks/PosDesk.h"
#include "pages/pos/desks/PosDrawerDesk.h"
#include "pages/pos/desks/PosJobCardsDesk.h"
#include "pages/pos/desks/PosLayawayDesk.h"
#include "pages/pos/desks/PosPromoStudioDesk.h"
#include "pages/pos/desks/PosRecallDesk.h"
#include "pages/pos/desks/PosReturnWizardDesk.h"
#include "pages/pos/desks/PosTablesDesk.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

// What one stand-in desk shows.
struct PosDeskPlaceholder
{
    const char* title;
};

namespace {

constexpr PosDeskPlaceholder kDeskCargo{"Cargo & Parcel Waybills"};
constexpr PosDeskPlaceholder kDeskHotel{"Hotel Room Folios"};
constexpr PosDeskPlaceholder kDeskBanquet{"Banquet Event Orders"};
constexpr PosDeskPlaceholder kDeskPrescriptions{"Regulated Prescriptions"};
constexpr PosDeskPlaceholder kDeskInsurance{"Insurance Co-Pay Split Claims"};
constexpr PosDeskPlaceholder kDeskOptical{"Optical Refraction & Lens Lab"};
constexpr PosDeskPlaceholder kDeskCarWash{"Car Wash Bay Queue"};
constexpr PosDeskPlaceholder kDeskAmc{"Annual Maintenance Contracts"};
constexpr PosDeskPlaceholder kDeskLaundry{"Laundry Tag & Rack"};
constexpr PosDeskPlaceholder kDeskTailoring{"Tailoring Fitting Cards"};
constexpr PosDeskPlaceholder kDeskSpa{"Prepaid Multi-Session Punch Passes"};
constexpr PosDeskPlaceholder kDeskMilling{"Grain Milling Toll"};
constexpr PosDeskPlaceholder kDeskBooklist{"School Booklist & Uniform Quotations"};
constexpr PosDeskPlaceholder kDeskOutwork{"External Outwork Orders"};
constexpr PosDeskPlaceholder kDeskDental{"Dental Tooth Chart"};
constexpr PosDeskPlaceholder kDeskLab{"Diagnostic Lab Specimens"};
constexpr PosDeskPlaceholder kDeskTow{"Roadside Tow Recovery"};
constexpr PosDeskPlaceholder kDeskSchoolBus{"School Bus Term Passes"};
constexpr PosDeskPlaceholder kDeskDonors{"Tithes, Pledges & Donor Ledger"};

} // namespace

template <typename Desk>
void PosPage::openDesk()
{
    ensureBuilt();
    if (db && db->isOpen())
        Desk::open(*this);
}

void PosPage::openRecallParkedCartsDialog()
{
    openDesk<PosRecallDesk>();
}
void PosPage::openHospitalityTabsDialog()
{
    openDesk<PosTablesDesk>();
}
void PosPage::openPosReturnWizardDialog()
{
    openDesk<PosReturnWizardDesk>();
}
void PosPage::openLayawayDialog()
{
    openDesk<PosLayawayDesk>();
}
void PosPage::openJobCardsDialog()
{
    openDesk<PosJobCardsDesk>();
}
void PosPage::openDeliveryDispatchDialog()
{
    openDesk<PosDispatchDesk>();
}
void PosPage::openReturnableContainersDialog()
{
    openDesk<PosContainersDesk>();
}
void PosPage::openAppointmentsDialog()
{
    openDesk<PosAppointmentsDesk>();
}
void PosPage::openPromoVouchersDialog()
{
    openDesk<PosPromoStudioDesk>();
}
void PosPage::openCashDrawerSafeDropDialog()
{
    ensureBuilt();
    if (db && db->isOpen())
        runDesk(kPosDrawerDesk, *this);
}

void PosPage::runDeskPlaceholder(const PosDeskPlaceholder& desk)
{
    const QString title = QString::fromUtf8(desk.title);
    QDialog dialog(this);
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(QStringLiteral("%1 is not available in this version.").arg(title), &dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(close);
    layout->addLayout(row);
    UiKit::execModuleDialog(dialog);
}

void PosPage::openCargoParcelWaybillsDialog() { runDeskPlaceholder(kDeskCargo); }
void PosPage::openHotelRoomFoliosDialog() { runDeskPlaceholder(kDeskHotel); }
void PosPage::openBanquetEventOrdersDialog() { runDeskPlaceholder(kDeskBanquet); }
void PosPage::openRegulatedPrescriptionsDialog() { runDeskPlaceholder(kDeskPrescriptions); }
void PosPage::openInsuranceSplitClaimsDialog() { runDeskPlaceholder(kDeskInsurance); }
void PosPage::openOpticalRefractionLabDialog() { runDeskPlaceholder(kDeskOptical); }
void PosPage::openCarWashBayQueueDialog() { runDeskPlaceholder(kDeskCarWash); }
void PosPage::openAmcServiceContractsDialog() { runDeskPlaceholder(kDeskAmc); }
void PosPage::openLaundryGarmentTicketsDialog() { runDeskPlaceholder(kDeskLaundry); }
void PosPage::openTailoringFittingCardsDialog() { runDeskPlaceholder(kDeskTailoring); }
void PosPage::openPrepaidSpaPunchPassDialog() { runDeskPlaceholder(kDeskSpa); }
void PosPage::openGrainMillingTollDialog() { runDeskPlaceholder(kDeskMilling); }
void PosPage::openSchoolBooklistQuotesDialog() { runDeskPlaceholder(kDeskBooklist); }
void PosPage::openExternalOutworkDialog() { runDeskPlaceholder(kDeskOutwork); }
void PosPage::openDentalToothChartDialog() { runDeskPlaceholder(kDeskDental); }
void PosPage::openDiagnosticLabSpecimensDialog() { runDeskPlaceholder(kDeskLab); }
void PosPage::openRoadsideTowRecoveryDialog() { runDeskPlaceholder(kDeskTow); }
void PosPage::openSchoolBusTransportDialog() { runDeskPlaceholder(kDeskSchoolBus); }
void PosPage::openChurchNgoDonorLedgerDialog() { runDeskPlaceholder(kDeskDonors); }

} // namespace zuvenika
