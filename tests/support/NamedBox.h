#pragma once
// A register's number box as the user finds it: by the name in the label beside it (its accessible
// name), given as the start of that name, with or without its colon.

#include <QAbstractSpinBox>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

namespace zuvenika::test {

inline bool namedAs(const QWidget* box, const QString& name)
{
    // "Unit KES ", "Fee: ": the name without its colon or the currency that followed it.
    static const QRegularExpression tail(QStringLiteral("(\\s+[A-Z]{3})?\\s*:?\\s*$"));
    const QString start = QString(name).remove(tail).trimmed();
    return box->accessibleName().startsWith(start);
}

// A box as the user reads it along the row: the name beside it, then what it shows ("FOB: 38.00").
inline QString nameAndText(const QAbstractSpinBox* box)
{
    const QString name = box->accessibleName();
    return name.isEmpty() ? box->text() : name + QStringLiteral(": ") + box->text();
}

// The name beside a box and what its value shows before the figure, as the user reads them along
// the row: "Fee: KES ", "Pack: ", "KES ".
template <typename Box>
QString nameAndPrefix(const Box* box)
{
    const QString name = box->accessibleName();
    return name.isEmpty() ? box->prefix() : name + QStringLiteral(": ") + box->prefix();
}

} // namespace zuvenika::test
