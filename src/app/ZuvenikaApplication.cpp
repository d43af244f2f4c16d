/*
 * Catches file-open events and hands their path, or the encoded URL when there is no path, to the
 * handler.
 */
#include "app/ZuvenikaApplication.h"

#include <QFileOpenEvent>

namespace zuvenika {

ZuvenikaApplication::ZuvenikaApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

ZuvenikaApplication::~ZuvenikaApplication()
{
    externalArgument = nullptr;
}

bool ZuvenikaApplication::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        auto* open = static_cast<QFileOpenEvent*>(event);
        QString text = open->file();
        if (text.isEmpty())
            text = open->url().toString(QUrl::FullyEncoded);
        // Without a handler or a text, the event falls through to QApplication's own handling.
        if (externalArgument && !text.isEmpty()) {
            externalArgument(text);
            return true;
        }
    }
    return QApplication::event(event);
}

} // namespace zuvenika
