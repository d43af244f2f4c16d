#pragma once

#include "services/fiscal/DiscoveredFiscalEndpoint.h"
#include "services/fiscal/FiscalConfig.h"
#include "services/fiscal/FiscalProfile.h"
#include "services/fiscal/FiscalSignResult.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QJsonObject;
class QNetworkAccessManager;
class QNetworkReply;
class QThread;

namespace zuvenika {

class ApiClient;
class HardwareManager;
class VaultCore;
struct FinancialDocument;

// Signs saved documents with a tax authority's signing service or a fiscal device (an ETR or a
// certified local middleware): the profile table, the fiscal settings, which documents are signed,
// the sanitized payload that leaves the shop, the signed request and the writing of the fiscal
// fields onto the stored document.
class FiscalDeviceManager : public QObject
{
    Q_OBJECT

public:
    using SignCallback = std::function<void(const FiscalSignResult&)>;

    static constexpr int kTransferTimeoutMs = 6500;
    static constexpr const char* kSettingKey = "fiscal_device_config";

    FiscalDeviceManager(VaultCore* store, ApiClient* api, HardwareManager* hardware, QObject* parent = nullptr);
    ~FiscalDeviceManager() override;

    // The 19 profiles, always in the same order; built once, shared for the life of the process.
    static const std::vector<FiscalProfile>& availableProfiles();
    // The row with exactly that key, else the first row.
    static FiscalProfile profileByKey(const QString& key);

    // The stored settings, defaults for whatever is missing or of the wrong JSON type.
    FiscalConfig loadConfig() const;
    // Stores the whole record; false when there is no open store or the write failed.
    bool saveConfig(const FiscalConfig& config);

    static bool isDocumentEligibleByPolicy(const FinancialDocument& doc, const FiscalConfig& config);
    static bool shouldAutoSignOnCheckout(const FinancialDocument& doc, const FiscalConfig& config);
    // The only fields of a document that leave the shop for signing, reduced by the privacy settings.
    static QJsonObject buildSanitizedSigningPayload(const FinancialDocument& doc, const FiscalConfig& config,
                                                    const QString& buyerTaxPin);
    // The bytes that are signed and sent: compact JSON, every object's members in key order.
    static QByteArray signingBody(const QJsonObject& payload);
    // HMAC-SHA256 of the body under the UTF-8 key, as 64 lower-case hex digits; empty for an empty key.
    static QString requestSignature(const QByteArray& body, const QString& key);

    // Sends the document for signing. The callback (which may be empty) runs once: at once for a
    // refusal, later on this thread for anything that went to the network. `manual` skips the
    // document-type policy; `confirmResign` lets a document that already holds a control code be
    // signed again (the caller has asked the user).
    void signDocument(const FinancialDocument& doc, const QString& buyerTaxPin, bool manual, SignCallback callback,
                      bool confirmResign = false);
    // Writes the fiscal fields onto the current stored version of the document and reports.
    void finalizeSignedDocument(const FinancialDocument& doc, const FiscalConfig& config, const QString& controlCode,
                                const QString& invoiceNumber, const QString& qrCodeUrl, const QString& message,
                                SignCallback callback, bool simulated = false);
    // A signing request of this document is waiting for its answer.
    bool isSigning(const FinancialDocument& doc) const;

    // A local port where fiscal middleware or an ETR bridge may answer, and what it is offered as.
    struct LocalMiddlewareProbe
    {
        quint16 port = 0;
        QString profileKey;
        QString displayName;
        QString address;
    };
    static constexpr int kLocalProbeRoundMs = 180;
    // The ports a discovery probes on 127.0.0.1, in probing order.
    static const std::vector<LocalMiddlewareProbe>& localMiddlewareProbes();

    // Starts a discovery on a worker thread unless one is running (a second call only adds its
    // announcement wish). The run lists local middleware that accepts a connection, the online
    // service and the serial ETR ports of the hardware device list, then emits discoveryFinished.
    void discoverDevicesAsync(bool announce);
    const QList<DiscoveredFiscalEndpoint>& discoveredEndpoints() const { return endpoints; }
    bool discoveryAnnounce() const { return announceRequested; }

    int transferTimeoutMs() const { return timeoutMs; }
    void setTransferTimeoutMs(int ms);

signals:
    void discoveryStarted();
    void discoveryFinished(int foundCount);

private:
    friend class FiscalDeviceManagerTestAccess;
    struct PendingSign;

    // The address of the tax authority's online signing service that discovery always offers.
    static QString onlineServiceAddress();
    void applyDiscoveryResults(const QList<DiscoveredFiscalEndpoint>& found);

    void onFiscalSignReply(QNetworkReply* reply, const std::shared_ptr<PendingSign>& pending);
    void settleSigning(const PendingSign& pending, bool delivered, int status, const QByteArray& body,
                       const QString& blockedText);
    bool findStoredDocument(const FinancialDocument& doc, FinancialDocument* stored) const;

    VaultCore* store = nullptr;
    ApiClient* api = nullptr;           // kept; signing never goes through the cloud client
    // Read by the device discovery; owned elsewhere, so it may go first.
    QPointer<HardwareManager> hardware;
    std::unique_ptr<QNetworkAccessManager> nam;
    QList<DiscoveredFiscalEndpoint> endpoints;
    bool discoveryRunning = false;
    bool announceRequested = false;
    std::shared_ptr<std::atomic_bool> aliveFlag;
    QPointer<QThread> discoveryThread;
    std::vector<LocalMiddlewareProbe> probes = localMiddlewareProbes(); // tests point these at their listeners
    int probeRoundMs = kLocalProbeRoundMs;
    QSet<QString> signingNow; // documents (local uuid, else id) with a request in flight
    int timeoutMs = kTransferTimeoutMs;
};

} // namespace zuvenika
