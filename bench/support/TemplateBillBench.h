#pragma once

// Stores holding n billed records of one verify-and-bill family (about 600 bytes of JSON each, the
// oldest last), seeded in one go through the family frame's own writer, and the two stores of 100
// and of 10,000 timed in turn: a new record, its gate met, billed onto the stored ones.
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/IndustryPolicy.h"
#include "store/frame/FamilyList.h"

#include <QJsonDocument>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace zuvenika::bench::templatebench {

// What a benchmark names of its family: its policy, its operation on a record (the gate asked, the
// document out) and its getter.
template <typename R>
struct Family
{
    const industry::Policy<R>& policy;
    std::function<bool(VaultDatabase&, R&, FinancialDocument*, QString*)> bill;
    std::vector<R> (VaultDatabase::*get)(const QString&) const;
};

// A record as one billed months ago would be stored: numbered, its party named at length, its gate
// met and its document's number kept.
template <typename R>
R billedRecord(const Family<R>& f, const QString& tenant, int i)
{
    const industry::Policy<R>& p = f.policy;
    R r;
    r.id = VaultDatabase::newUuid();
    r.tenant_id = tenant;
    const QString code = QString::fromLatin1(p.spec.family.numberCodes).section(u' ', 0, 0);
    r.*(p.spec.codec.number) = QStringLiteral("%1-%2").arg(code).arg(i + 1, 5, 10, QLatin1Char('0'));
    r.*(p.party) = QStringLiteral("Coast & Highlands Regional Referral Client Holdings No. %1")
                       .arg(i, 6, 10, QLatin1Char('0'));
    if (p.gate.flag)
        r.*(p.gate.flag) = true;
    r.*(p.gate.reference) = QStringLiteral("REF-CERT-2026-%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
    r.*(p.document) = QStringLiteral("DOC-202601-%1").arg(i + 1, 6, 10, QLatin1Char('0'));
    r.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    return r;
}

// A store with n records, their cache warm as the register leaves it.
template <typename R>
std::unique_ptr<VaultDatabase> storeWith(const Family<R>& f, int n)
{
    auto store = OperationsBench::freshStore(QStringLiteral("%1%2").arg(QLatin1String(f.policy.spec.family.prefix)).arg(n));
    if (!store)
        return nullptr;
    const QString tenant = store->currentTenantId();
    const bool written = VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<R> list(*store, f.policy.spec, QString());
        for (int i = 0; i < n; ++i)
            list.insertFront(billedRecord(f, tenant, i));
        return list.save(*store);
    });
    if (!written || ((*store).*(f.get))(QString()).size() != std::size_t(n))
        return nullptr;
    return store;
}

// A new record with its party named and its gate met, billed onto the stored ones.
template <typename R>
double billOnce(const Family<R>& f, VaultDatabase& store)
{
    R r;
    r.*(f.policy.party) = QStringLiteral("Lakeside Terminal Holdings");
    if (f.policy.gate.flag)
        r.*(f.policy.gate.flag) = true;
    r.*(f.policy.gate.reference) = QStringLiteral("REF-CERT-2026-0001");
    FinancialDocument doc;
    QString error;
    return msOf([&] {
        if (!f.bill(store, r, &doc, &error))
            std::printf("the record was refused: %s\n", qPrintable(error));
    });
}

// The bill onto 10,000 stored records against onto 100, the two in turn in every round so that both
// meet the same load of the machine; prints the medians and the ratio's line.
template <typename R>
int compare(const Family<R>& f, const char* operation, const char* ratio, double target)
{
    auto small = storeWith(f, 100);
    auto large = storeWith(f, 10000);
    if (!small || !large) {
        std::printf("the records could not be written\n");
        return 1;
    }
    const QString tenant = small->currentTenantId();
    std::printf("a stored record: %lld bytes of JSON\n",
                static_cast<long long>(
                    QJsonDocument(R::toJson(billedRecord(f, tenant, 0))).toJson(QJsonDocument::Compact).size()));
    std::vector<double> onSmall, onLarge;
    for (int round = 0; round < 25; ++round) {
        onSmall.push_back(billOnce(f, *small));
        onLarge.push_back(billOnce(f, *large));
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("%s: %.3f ms onto 100 records; %.3f ms onto 10,000\n", operation, smallMs, largeMs);
    std::printf("ratio %s = %.2f (target <= %.0f)\n", ratio, largeMs / smallMs, target);
    return 0;
}

} // namespace zuvenika::bench::templatebench
