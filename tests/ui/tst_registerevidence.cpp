// A prompt for the evidence a row action's check reads: its fields start empty, OK is enabled only
// while every one holds a value (a text not blank, a number within its range in the English form),
// Escape and Cancel end it with nothing run, and the values reach the caller trimmed.
#include "TestRegistry.h"

#include "ui/registers/RegisterFormDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace zuvenika;

namespace {

// The tests reach these fields by position, 0 for the reference and 1 for the amount, so
// reordering them breaks every test here. Both are of kind Text; the amount is held to a number by
// its 1 to 100 range.
constexpr RegisterField kEvidenceFields[] = {
    {.kind = RegisterField::Kind::Text, .label = "Paid customs ex-bond entry ref:"},
    {.kind = RegisterField::Kind::Text, .label = "Counted amount:", .minimum = 1, .maximum = 100}};
constexpr RegisterSheet kEvidence{.title = "Ex-Bond 50u \u2014 BND-WHS-0001",
                                  .form = {.panel = RegisterForm::Panel::FormRows, .fields = kEvidenceFields},
                                  .evidence = true};

QLineEdit* amountBox(RegisterFormDialog& prompt)
{
    return prompt.fields().edit(1);
}

// Sends the text key by key, so the box handles each character as typed input, which setText would
// bypass.
void typeNumber(QLineEdit* line, const QString& text)
{
    QTest::keyClicks(line, text);
}

} // namespace

class TstRegisterEvidence : public QObject
{
    Q_OBJECT

private slots:
    // Each refused row after the first spoils just one field and leaves the other acceptable, so a
    // failure points at a single rule. The column names must match the QFETCH names in the test.
    void okWaitsForEveryValue_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("ok");
        QTest::newRow("nothing typed") << "" << "" << false;
        QTest::newRow("a blank reference") << "   " << "5" << false;
        QTest::newRow("no amount") << "EXB-1" << "" << false;
        QTest::newRow("amount out of range") << "EXB-1" << "0.5" << false;
        // The comma must not simply be dropped: that would leave 15, which is in range, and OK
        // would be enabled.
        QTest::newRow("a comma for the point") << "EXB-1" << "1,5" << false;
        QTest::newRow("both given") << "EXB-1" << "12.5" << true;
    }
    void okWaitsForEveryValue()
    {
        QFETCH(QString, reference);
        QFETCH(QString, amount);
        QFETCH(bool, ok);
        RegisterFormDialog prompt(kEvidence, nullptr, QStringLiteral("KES"));
        QLineEdit* ref = prompt.fields().edit(0);
        QCOMPARE(ref->text(), QString());
        QCOMPARE(amountBox(prompt)->text(), QString());
        QVERIFY(!prompt.okButton()->isEnabled());
        QTest::keyClicks(ref, reference);
        if (!amount.isEmpty())
            typeNumber(amountBox(prompt), amount);
        // Compares both ways, so an OK button enabled too early fails as surely as one that stays
        // disabled.
        QVERIFY2(prompt.okButton()->isEnabled() == ok, qPrintable(amountBox(prompt)->text()));
    }

    void theValuesReachTheCallerTrimmed()
    {
        RegisterFormDialog prompt(kEvidence, nullptr, QStringLiteral("KES"));
        QString passed;
        double counted = 0;
        // The lambda writes to locals by reference, which is sound because they outlive exec().
        // Returning true lets the prompt be accepted.
        prompt.setCheck([&] {
            passed = prompt.fields().text(0);
            counted = prompt.fields().value(1);
            return true;
        });
        QTest::keyClicks(prompt.fields().edit(0), QStringLiteral("  EXB-2026-0042  "));
        typeNumber(amountBox(prompt), QStringLiteral("42.5"));
        // Queued before exec() because that call blocks; the click is delivered once the dialog's
        // event loop runs.
        QTimer::singleShot(0, prompt.okButton(), &QPushButton::click);
        QCOMPARE(prompt.exec(), int(QDialog::Accepted));
        QCOMPARE(passed, QStringLiteral("EXB-2026-0042"));
        QCOMPARE(counted, 42.5);
    }

    void escapeAndCancelRunNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape") << true;
        QTest::newRow("cancel") << false;
    }
    void escapeAndCancelRunNothing()
    {
        QFETCH(bool, escape);
        RegisterFormDialog prompt(kEvidence, nullptr, QStringLiteral("KES"));
        bool checked = false;
        // The assignment also yields true, so the check would pass if it ran, and the flag would
        // show it.
        prompt.setCheck([&] { return checked = true; });
        // Both fields get acceptable values, so the rejection comes from Escape or Cancel and not
        // from an incomplete prompt.
        QTest::keyClicks(prompt.fields().edit(0), QStringLiteral("EXB-1"));
        typeNumber(amountBox(prompt), QStringLiteral("5"));
        QTimer::singleShot(0, &prompt, [&] {
            if (escape) {
                QTest::keyClick(&prompt, Qt::Key_Escape);
                return;
            }
            // Cancel is found by its caption with the mnemonic ampersand removed; text() returns a
            // copy, so the button's label is unchanged.
            for (QPushButton* b : prompt.findChildren<QPushButton*>())
                if (b != prompt.okButton() && b->text().remove(u'&') == QLatin1String("Cancel"))
                    b->click();
        });
        QCOMPARE(prompt.exec(), int(QDialog::Rejected));
        QVERIFY(!checked);
    }
};

ZUVENIKA_TEST_MAIN(TstRegisterEvidence)
#include "tst_registerevidence.moc"
