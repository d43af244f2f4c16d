/*
 * Narrows columns that ask for more room than there is, and measures how narrow a column may get
 * before a word breaks. Neither method keeps state or touches the view: the dialog takes the word
 * measure into each column's floor, passes the columns with the excess, then applies the reduced
 * widths itself. The floors must therefore be set before the widths are cut.
 */
#include "ui/registers/RegisterColumnShare.h"

#include "ui/registers/RegisterCellDelegate.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QVariant>

#include <algorithm>

namespace zuvenika {

int RegisterColumnShare::giveWay(std::vector<Column>& columns, int excess)
{
    while (excess > 0) {
        auto widest = columns.end();
        int next = 0;
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            // A column at its floor is left out of `next` too, so it never holds back the others.
            if (it->width <= it->floor)
                continue;
            if (widest == columns.end() || it->width > widest->width) {
                if (widest != columns.end())
                    next = std::max(next, widest->width);
                widest = it;
            } else {
                next = std::max(next, it->width);
            }
        }
        if (widest == columns.end())
            break;
        // Widths 300 and 200 with floors of 100 and an excess of 150: the first step takes 100,
        // then the tie leaves a difference of 0, and the minimum of 1 keeps the loop moving, pixel
        // by pixel, to 175 each.
        const int step = std::max(1, std::min({excess, widest->width - widest->floor, widest->width - next}));
        widest->width -= step;
        excess -= step;
    }
    return std::max(excess, 0);
}

int RegisterColumnShare::widestWord(const QAbstractItemView* view, int column, int rows, bool asDrawn)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return 0;
    int widest = 0;
    int glyph = 0;
    // The view's own metrics, made once: only a cell with a font of its own needs others.
    const QFontMetrics plain(view->font());
    rows = std::min(model->rowCount(view->rootIndex()), rows);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex index = model->index(r, column, view->rootIndex());
        QString text = index.data(Qt::DisplayRole).toString();
        text.replace(u'\n', u' ');
        if (!asDrawn) {
            for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
                widest = std::max(widest, plain.horizontalAdvance(word));
            continue;
        }
        const QVariant own = index.data(Qt::FontRole);
        const QFontMetrics fm = own.isValid() ? QFontMetrics(qvariant_cast<QFont>(own).resolve(view->font())) : plain;
        // Kept apart from the widest piece, which may come from another row, so the sum covers
        // both.
        if (index.data(Qt::DecorationRole).isValid())
            glyph = std::max(glyph, view->iconSize().width() + 6);
        // The pieces between the places a line may break (after a blank, after a hyphen before a
        // letter), as the text is wrapped: the blanks at a piece's end do not show, those before
        // the text do.
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        qsizetype from = 0;
        for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
            QString piece = text.mid(from, at - from);
            while (!piece.isEmpty() && piece.back().isSpace())
                piece.chop(1);
            widest = std::max(widest, fm.horizontalAdvance(piece));
            from = at;
        }
    }
    // Glyphs alone do not count: a column without text gives 0.
    if (widest == 0)
        return 0;
    return asDrawn ? widest + glyph + 2 * RegisterCellDelegate::kCellPadding + 8
                   : widest + widest / 10 + 2 * RegisterCellDelegate::kCellPadding + 10;
}

} // namespace zuvenika
