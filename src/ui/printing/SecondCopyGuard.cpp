#include "ui/printing/SecondCopyGuard.h"

#include "services/hardware/SpooledJob.h"

#include <QMessageBox>

namespace zuvenika {

bool SecondCopyGuard::mayPrint(QWidget* over, const QString& key, const QString& what)
{
    const std::shared_ptr<SpooledJob> earlier = sent.value(key);
    if (!earlier || !earlier->stillQueued()) {
        sent.remove(key);
        return true;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Print Another Copy?"),
                    QStringLiteral("An earlier copy of %1 is still waiting in %2 and prints when the printer takes "
                                   "it.\n\nPrint another copy as well?")
                        .arg(what, earlier->queue()),
                    QMessageBox::Yes | QMessageBox::No, over);
    box.setObjectName(QStringLiteral("SecondCopyQuestion"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void SecondCopyGuard::remember(const QString& key, const PrintOutcome& outcome)
{
    if (outcome.job && (outcome.route == PrintOutcome::Route::Waiting || outcome.onItsWay()))
        sent.insert(key, outcome.job);
    else
        sent.remove(key);
}

} // namespace zuvenika
