#include "ui/Resources.h"

#include <QIcon>
#include <QPixmap>
#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initZuvenikaResources()
{
    Q_INIT_RESOURCE(zuvenika_resources);
}

namespace zuvenika {

void ensureResources()
{
    static const bool done = (initZuvenikaResources(), true);
    Q_UNUSED(done);
}

QIcon appIcon()
{
    // Decoded once per process: the pixmap cache may have let it go by the next sign-in, and each
    // main window would decode the PNG again before it shows.
    ensureResources();
    static const QIcon icon(QPixmap(QStringLiteral(":/icons/zuvenika.png")));
    return icon;
}

} // namespace zuvenika
