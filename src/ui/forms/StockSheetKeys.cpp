#include "ui/forms/StockSheetKeys.h"

#include "ui/forms/FormEnterKey.h"
#include "ui/forms/ScanGuard.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cmath>

namespace zuvenika {

namespace {

// Far above what a shelf holds: a scan's digits, or a slip of the keys.
bool askWorthy(double quantity, double held)
{
    return quantity > 1000.0 || (held > 0.0 && quantity > 10.0 * held);
}

double valueOf(const QAbstractSpinBox* box)
{
    if (const auto* decimals = qobject_cast<const QDoubleSpinBox*>(box))
        return decimals->value();
    if (const auto* whole = qobject_cast<const QSpinBox*>(box))
        return whole->value();
    return 0;
}

void setValueOf(QAbstractSpinBox* box, double value)
{
    if (auto* decimals = qobject_cast<QDoubleSpinBox*>(box))
        decimals->setValue(value);
    else if (auto* whole = qobject_cast<QSpinBox*>(box))
        whole->setValue(qRound(value));
}

QString figure(double v)
{
    return QLocale(QLocale::English).toString(v, 'f', std::abs(v - std::round(v)) < 0.001 ? 0 : 2);
}

} // namespace

StockSheetKeys::StockSheetKeys(QDialog* sheet, QTableWidget* table, int quantityColumn, QList<Line> rows, Scan onScan)
    : QObject(sheet)
    , sheet(sheet)
    , table(table)
    , column(quantityColumn)
    , lines(std::move(rows))
    , scanDoes(onScan)
{
    notice = new QLabel(sheet);
    notice->setObjectName(QStringLiteral("SheetScanNotice"));
    notice->setWordWrap(true);
    notice->setStyleSheet(QStringLiteral("QLabel { background: #FEF3C7; color: #92400E; border: 1px solid #F59E0B;"
                                         " border-radius: 6px; padding: 6px 10px; font-weight: 600; }"));
    notice->hide();
    if (auto* box = qobject_cast<QBoxLayout*>(sheet->layout()))
        box->insertWidget(0, notice);

    for (int r = 0; r < lines.size(); ++r) {
        QAbstractSpinBox* box = lines[r].box;
        taken.append(valueOf(box));
        // The row of the box with the focus is the table's current one, drawn selected.
        box->installEventFilter(this);
        connect(box, &QAbstractSpinBox::editingFinished, this, [this, r] { confirm(r); });
    }
    chainTabs();
    FormEnterKey::clearButtonDefaults(sheet);
    sheet->installEventFilter(this); // and again once shown (see eventFilter)
    new ScanGuard(sheet, [this](const QString& code) { takeScan(code); },
                  [this] {
                      if (!lines.isEmpty())
                          lines.first().box->setFocus(Qt::OtherFocusReason);
                  });
}

void StockSheetKeys::chainTabs()
{
    // The boxes live in the table, whose own Tab walks its cells: Tab goes box to box instead.
    table->setTabKeyNavigation(false);
    for (int r = 1; r < lines.size(); ++r)
        QWidget::setTabOrder(lines[r - 1].box, lines[r].box);
}

QString StockSheetKeys::unknownCodeText(const QString& code)
{
    return QStringLiteral("No item on this sheet has the code %1.").arg(code);
}

void StockSheetKeys::takeScan(const QString& code)
{
    int row = -1;
    for (int r = 0; r < lines.size() && row < 0; ++r)
        for (const QString& c : lines[r].codes)
            if (!c.trimmed().isEmpty() && c.trimmed().compare(code, Qt::CaseInsensitive) == 0)
                row = r;
    if (row < 0) {
        notice->setText(unknownCodeText(code));
        notice->show();
        return;
    }
    notice->hide();
    QAbstractSpinBox* box = lines[row].box;
    if (scanDoes == Scan::AddOne) {
        setValueOf(box, valueOf(box) + 1);
        taken[row] = valueOf(box); // counted by the scanner: nothing to ask
    }
    table->setCurrentCell(row, column);
    table->scrollToItem(table->item(row, 0));
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

bool StockSheetKeys::confirm(int row)
{
    // Not while the sheet closes or another window is over it: the commit asks then.
    if (asking || !sheet->isVisible() || QApplication::activeModalWidget() != sheet)
        return true;
    QAbstractSpinBox* box = lines[row].box;
    const double value = valueOf(box);
    if (std::abs(value - taken[row]) < 0.0001)
        return true;
    const Line& line = lines[row];
    asking = true;
    const bool take = takesQuantity(sheet, value, line.held, line.unit, line.label, taken[row]);
    asking = false;
    if (take) {
        taken[row] = value;
        return true;
    }
    setValueOf(box, taken[row]);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return false;
}

bool StockSheetKeys::takesQuantity(QWidget* over, double value, double held, const QString& unit,
                                   const QString& label, double setBackTo)
{
    if (!askWorthy(std::abs(value), held))
        return true;
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Check the quantity"),
                    QStringLiteral("%1 %2 of %3, where %4 %2 are held. Take this quantity?")
                        .arg(figure(value), unit, label, figure(held)),
                    QMessageBox::NoButton, over);
    ask.setObjectName(QStringLiteral("QuantityQuestion"));
    QPushButton* take = ask.addButton(QStringLiteral("Take %1").arg(figure(value)), QMessageBox::YesRole);
    QPushButton* back = ask.addButton(QStringLiteral("Set back to %1").arg(figure(setBackTo)), QMessageBox::NoRole);
    // Enter on the question keeps what was there.
    ask.setDefaultButton(back);
    ask.exec();
    return ask.clickedButton() == take;
}

bool StockSheetKeys::confirmAll()
{
    for (int r = 0; r < lines.size(); ++r)
        if (!confirm(r))
            return false;
    return true;
}

bool StockSheetKeys::askToCommit(QWidget* over, const QString& title, const QString& text, const QString& action)
{
    QMessageBox ask(QMessageBox::Question, title, text, QMessageBox::NoButton, over);
    ask.setObjectName(QStringLiteral("CommitQuestion"));
    QPushButton* yes = ask.addButton(action, QMessageBox::AcceptRole);
    QPushButton* no = ask.addButton(QStringLiteral("Keep Editing"), QMessageBox::RejectRole);
    // Enter on the question keeps the sheet: committing takes a choice of its own.
    ask.setDefaultButton(no);
    ask.exec();
    return ask.clickedButton() == yes;
}

bool StockSheetKeys::eventFilter(QObject* watched, QEvent* event)
{
    // A button box makes its first accept button the default when it shows, after the sheet's
    // own buttons were cleared; the sheet's Show comes after its children's.
    if (watched == sheet && event->type() == QEvent::Show)
        FormEnterKey::clearButtonDefaults(sheet);
    if (event->type() == QEvent::FocusIn)
        for (int r = 0; r < lines.size(); ++r)
            if (lines[r].box == watched)
                table->setCurrentCell(r, column);
    return QObject::eventFilter(watched, event);
}

} // namespace zuvenika
