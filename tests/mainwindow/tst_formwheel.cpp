// The mouse wheel over the forms of the window: every page, each of its tabs, and forms its pages
// open (an item, a document, a staff member, a split tender, a register's entry). A wheel turned
// over a drop-down or number box that does not have the focus changes none of them, so a person
// scrolling down a form never changes a payment method, a quantity or an amount by it.
#include "../pages/pos/DeskAnswers.h"
#include "MainWindowTestAccess.h"
#include "RecordBuilders.h"
#include "TestRegistry.h"
#include "WheelTurn.h"
#include "WindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/pos/PosPage.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/SegmentedBar.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

QString boxName(const QWidget* box)
{
    QString name = box->objectName().isEmpty() ? QString::fromLatin1(box->metaObject()->className()) : box->objectName();
    return name + QStringLiteral(" \"") + boxValue(box) + u'"';
}

// Every shown, enabled drop-down and number box in `form` (none inside a table's cells), the focus
// on none of them: one notch down and one up over each. The names of those that changed.
QStringList wheelOverEachBox(QWidget* form, int* tried)
{
    QStringList changed;
    QList<QWidget*> boxes;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractSpinBox*>(w))
            continue;
        bool inCell = false;
        for (QWidget* p = w->parentWidget(); p && p != form && !inCell; p = p->parentWidget())
            inCell = qobject_cast<QAbstractItemView*>(p) != nullptr;
        if (w->isVisible() && w->isEnabled() && !inCell)
            boxes << w;
    }
    for (QWidget* box : std::as_const(boxes)) {
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        const QString before = boxValue(box);
        turnWheelOver(box, -1);
        turnWheelOver(box, 1);
        turnWheelOver(box, -1);
        if (boxValue(box) != before || box->hasFocus())
            changed << boxName(box) + QStringLiteral(" (was \"") + before + QStringLiteral("\")");
        ++*tried;
    }
    return changed;
}

// The form, then each tab of each of its tab bars (the suite's segmented bars and the toolkit's).
QStringList wheelOverEachTab(QWidget* form, int* tried)
{
    QStringList changed = wheelOverEachBox(form, tried);
    for (SegmentedBar* bar : form->findChildren<SegmentedBar*>()) {
        for (int i = 0; i < bar->segmentCount(); ++i) {
            if (!bar->isVisible() || !bar->isSegmentVisible(i))
                continue;
            bar->setCurrentIndex(i);
            QTest::qWait(30);
            changed += wheelOverEachBox(form, tried);
        }
    }
    for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isVisible() || !tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            QTest::qWait(30);
            changed += wheelOverEachBox(form, tried);
        }
    }
    changed.removeDuplicates();
    return changed;
}

} // namespace

class TstFormWheel : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> shop;
    std::unique_ptr<MainWindow> window;

private slots:
    void initTestCase()
    {
        IconFont::init();
        Theme::apply(*qApp, false);
        shop = std::make_unique<WindowFixture>();
        QVERIFY(shop->openPastTheWizard());
        QVERIFY(shop->checkedInToday());
        QVERIFY(shop->store().upsertInventoryItem(makeItem(WindowFixture::kTenantId, QString(), "Sugar 2kg", 40, 130),
                                                  false));
        window = std::make_unique<MainWindow>(&shop->whole(), nullptr, nullptr);
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanupTestCase() { window.reset(); }

    void pages_data()
    {
        QTest::addColumn<QString>("page");
        for (const char* key : {"dashboard", "pos", "inventory", "documents", "accounting", "customers", "staff",
                                "reports", "analytics", "devices", "sync", "settings"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void pages()
    {
        QFETCH(QString, page);
        QVERIFY(window->switchToPage(page));
        QTest::qWait(300); // the page's slide-in
        int tried = 0;
        const QStringList changed = wheelOverEachTab(window.get(), &tried);
        qInfo("%d drop-downs and number boxes tried", tried);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
    }

    // Forms the pages open, each over the window as a cashier or a clerk has it.
    void openedForms_data()
    {
        QTest::addColumn<QString>("form");
        for (const char* form : {"item", "invoice", "split tender", "rental"})
            QTest::newRow(form) << QString::fromLatin1(form);
    }
    void openedForms()
    {
        QFETCH(QString, form);
        MainWindowTestAccess a(*window);
        int tried = 0;
        QStringList changed;
        bool shown = false;
        const auto check = [&](QDialog* d) {
            shown = true;
            QTest::qWait(150);
            // The rentals register holds its entry form in its own row, wheeled with the rest.
            changed += wheelOverEachTab(d, &tried);
            d->reject();
        };
        answerWhen<QDialog>(check);
        if (form == "item") {
            QVERIFY(window->switchToPage("inventory"));
            a.inventoryPage()->openItemDialog();
        } else if (form == "invoice") {
            QVERIFY(window->switchToPage("documents"));
            a.documentsPage()->openNewDocumentDialog("invoice");
        } else if (form == "split tender") {
            QVERIFY(window->switchToPage("pos"));
            a.posPage()->setPaymentMethod("Split");
            double tendered = 0, change = 0;
            QJsonArray legs;
            a.posPage()->promptSplitTenderDialog(500, "KES", false, &legs, &tendered, &change);
        } else {
            QVERIFY(window->switchToPage("inventory"));
            a.inventoryPage()->openEquipmentRentalsDialog();
        }
        QVERIFY(shown);
        qInfo("%d drop-downs and number boxes tried", tried);
        QVERIFY(tried > 0);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
    }
};

ZUVENIKA_TEST_MAIN(TstFormWheel)
#include "tst_formwheel.moc"
