// Typing is never a scan: whatever field takes the keys (a line edit, an editable combo box, a
// spin box, a text edit), on a page, in a dialog or in a desk, and however fast the keys come, the
// field holds what was typed, the window stays where it is and no scanned code goes anywhere.
#include "HardwareManagerTestAccess.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "ModuleDriver.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

#include "dialogs/documents/DocumentEditorDialog.h"
#include "mainwindow/MainWindow.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/settings/SettingsPage.h"
#include "services/hardware/HardwareManager.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

bool usable(const QWidget* w)
{
    return w->isVisible() && w->isEnabled();
}

// The first field of the kind that a user could type into under host. A kind the place has none
// of is added to it, as the next form built there might have it.
QWidget* fieldOf(QWidget* host, const QString& kind)
{
    if (kind == QLatin1String("line edit")) {
        for (QLineEdit* e : host->findChildren<QLineEdit*>())
            if (usable(e) && !e->isReadOnly() && !qobject_cast<QComboBox*>(e->parentWidget())
                && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                return e;
    } else if (kind == QLatin1String("editable combo box")) {
        for (QComboBox* box : host->findChildren<QComboBox*>())
            if (usable(box) && box->isEditable())
                return box;
    } else if (kind == QLatin1String("spin box")) {
        for (QAbstractSpinBox* box : host->findChildren<QAbstractSpinBox*>())
            if (usable(box) && !box->isReadOnly() && box->property("maximum").toDouble() >= 9999
                && (qobject_cast<QSpinBox*>(box) || qobject_cast<QDoubleSpinBox*>(box)))
                return box;
    } else {
        for (QPlainTextEdit* e : host->findChildren<QPlainTextEdit*>())
            if (usable(e) && !e->isReadOnly())
                return e;
    }
    QWidget* added = nullptr;
    if (kind == QLatin1String("line edit"))
        added = new QLineEdit(host);
    else if (kind == QLatin1String("editable combo box")) {
        auto* box = new QComboBox(host);
        box->setEditable(true);
        added = box;
    } else if (kind == QLatin1String("spin box")) {
        auto* box = new QDoubleSpinBox(host);
        box->setMaximum(999999);
        added = box;
    } else
        added = new QPlainTextEdit(host);
    added->setObjectName(QStringLiteral("AddedField"));
    if (!host->layout())
        return nullptr;
    host->layout()->addWidget(added);
    added->show();
    return added;
}

// What the field holds, as the kind shows it.
QString textOf(QWidget* field)
{
    if (auto* e = qobject_cast<QLineEdit*>(field))
        return e->text();
    if (auto* box = qobject_cast<QComboBox*>(field))
        return box->currentText();
    if (auto* box = qobject_cast<QAbstractSpinBox*>(field))
        return QString::number(box->property("value").toDouble());
    if (auto* e = qobject_cast<QPlainTextEdit*>(field))
        return e->toPlainText();
    return QStringLiteral("(no field)");
}

// What one row typed and saw.
struct Typed
{
    bool ran = false;
    QString text;
    QString pageAfter;
};

} // namespace

class TstTypingIsNoScan : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<MainWindowTestAccess> a;
    qint64 clockMs = 100000;

    // Focuses the field, selects what it holds and types text gapMs apart, then the terminator.
    Typed typeInto(QWidget* host, const QString& kind, const QString& text, int gapMs, int terminator)
    {
        Typed out;
        QTest::qWait(20); // the fields of a form that just opened show at the next turn of the loop
        QWidget* field = fieldOf(host, kind);
        if (!field)
            return out;
        field->setFocus(Qt::MouseFocusReason);
        if (!QTest::qWaitFor([field] { return field->hasFocus(); }, 2000))
            return out;
        QWindow* window = field->window()->windowHandle();
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text) {
            clockMs += gapMs;
            QTest::keyClick(window, char(c.unicode()));
        }
        clockMs += gapMs;
        QTest::keyClick(window, Qt::Key(terminator));
        out.ran = true;
        out.text = textOf(field);
        out.pageAfter = a->currentPageKey();
        return out;
    }

private slots:
    void initTestCase()
    {
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->openPastTheWizard());
        QVERIFY(f->checkedInToday()); // no start-up check-in takes the keys
        w = std::make_unique<MainWindow>(&f->whole(), nullptr, nullptr);
        a = std::make_unique<MainWindowTestAccess>(*w);
        HardwareManagerTestAccess(*a->hardware()).setKeyClock([this] { return clockMs; });
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
    }
    // A dialog that closed leaves no window active: the window takes the keyboard again first.
    void init()
    {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    void cleanupTestCase()
    {
        a.reset();
        w.reset();
        f.reset();
    }

    void typingIsNeverAScan_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<int>("terminator");
        for (const char* place : {"page", "dialog", "desk"})
            for (const char* kind : {"line edit", "editable combo box", "spin box", "text edit"})
                for (int gap : {5, 30, 150}) {
                    QTest::addRow("%s, %s, %d ms, Tab", place, kind, gap) << place << kind << gap << int(Qt::Key_Tab);
                    QTest::addRow("%s, %s, %d ms, Enter", place, kind, gap)
                        << place << kind << gap << int(Qt::Key_Return);
                }
    }
    void typingIsNeverAScan()
    {
        QFETCH(QString, place);
        QFETCH(QString, kind);
        QFETCH(int, gapMs);
        QFETCH(int, terminator);
        // An address as a printer's is typed, or an amount.
        const QString text =
            kind == QLatin1String("spin box") ? QStringLiteral("4021") : QStringLiteral("tcp://127.0.0.1:9100");
        clockMs += 1000;
        WindowFixture::clearToasts(w.get());
        QSignalSpy scanned(a->hardware(), &HardwareManager::barcodeScanned);
        Typed typed;
        QString page;
        if (place == QLatin1String("page")) {
            QVERIFY(w->switchToPage(QStringLiteral("settings")));
            a->settingsPage()->openHardwareSection();
            QTest::qWait(300); // the section fades in
            page = QStringLiteral("settings");
            typed = typeInto(a->settingsPage(), kind, text, gapMs, terminator);
        } else if (place == QLatin1String("dialog")) {
            QVERIFY(w->switchToPage(QStringLiteral("documents")));
            page = QStringLiteral("documents");
            whenModalShows<DocumentEditorDialog>([&](DocumentEditorDialog* d) {
                typed = typeInto(d, kind, text, gapMs, terminator);
                d->reject();
            });
            a->documentsPage()->openNewDocumentDialog(QStringLiteral("invoice"));
        } else {
            page = QStringLiteral("module_view");
            // The desk's fields are on its entry form, which its "Create Dispatch" button opens.
            whenEmbedded(a->moduleViewHost(),
                         QStringLiteral("Delivery Dispatch, Rider Tracking & Cash-on-Delivery (COD)"), [&](QDialog* d) {
                             QPushButton* open = nullptr;
                             for (QPushButton* b : d->findChildren<QPushButton*>())
                                 if (b->isVisible() && b->text().trimmed() == QLatin1String("Create Dispatch"))
                                     open = b;
                             if (open) {
                                 whenModalShows<QDialog>([&](QDialog* form) {
                                     typed = typeInto(form, kind, text, gapMs, terminator);
                                     form->reject();
                                 });
                                 open->click();
                             }
                             d->reject();
                         });
            w->launchBusinessShortcut(QStringLiteral("delivery"));
        }
        QVERIFY2(typed.ran, "no field took the focus");
        // A text edit takes the terminator too: Tab and Enter are characters in it.
        QString expected = text;
        if (kind == QLatin1String("text edit"))
            expected += terminator == Qt::Key_Tab ? u'\t' : u'\n';
        QCOMPARE(typed.text, expected);
        QCOMPARE(typed.pageAfter, page);
        QCOMPARE(scanned.count(), 0);
        // Nor did the keys become a capture for the open form.
        for (const QString& toast : WindowFixture::toastTexts(w.get()))
            QVERIFY2(!toast.startsWith(QLatin1String("Rovez Capture")), qPrintable(toast));
    }
};

ZUVENIKA_TEST_MAIN(TstTypingIsNoScan)
#include "tst_typingisnoscan.moc"
