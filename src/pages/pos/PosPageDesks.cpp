// The counter desks, defined from their rows in PosDeskList.h: a desk opens over the page once its
// content is built and its store is open. The industry desks still to come are stand-ins: each
// runs a module dialog with one label naming the desk (through UiKit::execModuleDialog, so it
// opens embedded when the window has armed its module host), and changes nothing.
#include "pages/pos/PosPage.h"

#include "pages/pos/desks/PosAppointmentsDesk.h"
#include "pages/pos/desks/PosContainersDesk.h"
#include "pages/pos/desks/PosDispatchDesk.h"
#include "pages/pos/desks/PosDesk.h"
#include "pages/pos/desks/PosDrawerDesk.h"
#include "pages/pos/desks/PosJobCardsDesk.h"
#include "pages/pos/desks/PosLayawayDesk.h"
#include "pages/pos/desks/PosPromoStudioDesk.h"
#include "pages/pos/desks/PosRecallDesk.h"
#include "pages/pos/desks/PosReturnWizardDesk.h"
#include "pages/pos/desks/PosTablesDesk.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

bool PosPage::deskMayOpen()
{
    ensureBuilt();
    return db && db->isOpen();
}

void PosPage::runDeskPlaceholder(const char* desk)
{
    const QString title = QString::fromUtf8(desk);
    QDialog dialog(this);
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(QStringLiteral("%1 is not available in this version.").arg(title), &dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(close);
    layout->addLayout(row);
    UiKit::execModuleDialog(dialog);
}

// clang-format off
#define ZUVENIKA_POS_DESK(opener, desk, key) \
    void PosPage::opener() { if (deskMayOpen()) runDesk(desk, *this); }
#define ZUVENIKA_POS_OWN_DESK(opener, Desk, key) \
    void PosPage::opener() { if (deskMayOpen()) Desk::open(*this); }
#define ZUVENIKA_POS_STAND_IN(opener, title, key) \
    void PosPage::opener() { runDeskPlaceholder(title); }
ZUVENIKA_POS_DESKS(ZUVENIKA_POS_DESK, ZUVENIKA_POS_OWN_DESK, ZUVENIKA_POS_STAND_IN)
#undef ZUVENIKA_POS_DESK
#undef ZUVENIKA_POS_OWN_DESK
#undef ZUVENIKA_POS_STAND_IN
// clang-format on

} // namespace zuvenika
