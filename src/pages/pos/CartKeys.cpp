#include "pages/pos/CartKeys.h"

#include "pages/pos/CartTableModel.h"
#include "services/hardware/ScannerBurst.h"

#include <QKeyEvent>
#include <QTableView>

#include <algorithm>

namespace zuvenika {

CartKeys::CartKeys(QTableView* cart, std::function<void(int button, int row)> press)
    : QObject(cart)
    , cart(cart)
    , press(std::move(press))
{
    pending.setSingleShot(true);
    // Past a scanner's longest gap, with room for a busy machine; still at once to a person.
    pending.setInterval(int(ScannerBurst::kTerminatorGapMs) * 2);
    connect(&pending, &QTimer::timeout, this, [this] { pressNow(pendingButton); });
    cart->installEventFilter(this);
}

bool CartKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != cart || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any key after a + or - within the gap makes it part of a scanned code.
    const bool wasPending = pending.isActive();
    pending.stop();
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Delete:
        pressNow(CartTableModel::Remove);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!wasPending)
            pressNow(CartTableModel::Quantity);
        return true;
    default:
        break;
    }
    const QString text = key->text();
    if (wasPending || (text != QLatin1String("+") && text != QLatin1String("=") && text != QLatin1String("-")))
        return false;
    pendingButton = text == QLatin1String("-") ? int(CartTableModel::Minus) : int(CartTableModel::Plus);
    pending.start();
    return true;
}

void CartKeys::pressNow(int button)
{
    const QModelIndex current = cart->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    press(button, row);
    // The focus stays on the cart, on the same line or the one that took its place; after the
    // calculator, once the screen has taken the keyboard back from it.
    if (QAbstractItemModel* model = cart->model(); model && model->rowCount() > 0)
        cart->setCurrentIndex(model->index(std::min(row, model->rowCount() - 1), 0));
    cart->setFocus(Qt::ShortcutFocusReason);
    if (button == CartTableModel::Quantity)
        QTimer::singleShot(0, cart, [cart = cart] { cart->setFocus(Qt::OtherFocusReason); });
}

} // namespace zuvenika
