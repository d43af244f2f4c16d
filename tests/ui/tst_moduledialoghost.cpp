#include "TestRegistry.h"
#include "core/PermissionMatrix.h"
#include "ui/UiKit.h"
#include "ui/tables/InputRowsTable.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QTest>

using namespace zuvenika;

namespace {

// A module dialog as the modules write them for modal use: a guide line, an entry card with a
// primary button, a table of records, a button box and a "Close" button.
struct ModuleDialog
{
    QDialog dialog;
    QLineEdit* name = nullptr;
    QPushButton* add = nullptr;
    QPushButton* close = nullptr;
    QPushButton* boxClose = nullptr;
    QTableWidget* table = nullptr;
    InputRowsTable* inputRows = nullptr;
    int writes = 0;

    explicit ModuleDialog(const PermissionMatrix* matrix = nullptr)
    {
        dialog.setObjectName("ColdRoomDialog");
        dialog.setWindowTitle("Cold Room Log");
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel("Record each batch as it enters the cold room.", &dialog));
        auto* card = new QFrame(&dialog);
        auto* cardLayout = new QHBoxLayout(card);
        name = new QLineEdit(card);
        name->setPlaceholderText("Batch code");
        add = new QPushButton("+ Add Batch", card);
        add->setObjectName("PrimaryBtn");
        cardLayout->addWidget(name);
        cardLayout->addWidget(add);
        layout->addWidget(card);
        table = new QTableWidget(3, 2, &dialog);
        table->setCellWidget(0, 1, new QComboBox(table));
        layout->addWidget(table);
        // Rows of inputs below the table, with a picker of their own.
        inputRows = new InputRowsTable({{"Ingredient", InputRowsTable::Fit::Stretch, 0}}, 40, &dialog);
        QWidget* row = inputRows->appendRow();
        inputRows->setCells(0, {new QComboBox(row)});
        layout->addWidget(inputRows);
        auto* box = new QDialogButtonBox(&dialog);
        boxClose = box->addButton("Close", QDialogButtonBox::RejectRole);
        layout->addWidget(box);
        close = new QPushButton("Close", &dialog);
        layout->addWidget(close);
        QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);

        // The write itself checks the active matrix, whatever path reached it.
        auto save = [this, matrix] {
            if (matrix && !UiKit::writeAllowed(*matrix, "inventory.stock_adjust", &dialog))
                return;
            ++writes;
            table->insertRow(table->rowCount());
        };
        QObject::connect(add, &QPushButton::clicked, &dialog, save);
        QObject::connect(name, &QLineEdit::returnPressed, &dialog, save);
    }
};

struct Host
{
    QWidget container;
    QVBoxLayout* layout = new QVBoxLayout(&container);
    int shown = 0;
    int dismissed = 0;
    QDialog* lastShown = nullptr;

    Host() { container.resize(900, 700); }
    void arm(bool viewOnly, std::function<void(QDialog*)> then = {})
    {
        UiKit::armEmbeddedModuleHost(
            &container, layout,
            [this, then](QDialog* d) {
                ++shown;
                lastShown = d;
                if (then)
                    then(d);
            },
            [this] { ++dismissed; }, viewOnly);
    }
};

// Runs `check` once the dialog's own event loop (modal or embedded) is running, then ends it.
void whileRunning(QDialog& dialog, std::function<void()> check, int result = QDialog::Accepted)
{
    QTimer::singleShot(0, &dialog, [&dialog, check, result] {
        check();
        dialog.done(result);
    });
}

int liveObjectCount(QWidget& root)
{
    return int(QApplication::allWidgets().size() + root.findChildren<QObject*>().size());
}

} // namespace

class TestModuleDialogHost : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { UiKit::clearArmedModuleHost(); }

    void unarmedRunsModallyAndUnchanged()
    {
        // Even a view-only arming that was cleared leaves the next dialog untouched.
        Host host;
        host.arm(true);
        UiKit::clearArmedModuleHost();
        ModuleDialog m;
        bool modal = false, window = false;
        whileRunning(m.dialog, [&] {
            modal = m.dialog.isModal();
            window = m.dialog.isWindow();
        });
        QCOMPARE(UiKit::execModuleDialog(m.dialog), int(QDialog::Accepted));
        QVERIFY(modal && window);
        QCOMPARE(m.dialog.objectName(), QString("ColdRoomDialog"));
        QVERIFY(!m.close->isHidden());
        QVERIFY(m.add->isEnabled());
        QCOMPARE(host.shown, 0);
        QVERIFY(m.dialog.findChildren<QLineEdit*>().size() == 1); // no search field added
    }

    void armedEmbedsThenGivesTheDialogBack()
    {
        Host host;
        host.container.show();
        host.arm(false);
        ModuleDialog m;
        whileRunning(m.dialog, [&] {
            QVERIFY(!UiKit::isModuleHostArmed());
            QCOMPARE(host.lastShown, &m.dialog);
            QCOMPARE(m.dialog.parentWidget(), &host.container);
            QVERIFY(!m.dialog.isWindow());
            QVERIFY(!m.dialog.isModal());
            QVERIFY(m.dialog.isVisible());
            QVERIFY(host.layout->indexOf(&m.dialog) >= 0);
            QCOMPARE(m.dialog.objectName(), QString("EmbeddedModuleCanvas"));
            QCOMPARE(m.dialog.layout()->contentsMargins(), QMargins(24, 18, 24, 18));
            QCOMPARE(m.dialog.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            // The direct "Close" child is hidden; the one inside the button box is not.
            QVERIFY(m.close->isHidden());
            QVERIFY(!m.boxClose->isHidden());
            // Not view-only: nothing restricted.
            QVERIFY(m.dialog.findChildren<QPushButton*>().size() > 0);
            for (QPushButton* b : m.dialog.findChildren<QPushButton*>())
                QVERIFY2(b->isEnabled(), qPrintable(b->text()));
            QCOMPARE(host.dismissed, 0);
        });
        QCOMPARE(UiKit::execModuleDialog(m.dialog), int(QDialog::Accepted));
        QCOMPARE(host.shown, 1);
        QCOMPARE(host.dismissed, 1);
        QVERIFY(m.dialog.parent() == nullptr);
        QVERIFY(m.dialog.isHidden());
        QCOMPARE(host.layout->indexOf(&m.dialog), -1);
        QCOMPARE(m.dialog.objectName(), QString("EmbeddedModuleCanvas"));

        // One arming serves one dialog: the next runs modally.
        ModuleDialog second;
        bool window = false;
        whileRunning(second.dialog, [&] { window = second.dialog.isWindow(); }, QDialog::Rejected);
        QCOMPARE(UiKit::execModuleDialog(second.dialog), int(QDialog::Rejected));
        QVERIFY(window);
        QCOMPARE(host.shown, 1);
    }

    void dialogOpenedFromAnEmbeddedDialogRunsModally()
    {
        Host host;
        host.container.show();
        ModuleDialog outer;
        bool innerWindow = false;
        host.arm(false, [&](QDialog*) {
            QTimer::singleShot(0, &outer.dialog, [&] {
                QDialog confirm;
                whileRunning(confirm, [&] { innerWindow = confirm.isWindow() && confirm.isModal(); });
                UiKit::execModuleDialog(confirm);
                outer.dialog.accept();
            });
        });
        QCOMPARE(UiKit::execModuleDialog(outer.dialog), int(QDialog::Accepted));
        QVERIFY(innerWindow);
        QCOMPARE(host.shown, 1);
    }

    void hidesOnlyDirectCloseAndDoneButtons_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("direct");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("Close") << "Close" << true << true;
        QTest::newRow("done, lower case, blanks") << "  done  " << true << true;
        QTest::newRow("Close Shift") << "Close Shift" << true << false;
        QTest::newRow("Close in a sub-widget") << "Close" << false << false;
    }
    void hidesOnlyDirectCloseAndDoneButtons()
    {
        QFETCH(QString, text);
        QFETCH(bool, direct);
        QFETCH(bool, hidden);
        Host host;
        host.arm(false);
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* holder = new QWidget(&dialog);
        layout->addWidget(holder);
        auto* button = new QPushButton(text, direct ? static_cast<QWidget*>(&dialog) : holder);
        bool seen = false;
        whileRunning(dialog, [&] { seen = button->isHidden(); });
        UiKit::execModuleDialog(dialog);
        QCOMPARE(seen, hidden);
    }

    void viewOnlyDisablesAllButDeclaredReadOnlyButtons_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("markedReadOnly");
        QTest::addColumn<bool>("enabled");
        // The text does not decide: a "Review & Approve" button is not read-only because it says "view".
        QTest::newRow("review and approve") << "Review & Approve" << "" << false << false;
        QTest::newRow("save") << "Save" << "" << false << false;
        QTest::newRow("print, unmarked") << "Print Receipt" << "" << false << false;
        QTest::newRow("print, marked primary") << "Print Receipt" << "PrimaryBtn" << true << true;
        QTest::newRow("search, marked") << "Search" << "" << true << true;
        QTest::newRow("plain button") << "Next Page" << "" << false << false;
    }
    void viewOnlyDisablesAllButDeclaredReadOnlyButtons()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(bool, markedReadOnly);
        QFETCH(bool, enabled);
        Host host;
        host.container.show();
        host.arm(true);
        ModuleDialog m;
        auto* button = new QPushButton(text, m.table->parentWidget());
        button->setObjectName(name);
        m.dialog.layout()->addWidget(button);
        if (markedReadOnly)
            UiKit::markReadOnlyButton(button);
        whileRunning(m.dialog, [&] {
            QCOMPARE(button->isEnabled(), enabled);
            QCOMPARE(button->toolTip(), enabled ? QString() : QString("Restricted by RBAC: View-Only permission"));
            // The banner comes first.
            auto* banner = qobject_cast<QFrame*>(m.dialog.layout()->itemAt(0)->widget());
            QVERIFY(banner);
            QVERIFY(banner->findChildren<QLabel*>().size() >= 2);
            bool bannerText = false;
            for (QLabel* l : banner->findChildren<QLabel*>())
                bannerText = bannerText || l->text().startsWith(QString::fromUtf8("View-Only Access — Your role"));
            QVERIFY(bannerText);
            // Entry moved into the popup: both the toolbar button and the module's own button are off.
            QVERIFY(!m.add->isEnabled());
            // The button box's reject button is declared by its role.
            QVERIFY(m.boxClose->isEnabled());
            // Tables do not edit; pickers inside them are off; other inputs stay usable.
            QCOMPARE(m.table->editTriggers(), QAbstractItemView::NoEditTriggers);
            QVERIFY(!m.table->cellWidget(0, 1)->isEnabled());
            QVERIFY(!m.inputRows->cellWidget(0, 0)->isEnabled());
            for (QLineEdit* edit : m.dialog.findChildren<QLineEdit*>())
                QVERIFY(edit->isEnabled());
        });
        UiKit::execModuleDialog(m.dialog);
    }

    void writesCheckTheActiveMatrixByFeatureKey_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("writes");
        QTest::newRow("full access") << int(AccessLevel::FullAccess) << 1;
        QTest::newRow("view only") << int(AccessLevel::ViewOnly) << 0;
        QTest::newRow("locked") << int(AccessLevel::Locked) << 0;
    }
    void writesCheckTheActiveMatrixByFeatureKey()
    {
        QFETCH(int, level);
        QFETCH(int, writes);
        PermissionMatrix matrix(AccessLevel::FullAccess);
        matrix.setLevel("inventory.stock_adjust", AccessLevel(level), false);
        // Modal, so no button is disabled at all: the write refuses by itself. The entry field's
        // Return handler reaches the same write without any button.
        ModuleDialog m(&matrix);
        whileRunning(m.dialog, [&] {
            emit m.name->returnPressed();
            m.add->click();
        });
        UiKit::execModuleDialog(m.dialog);
        QCOMPARE(m.writes, 2 * writes);
        QCOMPARE(m.table->rowCount(), 3 + 2 * writes);
    }

    void hundredEmbedCyclesLeaveNoObjectsBehind()
    {
        Host host;
        host.container.show();
        const int before = liveObjectCount(host.container);
        for (int i = 0; i < 100; ++i) {
            host.arm(i % 2 == 1);
            ModuleDialog m;
            whileRunning(m.dialog, [] {}, i % 3 == 0 ? QDialog::Rejected : QDialog::Accepted);
            UiKit::execModuleDialog(m.dialog);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(host.shown, 100);
        QCOMPARE(host.dismissed, 100);
        QCOMPARE(liveObjectCount(host.container), before);
        QCOMPARE(host.layout->count(), 0);
    }

    void destroyingTheContainerWhileEmbeddedDetachesTheDialog_data()
    {
        QTest::addColumn<bool>("deferred");
        QTest::newRow("delete") << false;
        QTest::newRow("deleteLater") << true;
    }
    void destroyingTheContainerWhileEmbeddedDetachesTheDialog()
    {
        QFETCH(bool, deferred);
        auto* container = new QWidget;
        auto* layout = new QVBoxLayout(container);
        container->show();
        int dismissed = 0;
        ModuleDialog m; // on the stack, as callers keep it: the container must not delete it
        UiKit::armEmbeddedModuleHost(
            container, layout,
            [&](QDialog*) {
                QTimer::singleShot(0, [&] {
                    if (deferred)
                        container->deleteLater();
                    else
                        delete container;
                });
            },
            [&] { ++dismissed; }, false);
        QPointer<QWidget> guard(container);
        UiKit::execModuleDialog(m.dialog);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QCOMPARE(dismissed, 1);
        QVERIFY(m.dialog.parent() == nullptr);
        QVERIFY(m.dialog.isHidden());
        // The dialog and its widgets are intact and usable by the caller.
        m.add->click();
        QCOMPARE(m.table->rowCount(), 4);
    }

    void dialogDestroyedWhileEmbeddedEndsTheWait()
    {
        Host host;
        host.container.show();
        auto* dialog = new QDialog;
        new QVBoxLayout(dialog);
        host.arm(false, [](QDialog* d) { QTimer::singleShot(0, d, [d] { d->deleteLater(); }); });
        QPointer<QDialog> guard(dialog);
        QCOMPARE(UiKit::execModuleDialog(*dialog), int(QDialog::Rejected));
        QVERIFY(guard.isNull());
        QCOMPARE(host.dismissed, 1);
        QCOMPARE(host.layout->count(), 0);
    }

    void vanishedLayoutFallsBackToModal()
    {
        Host host;
        auto* inner = new QVBoxLayout;
        host.layout->addLayout(inner);
        host.arm(false);
        UiKit::armEmbeddedModuleHost(&host.container, inner, {}, {}, true);
        delete inner;
        ModuleDialog m;
        bool window = false;
        whileRunning(m.dialog, [&] { window = m.dialog.isWindow(); });
        UiKit::execModuleDialog(m.dialog);
        QVERIFY(window);
        QVERIFY(m.add->isEnabled()); // not restricted either
    }
};

ZUVENIKA_TEST_MAIN(TestModuleDialogHost)
#include "tst_moduledialoghost.moc"
