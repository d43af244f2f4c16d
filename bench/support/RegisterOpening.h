#pragma once

#include "BenchStore.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace zuvenika {
class VaultDatabase;
}

namespace zuvenika::bench {

// What the register-opening benchmarks share: a shop made in a fresh work folder (its raw rows
// written before it opens, its owner signed in), and the time one modal register takes to open,
// counted as shown once its dialog is up and closed at once.
class RegisterOpening
{
public:
    RegisterOpening() = delete;

    using FillRaw = std::function<bool(const QString& dbPath, const QString& tenant, QString* error)>;
    // The shop, or null with the reason printed; tenant receives its tenant id.
    static BenchStore openShop(const QString& name, const FillRaw& fill, QString* tenant);
    // Microseconds `open` took to show its modal dialog and return; `shown` counts the dialogs seen.
    static double openUs(QWidget& page, const std::function<void()>& open, int* shown);
};

} // namespace zuvenika::bench
