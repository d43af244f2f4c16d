#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QDialog;
class QAbstractSpinBox;
class QLabel;
class QTableWidget;

namespace zuvenika {

// What the keys do on a sheet that lists items with a quantity box each (a stock take, a
// transfer, a goods receipt, labels). A scanner's burst is never typed: it picks the row of the item (or variant) with that
// code and moves the focus to its box, adding one to it where the sheet counts. Enter presses no
// button, so nothing is committed by a stray key. A quantity above 1,000, or above ten times what
// is held, asks before it is taken, naming both figures. Tab goes through the boxes in row order.
class StockSheetKeys : public QObject
{
    Q_OBJECT

public:
    struct Line
    {
        QStringList codes; // the SKU and barcode the row answers to
        QString label;     // the item (and variant) as the question names it
        QString unit;
        double held = 0;
        QAbstractSpinBox* box = nullptr; // a number box, whole or with decimals
    };
    enum class Scan { Focus, AddOne };

    // Lives as a child of the sheet; the boxes sit in `quantityColumn` of `table`, one per row.
    StockSheetKeys(QDialog* sheet, QTableWidget* table, int quantityColumn, QList<Line> lines, Scan onScan);

    // Asks about every quantity still untaken: false when one was refused (set back).
    bool confirmAll();
    // What the sheet says in place of a scanned code no row answers to.
    static QString unknownCodeText(const QString& code);

    // Whether a typed quantity is taken: at once when it is near what is held, else when the
    // question naming both figures is answered so.
    static bool takesQuantity(QWidget* over, double value, double held, const QString& unit, const QString& label,
                              double setBackTo);
    // The question a sheet asks before it commits, Yes only when answered so.
    static bool askToCommit(QWidget* over, const QString& title, const QString& text, const QString& action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeScan(const QString& code);
    bool confirm(int row);
    void chainTabs();

    QDialog* sheet = nullptr;
    QTableWidget* table = nullptr;
    int column = 0;
    QList<Line> lines;
    QList<double> taken; // each box's value as last taken
    Scan scanDoes = Scan::Focus;
    QLabel* notice = nullptr;
    bool asking = false;
};

} // namespace zuvenika
