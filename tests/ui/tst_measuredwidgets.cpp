// Widgets that remember what they measured: a wrapped label's heights, a list box's size and its
// list's width, a header's titles. None may show an old measure once what it measured changes.
#include "TestRegistry.h"

#include "ui/forms/WideListComboBox.h"
#include "ui/tables/MeasuredHeaderView.h"
#include "ui/widgets/HeightCachedLabel.h"

#include <QAbstractItemView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace zuvenika;

class TstMeasuredWidgets : public QObject
{
    Q_OBJECT

private slots:
    // The height follows the text, the font and the format, for labels of the same text too.
    void wrappedLabelHeights_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("longer text") << "text";
        QTest::newRow("larger font") << "font";
        QTest::newRow("rich text") << "format";
    }
    void wrappedLabelHeights()
    {
        QFETCH(QString, change);
        const QString words = QStringLiteral("Controlled stock write-off for expired batches and broken bottles. ");
        HeightCachedLabel label(words.repeated(3));
        label.setWordWrap(true);
        QLabel plain(words.repeated(3));
        plain.setWordWrap(true);
        const int before = label.heightForWidth(220);
        QCOMPARE(before, plain.heightForWidth(220));
        QCOMPARE(label.sizeHint(), plain.sizeHint());
        QCOMPARE(label.minimumSizeHint(), plain.minimumSizeHint());
        if (change == QLatin1String("text")) {
            label.setText(words.repeated(6));
            QVERIFY(label.heightForWidth(220) > before);
        } else if (change == QLatin1String("font")) {
            QFont big = label.font();
            big.setPixelSize(big.pixelSize() > 0 ? big.pixelSize() * 2 : 28);
            label.setFont(big);
            QVERIFY(label.heightForWidth(220) > before);
        } else {
            label.setText(QStringLiteral("<b>Write-off</b><br><br><br>") + words);
            label.setTextFormat(Qt::RichText);
            plain.setText(label.text());
            plain.setTextFormat(Qt::RichText);
            QCOMPARE(label.heightForWidth(220), plain.heightForWidth(220));
        }
        // A second label of the same looks is measured alike.
        HeightCachedLabel twin(label.text());
        twin.setWordWrap(true);
        twin.setFont(label.font());
        twin.setTextFormat(label.textFormat());
        QCOMPARE(twin.heightForWidth(220), label.heightForWidth(220));
    }

    // A plain label's hints, also beside one of the same text held wider: the hints grow to the
    // least size a label is given, so that label is measured apart.
    void plainLabelHints()
    {
        const QString text = QStringLiteral("TOTAL QTY USED (BATCH)");
        HeightCachedLabel label(text);
        QLabel plain(text);
        QCOMPARE(label.sizeHint(), plain.sizeHint());
        QCOMPARE(label.minimumSizeHint(), plain.minimumSizeHint());
        HeightCachedLabel wide(text);
        wide.setMinimumWidth(plain.sizeHint().width() + 80);
        QLabel plainWide(text);
        plainWide.setMinimumWidth(wide.minimumWidth());
        QCOMPARE(wide.sizeHint(), plainWide.sizeHint());
        QCOMPARE(wide.minimumSizeHint(), plainWide.minimumSizeHint());
        QCOMPARE(label.sizeHint(), plain.sizeHint());
    }

    // Sized for its characters whatever its entries; its list opens as wide as the longest.
    void listBoxSizes()
    {
        WideListComboBox shortOnes(20, 32);
        shortOnes.addItems({"Tea", "Milk"});
        WideListComboBox longOne(20, 32);
        const QString longest = QStringLiteral("Brookside Fresh Milk 500ml Long Life UHT Carton (24 pcs tray)");
        longOne.addItems({"Tea", longest});
        QCOMPARE(longOne.sizeHint(), shortOnes.sizeHint());
        QCOMPARE(longOne.minimumSizeHint(), longOne.sizeHint());
        WideListComboBox wider(40, 32);
        QVERIFY(wider.sizeHint().width() > shortOnes.sizeHint().width());
        longOne.show();
        QVERIFY(QTest::qWaitForWindowExposed(&longOne));
        longOne.showPopup();
        QVERIFY(longOne.view()->isVisible());
        QVERIFY(longOne.view()->width() >= longOne.fontMetrics().horizontalAdvance(longest));
        QVERIFY(longOne.view()->minimumWidth() >= longOne.view()->sizeHintForColumn(0));
        longOne.hidePopup();
    }

    // A retitled or added column is measured anew.
    void headerTitles()
    {
        QStandardItemModel model(0, 2);
        model.setHorizontalHeaderLabels({"WST #", "Qty"});
        QTableView view;
        view.setHorizontalHeader(new MeasuredHeaderView(&view));
        view.setModel(&model);
        QHeaderView* header = view.horizontalHeader();
        const int before = header->sectionSizeHint(1);
        model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Quantity Written Off (units)"));
        QVERIFY(header->sectionSizeHint(1) > before);
        model.insertColumn(2);
        model.setHeaderData(2, Qt::Horizontal, QStringLiteral("Approved & Journal Number"));
        QVERIFY(header->sectionSizeHint(2) > before);
        QFont big = header->font();
        big.setPointSize(big.pointSize() * 2);
        const int small = header->sectionSizeHint(0);
        header->setFont(big);
        QVERIFY(header->sectionSizeHint(0) > small);
    }
};

ZUVENIKA_TEST_MAIN(TstMeasuredWidgets)
#include "tst_measuredwidgets.moc"
