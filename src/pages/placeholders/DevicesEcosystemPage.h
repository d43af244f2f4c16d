#pragma once

#include "pages/placeholders/PlaceholderPage.h"
#include "services/edge/CaptureEventRecord.h"

namespace zuvenika {

class HardwareManager;
class LanClusterBeacon;
class LanSyncServer;
class VaultDatabase;

// Stands in for the devices page (captures, cameras, sensors, displays, terminals) until it is
// built: an empty panel naming the section, with the page's constructor, signals and calls. Each
// call is recorded in PlaceholderCalls and does nothing else.
class DevicesEcosystemPage : public PlaceholderPage
{
    Q_OBJECT
public:
    DevicesEcosystemPage(VaultDatabase* store, LanSyncServer* lanServer, LanClusterBeacon* beacon, HardwareManager* hardware, QWidget* parent = nullptr);

    void refreshAll();
    void applyPermissions();
    void closeAllExternalDisplays();

signals:
    void rovezCaptureAutofillRequested(const zuvenika::CaptureEventRecord& event);

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika
