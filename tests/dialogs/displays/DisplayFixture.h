#pragma once
// Shared by the display window tests: a shop's store with the clock fixed, queue tickets, job
// cards and documents made through the store's own writers, and the windows' widgets by name.

#include "StoreFixture.h"

#include "core/Clock.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/ServiceJobCard.h"
#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"
#include "store/settings/TenantConfig.h"

#include <QApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace zuvenika::test {

class DisplayFixture
{
public:
    static inline const QString kTenant = QStringLiteral("tenant-display-1");

    // Tuesday 2026-03-10 09:00 in Nairobi.
    DisplayFixture()
        : files(start())
    {
    }

    static QDateTime start() { return QDateTime(QDate(2026, 3, 10), QTime(6, 0), Qt::UTC); }

    bool open(const QString& businessName = QStringLiteral("Duka la Mama"))
    {
        if (!files.openAs(kTenant))
            return false;
        TenantConfig c = store().tenantConfig();
        c.name = businessName;
        return store().saveTenantConfig(c);
    }
    VaultCore& store() { return files.store(); }
    VaultDatabase& whole() { return files.whole(); }
    VaultCore* db() { return &files.store(); }

    // Moves the fixed clock on by a minute, so every change has a time of its own.
    void tick()
    {
        now = now.addSecs(60);
        Clock::setFixedNow(now);
    }

    QueueTicketRecord issue(const QString& department, const QString& customer = QString())
    {
        tick();
        return EdgeEcosystemStore::issueQueueTicket(db(), department, customer);
    }
    bool call(const QString& servicePoint)
    {
        tick();
        return EdgeEcosystemStore::callNextQueueTicket(db(), servicePoint, QString(), nullptr);
    }
    // The n-th ticket of the queue (0-based, in issue order) given the status.
    bool setStatus(int n, const QString& status, const QString& servicePoint = QString())
    {
        tick();
        const std::vector<QueueTicketRecord> tickets = EdgeEcosystemStore::getQueueTickets(db());
        return n < int(tickets.size())
            && EdgeEcosystemStore::updateQueueTicketStatus(db(), tickets[size_t(n)].id, status, servicePoint);
    }

    ServiceJobCard jobCard(const QString& number, const QString& plate, const QString& asset, const QString& technician,
                           const QString& status)
    {
        ServiceJobCard c;
        c.job_number = number;
        c.customer_name = QStringLiteral("Wanjiku Njoroge");
        c.serial_or_plate = plate;
        c.asset_description = asset;
        c.technician_name = technician;
        c.status = status;
        store().upsertServiceJobCard(kTenant, c, false);
        return c;
    }

    // Stores the tenant's car-wash tickets, newest first, as the car-wash desk keeps them.
    bool carWash(const std::vector<CarWashBayQueueTicket>& tickets)
    {
        QJsonArray list;
        for (const CarWashBayQueueTicket& t : tickets)
            list.append(carWashBayQueueTicketToJson(t));
        return store().setSecret(QStringLiteral("car_wash_bay_tickets_") + kTenant,
                                 QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
    }
    static CarWashBayQueueTicket wash(const QString& number, const QString& plate, const QString& bay,
                                      const QString& status)
    {
        CarWashBayQueueTicket t;
        t.id = number;
        t.tenant_id = kTenant;
        t.ticket_number = number;
        t.vehicle_plate_number = plate;
        t.bay_label = bay;
        t.status = status;
        return t;
    }

    // A stored document, created `minutes` after the start of the day's clock.
    FinancialDocument doc(const QString& number, const QString& type, int minutes,
                          const std::function<void(FinancialDocument&)>& adjust = {})
    {
        FinancialDocument d;
        d.id = QStringLiteral("doc-") + number;
        d.tenant_id = kTenant;
        d.doc_type = type;
        d.doc_number = number;
        d.status = QStringLiteral("paid");
        d.grand_total = 580;
        d.created_at = start().addSecs(minutes * 60).toString(Qt::ISODateWithMs);
        if (adjust)
            adjust(d);
        store().saveDocument(d, false);
        return d;
    }

    static QString text(const QWidget* window, const char* name)
    {
        const auto* l = window->findChild<QLabel*>(QLatin1String(name));
        return l ? l->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
    }
    // Each row's cells joined by " | ".
    static QStringList rows(const QWidget* window, const char* tableName)
    {
        QStringList out;
        const auto* t = window->findChild<QTableWidget*>(QLatin1String(tableName));
        if (!t)
            return {QStringLiteral("(no table)")};
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < t->columnCount(); ++c)
                cells << (t->item(r, c) ? t->item(r, c)->text() : QString());
            out << cells.join(QStringLiteral(" | "));
        }
        return out;
    }
    // The windows' own timers stopped, so a test's counts are its own.
    static void stopTimers(QWidget* window)
    {
        for (QTimer* t : window->findChildren<QTimer*>())
            t->stop();
    }

private:
    StoreFixture files;
    QDateTime now = start();
};

} // namespace zuvenika::test
