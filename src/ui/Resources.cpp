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
    ensureResources();
    return QIcon(QPixmap(QStringLiteral(":/icons/zuvenika.png")));
}

} // namespace zuvenika
