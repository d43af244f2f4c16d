#include "ui/registers/RegisterRowActions.h"

#include "ui/registers/RegisterField.h"
#include "ui/registers/RegisterTableModel.h"
#include "ui/registers/RegisterTableView.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCache>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>

#include <algorithm>
#include <memory>

namespace zuvenika {

namespace {

// A packed row-button cell: margins 4, 2, 4, 2 and 4 between buttons.
constexpr int kRowActionSide = 4;
constexpr int kRowActionEdge = 2;
constexpr int kRowActionSpacing = 4;
constexpr int kRowActionHeight = 28; // a row button's height unless the action gives one

QString rowActionKey(const RegisterAction& a, bool enabled)
{
    return QString::fromUtf8(a.text) + u'|' + QString::number(uint(a.glyph)) + u'|'
        + QString::number(a.glyphSize) + u'|' + QString::fromUtf8(a.glyphColour ? a.glyphColour : "") + u'|'
        + QString::number(int(a.look)) + u'|' + QString::fromUtf8(a.name ? a.name : "") + u'|'
        + QString::number(a.width) + u'x' + QString::number(a.height) + u'|' + QString::number(int(a.writes))
        + QString::number(int(enabled)) + u'|' + QString::number(int(Theme::isDark()));
}

// The button the action describes, as the frame's row buttons are made: never shown.
std::unique_ptr<QPushButton> rowActionButton(const RegisterAction& a, bool enabled)
{
    auto button = std::make_unique<QPushButton>(QString::fromUtf8(a.text));
    button->setAttribute(Qt::WA_DontShowOnScreen);
    RegisterRowActions::dress(button.get(), a);
    if (!a.writes)
        UiKit::markReadOnlyButton(button.get());
    if (a.width > 0 && a.height > 0) {
        button->setFixedSize(a.width, a.height);
    } else if (a.height > 0) {
        button->setFixedHeight(a.height);
    } else {
        button->setFixedHeight(kRowActionHeight);
        if (button->objectName() == QLatin1String("PrimaryBtn"))
            button->setStyleSheet(QStringLiteral("padding: 2px 12px;"));
    }
    button->setEnabled(enabled);
    button->ensurePolished();
    return button;
}

// Sizes and pixmaps by look, kept for the program: a register shows the same few buttons each
// time it opens.
QCache<QString, QSize>& rowActionSizes()
{
    static QCache<QString, QSize> sizes(256);
    return sizes;
}

QCache<QString, QPixmap>& rowActionStamps()
{
    static QCache<QString, QPixmap> stamps(256);
    return stamps;
}

} // namespace

void RegisterRowActions::dress(QPushButton* button, const RegisterAction& a)
{
    switch (a.look) {
    case RegisterAction::Look::Primary:
        button->setObjectName(QStringLiteral("PrimaryBtn"));
        break;
    case RegisterAction::Look::Danger:
        button->setObjectName(QStringLiteral("DangerBtn"));
        break;
    case RegisterAction::Look::TableAction:
        button->setObjectName(QStringLiteral("TableActionBtn"));
        break;
    case RegisterAction::Look::Plain:
        break;
    }
    if (a.name)
        button->setObjectName(QString::fromUtf8(a.name));
    if (a.glyph) {
        const QColor colour = a.glyphColour ? QColor(QString::fromUtf8(a.glyphColour)) : QColor(Qt::white);
        button->setIcon(IconFont::icon(a.glyph, colour, a.glyphSize));
    }
}

RegisterRowActions::RegisterRowActions(RegisterTableView* view_, RegisterTableModel* model_, std::vector<int> columns_,
                                       StateOf state)
    : QObject(view_)
    , view(view_)
    , viewport(view_->viewport())
    , model(model_)
    , columns(std::move(columns_))
    , stateOf(std::move(state))
{
    view->setMouseTracking(true);
    viewport->setMouseTracking(true);
    viewport->installEventFilter(this);
    view->installEventFilter(this);
    // Reached with Tab, never by a click elsewhere in the dialog.
    view->setFocusPolicy(Qt::TabFocus);
    connect(view, &QObject::destroyed, this, [this] { view = nullptr; });
    if (QItemSelectionModel* selection = view->selectionModel())
        connect(selection, &QItemSelectionModel::currentChanged, this, [this] { focused = 0; });
}

const std::vector<RegisterRow::Action>& RegisterRowActions::actionsOf(const QModelIndex& index) const
{
    static const std::vector<RegisterRow::Action> none;
    if (!index.isValid() || index.model() != model)
        return none;
    return model->row(index.row()).actions(index.column());
}

bool RegisterRowActions::has(const QModelIndex& index) const
{
    return !actionsOf(index).empty();
}

int RegisterRowActions::count(const QModelIndex& index) const
{
    return int(actionsOf(index).size());
}

RegisterRowActions::State RegisterRowActions::state(const QModelIndex& index, int i) const
{
    const auto& actions = actionsOf(index);
    if (i < 0 || i >= int(actions.size()))
        return {false, QString()};
    const RegisterAction& a = *actions[std::size_t(i)].action;
    State s = stateOf ? stateOf(a) : State{};
    if (s.tip.isEmpty() && a.tip)
        s.tip = QString::fromUtf8(a.tip);
    return s;
}

QString RegisterRowActions::text(const QModelIndex& index, int i) const
{
    const auto& actions = actionsOf(index);
    return i >= 0 && i < int(actions.size()) ? QString::fromUtf8(actions[std::size_t(i)].action->text) : QString();
}

QSize RegisterRowActions::buttonSize(const RegisterAction& a, bool enabled) const
{
    const QString key = rowActionKey(a, enabled);
    if (const QSize* known = rowActionSizes().object(key))
        return *known;
    const std::unique_ptr<QPushButton> sample = rowActionButton(a, enabled);
    const QSize size(std::max(sample->sizeHint().width(), sample->minimumWidth()),
                     a.height > 0 ? a.height : kRowActionHeight);
    rowActionSizes().insert(key, new QSize(size));
    return size;
}

QPixmap RegisterRowActions::stamp(const RegisterAction& a, bool enabled, const QSize& size, bool hoveredNow,
                                  bool pressedNow) const
{
    const qreal ratio = viewport ? viewport->devicePixelRatioF() : qApp->devicePixelRatio();
    const QString key = rowActionKey(a, enabled) + u'|' + QString::number(size.width()) + u'x'
        + QString::number(size.height()) + u'|' + QString::number(int(hoveredNow && enabled))
        + QString::number(int(pressedNow && enabled)) + u'|' + QString::number(ratio);
    if (const QPixmap* known = rowActionStamps().object(key))
        return *known;
    const std::unique_ptr<QPushButton> button = rowActionButton(a, enabled);
    button->setFixedSize(size);
    button->setAttribute(Qt::WA_UnderMouse, hoveredNow && enabled);
    button->setDown(pressedNow && enabled);
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    button->render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
    rowActionStamps().insert(key, new QPixmap(pixmap));
    return pixmap;
}

std::vector<QRect> RegisterRowActions::layout(const QRect& cell, const std::vector<RegisterRow::Action>& actions) const
{
    // Packed at the left, each at its own width, centred in the cell's height.
    std::vector<QRect> rects;
    const QRect inner = cell.adjusted(kRowActionSide, kRowActionEdge, -kRowActionSide, -kRowActionEdge);
    int x = inner.left();
    for (const RegisterRow::Action& a : actions) {
        const QSize s = buttonSize(*a.action, stateOf ? stateOf(*a.action).enabled : true);
        rects.emplace_back(QPoint(x, inner.top() + (inner.height() - s.height()) / 2), s);
        x += s.width() + kRowActionSpacing;
    }
    return rects;
}

QSize RegisterRowActions::cellSize(const QModelIndex& index) const
{
    const auto& actions = actionsOf(index);
    int width = 2 * kRowActionSide;
    int height = 0;
    for (const RegisterRow::Action& a : actions) {
        const QSize s = buttonSize(*a.action, stateOf ? stateOf(*a.action).enabled : true);
        width += s.width();
        height = std::max(height, s.height());
    }
    if (actions.size() > 1)
        width += kRowActionSpacing * int(actions.size() - 1);
    return QSize(width, height + 2 * kRowActionEdge);
}

QRect RegisterRowActions::actionRect(const QModelIndex& index, int i) const
{
    const auto& actions = actionsOf(index);
    if (!view || i < 0 || i >= int(actions.size()))
        return {};
    const QRect cell = view->visualRect(index);
    return cell.isEmpty() ? QRect() : layout(cell, actions)[std::size_t(i)];
}

void RegisterRowActions::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto& actions = actionsOf(index);
    const std::vector<QRect> rects = layout(option.rect, actions);
    const bool ringed = view && view->hasFocus() && view->currentIndex() == index;
    for (int i = 0; i < int(actions.size()); ++i) {
        const RegisterAction& a = *actions[std::size_t(i)].action;
        const bool enabled = stateOf ? stateOf(a).enabled : true;
        const bool isHovered = hovered.index == index && hovered.i == i;
        const bool isPressed = isHovered && pressed.index == index && pressed.i == i;
        const QRect& r = rects[std::size_t(i)];
        painter->drawPixmap(r.topLeft(), stamp(a, enabled, r.size(), isHovered, isPressed));
        if (ringed && i == focused) {
            // The keyboard's place: a ring around the button Space or Enter presses.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(Theme::accentIndigo(), 2));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(QRectF(r).adjusted(-1, -1, 1, 1), 7, 7);
            painter->restore();
        }
    }
}

bool RegisterRowActions::trigger(const QModelIndex& index, int i)
{
    const auto& actions = actionsOf(index);
    if (i < 0 || i >= int(actions.size()) || !state(index, i).enabled)
        return false;
    // A copy: the action may refill the table, which lets go of the row that holds it.
    const std::function<void()> run = actions[std::size_t(i)].onClick;
    if (run)
        run();
    return true;
}

RegisterRowActions::Hit RegisterRowActions::hitAt(const QPoint& pos) const
{
    Hit hit;
    if (!view)
        return hit;
    const QModelIndex index = view->indexAt(pos);
    const auto& actions = actionsOf(index);
    if (actions.empty())
        return hit;
    const std::vector<QRect> rects = layout(view->visualRect(index), actions);
    for (int i = 0; i < int(rects.size()); ++i)
        if (rects[std::size_t(i)].contains(pos)) {
            hit.index = index;
            hit.i = i;
            break;
        }
    return hit;
}

void RegisterRowActions::update(const QModelIndex& index) const
{
    if (view && viewport && index.isValid())
        viewport->update(view->visualRect(index));
}

void RegisterRowActions::setHovered(const Hit& hit)
{
    if (hit.index == hovered.index && hit.i == hovered.i)
        return;
    const QModelIndex before = hovered.index;
    hovered = hit;
    update(before);
    update(hit.index);
    if (viewport && hit.index.isValid() && state(hit.index, hit.i).enabled)
        viewport->setCursor(Qt::PointingHandCursor);
    else if (viewport)
        viewport->unsetCursor();
}

bool RegisterRowActions::keyPress(int key)
{
    const QModelIndex current = view->currentIndex();
    const int n = count(current);
    if (n == 0)
        return false;
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        trigger(current, std::clamp(focused, 0, n - 1));
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // Within a cell of several buttons first, then on to the next cell.
        const int next = focused + (key == Qt::Key_Right ? 1 : -1);
        if (next < 0 || next >= n)
            return false;
        focused = next;
        update(current);
        return true;
    }
    default:
        return false;
    }
}

bool RegisterRowActions::eventFilter(QObject* watched, QEvent* event)
{
    // The last events of the view's own destruction ask nothing of it.
    if (!view || !viewport || !qobject_cast<QAbstractItemView*>(viewport->parent()))
        return QObject::eventFilter(watched, event);
    if (watched == view) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
                if (keyPress(key->key()))
                    return true;
        } else if (event->type() == QEvent::FocusIn && !columns.empty()) {
            // Tabbing in lands on the current row's actions (the first row's when none is current).
            QModelIndex current = view->currentIndex();
            const int row = current.isValid() ? current.row() : 0;
            if (model->rowCount() > 0 && (!current.isValid() || !has(current))) {
                focused = 0;
                view->setCurrentIndex(model->index(row, columns.front()));
            }
            update(view->currentIndex());
        } else if (event->type() == QEvent::FocusOut) {
            update(view->currentIndex());
        }
        return QObject::eventFilter(watched, event);
    }
    if (watched != viewport)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        setHovered(hitAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        break;
    case QEvent::Leave:
        setHovered(Hit());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() != Qt::LeftButton)
            break;
        const Hit hit = hitAt(me->position().toPoint());
        if (hit.i < 0)
            break;
        // A press on a button belongs to the button alone: no selection, no row double-click.
        pressed = state(hit.index, hit.i).enabled ? hit : Hit();
        setHovered(hit);
        update(hit.index);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() != Qt::LeftButton || !pressed.index.isValid())
            break;
        const Hit hit = hitAt(me->position().toPoint());
        const Hit was = pressed;
        pressed = Hit();
        update(was.index);
        if (hit.index == was.index && hit.i == was.i) {
            focused = was.i;
            trigger(was.index, was.i);
        }
        return true;
    }
    case QEvent::ToolTip: {
        const auto* he = static_cast<QHelpEvent*>(event);
        const Hit hit = hitAt(he->pos());
        if (hit.i < 0)
            break;
        const QString tip = state(hit.index, hit.i).tip;
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(he->globalPos(), tip, viewport, actionRect(hit.index, hit.i));
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zuvenika
