#pragma once

#include "ui/registers/RegisterFormFields.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <utility>

namespace zuvenika::test {

namespace words {

// A stored time stamp as the store writes it ("2026-12-31T03:05"), which a shop never reads.
inline bool holdsStoredStamp(const QString& text)
{
    static const QRegularExpression stamp(QStringLiteral("\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}"));
    return stamp.match(text).hasMatch();
}

// A code the store keeps for a state ("ready_on_rack", "in_transit_sealed"), shown as it is: words
// joined by underscores (in capitals too, "CHECKED_IN"), or a lower-case word standing alone as a
// line or a part of one (between " · ", " — ", "→" or "->"), where a shop reads a status in words.
inline bool holdsCodeWord(const QString& text)
{
    static const QRegularExpression joined(
        QStringLiteral("(^|[^A-Za-z0-9_])([a-z]+(_[a-z0-9]+)+|[A-Z]+(_[A-Z0-9]+)+)($|[^A-Za-z0-9_])"));
    static const QRegularExpression parts(QStringLiteral("\\n|\\s\\x{00B7}\\s|\\s\\x{2014}\\s|\\x{2192}|->"));
    static const QRegularExpression bare(QStringLiteral("^[a-z]{4,}$"));
    // The program's own switch named where it explains a refusal ("ZUVENIKA_LOOPBACK_ONLY=1") is
    // what whoever runs it sets, as it is written.
    static const QRegularExpression programSwitch(QStringLiteral("\\bZUVENIKA_[A-Z_]+"));
    if (joined.match(QString(text).remove(programSwitch)).hasMatch())
        return true;
    for (const QString& part : text.split(parts))
        if (bare.match(part.trimmed()).hasMatch())
            return true;
    return false;
}

// A number box's prefix that names the box ("Adv: ", "Dep KES "): any word in it but a currency's
// code ("KES ", "KES / 1 = ") is a label inside the value.
inline bool namesTheBox(const QString& prefix)
{
    static const QRegularExpression currency(QStringLiteral("\\b[A-Z]{3}\\b"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return QString(prefix).remove(currency).contains(letter);
}

// A name the record form gives a field from its kind when nothing names it ("Selection / Mode:",
// "Quantity / Value (kg):"), or an example standing for its name ("e.g. RACK-A12:"). A lone date
// may be called "Date:" by a form of its own (the shift check-in), so dates are not among them.
inline bool namedByItsKind(const QString& label)
{
    static const QRegularExpression generic(QStringLiteral(
        "^(Selection / Mode|Amount / Value|Quantity / Value \\(.*\\)|Count( \\(.*\\))?|Field|Option|Details|"
        "Reference / Code):$|^e\\.g\\."));
    return generic.match(label.trimmed()).hasMatch();
}

inline bool readsWrong(const QString& text)
{
    return holdsStoredStamp(text) || holdsCodeWord(text);
}

} // namespace words

// The first text a window shows in a code or a stored stamp rather than in words and the shop's own
// time: a shown label's (a toast's too) or a shown table's cell in view. Empty when every one reads.
// A sample of what a device must send ("CodeSample") is written as the device writes it.
inline QString firstCodeOrStampShown(const QWidget* window)
{
    for (const QLabel* label : window->findChildren<const QLabel*>()) {
        if (label->objectName() == QLatin1String("CodeSample"))
            continue;
        if (label->isVisible() && words::readsWrong(label->text()))
            return label->text();
    }
    for (const QAbstractItemView* view : window->findChildren<const QAbstractItemView*>()) {
        const QAbstractItemModel* model = view->model();
        if (!view->isVisible() || !model)
            continue;
        const QRect port = view->viewport()->rect();
        const int rows = std::min(model->rowCount(view->rootIndex()), 400);
        for (int c = 0; c < model->columnCount(view->rootIndex()); ++c) {
            // An item's unit is the shop's own word, as it typed it.
            if (model->headerData(c, Qt::Horizontal).toString().trimmed().compare(QLatin1String("unit"), Qt::CaseInsensitive) == 0)
                continue;
            for (int r = 0; r < rows; ++r) {
                const QModelIndex index = model->index(r, c, view->rootIndex());
                const QString text = index.data(Qt::DisplayRole).toString();
                if (port.intersects(view->visualRect(index)) && words::readsWrong(text))
                    return text;
            }
        }
    }
    return QString();
}

// A box or list box a register's form made with no name at all: what it shows is only its unit
// ("200.00 kg gross") or one of its choices, and the record form built from it names it by its kind.
inline QString firstFormBoxWithoutName(const QWidget* window)
{
    for (const QWidget* w : window->findChildren<const QWidget*>()) {
        const QVariant name = w->property(RegisterFormFields::kFormFieldProperty);
        if (!name.isValid() || !name.toString().trimmed().isEmpty())
            continue;
        if (const auto* box = qobject_cast<const QAbstractSpinBox*>(w))
            return box->text() + QStringLiteral(" (no name)");
        if (const auto* list = qobject_cast<const QComboBox*>(w))
            return list->currentText() + QStringLiteral(" (no name)");
    }
    return QString();
}

// A shown box or list box of a register's form with no label of its own beside it: neither the
// nearest control on its left on its line nor the one straight above it is a label. A box under a label it
// shares with the box before it, or one named only for a screen reader, shows the shop nothing.
// Whether `w` is an item of a grid layout itself, not of a row inside one.
inline bool inAGridCell(const QWidget* w)
{
    const std::function<bool(const QLayout*)> holds = [&](const QLayout* layout) {
        if (!layout)
            return false;
        if (qobject_cast<const QGridLayout*>(layout) && layout->indexOf(const_cast<QWidget*>(w)) >= 0)
            return true;
        for (int i = 0; i < layout->count(); ++i)
            if (holds(layout->itemAt(i)->layout()))
                return true;
        return false;
    };
    return w->parentWidget() && holds(w->parentWidget()->layout());
}

inline constexpr int kFarFromItsLabel = 120; // px between a label's last word and its box
inline QString firstBoxWithoutLabelBeside(const QWidget* window)
{
    const auto control = [](const QWidget* w) {
        const QWidget* holder = w->parentWidget();
        if (qobject_cast<const QAbstractSpinBox*>(holder) || qobject_cast<const QComboBox*>(holder))
            return false; // a box's own line edit
        if (const auto* label = qobject_cast<const QLabel*>(w))
            return !label->text().trimmed().isEmpty();
        return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
               || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w);
    };
    QList<std::pair<const QWidget*, QRect>> shown;
    for (const QWidget* w : window->findChildren<const QWidget*>())
        if (w->isVisible() && control(w))
            shown.append({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    for (const auto& [box, at] : shown) {
        const QString name = box->property(RegisterFormFields::kFormFieldProperty).toString();
        if (name.trimmed().isEmpty() || (!qobject_cast<const QAbstractSpinBox*>(box) && !qobject_cast<const QComboBox*>(box)))
            continue;
        const QWidget* left = nullptr;
        const QWidget* above = nullptr;
        int leftEdge = std::numeric_limits<int>::min();
        int aboveEdge = std::numeric_limits<int>::min();
        for (const auto& [other, r] : shown) {
            if (other == box)
                continue;
            const int middle = at.center().y();
            if (r.right() <= at.left() + 1 && r.top() <= middle && r.bottom() >= middle && r.right() > leftEdge) {
                left = other;
                leftEdge = r.right();
            } else if (r.bottom() <= at.top() + 1 && at.top() - r.bottom() <= 24 && std::abs(r.left() - at.left()) <= 8
                       && r.bottom() > aboveEdge) {
                above = other;
                aboveEdge = r.bottom();
            }
        }
        if (!qobject_cast<const QLabel*>(above) && !qobject_cast<const QLabel*>(left))
            return name + QStringLiteral(" (no label beside it)");
        // Beside means near: a label paired with its box in a row ends its words close to it, not
        // a row's width away. (A label in a grid's column of its own is the grid's to place.)
        if (const auto* label = qobject_cast<const QLabel*>(left); label && !qobject_cast<const QLabel*>(above)
            && !inAGridCell(label) && !(label->alignment() & (Qt::AlignRight | Qt::AlignHCenter))
            && !label->wordWrap()) {
            const int words = label->fontMetrics().horizontalAdvance(label->text().remove(u'&'));
            const int end = label->mapTo(window, label->contentsRect().topLeft()).x() + words;
            if (at.left() - end > kFarFromItsLabel)
                return name + QStringLiteral(" (%1 px from its label)").arg(at.left() - end);
        }
    }
    return QString();
}

// The first field of a window (its record form, shown or not, too) not named for what it holds:
// a number box with its name inside its value or with no name but its unit, a list box with none,
// a label that names a field by its kind, or a shown box with no label beside it.
inline QString firstFieldNotNamed(const QWidget* window)
{
    if (const QString unnamed = firstFormBoxWithoutName(window); !unnamed.isEmpty())
        return unnamed;
    for (const QDoubleSpinBox* box : window->findChildren<const QDoubleSpinBox*>())
        if (words::namesTheBox(box->prefix()))
            return box->text();
    for (const QSpinBox* box : window->findChildren<const QSpinBox*>())
        if (words::namesTheBox(box->prefix()))
            return box->text();
    for (const QLabel* label : window->findChildren<const QLabel*>())
        if (words::namedByItsKind(label->text()))
            return label->window() == window ? label->text()
                                             : label->text() + QStringLiteral(" in \"%1\"").arg(label->window()->windowTitle());
    return firstBoxWithoutLabelBeside(window);
}

} // namespace zuvenika::test
