/*
 * Holds the process-wide set of print targets and the standard behaviour behind it: choosing a
 * queue, running the print dialog and showing the fallback notice. current and install reach the
 * shared pointer under one mutex, and callers keep their own copy, so a set replaced during a
 * print job lives until that job lets go of it.
 */
#include "services/printing/DocumentPrintTargets.h"

#include <QMessageBox>
#include <QMutex>
#include <QPrintDialog>
#include <QPrinter>

namespace zuvenika {

namespace {

QMutex printTargetsMutex;

std::shared_ptr<const DocumentPrintTargets>& installedPrintTargets()
{
    // Made on first use, so a caller during static initialisation still finds a set. Hold
    // printTargetsMutex while using the returned reference.
    static std::shared_ptr<const DocumentPrintTargets> targets = std::make_shared<DocumentPrintTargets>();
    return targets;
}

} // namespace

bool DocumentPrintTargets::selectQueue(QPrinter& printer, const QString& queue) const
{
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(queue);
    // The name is compared as well because isValid alone would also hold for a different printer
    // left selected.
    return printer.isValid() && printer.printerName() == queue;
}

bool DocumentPrintTargets::runDialog(QPrintDialog& dialog) const
{
    return dialog.exec() == QDialog::Accepted;
}

void DocumentPrintTargets::explainFallback(QWidget* parent, const QString& why) const
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Receipt Not Printed"),
                    why + QStringLiteral("\n\nChoose another printer, or save the receipt as a PDF file."),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("PrintFallbackNotice"));
    box.exec();
}

std::shared_ptr<const DocumentPrintTargets> DocumentPrintTargets::current()
{
    QMutexLocker lock(&printTargetsMutex);
    return installedPrintTargets();
}

void DocumentPrintTargets::install(std::shared_ptr<const DocumentPrintTargets> targets)
{
    QMutexLocker lock(&printTargetsMutex);
    // The old set may be destroyed here with the mutex held, so its destructor must not call
    // current or install.
    installedPrintTargets() = targets ? std::move(targets) : std::make_shared<DocumentPrintTargets>();
}

} // namespace zuvenika
