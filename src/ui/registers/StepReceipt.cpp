#include "ui/registers/StepReceipt.h"

#include "services/hardware/HardwareManager.h"
#include "services/printing/ReceiptDevices.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "ui/printing/AfterSaleFollowUp.h"
#include "ui/printing/SecondCopyGuard.h"
#include "ui/registers/RegisterDialog.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace zuvenika {

namespace {

// The counter a step's receipts print at, held by the notice's button after the step's dialog went;
// a copy still waiting in a print queue is asked about before another goes.
struct Counter
{
    QPointer<QWidget> page;
    VaultDatabase* db = nullptr;
    QPointer<HardwareManager> hardware;
    QList<FinancialDocument> receipts;
    std::shared_ptr<SecondCopyGuard> copies = std::make_shared<SecondCopyGuard>();
};

StepReceipt::Said run(const Counter& at, bool again);

// The button that prints the counter's receipts again, as asked (the drawer stays shut), and says
// how it went in a notice of its own that offers the same.
UiKit::ToastAction printAgain(const Counter& at, bool printed)
{
    return {printed ? QStringLiteral("Print Again") : QStringLiteral("Print Receipt"), [at] {
                if (!at.page || !at.hardware)
                    return;
                QStringList numbers;
                for (const FinancialDocument& receipt : at.receipts)
                    numbers << receipt.doc_number;
                const StepReceipt::Said said = run(at, true);
                if (said.line.isEmpty()) // no copy wanted beside the one still waiting
                    return;
                UiKit::showToast(at.page, QStringLiteral("Receipt ") + numbers.join(QStringLiteral(", ")), said.line,
                                 said.warning, QString(), said.again);
            }};
}

// The receipts through the till's own run, the drawer for cash at the step only: the till's words on
// each, a job still in a print queue followed to its end by a second notice.
StepReceipt::Said run(const Counter& at, bool again)
{
    QStringList notes, warnings;
    bool printed = true;
    for (const FinancialDocument& receipt : at.receipts) {
        if (again && !at.copies->mayPrint(at.page, receipt.doc_number, receipt.doc_number))
            continue;
        const bool cash = receipt.payment_method.compare(QLatin1String("Cash"), Qt::CaseInsensitive) == 0;
        const AfterSaleOutput output =
            ReceiptDevices::run(at.page, at.db, at.hardware, {.cash = cash && !again, .printAsked = again}, receipt, [] {});
        at.copies->remember(receipt.doc_number, output.receipt);
        notes << output.doneNotes();
        if (!output.receiptWanted)
            notes << QStringLiteral("Receipt not printed: receipts print only when asked in Settings");
        warnings << output.warnings();
        printed = printed && output.receiptWanted && output.receipt.route != PrintOutcome::Route::NotPrinted;
        if (output.stillPrinting())
            AfterSaleFollowUp::follow(at.page, output, receipt.doc_number,
                                      printAgain({at.page, at.db, at.hardware, {receipt}, at.copies}, true));
    }
    const bool warns = !warnings.isEmpty();
    return {(notes << warnings).join(QStringLiteral("\n")), warns, printAgain(at, printed)};
}

} // namespace

StepReceipt::Said StepReceipt::print(RegisterDialog& dialog, const QStringList& numbers)
{
    Counter at{.page = dialog.page(), .db = &dialog.store(), .hardware = nullptr, .receipts = {},
               .copies = std::make_shared<SecondCopyGuard>()};
    for (const QString& number : numbers) {
        FinancialDocument receipt;
        const bool repeat = std::any_of(at.receipts.cbegin(), at.receipts.cend(),
                                        [&number](const FinancialDocument& r) { return r.doc_number == number; });
        if (number.startsWith(QLatin1String("RCP-")) && !repeat
            && dialog.store().findDocumentByNumber(dialog.tenant(), QStringLiteral("receipt"), number, &receipt))
            at.receipts << receipt;
    }
    if (at.receipts.isEmpty())
        return {};
    // The counter's hardware belongs to the main window; a page shown on its own has none.
    at.hardware = at.page ? at.page->window()->findChild<HardwareManager*>() : nullptr;
    if (!at.hardware || at.hardware->resolveBestPrinterUri(true).isEmpty())
        return {QStringLiteral("Receipt not printed: no receipt printer is set up; reprint it from Documents"), false, {}};
    return run(at, false);
}

} // namespace zuvenika
