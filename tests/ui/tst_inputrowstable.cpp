// Rows of inputs under column titles: each title stands over its cells, with or without a scroll
// bar; a column fitted to its contents widens for a longer text; a row's own button may remove
// its row.
#include "TestRegistry.h"

#include "ui/tables/InputRowsTable.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace zuvenika;

namespace {

using Fit = InputRowsTable::Fit;

InputRowsTable* makeTable(QWidget* parent)
{
    return new InputRowsTable({{QStringLiteral("Raw Material"), Fit::Stretch, 0},
                               {QStringLiteral("Total Qty Used (Batch)"), Fit::Fixed, 120},
                               {QStringLiteral("Line Cost"), Fit::Contents, 60},
                               {QString(), Fit::Fixed, 36}},
                              40, parent);
}

void addRow(InputRowsTable* table, const QString& lineCost)
{
    QWidget* row = table->appendRow();
    auto* remove = new QPushButton(QStringLiteral("x"), row);
    QObject::connect(remove, &QPushButton::clicked, table,
                     [table, remove] { table->removeRow(table->rowOf(remove)); });
    table->setCells(table->rowCount() - 1,
                    {new QLineEdit(row), new QDoubleSpinBox(row), new QLabel(lineCost, row), remove});
}

// Where a widget lies across the table, from its left edge.
QRect across(const QWidget* w, const QWidget* table)
{
    return QRect(w->mapTo(table, QPoint(0, 0)), w->size());
}

} // namespace

class TstInputRowsTable : public QObject
{
    Q_OBJECT

private slots:
    void titlesStandOverTheirCells_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("all rows in view") << 2;
        QTest::newRow("with a scroll bar") << 9;
    }
    void titlesStandOverTheirCells()
    {
        QFETCH(int, rows);
        QWidget window;
        InputRowsTable* table = makeTable(&window);
        table->setFixedSize(700, 200);
        for (int r = 0; r < rows; ++r)
            addRow(table, QStringLiteral("KES 0.00"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(table->verticalScrollBar()->isVisible(), rows > 3);
        for (int c = 0; c < table->columnCount(); ++c) {
            const QRect title = across(table->titleLabel(c), table);
            for (int r = 0; r < rows; ++r) {
                const QRect cell = across(table->cellWidget(r, c), table);
                QCOMPARE(cell.left(), title.left());
                QCOMPARE(cell.width(), title.width());
            }
        }
        // The last cells end inside the rows' area, left of the scroll bar when one shows.
        const QRect lastCell = across(table->cellWidget(0, 3), table);
        QVERIFY(lastCell.right() <= across(table->viewport(), table).right());
        // A fixed column is at least as wide as its title.
        QVERIFY(table->titleLabel(1)->width() >= table->titleLabel(1)->sizeHint().width());
    }

    void contentColumnWidensForLongerText()
    {
        QWidget window;
        InputRowsTable* table = makeTable(&window);
        table->resize(800, 200);
        addRow(table, QStringLiteral("KES 0.00"));
        addRow(table, QStringLiteral("KES 0.00"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* cost = qobject_cast<QLabel*>(table->cellWidget(1, 2));
        cost->setText(QStringLiteral("KES 12,345,678,901.00"));
        table->fitColumns();
        QVERIFY(cost->width() >= cost->sizeHint().width());
        QCOMPARE(table->cellWidget(0, 2)->width(), cost->width());
        QCOMPARE(table->titleLabel(2)->width(), cost->width());
    }

    void rowRemovedByItsOwnButton()
    {
        QWidget window;
        InputRowsTable* table = makeTable(&window);
        for (int r = 0; r < 3; ++r)
            addRow(table, QStringLiteral("KES %1").arg(r));
        window.show();
        QPointer<QWidget> middle = table->cellWidget(1, 3);
        qobject_cast<QPushButton*>(middle.data())->click();
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(qobject_cast<QLabel*>(table->cellWidget(1, 2))->text(), QStringLiteral("KES 2"));
        QCOMPARE(table->rowOf(middle), -1);
        QTRY_VERIFY(middle.isNull()); // gone once its click has returned
        table->clearRows();
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(table->cellWidget(0, 0), nullptr);
    }
};

ZUVENIKA_TEST_MAIN(TstInputRowsTable)
#include "tst_inputrowstable.moc"
