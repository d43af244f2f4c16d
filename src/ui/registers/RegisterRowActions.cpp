/*
 * Draws a row's buttons straight into table cells and makes them answer to mouse and keyboard
 * without a widget for each row. The actions come from the model's rows, and whether one is
 * enabled is asked of a callback each time. One layout function gives the rectangles for painting,
 * hit testing and tool areas alike, so what is drawn is what can be clicked. Sizes and pixmaps are
 * taken from real buttons that are never shown and are cached by look. Events arrive through
 * filters on the view and its viewport, and both paths end in the same trigger.
 */
#include "ui/registers/RegisterRowActions.h"

#include "ui/registers/RegisterField.h"
#include "ui/registers/RegisterTableModel.h"
#include "ui/registers/RegisterTableView.h"
#include "ui/UiKit.h"
#include "ui/tables/PaintedButtonStamps.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <memory>

namespace zuvenika {

namespace {

// A packed row-button cell: margins 4, 2, 4, 2 and 4 between buttons.
constexpr int kRowActionSide = 4;
constexpr int kRowActionEdge = 2;
constexpr int kRowActionSpacing = 4;
constexpr int kRowActionHeight = 28; // a row button's height unless the action gives one

// Names a button's look for the cache. Everything rowActionButton reads has to be in it, or two
// different buttons would share one size and pixmap. The theme flag gives light and dark separate
// entries; the tool tip is left out because it is not drawn.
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
    // A width counts here only together with a height; an action without a height takes the
    // standard row height and its natural width.
    if (a.width > 0 && a.height > 0) {
        button->setFixedSize(a.width, a.height);
    } else if (a.height > 0) {
        button->setFixedHeight(a.height);
    } else {
        // The padding a row's widget button of these looks takes (RegisterDialog::fitRowButton), so
        // that their text fits the row button's height painted as well.
        button->setFixedHeight(kRowActionHeight);
        const QString look = button->objectName();
        if (look == QLatin1String("PrimaryBtn") || look == QLatin1String("DangerBtn") || look == QLatin1String("AccentBtn"))
            button->setProperty("rowButton", true);
    }
    button->setEnabled(enabled);
    // Comes after the object name, the property and the enabled state are set, because style sheet
    // rules are matched against them.
    button->ensurePolished();
    return button;
}

// Sizes and pixmaps by look, kept for the program: a register shows the same few buttons each
// time it opens.
PaintedButtonStamps& rowActionStamps()
{
    static PaintedButtonStamps stamps;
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
    // Comes after the switch, so a name given by the action replaces the one its look set.
    if (a.name)
        button->setObjectName(QString::fromUtf8(a.name));
    if (a.glyph) {
        const QColor colour = a.glyphColour ? QColor(QString::fromUtf8(a.glyphColour)) : QColor(Qt::white);
        button->setIcon(IconFont::icon(a.glyph, colour, a.glyphSize));
    }
}

// The view must already have its model when this is made: the selection model is fetched here
// once, and moving to another cell resets the focused button through it.
RegisterRowActions::RegisterRowActions(RegisterTableView* view_, RegisterTableModel* model_, std::vector<int> columns_,
                                       StateOf state)
    : QObject(view_)
    , view(view_)
    , viewport(view_->viewport())
    , model(model_)
    , columns(std::move(columns_))
    , stateOf(std::move(state))
    , pointer(view_)
{
    // The viewport receives the mouse events, the view itself the keys and focus changes, so both
    // are filtered.
    viewport->installEventFilter(this);
    view->installEventFilter(this);
    // Reached with Tab, never by a click elsewhere in the dialog.
    view->setFocusPolicy(Qt::TabFocus);
    // This object is a child of the view and may still be called while the view is being
    // destroyed; the null pointer is what the checks on `view` look for.
    connect(view, &QObject::destroyed, this, [this] { view = nullptr; });
    if (QItemSelectionModel* selection = view->selectionModel())
        connect(selection, &QItemSelectionModel::currentChanged, this, [this] { focused = 0; });
}

// The reference leads into the row held by the model, so it must not be used after anything that
// may refill the table. An invalid index, or one from another model, gives the empty list.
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
    // An index out of range reads as disabled, which makes trigger refuse it.
    if (i < 0 || i >= int(actions.size()))
        return {false, QString()};
    const RegisterAction& a = *actions[std::size_t(i)].action;
    State s = stateOf ? stateOf(a) : State{};
    // A tip from the callback wins, for instance a reason for being disabled; the action's own tip
    // only fills an empty one.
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
    return rowActionStamps().size(rowActionKey(a, enabled), [&a, enabled] {
        const std::unique_ptr<QPushButton> sample = rowActionButton(a, enabled);
        // A fixed width reaches the sample as its minimum width: with a hint of 60 and a fixed
        // width of 90 the result is 90.
        return QSize(std::max(sample->sizeHint().width(), sample->minimumWidth()),
                     a.height > 0 ? a.height : kRowActionHeight);
    });
}

QPixmap RegisterRowActions::stamp(const RegisterAction& a, bool enabled, const QSize& size, bool hoveredNow,
                                  bool pressedNow) const
{
    const qreal ratio = viewport ? viewport->devicePixelRatioF() : qApp->devicePixelRatio();
    // The size is passed in because a spread cell draws a button wider than its natural size.
    // Hover and press are dropped for a disabled button, so it looks the same under the pointer.
    return rowActionStamps().stamp(
        rowActionKey(a, enabled), [&a, enabled] { return rowActionButton(a, enabled); }, size,
        hoveredNow && enabled, pressedNow && enabled, ratio);
}

// A margin of 0 or below means packed. Setting column 3 first makes the list 4 long, with columns
// 0 to 2 left packed.
void RegisterRowActions::setSpread(int column, int margin)
{
    if (column < 0)
        return;
    if (std::size_t(column) >= spreads.size())
        spreads.resize(std::size_t(column) + 1, 0);
    spreads[std::size_t(column)] = std::max(margin, 0);
}

int RegisterRowActions::spreadOf(int column) const
{
    return column >= 0 && std::size_t(column) < spreads.size() ? spreads[std::size_t(column)] : 0;
}

std::vector<QRect> RegisterRowActions::layout(const QModelIndex& index, const QRect& cell,
                                              const std::vector<RegisterRow::Action>& actions) const
{
    // Where the cell's widget would lie (the view leaves a cell widget's last pixel row free),
    // less the cell's margins; each button centred in that height. Packed, each at its own width
    // from the left; spread, the width beyond their own shared among them.
    std::vector<QRect> rects;
    const int spread = spreadOf(index.column());
    const int side = spread > 0 ? spread : kRowActionSide;
    // In a cell 44 high this leaves 39, so a button 28 high starts 2 + 5 = 7 below the cell's top.
    const QRect inner = cell.adjusted(side, kRowActionEdge, -side, -kRowActionEdge - 1);
    std::vector<QSize> sizes;
    sizes.reserve(actions.size());
    // What is left after the gaps and the buttons' own widths. It goes negative in a cell that is
    // too narrow; the buttons then keep their widths and run past the right side.
    int spare = inner.width() - kRowActionSpacing * std::max(0, int(actions.size()) - 1);
    for (const RegisterRow::Action& a : actions) {
        sizes.push_back(buttonSize(*a.action, stateOf ? stateOf(*a.action).enabled : true));
        spare -= sizes.back().width();
    }
    const int n = int(actions.size());
    int x = inner.left();
    for (int i = 0; i < n; ++i) {
        QSize s = sizes[std::size_t(i)];
        // The remainder goes to the leftmost buttons one pixel each, so the row ends exactly at
        // the margin. With 188 inside and buttons of 60 and 71, spare is 53: they become 87 and
        // 97, and 87 + 4 + 97 = 188.
        if (spread > 0 && spare > 0)
            s.rwidth() += spare / n + (i < spare % n ? 1 : 0);
        rects.emplace_back(QPoint(x, inner.top() + (inner.height() - s.height()) / 2), s);
        x += s.width() + kRowActionSpacing;
    }
    return rects;
}

// The counterpart of layout, with the same margins and gaps, so the two must change together. Two
// packed buttons of 60 x 28 and 70 x 28 need 8 + 130 + 4 = 142 by 32.
QSize RegisterRowActions::cellSize(const QModelIndex& index) const
{
    const auto& actions = actionsOf(index);
    const int spread = spreadOf(index.column());
    int width = 2 * (spread > 0 ? spread : kRowActionSide);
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
    // A cell the view does not show has an empty rectangle, and so do its buttons. Otherwise
    // layout returns one rectangle for each action, so `i` is in range.
    return cell.isEmpty() ? QRect() : layout(index, cell, actions)[std::size_t(i)];
}

void RegisterRowActions::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto& actions = actionsOf(index);
    const std::vector<QRect> rects = layout(index, option.rect, actions);
    // The ring needs the keyboard focus as well as the current cell, which is why focus changes
    // repaint that cell.
    const bool ringed = view && view->hasFocus() && view->currentIndex() == index;
    for (int i = 0; i < int(actions.size()); ++i) {
        const RegisterAction& a = *actions[std::size_t(i)].action;
        const bool enabled = stateOf ? stateOf(a).enabled : true;
        const QRect& r = rects[std::size_t(i)];
        painter->drawPixmap(r.topLeft(),
                            stamp(a, enabled, r.size(), pointer.isHovered(index, i), pointer.isPressed(index, i)));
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

// The enabled state is asked again at the moment of the press. True means the action was there and
// enabled, even if it has no function to run.
bool RegisterRowActions::trigger(const QModelIndex& index, int i)
{
    const auto& actions = actionsOf(index);
    if (i < 0 || i >= int(actions.size()) || !state(index, i).enabled)
        return false;
    // A copy: the action may refill the table, which lets go of the row that holds it.
    const std::function<void()> run = actions[std::size_t(i)].onClick;
    // Neither `actions` nor the row may be touched after this call.
    if (run)
        run();
    return true;
}

PaintedButtonPointer::Hit RegisterRowActions::hitAt(const QPoint& pos) const
{
    PaintedButtonPointer::Hit hit;
    if (!view)
        return hit;
    const QModelIndex index = view->indexAt(pos);
    const auto& actions = actionsOf(index);
    if (actions.empty())
        return hit;
    // A point in a margin or in the gap between two buttons matches no rectangle and gives the
    // same empty hit as a cell without actions.
    const std::vector<QRect> rects = layout(index, view->visualRect(index), actions);
    for (int i = 0; i < int(rects.size()); ++i)
        if (rects[std::size_t(i)].contains(pos)) {
            const State s = state(index, i);
            hit.index = index;
            hit.id = i;
            hit.enabled = s.enabled;
            hit.tip = s.tip;
            break;
        }
    return hit;
}

void RegisterRowActions::update(const QModelIndex& index) const
{
    if (view && viewport && index.isValid())
        viewport->update(view->visualRect(index));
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
        // The focused number can be too high if the cell now has fewer buttons: 2 in a cell of two
        // presses button 1.
        trigger(current, std::clamp(focused, 0, n - 1));
        // Taken even when the button is disabled, so the view does not act on the key itself.
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // Within a cell of several buttons first, then on to the next cell.
        const int next = focused + (key == Qt::Key_Right ? 1 : -1);
        // Refusing the key lets the view move to the next cell, which sets the focus back to
        // button 0. With three buttons, Right goes from 1 to 2, and the next Right leaves the
        // cell.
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

// Returning true stops an event there; what is not handled goes on to the view. While the view is
// being destroyed its pointer may still be set, but the cast to QAbstractItemView then fails.
bool RegisterRowActions::eventFilter(QObject* watched, QEvent* event)
{
    // The last events of the view's own destruction ask nothing of it.
    if (!view || !viewport || !qobject_cast<QAbstractItemView*>(viewport->parent()))
        return QObject::eventFilter(watched, event);
    if (watched == view) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Enter and the arrows on the number pad carry the keypad modifier, so it is let
            // through; with Shift, Ctrl or Alt the key is left to the view.
            if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
                if (keyPress(key->key()))
                    return true;
        } else if (event->type() == QEvent::FocusIn && !columns.empty()) {
            // Tabbing in lands on the current row's actions (the first row's when none is current).
            QModelIndex current = view->currentIndex();
            const int row = current.isValid() ? current.row() : 0;
            // A current cell that has actions is kept. Otherwise the row stays and only the column
            // changes: from row 4, column 0, with actions in column 6, the focus lands on row 4,
            // column 6.
            if (model->rowCount() > 0 && (!current.isValid() || !has(current))) {
                focused = 0;
                view->setCurrentIndex(model->index(row, columns.front()));
            }
            update(view->currentIndex());
        } else if (event->type() == QEvent::FocusOut) {
            // Repaints the cell so that the ring goes away.
            update(view->currentIndex());
        }
        return QObject::eventFilter(watched, event);
    }
    if (watched != viewport)
        return QObject::eventFilter(watched, event);
    // The pointer helper follows hover, press and release, and asks back through these three
    // functions: which button lies at a point, where a button lies, and what a click does.
    const bool taken = pointer.viewportEvent(
        event, [this](const QPoint& pos) { return hitAt(pos); },
        [this](const PaintedButtonPointer::Hit& hit) { return actionRect(hit.index, hit.id); },
        [this](const PaintedButtonPointer::Hit& hit) {
            // Set before the trigger, as the action may refill the table; the arrow keys then go
            // on from the clicked button.
            focused = hit.id;
            trigger(hit.index, hit.id);
        });
    return taken || QObject::eventFilter(watched, event);
}

} // namespace zuvenika
