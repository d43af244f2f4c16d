#pragma once

#include "BenchStore.h"

#include "VaultDatabaseTestAccess.h"

#include "store/frame/FamilyList.h"

#include <functional>
#include <memory>

namespace zuvenika::bench {

// A family's operation timed on a store of 100 records and one of 10,000, seeded through the
// family's own writer (its cache warm), the two in turn in every round with a bare setSecret of
// the same list's value under another key beside each.
class InvoicedBench
{
public:
    InvoicedBench() = delete;

    // An open store whose current tenant keeps n records made by `make(i)`, record n - 1 first.
    template <typename R>
    static BenchStore seeded(const FamilySpec<R>& spec, int n, R (*make)(int))
    {
        auto store = freshStore(QStringLiteral("%1%2").arg(QLatin1String(spec.family.prefix)).arg(n));
        if (!store || !VaultDatabaseTestAccess::writeTransaction(*store, [&] {
                FamilyList<R> list(*store, spec, QString());
                for (int i = 0; i < n; ++i)
                    list.insertFront(make(i));
                return list.save(*store);
            }))
            return nullptr;
        FamilyList<R>::get(*store, spec, QString());
        return store;
    }

    struct Run
    {
        const char* what;
        const char* ratioName;
        const char* prefix; // the family's list key, less the tenant
        // The operation's milliseconds on the store of n records.
        std::function<double(VaultDatabase&, int n)> op;
        bool againstBareWrite; // else 10,000 against 100
        double target;
    };
    // Prints the medians, the mean record size, and "ratio <name> = <x> (target <= <y>)" last.
    static int compare(const Run& run, BenchStore small, BenchStore large);

private:
    static BenchStore freshStore(const QString& name);
};

} // namespace zuvenika::bench
