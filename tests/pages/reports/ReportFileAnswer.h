#pragma once

#include "ModalDriver.h"

#include <QFileDialog>
#include <QString>

namespace zuvenika::test {

// Answers the next file dialog with path (empty: cancels it), after noting the name it proposed.
inline void answerFileDialog(const QString& path, QString* proposed = nullptr)
{
    whenModalShows<QFileDialog>([path, proposed](QFileDialog* d) {
        if (proposed)
            *proposed = d->selectedFiles().value(0).section(u'/', -1);
        if (path.isEmpty()) {
            d->reject();
            return;
        }
        d->setOption(QFileDialog::DontConfirmOverwrite); // the replace question is the toolkit's own
        chooseFile(d, path);
        QMetaObject::invokeMethod(d, "accept");
    });
}

} // namespace zuvenika::test
