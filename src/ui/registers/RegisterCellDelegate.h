#pragma once

#include "ui/tables/TableCellWidgetDelegate.h"
#include "ui/theme/Theme.h"

#include <QHash>
#include <QSize>

namespace zuvenika {

class RegisterRowActions;
class RegisterTableModel;

// The cells of a register hold text only: a cell's width is measured from its lines alone (what
// the shared delegate's own measure gives, without laying the text out) and kept until the rows
// change, so fitting the columns again as the table lays out costs a look-up; the width of a
// line in a font is kept for the whole program, as a register shows the same first rows each
// time it opens. A row fitted to its texts wraps a long text in the width the style draws it in,
// so no line of it is cut, and keeps that height for the text, font and width.
class RegisterCellDelegate : public TableCellWidgetDelegate
{
    Q_OBJECT
public:
    RegisterCellDelegate(RegisterTableModel* model, QObject* parent);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The cells of painted row actions are drawn and measured by these.
    void setRowActions(const RegisterRowActions* actions) { rowActions = actions; }

    // A register's cells and column titles keep this much padding on either side; the theme's
    // style sheet draws register tables in it.
    static constexpr int kCellPadding = Theme::kRegisterCellPadding;

private:
    struct Measure
    {
        QString text;
        QString fontKey;
        QSize size;         // the cell's own measure, from its lines
        bool wraps = false; // some line is wider than the room given
    };
    // room: the width a line may take before it wraps; below 0, none is asked.
    static Measure measure(const QStyleOptionViewItem& option, const QModelIndex& index, int room);
    QSize fittedSize(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    int wrappedHeight(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    mutable QHash<quint64, QSize> cells; // by (row, column)
    const RegisterRowActions* rowActions = nullptr;
};

} // namespace zuvenika
