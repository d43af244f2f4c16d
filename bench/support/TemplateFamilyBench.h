#pragma once

#include "BenchStore.h"

#include "store/VaultDatabase.h"
// The verify-and-bill families as the benchmarks drive them: one entry a family, made from its
// record type, policy and operation, that seeds n billed records of about 600 bytes of JSON each
// (or the size the benchmark names; through the family frame's own writer, the oldest last) and
// times one bill onto them.
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/IndustryPolicy.h"
#include "store/frame/FamilyList.h"

#include <QJsonDocument>

#include <cmath>
#include <cstdio>
#include <functional>
#include <type_traits>
#include <vector>

namespace zuvenika::bench::templatebench {

constexpr int kRecordBytes = 600;

struct TemplateFamily
{
    QString code;
    QString prefix;
    std::function<bool(VaultDatabase&, int n)> seed;
    std::function<double(VaultDatabase&)> billOnce; // milliseconds
    std::function<long long(const QString& tenant)> recordBytes;
};

// A record the gate lets through: the party named, the flag set, the reference typed; a measured
// value keeps its sample reading where that passes, else it is read at the bound.
template <typename R>
R evidenced(const industry::Policy<R>& p, const QString& party)
{
    R r;
    r.*(p.party) = party;
    if (p.gate.flag)
        r.*(p.gate.flag) = true;
    if (p.gate.reference)
        r.*(p.gate.reference) = QStringLiteral("REF-2026-118");
    if (p.gate.measure && !industry::passes(p.gate, r))
        r.*(p.gate.measure) = std::isfinite(p.gate.atLeast) ? p.gate.atLeast : p.gate.atMost;
    return r;
}

// The i-th stored record, billed: numbered, stamped, its party padded so that the record is
// about `recordBytes` of JSON.
template <typename R>
R billedRecord(const industry::Policy<R>& p, int i, const QString& tenant, int recordBytes)
{
    R r = evidenced(p, QStringLiteral("Client %1").arg(i, 6, 10, QLatin1Char('0')));
    r.id = VaultCore::newUuid();
    r.tenant_id = tenant;
    r.*(p.spec.codec.number) =
        QStringLiteral("%1-%2").arg(QLatin1String(p.spec.family.numberCodes)).arg(i + 1, 5, 10, QLatin1Char('0'));
    r.*(p.document) = QStringLiteral("INV-202601-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    r.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    const qsizetype bytes = QJsonDocument(R::toJson(r)).toJson(QJsonDocument::Compact).size();
    if (bytes < recordBytes)
        r.*(p.party) += QString(recordBytes - bytes, u'x');
    return r;
}

template <typename R, const industry::Policy<R>& P, auto Op>
bool billWith(VaultDatabase& store, R& r, FinancialDocument* doc, QString* error)
{
    if constexpr (std::is_invocable_v<decltype(Op), VaultDatabase&, const QString&, R&, bool, const QString&,
                                      FinancialDocument*, QString*>)
        return (store.*Op)(QString(), r, true, QString(), doc, error);
    else
        return (store.*Op)(QString(), r, true, doc, error);
}

// One family's entry: its records seeded in one write, and one bill onto them timed.
template <typename R, const industry::Policy<R>& P, auto Op>
TemplateFamily family(int recordBytes = kRecordBytes)
{
    TemplateFamily f;
    f.code = QLatin1String(P.spec.family.numberCodes);
    f.prefix = QLatin1String(P.spec.family.prefix);
    f.seed = [recordBytes](VaultDatabase& store, int n) {
        const QString tenant = store.currentTenantId();
        return VaultDatabaseTestAccess::writeTransaction(store, [&] {
            FamilyList<R> list(store, P.spec, QString());
            for (int i = 0; i < n; ++i)
                list.insertFront(billedRecord(P, i, tenant, recordBytes));
            return list.save(store);
        });
    };
    f.billOnce = [](VaultDatabase& store) {
        R r = evidenced(P, QStringLiteral("Rift Valley Works"));
        FinancialDocument doc;
        QString error;
        return msOf([&] {
            if (!billWith<R, P, Op>(store, r, &doc, &error))
                std::printf("the record was refused: %s\n", qPrintable(error));
        });
    };
    f.recordBytes = [recordBytes](const QString& tenant) {
        return QJsonDocument(R::toJson(billedRecord(P, 0, tenant, recordBytes))).toJson(QJsonDocument::Compact).size();
    };
    return f;
}

// A store whose families each hold n records.
inline BenchStore storeWith(const QString& name, const std::vector<TemplateFamily>& families, int n)
{
    auto store = OperationsBench::freshStore(QStringLiteral("%1_%2").arg(name).arg(n));
    if (!store)
        return nullptr;
    for (const TemplateFamily& f : families)
        if (!f.seed(*store, n)) {
            std::printf("the %s records could not be written\n", qPrintable(f.code));
            return nullptr;
        }
    return store;
}

// One family's bill onto 10,000 stored records against onto 100, the two in turn in every round so
// that both meet the same load of the machine; prints the record's size, the medians and the
// ratio's line.
inline int compareBills(const TemplateFamily& f, const char* operation, const char* ratio, double target)
{
    const std::vector<TemplateFamily> one{f};
    auto small = storeWith(f.code, one, 100);
    auto large = storeWith(f.code, one, 10000);
    if (!small || !large)
        return 1;
    std::printf("a stored %s record: %lld bytes of JSON\n", qPrintable(f.code),
                f.recordBytes(small->currentTenantId()));
    std::vector<double> onSmall, onLarge;
    for (int round = 0; round < 25; ++round) {
        onSmall.push_back(f.billOnce(*small));
        onLarge.push_back(f.billOnce(*large));
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("%s: %.3f ms onto 100 records; %.3f ms onto 10,000\n", operation, smallMs, largeMs);
    std::printf("ratio %s = %.2f (target <= %.0f)\n", ratio, largeMs / smallMs, target);
    return 0;
}

// The getter right after a setSecret of its key from outside dropped the cache.
template <typename Get>
double coldGetterOnce(VaultDatabase& store, const QString& prefix, const QString& value, Get get)
{
    store.setSecret(prefix + store.currentTenantId(), value);
    return msOf([&] { get(store); });
}

} // namespace zuvenika::bench::templatebench
