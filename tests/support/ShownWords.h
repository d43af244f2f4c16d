#pragma once

#include "ui/registers/RegisterFormFields.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace zuvenika::test {

namespace words {

// A stored time stamp as the store writes it ("2026-12-31T03:05"), which a shop never reads.
inline bool holdsStoredStamp(const QString& text)
{
    static const QRegularExpression stamp(QStringLiteral("\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}"));
    return stamp.match(text).hasMatch();
}

// A code the store keeps for a state ("ready_on_rack", "in_transit_sealed"), shown as it is: a
// lower-case word joined by underscores, or a lower-case word standing alone as a line or a part of
// one (between " · ", " — ", "→" or "->"), where a shop reads a status in words.
inline bool holdsCodeWord(const QString& text)
{
    static const QRegularExpression joined(QStringLiteral("(^|[^A-Za-z0-9_])[a-z]+(_[a-z0-9]+)+($|[^A-Za-z0-9_])"));
    static const QRegularExpression parts(QStringLiteral("\\n|\\s\\x{00B7}\\s|\\s\\x{2014}\\s|\\x{2192}|->"));
    static const QRegularExpression bare(QStringLiteral("^[a-z]{4,}$"));
    if (joined.match(text).hasMatch())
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
inline QString firstCodeOrStampShown(const QWidget* window)
{
    for (const QLabel* label : window->findChildren<const QLabel*>()) {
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

// The first field of a window (its record form, shown or not, too) not named for what it holds:
// a number box with its name inside its value or with no name but its unit, a list box with none,
// or a label that names a field by its kind.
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
    return QString();
}

} // namespace zuvenika::test
