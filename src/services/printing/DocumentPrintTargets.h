#pragma once

#include <QString>

#include <memory>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace zuvenika {

// Where printed documents go: a queue of the system's printing system, or the printer the user
// picks in the print dialog. This machine's unless another set is installed (tests put stand-ins
// in place that print to files).
class DocumentPrintTargets
{
public:
    virtual ~DocumentPrintTargets() = default;
    // Points the printer at the named queue; false when the printing system will not take it.
    virtual bool selectQueue(QPrinter& printer, const QString& queue) const;
    // Shows the dialog (modal); true when the user accepted it.
    virtual bool runDialog(QPrintDialog& dialog) const;
    // Tells the user, before the print dialog opens in its place, why the printer did not take the
    // document (a modal message).
    virtual void explainFallback(QWidget* parent, const QString& why) const;

    static std::shared_ptr<const DocumentPrintTargets> current();
    // Replaces the targets in use; null puts this machine's back.
    static void install(std::shared_ptr<const DocumentPrintTargets> targets);
};

} // namespace zuvenika
