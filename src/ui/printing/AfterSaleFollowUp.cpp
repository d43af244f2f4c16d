#include "ui/printing/AfterSaleFollowUp.h"

#include "services/hardware/SpooledJob.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace zuvenika {

void AfterSaleFollowUp::follow(QWidget* over, const AfterSaleOutput& atFirstNotice, const QString& docNumber,
                               const UiKit::ToastAction& again)
{
    // What is still on its way is filled in as it ends; the second notice goes once both have.
    struct Follow
    {
        AfterSaleOutput output;
        int open = 0;
    };
    const auto follow = std::make_shared<Follow>();
    follow->output = atFirstNotice;
    QPointer<QWidget> page(over);
    const auto oneEnded = [follow, page, docNumber, again] {
        if (--follow->open > 0 || !page)
            return;
        const AfterSaleOutput& o = follow->output;
        const QStringList warnings = o.warnings();
        UiKit::showToast(page, QStringLiteral("Printer update — ") + docNumber,
                         (o.doneNotes() + warnings).join(QStringLiteral("  ·  ")), !warnings.isEmpty(),
                         o.systemReasons(), again);
    };
    if (atFirstNotice.receiptWanted && atFirstNotice.receipt.onItsWay()) {
        ++follow->open;
        atFirstNotice.receipt.job->whenEnded(over, [follow, oneEnded](const PrintJobEnd& end) {
            follow->output.receipt = follow->output.receipt.afterEnd(end);
            oneEnded();
        });
    }
    if (atFirstNotice.drawerWanted && atFirstNotice.drawer.onItsWay()) {
        ++follow->open;
        atFirstNotice.drawer.whenEnded(over, [follow, oneEnded](const DrawerPulse& ended) {
            follow->output.drawer = ended;
            oneEnded();
        });
    }
}

} // namespace zuvenika
