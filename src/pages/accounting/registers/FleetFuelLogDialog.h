#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zuvenika {

struct FleetVehicleLogEntry;
class RegisterDialog;
class VaultDatabase;

// The fleet log: fuel fill-ups, servicing and renewals of the vehicles, each paid and expensed by
// the store as it is recorded, with the fuel economy and the cost per kilometre of each fill-up.
class FleetFuelLogDialog
{
public:
    // Runs the register on the page (nothing at no access to its key, after the "Restricted"
    // warning); `recorded` runs after every entry (the page refreshes).
    static void run(VaultDatabase& db, QWidget* page, const std::function<void()>& recorded);

    // The efficiency cell: "—" without fuel, km/L and the cost a kilometre where a distance since
    // an earlier reading is known, else the litres alone.
    static QString efficiencyText(const FleetVehicleLogEntry& entry);
    static bool efficiencyKnown(const FleetVehicleLogEntry& entry);

private:
    explicit FleetFuelLogDialog(RegisterDialog& dialog, std::function<void()> recorded);
    void fill();
    void record();

    RegisterDialog& dialog;
    std::function<void()> recorded;
};

} // namespace zuvenika
