#pragma once

#include "services/placeholders/HardwareRoleConfig.h"

#include <QObject>
#include <QString>

namespace zuvenika {

class VaultDatabase;

// Stands in for the POS hardware manager (printers, drawer, scanners, device discovery) until it is
// built. It has the manager's constructor, signals and calls; each call is recorded in
// PlaceholderCalls and does nothing else: no device is scanned, no scanner filter is installed, no
// byte is sent. Results are the ones of a machine with no devices, unless a test sets them.
class HardwareManager : public QObject
{
    Q_OBJECT
public:
    explicit HardwareManager(VaultDatabase* store, QObject* parent = nullptr);

    void installGlobalScannerFilter(QObject* watched);
    void scanAllAsync(bool includeNetwork);
    HardwareRoleConfig loadConfig();
    QString resolveBestPrinterUri(bool receipt);
    static bool isRawTransportUri(const QString& uri);
    bool openCashDrawerNow(QString* message);

    // Results the calls above give; tests change them.
    HardwareRoleConfig configResult;
    QString bestPrinterUriResult;
    bool cashDrawerResult = false;
    QString cashDrawerMessage = QStringLiteral("Cash drawer is not configured");
    static bool rawTransportUriResult;

signals:
    void barcodeScanned(const QString& code);
    void discoveryFinished(int count);

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika
