#pragma once

#include "services/placeholders/FiscalConfig.h"
#include "services/placeholders/FiscalSignResult.h"

#include <QObject>
#include <QString>

#include <functional>

namespace zuvenika {

class ApiClient;
class HardwareManager;
class VaultDatabase;
struct FinancialDocument;

// Stands in for the fiscal signing manager until it is built: its constructor and calls, each
// recorded in PlaceholderCalls. Nothing is discovered or signed; a signing request reports failure
// on the next turn of the event loop, unless a test sets another result.
class FiscalDeviceManager : public QObject
{
    Q_OBJECT
public:
    FiscalDeviceManager(VaultDatabase* store, ApiClient* api, HardwareManager* hardware, QObject* parent = nullptr);

    void discoverDevicesAsync(bool includeNetwork);
    FiscalConfig loadConfig();
    bool shouldAutoSignOnCheckout(const FinancialDocument& doc, const FiscalConfig& config) const;
    void signDocument(const FinancialDocument& doc, const QString& buyerTaxPin, bool force,
                      std::function<void(const FiscalSignResult&)> done);

    // Results the calls above give; tests change them.
    bool autoSignResult = false;
    FiscalSignResult signResult{false, {}, {}, {}, {}, QStringLiteral("Fiscal signing is not set up on this computer.")};

private:
    VaultDatabase* store = nullptr;
    ApiClient* api = nullptr;
    HardwareManager* hardware = nullptr;
};

} // namespace zuvenika
