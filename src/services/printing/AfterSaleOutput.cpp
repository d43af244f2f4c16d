/*
 * Sorts the results of the receipt and the cash drawer into good notes, warnings and technical
 * reasons. Each method reads the public fields afresh and changes nothing, so the answers follow
 * receipt and drawer as they stand. A device that was not wanted adds nothing to any of them.
 */
#include "services/printing/AfterSaleOutput.h"

namespace zuvenika {

namespace {

// doneNotes and warnings use this test in opposite senses, so a wanted receipt gives its notice in
// exactly one of them. A route not named here counts as a warning.
bool receiptGoesWell(PrintOutcome::Route route)
{
    return route == PrintOutcome::Route::Printer || route == PrintOutcome::Route::PdfFile
           || route == PrintOutcome::Route::StillPrinting;
}

} // namespace

QStringList AfterSaleOutput::doneNotes() const
{
    QStringList notes;
    if (receiptWanted && receiptGoesWell(receipt.route))
        notes << receipt.notice(QStringLiteral("Receipt"));
    if (drawerWanted && (drawer.opened() || drawer.state() == DrawerPulse::State::Opening))
        notes << drawer.notice();
    return notes;
}

QStringList AfterSaleOutput::warnings() const
{
    QStringList notes;
    if (receiptWanted && !receiptGoesWell(receipt.route))
        notes << receipt.notice(QStringLiteral("Receipt"));
    // The exact opposite of the drawer test in doneNotes; change both together or a notice is lost
    // or doubled.
    if (drawerWanted && !drawer.opened() && drawer.state() != DrawerPulse::State::Opening)
        notes << drawer.notice();
    // A queue that holds its printer's connection, or asks the printer first: named once with what
    // to change.
    const QStringList remedies = receiptWanted && !receipt.remedies.isEmpty() ? receipt.remedies
                                 : drawerWanted                              ? drawer.remedies()
                                                                             : QStringList();
    // The notes are joined anew for each remedy, so one already worded in a notice, or listed
    // twice, appears once.
    for (const QString& remedy : remedies)
        if (!notes.join(u' ').contains(remedy))
            notes << remedy;
    return notes;
}

QString AfterSaleOutput::systemReasons() const
{
    QStringList said;
    if (receiptWanted && !receipt.systemReason.isEmpty() && receipt.route != PrintOutcome::Route::Printer)
        said << QStringLiteral("Receipt: ") + receipt.systemReason;
    if (drawerWanted && !drawer.systemReason().isEmpty() && !drawer.opened())
        said << QStringLiteral("Drawer: ") + drawer.systemReason();
    return said.join(u'\n');
}

bool AfterSaleOutput::stillPrinting() const
{
    return (receiptWanted && receipt.onItsWay()) || (drawerWanted && drawer.onItsWay());
}

} // namespace zuvenika
