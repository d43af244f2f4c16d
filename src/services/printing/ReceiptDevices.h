#pragma once

#include "services/printing/AfterSaleOutput.h"

#include <functional>

class QWidget;

namespace zuvenika {

class HardwareManager;
class VaultCore;
struct FinancialDocument;

// The counter's devices over a document that took or paid money: the receipt on the shop's
// receipt printer and the cash drawer's pulse, as far as each got. Whoever takes money at a
// counter prints and opens the drawer through here, so that every receipt comes out the same way.
class ReceiptDevices
{
public:
    ReceiptDevices() = delete;

    struct Payment
    {
        bool cash = false;       // cash changed hands: the drawer opens when the shop has it open on cash
        bool printAsked = false; // the cashier asked for the receipt (it also prints when the shop prints every one)
    };

    // The drawer, then `sign` (the fiscal signature, between the pulse and the receipt), then the
    // receipt. Without a hardware manager nothing is printed or opened.
    static AfterSaleOutput run(QWidget* page, VaultCore* db, HardwareManager* hardwareManager,
                               const Payment& payment, const FinancialDocument& doc,
                               const std::function<void()>& sign);
};

} // namespace zuvenika
