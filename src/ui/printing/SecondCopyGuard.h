#pragma once

#include "services/printing/PrintOutcome.h"

#include <QHash>
#include <QString>

#include <memory>

class QWidget;

namespace zuvenika {

class SpooledJob;

// A print outside the sale pressed again while its first copy still waits in its print queue (a
// paused queue, a printer off) asks before it sends a second copy: both would print when the
// printer is back.
class SecondCopyGuard
{
public:
    // True when the document may go to the printer now: no earlier copy of it still waits, or the
    // user chose to print another. key names the document; what is shown ("RCP-0018").
    bool mayPrint(QWidget* over, const QString& key, const QString& what);
    // The copy just sent, to be asked about on the next press.
    void remember(const QString& key, const PrintOutcome& outcome);

private:
    QHash<QString, std::shared_ptr<SpooledJob>> sent;
};

} // namespace zuvenika
