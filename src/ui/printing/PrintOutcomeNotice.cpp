#include "ui/printing/PrintOutcomeNotice.h"

#include "services/hardware/SpooledJob.h"
#include "ui/UiKit.h"

#include <QPointer>
#include <QWidget>

namespace zuvenika {

void PrintOutcomeNotice::show(QWidget* over, const QString& what, const PrintOutcome& outcome, const Titles& titles)
{
    if (!over || (outcome.dialogCancelled && outcome.words.isEmpty()))
        return;
    QString title = titles.notPrinted;
    bool warning = true;
    switch (outcome.route) {
    case PrintOutcome::Route::Printer:
        title = titles.printed;
        warning = false;
        break;
    case PrintOutcome::Route::PdfFile:
        title = titles.savedAsPdf;
        warning = false;
        break;
    case PrintOutcome::Route::StillPrinting:
        title = titles.stillPrinting;
        warning = false;
        break;
    case PrintOutcome::Route::Waiting:
        title = titles.waiting;
        break;
    case PrintOutcome::Route::NotPrinted:
        break;
    }
    UiKit::showToast(over, title, outcome.notice(what), warning, outcome.systemReason);
    if (outcome.route != PrintOutcome::Route::StillPrinting || !outcome.job)
        return;
    QPointer<QWidget> widget(over);
    outcome.job->whenEnded(over, [widget, what, outcome, titles](const PrintJobEnd& end) {
        if (widget)
            show(widget, what, outcome.afterEnd(end), titles);
    });
}

} // namespace zuvenika
