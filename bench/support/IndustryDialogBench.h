#pragma once

#include "VaultDatabaseTestAccess.h"

#include "store/VaultDatabase.h"
#include "store/frame/FamilyList.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace zuvenika::bench {

// What the industry dialogs' benchmarks share: a family's list seeded through its own writer in one
// write, and a body run inside the modal dialog an opener shows, the dialog closed after it.
class IndustryDialogBench
{
public:
    IndustryDialogBench() = delete;

    // n records made by `make(i)`, stored newest first (record n - 1 first).
    template <typename R>
    static bool seed(VaultDatabase& store, const FamilySpec<R>& spec, const QString& tenant, int n,
                     const std::function<R(int)>& make)
    {
        return VaultDatabaseTestAccess::writeTransaction(store, [&] {
            FamilyList<R> list(store, spec.family, spec.codec, tenant);
            for (int i = 0; i < n; ++i)
                list.insertFront(make(i));
            return list.save(store);
        });
    }

    // Runs `open`, then `body` on its dialog once it shows; false when no dialog showed.
    static bool inDialog(QObject* context, const std::function<void()>& open, const std::function<void(QDialog*)>& body)
    {
        bool shown = false;
        QTimer::singleShot(0, context, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = true;
                body(d);
                d->reject();
            }
        });
        open();
        return shown;
    }
};

} // namespace zuvenika::bench
