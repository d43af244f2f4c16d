// Requests that reach the window from outside its own widgets: captures (phones, the devices page,
// scans during a dialog) and launch arguments, links and opened files.
#include "mainwindow/MainWindow.h"

#include "services/placeholders/CaptureEventRecord.h"
#include "services/placeholders/PlaceholderCalls.h"

#include <QLabel>

namespace zuvenika {

void MainWindow::applyRovezCaptureAutofill(const CaptureEventRecord& event)
{
    // Not built yet: filling the open form from a capture comes with capture autofill. Until
    // then the capture is only recorded, and it never reaches the cart.
    PlaceholderCalls::record(QStringLiteral("MainWindow::applyRovezCaptureAutofill(%1, %2, %3)")
                                 .arg(event.capture_type, event.raw_text, event.source_device));
}

void MainWindow::handleExternalArgument(const QString& text)
{
    // Not built yet: the pages and dialogs that launch arguments and links open come later; until
    // then the window keeps the last request.
    lastArgument = text;
    requestLabel->setText(QStringLiteral("Last request: ") + text);
}

} // namespace zuvenika
