// The LAN server's four web pages and the workshop board's figures. Each page is one template among
// the program's resources (markup, style sheet and script together, nothing loaded from elsewhere)
// with four blanks: the business name as HTML, the logo as a data URI, the pairing key the request
// presented, as a JavaScript string for the page's own API calls, and the part all four share (how
// a page calls the desktop, and what it shows when the key is refused or the desktop is gone).
#include "services/lan/LanSyncServer.h"

#include "services/printing/PdfReceiptPrinter.h"
#include "store/VaultDatabase.h"
#include "store/families/counter/ServiceJobCard.h"
#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"
#include "store/settings/TenantConfig.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace zuvenika {

namespace {

// The board shows this many of each kind, the newest.
constexpr int kBoardEntries = 18;

QString pageTemplate(const char* name)
{
    QFile file(QStringLiteral(":/lan/%1.html").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return QString(); // only a build without its resources gets here
    return QString::fromUtf8(file.readAll());
}

// The key as a JavaScript string literal: JSON's quoting, with "<" written as an escape so no text
// of the key can close the script element.
QString scriptString(const QString& key)
{
    QByteArray json = QJsonDocument(QJsonArray{key}).toJson(QJsonDocument::Compact);
    json = json.mid(1, json.size() - 2);
    return QString::fromUtf8(json).replace(QLatin1Char('<'), QLatin1String("\\u003c"));
}

QString fillPage(const char* name, const TenantConfig& config, const QString& key)
{
    static const QHash<QByteArray, QString> templates{
        {"companion", pageTemplate("companion")},
        {"queue", pageTemplate("queue")},
        {"kiosk", pageTemplate("kiosk")},
        {"board", pageTemplate("board")},
    };
    static const QString shared = pageTemplate("linkstate");
    const QString business = config.name.trimmed().isEmpty() ? QStringLiteral("Zuvenika Rovez") : config.name;
    return templates.value(name).arg(business.toHtmlEscaped(),
                                     PdfReceiptPrinter::resolveBrandLogoDataUri(config).toHtmlEscaped(),
                                     scriptString(key), shared);
}

QString companionPageHtml(const TenantConfig& config, const QString& key)
{
    return fillPage("companion", config, key);
}

QString queueDisplayPageHtml(const TenantConfig& config, const QString& key)
{
    return fillPage("queue", config, key);
}

QString kioskPageHtml(const TenantConfig& config, const QString& key)
{
    return fillPage("kiosk", config, key);
}

QString workshopBoardPageHtml(const TenantConfig& config, const QString& key)
{
    return fillPage("board", config, key);
}

} // namespace

QString LanSyncServer::buildCompanionPage(const TenantConfig& config, const QString& key)
{
    return companionPageHtml(config, key);
}

QString LanSyncServer::buildQueueDisplayPage(const TenantConfig& config, const QString& key)
{
    return queueDisplayPageHtml(config, key);
}

QString LanSyncServer::buildKioskPage(const TenantConfig& config, const QString& key)
{
    return kioskPageHtml(config, key);
}

QString LanSyncServer::buildWorkshopBoardPage(const TenantConfig& config, const QString& key)
{
    return workshopBoardPageHtml(config, key);
}

QString LanSyncServer::buildPairingRequiredPage()
{
    static const QString page = pageTemplate("pairing");
    return page;
}

QJsonObject LanSyncServer::buildWorkshopBoardSnapshot(VaultDatabase* store)
{
    QJsonArray jobs;
    QJsonArray wash;
    if (store && store->isOpen()) {
        // The cached lists, shared: a poll reads 18 records of each, never copies thousands.
        const QString tenant = store->currentTenantId();
        const SharedRecords<ServiceJobCard> cards = store->sharedServiceJobCards(tenant);
        for (const ServiceJobCard& c : *cards) {
            if (jobs.size() >= kBoardEntries)
                break;
            if (c.status == QLatin1String("collected"))
                continue;
            jobs.append(QJsonObject{{"job_number", c.job_number},
                                    {"customer", c.customer_name},
                                    {"asset", c.asset_description},
                                    {"serial_or_plate", c.serial_or_plate},
                                    {"technician", c.technician_name},
                                    {"status", c.status}});
        }
        const SharedRecords<CarWashBayQueueTicket> tickets = store->sharedCarWashBayTickets(tenant);
        for (const CarWashBayQueueTicket& t : *tickets) {
            if (wash.size() >= kBoardEntries)
                break;
            wash.append(QJsonObject{{"ticket_number", t.ticket_number},
                                    {"bay", t.bay_label},
                                    {"plate", t.vehicle_plate_number},
                                    {"package", t.package_title},
                                    {"washer", t.washer_staff_name},
                                    {"status", t.status}});
        }
    }
    return {{"ok", true}, {"job_cards", jobs}, {"car_wash", wash}};
}

} // namespace zuvenika
