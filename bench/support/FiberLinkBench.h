#pragma once

// Stores holding n handed-over fibre link jobs (about 480 bytes of JSON each, the oldest last),
// seeded in one go through the family frame's own writer, for the measured-gate benchmark; each
// timed call answers its milliseconds.
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/MeasuredMillAndPlantJobs.h"
#include "store/frame/FamilyList.h"

#include <QJsonDocument>

#include <cstdio>
#include <memory>

namespace zuvenika::bench::fiberbench {

inline FiberOpticOspLinkJob handedOverLink(int i)
{
    FiberOpticOspLinkJob j;
    j.id = VaultDatabase::newUuid();
    j.fiber_job_number = QStringLiteral("FBR-OSP-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    j.telco_or_isp_client = QStringLiteral("Metro ISP %1").arg(i, 6, 10, QLatin1Char('0'));
    j.route_and_core_count_spec = QStringLiteral("48-Core Duct · Link %1").arg(i % 1000);
    j.trenched_meters = 800 + i % 400;
    j.otdr_attenuation_db_per_km = 0.2;
    j.cak_row_handover_ref = QStringLiteral("CAK-%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
    j.receipt_doc_number = QStringLiteral("RCP-%1").arg(i, 6, 10, QLatin1Char('0'));
    j.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    return j;
}

inline long long linkBytes(const QString& tenant)
{
    FiberOpticOspLinkJob j = handedOverLink(0);
    j.tenant_id = tenant;
    return QJsonDocument(FiberOpticOspLinkJob::toJson(j)).toJson(QJsonDocument::Compact).size();
}

// A store with n links, their cache warm as the desk leaves it.
inline std::unique_ptr<VaultDatabase> storeWithLinks(int n)
{
    auto store = OperationsBench::freshStore(QStringLiteral("fiber_%1").arg(n));
    if (!store)
        return nullptr;
    const QString tenant = store->currentTenantId();
    const bool written = VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<FiberOpticOspLinkJob> list(*store, kFiberOpticOspLinkJobs, QString());
        for (int i = 0; i < n; ++i) {
            FiberOpticOspLinkJob j = handedOverLink(i);
            j.tenant_id = tenant;
            list.insertFront(j);
        }
        return list.save(*store);
    });
    if (!written || store->getFiberOpticOspLinkJobs(QString()).size() != std::size_t(n))
        return nullptr;
    return store;
}

// A new link, its loss measured within the bound and its handover given, receipted onto the
// stored ones.
inline double billOnce(VaultDatabase& store)
{
    FiberOpticOspLinkJob j;
    j.telco_or_isp_client = QStringLiteral("Lakeside Telecom");
    j.otdr_attenuation_db_per_km = 0.31;
    j.cak_row_handover_ref = QStringLiteral("CAK-OSP-OTDR-2026-519");
    FinancialDocument receipt;
    QString error;
    return msOf([&] {
        if (!store.verifyOtdrAndBillFiberOsp(QString(), j, true, QString(), &receipt, &error))
            std::printf("the link was refused: %s\n", qPrintable(error));
    });
}

} // namespace zuvenika::bench::fiberbench
