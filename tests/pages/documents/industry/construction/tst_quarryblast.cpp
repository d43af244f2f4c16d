// The quarry-blast register on the real documents page: the peak vibration and the permit are the
// user's to enter; an unpaid invoice once they pass, the page's list showing it at once.
// The quarry blast member also runs its rows of the cases it shares (CertifyGateCases.h).
#include "../CertifyGateCases.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/QuarryBlastingOperationJob.h"

namespace {

const QString kBlastTitle = QStringLiteral("Quarry & Mining Blasting Custody & Seismograph PPV Gate (<=12 mm/s) (MNR-BLS)");
const QString kBlastBlocked = QStringLiteral("Quarry Seismograph & Blaster Gate Blocked");
// The refusal's detail line repeats its title at the start, so a change to the wording of one
// needs the same change in the other.
const QString kBlastGate = QStringLiteral("Quarry Seismograph & Blaster Gate Blocked: Peak ground vibration (<= 12.0 mm/s "
                                     "PPV) and licensed blaster permit reference are required before billing.");

} // namespace

class TstQuarryBlast : public CertifyGateCases
{
    Q_OBJECT

public:
    // Picks this member's shared rows by its code; the slots below run in addition to them.
    TstQuarryBlast() { select(QStringLiteral("MNR-BLS")); }

private slots:
    void aBlastIsInvoicedOnceItsEvidenceIsEntered_data()
    {
        QTest::addColumn<QString>("permit");
        // A negative value is a marker for the test and not a reading, so 0 and above remain
        // usable as real measurements.
        QTest::addColumn<double>("vibration"); // below 0: left unset
        QTest::addColumn<QStringList>("refusal"); // empty: invoiced
        // An unset reading has its own refusal, separate from the gate text, even though the
        // permit is filled in.
        QTest::newRow("vibration unset") << "MIN-EXP-BLST-2026-309" << -1.0
                                         << QStringList{"Not Measured",
                                                        "Enter the measured Peak Vibration; nothing was saved."};
        // The limit is inclusive: 12.0 is invoiced, while 12.5 in the next row is refused.
        QTest::newRow("exactly 12.0") << "MIN-EXP-BLST-2026-309" << 12.0 << QStringList();
        QTest::newRow("12.5") << "MIN-EXP-BLST-2026-309" << 12.5 << QStringList{kBlastBlocked, kBlastGate};
        // 7.5 is well within the limit, so only the missing permit can cause this refusal.
        QTest::newRow("blank permit") << "" << 7.5 << QStringList{kBlastBlocked, kBlastGate};
    }
    void aBlastIsInvoicedOnceItsEvidenceIsEntered()
    {
        QFETCH(QString, permit);
        QFETCH(double, vibration);
        QFETCH(QStringList, refusal);
        DocumentsFixture f;
        QVERIFY(f.open());
        f.a();
        // The page hears of the invoice only from the register itself.
        QObject::disconnect(&f.whole(), &VaultCore::dataChanged, &f.page(), nullptr);
        inDeskDialog(kBlastTitle, [&](QDialog* d) {
            const QList<QLineEdit*> lines = inputs<QLineEdit>(d);
            QDoubleSpinBox* ppv = inputs<QDoubleSpinBox>(d).value(1);
            QCOMPARE(lines[1]->text(), QString());
            // The sample permit is only a placeholder. The field itself starts empty, so the hint
            // can't count as evidence.
            QCOMPARE(lines[1]->placeholderText(), QStringLiteral("MIN-EXP-BLST-2026-309"));
            QCOMPARE(ppv->text(), QStringLiteral("\u2014 not measured \u2014"));
            lines[0]->setText(QStringLiteral("Mlolongo Quarry"));
            lines[1]->setText(permit);
            // A value below 0 leaves the box on its "not measured" text, as the user would find
            // it.
            measure(ppv, vibration);
            const QStringList shown = press(d);
            // Read before the outcomes part, so a refusal is also checked for having stored no
            // job.
            const auto jobs =
                faceOf<ConstructionVault>(f.whole()).getQuarryBlastingOperationJobs(DocumentsFixture::kTenant);
            if (!refusal.isEmpty()) {
                QCOMPARE(shown, refusal);
                QVERIFY(jobs.empty());
                // Leaves only the dialog callback; the checks below need an invoiced job.
                return;
            }
            // Guards jobs[0] as well as proving that one press stored one job.
            QCOMPARE(jobs.size(), std::size_t(1));
            const QString invoice = jobs[0].invoice_doc_number;
            QCOMPARE(shown, (QStringList{"Blast Cleared \u2014 MNR-BLS-0001", "Invoice " + invoice}));
            FinancialDocument doc;
            QVERIFY(
                f.store().findDocumentByNumber(DocumentsFixture::kTenant, QStringLiteral("invoice"), invoice, &doc));
            QCOMPARE(doc.status, QStringLiteral("unpaid"));
            // No input here sets an amount, so 750,000 comes from the form's defaults.
            QCOMPARE(doc.grand_total, 750000.0);
            // Lets the page finish its refresh before its list is read. With dataChanged
            // disconnected, the invoice appears there only if the register asked for that refresh.
            f.a().settle();
            QVERIFY(f.a().numbers().contains(invoice));
            QTableView* t = registerTable(d);
            // The literal reading is enough because the 12.0 row is the only one that gets this
            // far.
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("12.0 mm/s \u2713"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 750,000"));
            // The reading returns to unset after billing, so the next blast can't be cleared on
            // the previous one's measurement.
            QCOMPARE(ppv->text(), QStringLiteral("\u2014 not measured \u2014"));
        }, [&f] { f.page().openQuarryMiningBlastDialog(); });
    }
};

ZUVENIKA_TEST_MAIN(TstQuarryBlast)
#include "tst_quarryblast.moc"
