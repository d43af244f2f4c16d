// The equipment AMC member on the real documents page: its rows of the cases it shares
// (ServiceBillingCases.h), then its own.
#include "../ServiceBillingCases.h"

class TstEquipmentAmc : public ServiceBillingCases
{
    Q_OBJECT

public:
    TstEquipmentAmc() { select(int(SbrAmc)); }

private slots:
    // Every visit is counted, past the contracted four too, and each one's response time alone
    // decides the standing: a breach is left behind by the next visit within the hours.
    void maintenanceVisitsAreCountedWithoutEnd()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        sbrOpen(f, SbrAmc, [&](QDialog* d, QTableView* t) {
            sbrType(d, {"Prism Towers"});
            press(d);
            const struct
            {
                const char* hours;
                const char* detail;
                const char* visits;
                const char* standing;
            } visits[] = {{"4.0", "SLA Verified (4.0h)", "1 / 4 visits", "\u2713 Within SLA"},
                          {"4.1", "SLA Breach Logged (4.1h)", "2 / 4 visits", "\u26A0 SLA BREACH"},
                          {"1.5", "SLA Verified (1.5h)", "3 / 4 visits", "\u2713 Within SLA"},
                          {"2", "SLA Verified (2.0h)", "4 / 4 visits", "\u2713 Within SLA"},
                          {"72.5", "SLA Breach Logged (72.5h)", "5 / 4 visits", "\u26A0 SLA BREACH"}};
            for (const auto& v : visits) {
                answerFormPrompt(d, [&](RegisterFormDialog* prompt) {
                    QTest::keyClicks(sbrPromptFields(prompt).value(0), QString::fromUtf8(v.hours));
                    leavePrompt(prompt, PromptExit::Ok);
                });
                clearToastsOn(d->window());
                QVERIFY(pressRowButton(t, 0, kSbrActionColumn, QStringLiteral("+ Log Visit"), true));
                QCoreApplication::processEvents();
                QCOMPARE(toastTextsOn(d->window()), (QStringList{"Preventive Visit Logged", v.detail}));
                QCOMPARE(cellText(t, 0, 3), QString::fromUtf8(v.visits));
                QCOMPARE(cellText(t, 0, 4), QString::fromUtf8(v.standing));
                QCOMPARE(rowButtonTexts(t, 0, kSbrActionColumn, true), QStringList{"+ Log Visit"});
            }
        });
    }
};

ZUVENIKA_TEST_MAIN(TstEquipmentAmc)
#include "tst_equipmentamc.moc"
