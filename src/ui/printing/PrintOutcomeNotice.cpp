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
    case PrintOutcome::Route::Queued:
        title = titles.waiting;
        break;
    case PrintOutcome::Route::NotPrinted:
        break;
    }
    // A queue that holds its printer's connection, or asks the printer first, is named with what to
    // change, as a warning.
    QString text = outcome.notice(what);
    for (const QString& remedy : outcome.remedies) {
        if (!text.contains(remedy))
            text += QStringLiteral("  ·  ") + remedy;
        warning = true;
    }
    UiKit::showToast(over, title, text, warning, outcome.systemReason);
    if (!outcome.onItsWay())
        return;
    QPointer<QWidget> widget(over);
    outcome.job->whenEnded(over, [widget, what, outcome, titles](const PrintJobEnd& end) {
        if (widget)
            show(widget, what, outcome.afterEnd(end), titles);
    });
}

} // namespace zuvenika
