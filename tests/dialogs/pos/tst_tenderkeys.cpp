// Keys typed into the tender dialogs with the scanner filter installed, at a scanner's pace, at a
// quick typist's and at a slow one's: every key reaches the dialog, the amount or code is what
// was typed, Enter confirms, and nothing is taken as a scan (so no capture, no clipboard).
#include "TestRegistry.h"
#include "HardwareManagerTestAccess.h"
#include "TempStore.h"

#include "dialogs/MpesaPromptDialog.h"
#include "dialogs/pos/CashTenderedDialog.h"
#include "dialogs/pos/MpesaManualDialog.h"
#include "dialogs/pos/SplitTenderDialog.h"
#include "services/hardware/HardwareManager.h"
#include "services/hardware/HardwareRoleConfig.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A dialog as the page opens it, the field the cashier types into and what the dialog holds.
struct Tender
{
    std::unique_ptr<QDialog> dialog;
    QWidget* field = nullptr;
    std::function<QString()> held;
};
using TenderMaker = std::function<Tender()>;

QString amountText(const QDoubleSpinBox* box)
{
    return QString::number(box->value(), 'f', 2);
}

Tender cashTendered()
{
    auto* d = new CashTenderedDialog(500, QStringLiteral("KES"), false, QString());
    auto* box = d->findChild<QDoubleSpinBox*>();
    return {std::unique_ptr<QDialog>(d), box, [box] { return amountText(box); }};
}

Tender splitTender()
{
    // Without an M-Pesa leg (it would want a phone and a code): cash settles the whole split.
    SplitTenderDialog::Setup setup;
    setup.methods.mpesaManual = false;
    auto* d = new SplitTenderDialog(500, QStringLiteral("KES"), false, setup);
    auto* box = d->findChild<QDoubleSpinBox*>(QStringLiteral("SplitCashAmount"));
    return {std::unique_ptr<QDialog>(d), box, [box] { return amountText(box); }};
}

Tender manualMpesa()
{
    auto* d = new MpesaManualDialog(nullptr, nullptr, 500, QStringLiteral("KES"), false,
                                    QStringLiteral("0712345678"));
    QLineEdit* code = nullptr;
    for (QLineEdit* e : d->findChildren<QLineEdit*>())
        if (e->text().isEmpty())
            code = e;
    return {std::unique_ptr<QDialog>(d), code, [d] { return d->enteredCode(); }};
}

Tender stkPrompt()
{
    auto* d = new MpesaPromptDialog(nullptr, nullptr, 500, QStringLiteral("KES"), QString(), QString(),
                                    QStringLiteral("Sale"));
    auto* phone = d->findChild<QLineEdit*>(QStringLiteral("MpesaPromptPhone"));
    return {std::unique_ptr<QDialog>(d), phone, [d] { return d->enteredPhone(); }};
}

// Counts the Enter presses that reach a widget (the application's filters see a key first).
class EnterCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(event)->key();
            count += k == Qt::Key_Return || k == Qt::Key_Enter;
        }
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(TenderMaker)

class TstTenderKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(t.open()); }

    void typedKeysStayTyping_data()
    {
        QTest::addColumn<TenderMaker>("make");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("confirms"); // the STK prompt's Enter sends a prompt instead (no gateway here)
        QTest::addColumn<int>("keyMs");
        struct Row
        {
            const char* name;
            TenderMaker make;
            const char* typed;
            const char* held;
            bool confirms;
        };
        const Row rows[] = {
            {"cash tendered", cashTendered, "1000", "1000.00", true},
            {"split tender", splitTender, "1000", "1000.00", true},
            {"manual M-Pesa", manualMpesa, "QAB1C2D3E4", "QAB1C2D3E4", true},
            {"STK prompt", stkPrompt, "0712345678", "0712345678", false},
        };
        for (const Row& r : rows)
            for (int ms : {5, 40, 150})
                QTest::addRow("%s, %d ms a key", r.name, ms)
                    << r.make << QString::fromLatin1(r.typed) << QString::fromLatin1(r.held) << r.confirms << ms;
    }
    void typedKeysStayTyping()
    {
        QFETCH(TenderMaker, make);
        QFETCH(QString, typed);
        QFETCH(int, keyMs);
        QFETCH(bool, confirms);
        HardwareManager hw(&t.store());
        hw.saveConfig(HardwareRoleConfig());
        qint64 clockMs = 100000;
        HardwareManagerTestAccess(hw).setKeyClock([&clockMs] { return clockMs; });
        Tender tender = make();
        QVERIFY(tender.field);
        tender.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(tender.dialog.get()));
        tender.dialog->activateWindow();
        tender.field->setFocus();
        QTRY_VERIFY(tender.field->hasFocus());
        // Whatever the dialog pre-filled is replaced by what is typed, as a cashier's select-all does.
        if (auto* box = qobject_cast<QDoubleSpinBox*>(tender.field))
            box->selectAll();
        else
            static_cast<QLineEdit*>(tender.field)->selectAll();
        hw.installGlobalScannerFilter(tender.dialog.get());
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QSignalSpy scanned(&hw, &HardwareManager::barcodeScanned);
        EnterCounter enters;
        tender.field->installEventFilter(&enters);
        QWindow* window = tender.dialog->windowHandle();
        for (QChar c : typed) {
            clockMs += keyMs;
            QTest::keyEvent(QTest::Press, window, char(c.unicode()));
        }
        clockMs += keyMs;
        QTest::keyEvent(QTest::Press, window, Qt::Key_Return);

        QCOMPARE(int(scanned.count()), 0);
        QCOMPARE(enters.count, 1);
        QTEST(tender.held(), "held");
        QCOMPARE(tender.dialog->result() == QDialog::Accepted, confirms);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QCOMPARE(HardwareManagerTestAccess(hw).scannerBuffer(), QString());
    }

private:
    TempStore t;
};

ZUVENIKA_TEST_MAIN(TstTenderKeys)
#include "tst_tenderkeys.moc"
