#pragma once
// A stand-in for the print queues and the print dialog (header only: the test programs that use it
// link the services layer): every job becomes a PDF file in a folder of the test's, and the dialog
// is answered without being shown (and so is the notice before it).

#include "services/printing/DocumentPrintTargets.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace zuvenika::test {

class StandInPrintTargets : public DocumentPrintTargets
{
public:
    StandInPrintTargets(QString folder, bool acceptDialog)
        : folder(std::move(folder))
        , acceptDialog(acceptDialog)
    {
    }

    // A queue's jobs go to "queue-<name>.pdf".
    bool selectQueue(QPrinter& printer, const QString& queue) const override
    {
        queuesUsed << queue;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(queuePdf(queue));
        return true;
    }
    // An accepted dialog prints to "dialog.pdf".
    bool runDialog(QPrintDialog& dialog) const override
    {
        dialogTitles << dialog.windowTitle();
        if (!acceptDialog)
            return false;
        // As the system dialog's "Print to File" does: its own default paper replaces the page the
        // printer was set up with.
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setPageSize(QPageSize(QPageSize::Letter));
        dialog.printer()->setOutputFileName(dialogPdf());
        return true;
    }

    // What the user was told before the dialog, in order.
    void explainFallback(QWidget*, const QString& why) const override { explanations << why; }

    QString queuePdf(const QString& queue) const { return folder + QStringLiteral("/queue-") + queue + QStringLiteral(".pdf"); }
    QString dialogPdf() const { return folder + QStringLiteral("/dialog.pdf"); }

    QString folder;
    bool acceptDialog;
    mutable QStringList queuesUsed;
    mutable QStringList dialogTitles;
    mutable QStringList explanations;
};

// Puts the stand-in in place for as long as it lives, then this machine's targets back.
class ScopedPrintTargets
{
public:
    explicit ScopedPrintTargets(std::shared_ptr<StandInPrintTargets> targets)
        : targets(std::move(targets))
    {
        DocumentPrintTargets::install(this->targets);
    }
    ~ScopedPrintTargets() { DocumentPrintTargets::install(nullptr); }
    ScopedPrintTargets(const ScopedPrintTargets&) = delete;
    ScopedPrintTargets& operator=(const ScopedPrintTargets&) = delete;

    StandInPrintTargets* operator->() const { return targets.get(); }

private:
    std::shared_ptr<StandInPrintTargets> targets;
};

} // namespace zuvenika::test
