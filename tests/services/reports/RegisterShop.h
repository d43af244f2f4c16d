#pragma once
// A shop for the register readings' tests: the clock fixed on 10 Mar 2026 at 14:05:09 local time
// (Nairobi), the owner Amina Wanjiru signed in, and documents, sealed closures, drawer movements,
// shifts and the float made in a line.

#include "RawSqlite.h"
#include "StoreFixture.h"

#include "store/VaultCore.h"
#include "store/counter/ZReportRecord.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/staff/AttendanceRecord.h"

#include <QDateTime>
#include <QMetaType>

#include <functional>

namespace zuvenika::test {

class RegisterShop
{
public:
    static constexpr const char* kTenant = "tenant-duka";
    // 14:05:09 in Nairobi; the day began (local midnight) at 2026-03-09T21:00:00Z.
    static QDateTime now() { return QDateTime::fromString(QStringLiteral("2026-03-10T11:05:09Z"), Qt::ISODate); }
    static QString todayMidnightUtc() { return QStringLiteral("2026-03-09T21:00:00Z"); }

    RegisterShop()
        : f(now())
    {
    }

    bool open(const QString& ownerName = QStringLiteral("Amina Wanjiru"))
    {
        if (!f.openAs(QString::fromLatin1(kTenant)))
            return false;
        TenantConfig t = f.store().tenantConfig();
        t.name = QStringLiteral("Duka Bora Supermarket");
        t.country_code = QStringLiteral("KE");
        t.base_currency = QStringLiteral("KES");
        UserProfile owner;
        owner.name = ownerName;
        return f.store().saveTenantConfig(t) && f.store().saveUserProfile(owner);
    }

    VaultCore& store() { return f.store(); }

    VaultDatabase& whole() { return f.whole(); }

    // A document made a minute after the one before it, from 08:00 today (local), or at the time given.
    FinancialDocument doc(const QString& type, const QString& number, const QString& status, double total,
                          const QString& method = QStringLiteral("Cash"), const QString& metadata = QString(),
                          const QString& createdAt = QString())
    {
        FinancialDocument d;
        d.id = QStringLiteral("doc-") + type + u'-' + number;
        d.local_uuid = d.id;
        d.tenant_id = QString::fromLatin1(kTenant);
        d.doc_type = type;
        d.doc_number = number;
        d.status = status;
        d.grand_total = total;
        // A sixth of the total is tax and a twentieth was given off, so every sum can be told apart.
        d.tax_total = total / 6;
        d.subtotal = total - d.tax_total;
        d.discount_amt = total / 20;
        d.payment_method = method;
        d.metadata = metadata;
        d.created_at = createdAt.isEmpty() ? nextTime() : createdAt;
        saved = store().saveDocument(d, false) && saved;
        return d;
    }

    // Stores a document made in full by the test (its id, tenant and time filled when empty).
    FinancialDocument save(FinancialDocument d)
    {
        if (d.id.isEmpty())
            d.id = QStringLiteral("doc-") + d.doc_type + u'-' + d.doc_number;
        d.local_uuid = d.id;
        d.tenant_id = QString::fromLatin1(kTenant);
        if (d.created_at.isEmpty())
            d.created_at = nextTime();
        saved = store().saveDocument(d, false) && saved;
        return d;
    }

    // Seals a closure of that gross whose period ended at the time given (UTC text).
    ZReportRecord seal(double gross, const QString& periodEnd, const QString& closer = QStringLiteral("Brian Otieno"),
                       double variance = 0)
    {
        ZReportRecord z;
        z.tenant_id = QString::fromLatin1(kTenant);
        z.period_start = QDateTime::fromString(periodEnd, Qt::ISODate).addDays(-1).toString(Qt::ISODate);
        z.period_end = periodEnd;
        z.closed_by = closer;
        z.gross_sales = gross;
        z.cash_sales = gross;
        z.expected_cash = gross;
        z.counted_cash = gross + variance;
        z.variance_cash = variance;
        saved = store().saveZReport(z, false) && saved;
        return z;
    }

    // Renumbers the newest sealed closure (what a long-running till would have reached).
    bool renumberNewestClosure(int sequence)
    {
        RawSqlite raw(f.dbPath());
        return raw.exec(QStringLiteral("UPDATE z_reports SET z_seq = %1, z_number = '%2' WHERE rowid = (SELECT "
                                       "max(rowid) FROM z_reports);")
                            .arg(sequence)
                            .arg(zReportNumber(sequence)));
    }

    void movement(const char* type, double amount)
    {
        CashDrawerMovement m;
        m.movement_type = QString::fromLatin1(type);
        m.amount = amount;
        m.reason = QStringLiteral("Counter");
        saved = store().recordCashDrawerMovement(QString::fromLatin1(kTenant), m) && saved;
    }

    void setFloat(double amount) { saved = store().setOpeningFloatAmount(amount) && saved; }

    void shift(const QString& name, const QString& checkIn, const QString& checkOut)
    {
        AttendanceRecord a;
        a.id = QStringLiteral("shift-") + name + checkIn;
        a.tenant_id = QString::fromLatin1(kTenant);
        a.staff_member_id = QStringLiteral("staff-") + name;
        a.staff_name = name;
        a.check_in = checkIn;
        a.check_out = checkOut;
        saved = store().upsertAttendance(a, false) && saved;
    }

    // Whether every record made so far was stored.
    bool allSaved() const { return saved; }

private:
    // Today from 08:00 local, a minute apart, in the order the documents are made.
    QString nextTime()
    {
        const QDateTime at = QDateTime::fromString(QStringLiteral("2026-03-10T05:00:00Z"), Qt::ISODate)
                                 .addSecs(60 * made++);
        return at.toString(Qt::ISODateWithMs);
    }

    StoreFixture f;
    int made = 0;
    bool saved = true;
};

// What a table row of a test makes in the shop before it reads the register.
using RegisterSeed = std::function<void(RegisterShop&)>;

} // namespace zuvenika::test

Q_DECLARE_METATYPE(zuvenika::test::RegisterSeed)
