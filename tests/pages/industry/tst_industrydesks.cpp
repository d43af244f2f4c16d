// The verify-and-bill desks of the sale screen on the real page and store: gate evidence starts
// unset, so a client alone is refused under the desk's gate title; the cleared choice and a typed
// reference or reading bill the receipt the toast names; the marks state what each stored record
// holds; view-only, the write check and an unreadable list.
#include "../pos/PosFixture.h"
#include "IndustryDialogDriver.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/health/AudiologyHearingAidOrder.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/VsatSatelliteBackhaulJob.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kAidTitle = QStringLiteral("Audiology, Hearing-Aid Fitting & Pure-Tone Audiogram Gate (AUD-HRG)");
const QString kLinkTitle = QStringLiteral("Enterprise VSAT, LEO Satellite & RF Link-Margin Gate (>=6 dB) (SAT-LNK)");
// The full second text of a refusal toast, compared word for word. The toast's first text is the
// part of this sentence before the colon.
const QString kAidGate = QStringLiteral("Audiology Calibration Gate Blocked: Signed pure-tone audiogram and registered "
                                        "audiologist sign-off are required before dispensing.");
const QString kLinkGate = QStringLiteral("VSAT RF Link-Margin Gate Blocked: Minimum 6.0 dB RF link margin and CAK "
                                         "frequency license reference are required before site handover.");

// Looks a receipt up by the number a stored order or job carries, which shows that the number
// leads to a real document. The lookup's own result is not passed on, so callers notice a missing
// receipt through the fields they compare.
FinancialDocument deskReceipt(PosFixture& f, const QString& number)
{
    FinancialDocument doc;
    f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("receipt"), number, &doc);
    return doc;
}

} // namespace

// Each test, and each data row, opens a PosFixture of its own. That is why the first record can be
// expected as AUD-HRG-0001 or SAT-LNK-0001 whichever tests ran before.
class TstIndustryDesks : public QObject
{
    Q_OBJECT

    static void inAidDesk(PosFixture& f, const std::function<void(QDialog*)>& act)
    {
        // The page call goes in as a callback instead of being made first, so that act receives
        // the dialog this call opens.
        inDeskDialog(kAidTitle, act, [&f] { f.page().openAudiologyHearingAidDialog(); });
    }
    static void inLinkDesk(PosFixture& f, const std::function<void(QDialog*)>& act)
    {
        inDeskDialog(kLinkTitle, act, [&f] { f.page().openVsatSatelliteLinkDialog(); });
    }

private slots:
    // QtTest runs this after every test function and every data row, failed ones included.
    void cleanup() { dropDeskAnswers(); }

    // Refusal and success happen in one open dialog. The client is typed once, before the refused
    // press, and still appears in the billed row, so a refusal has to leave the form as it was.
    void hearingAidsBillOnlyOnceTheAudiogramIsSigned()
    {
        PosFixture f;
        QVERIFY(f.open());
        // A failing QCOMPARE or QVERIFY in here returns from the lambda only, not from the test
        // function.
        inAidDesk(f, [&](QDialog* d) {
            const QList<QLineEdit*> lines = inputs<QLineEdit>(d);
            QComboBox* selector = inputs<QComboBox>(d).value(0);
            QSpinBox* aids = inputs<QSpinBox>(d).value(0);
            // Checked before lines[1] is used: the first box is the client, the second the
            // audiologist's reference.
            QCOMPARE(lines.size(), 2);
            QCOMPARE(selector->currentText(), QStringLiteral("Uncalibrated (Block)"));
            QCOMPARE(lines[1]->text(), QString());
            // The sample reference is only a placeholder. The empty text checked above is what the
            // gate gets until somebody types.
            QCOMPARE(lines[1]->placeholderText(), QStringLiteral("KMPDC-AUD-CLIN-2026-418"));
            QCOMPARE(aids->minimum(), 1);
            QCOMPARE(aids->value(), 2);

            lines[0]->setText(QStringLiteral("Mary Atieno"));
            QCOMPARE(press(d), (QStringList{"Audiology Calibration Gate Blocked", kAidGate}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            // Both sides are checked after the refusal: the store holds no order, and the table
            // has not gained a row.
            QVERIFY(faceOf<HealthVault>(f.whole()).getAudiologyHearingAidOrders(PosFixture::kTenant).empty());
            QCOMPARE(rowCount(registerTable(d)), 0);

            // The passing choice is the first item although the desk opens on the blocking one.
            // The text is compared as well, so reordered items fail here and not at the gate.
            selector->setCurrentIndex(0);
            QCOMPARE(selector->currentText(), QStringLiteral("Pure-Tone Audiogram OK \u2713"));
            // The spaces are deliberate input: the stored reference is expected trimmed, while the
            // box keeps what was typed.
            lines[1]->setText(QStringLiteral(" KMPDC-AUD-CLIN-2026-418 "));
            const QStringList done = press(d);
            // Read after the press because the receipt number only exists once the order is
            // billed; the expected toast is then built from it.
            const auto orders = faceOf<HealthVault>(f.whole()).getAudiologyHearingAidOrders(PosFixture::kTenant);
            QCOMPARE(orders.size(), std::size_t(1));
            QCOMPARE(done, (QStringList{"Hearing Aids Dispensed \u2014 AUD-HRG-0001",
                                        "Receipt " + orders[0].receipt_doc_number + receiptNotPrinted()}));
            QCOMPARE(orders[0].audiologist_reg_ref, QStringLiteral("KMPDC-AUD-CLIN-2026-418"));
            const FinancialDocument paid = deskReceipt(f, orders[0].receipt_doc_number);
            QCOMPARE(paid.payment_method, QStringLiteral("M-Pesa"));
            QCOMPARE(paid.status, QStringLiteral("paid"));
            // The total for the untouched count of 2. A record billed as one aid shows KES 140,000
            // in storedRecordsAreMarkedAsTheyStand, a difference of 125,000.
            QCOMPARE(paid.grand_total, 265000.0);
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("AUD-HRG-0001"));
            QCOMPARE(cellText(t, 0, 1),
                     QStringLiteral("Mary Atieno \u00B7 Bilateral Digital RIC Hearing Aids + Custom Ear Molds"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("KMPDC-AUD-CLIN-2026-418 \u2713"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 265,000"));
            QCOMPARE(cellText(t, 0, 4), "\u2713 " + orders[0].receipt_doc_number);
            // Each record asserts its own check: the selector is back on its blocking item.
            QCOMPARE(selector->currentText(), QStringLiteral("Uncalibrated (Block)"));
            // After a sale the client is emptied and the reference stays, so the next order needs
            // at least a name and a fresh choice in the selector.
            QCOMPARE(lines[0]->text(), QString());
            QCOMPARE(lines[1]->text(), QStringLiteral(" KMPDC-AUD-CLIN-2026-418 "));
        });
    }

    void satelliteLinksNeedTheirMeasuredMargin_data()
    {
        QTest::addColumn<double>("margin"); // below 0: left unset
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<QString>("marginCell"); // of the new row; empty: nothing stored
        // Only the title can be written here. The second text holds a receipt number not known
        // until the job is billed, so the test adds it.
        const QString done = QStringLiteral("VSAT Link Commissioned \u2014 SAT-LNK-0001");
        const QString blocked = QStringLiteral("VSAT RF Link-Margin Gate Blocked");
        // The reference is good in this row, so the missing reading alone decides. It has its own
        // toast, distinct from the gate's.
        QTest::newRow("margin unset") << -1.0 << "CAK-VSAT-RF-2026-774"
                                      << QStringList{"Not Measured",
                                                     "Enter the measured RF Link Margin; nothing was saved."}
                                      << QString();
        // The limit is inclusive: exactly 6.0 passes.
        QTest::newRow("exactly 6 dB") << 6.0 << "CAK-VSAT-RF-2026-774" << QStringList{done} << "6.0 dB \u2713";
        QTest::newRow("6.04 dB") << 6.04 << "CAK-VSAT-RF-2026-774" << QStringList{done} << "6.0 dB \u2713";
        // Refused although rounding to one decimal could lift it to 6.0, so the comparison must
        // use the unrounded reading. The row above shows rounding in the cell alone: 6.04 is
        // displayed as 6.0.
        QTest::newRow("5.95 dB") << 5.95 << "CAK-VSAT-RF-2026-774" << QStringList{blocked, kLinkGate} << QString();
        // The margin of 8.4 would pass, which leaves the reference as the only cause; one made of
        // spaces counts as missing.
        QTest::newRow("no reference") << 8.4 << "  " << QStringList{blocked, kLinkGate} << QString();
    }
    void satelliteLinksNeedTheirMeasuredMargin()
    {
        QFETCH(double, margin);
        QFETCH(QString, reference);
        QFETCH(QStringList, toast);
        QFETCH(QString, marginCell);
        PosFixture f;
        QVERIFY(f.open());
        inLinkDesk(f, [&](QDialog* d) {
            const QList<QLineEdit*> lines = inputs<QLineEdit>(d);
            QDoubleSpinBox* box = inputs<QDoubleSpinBox>(d).value(0);
            QCOMPARE(box->text(), QStringLiteral("\u2014 not measured \u2014"));
            lines[0]->setText(QStringLiteral("Kilimanjaro Mine Site"));
            lines[1]->setText(reference);
            measure(box, margin);
            const QStringList shown = press(d);
            const auto jobs = faceOf<ServicesVault>(f.whole()).getVsatSatelliteBackhaulJobs(PosFixture::kTenant);
            // An empty marginCell marks a refused row: the whole toast must match, nothing may be
            // stored, and the client must still be in its box. The return skips the checks on a
            // stored job.
            if (marginCell.isEmpty()) {
                QCOMPARE(shown, toast);
                QVERIFY(jobs.empty());
                QCOMPARE(lines[0]->text(), QStringLiteral("Kilimanjaro Mine Site"));
                return;
            }
            QCOMPARE(jobs.size(), std::size_t(1));
            QCOMPARE(shown, (QStringList{toast[0], "Receipt " + jobs[0].receipt_doc_number + receiptNotPrinted()}));
            QCOMPARE(deskReceipt(f, jobs[0].receipt_doc_number).payment_method, QStringLiteral("Bank Transfer"));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 2), marginCell);
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 540,000"));
            // A commissioned link takes its reading with it: the box is unset again, so the next
            // job cannot pass on this one's margin.
            QCOMPARE(box->text(), QStringLiteral("\u2014 not measured \u2014"));
        });
    }

    // Marks state what the stored record holds, whatever wrote it.
    void storedRecordsAreMarkedAsTheyStand()
    {
        PosFixture f;
        QVERIFY(f.open());
        AudiologyHearingAidOrder none;
        none.patient_or_ent_clinic_name = QStringLiteral("Walk-in");
        // The desk's count box starts at 1, so a count of 0 has to be stored through the vault.
        none.devices_dispensed = 0;
        FinancialDocument doc;
        QString error;
        QVERIFY2(faceOf<HealthVault>(f.whole()).verifyAudiogramAndBillHearingAid(PosFixture::kTenant, none, false,
                                                                                 QString(), &doc, &error),
                 qPrintable(error));
        VsatSatelliteBackhaulJob weak;
        weak.enterprise_or_mine_site_client = QStringLiteral("Lodwar Camp");
        weak.rf_link_margin_db = 5.0;
        weak.cak_frequency_license_ref = QStringLiteral("CAK-1");
        // Besides storing the job, the call has to fill in weak's receipt number, which is cut out
        // of the stored text further down.
        QVERIFY(faceOf<ServicesVault>(f.whole()).verifyRfMarginAndBillVsat(PosFixture::kTenant, weak, false, QString(),
                                                                           &doc, &error));
        inAidDesk(f, [&](QDialog* d) {
            // A stored count of 0 bills as one aid; no reference, no mark.
            QCOMPARE(cellText(registerTable(d), 0, 3), QStringLiteral("KES 140,000"));
            QCOMPARE(cellText(registerTable(d), 0, 2), QStringLiteral("(not verified)"));
        });
        // The same record without its receipt number.
        const QString key = QStringLiteral("vsat_satellite_backhaul_jobs_") + PosFixture::kTenant;
        // The stored text is edited directly, and before the desk opens, so that its rows are read
        // from the changed record.
        QString stored = f.store().getSecret(key);
        stored.replace(weak.receipt_doc_number, QString());
        QVERIFY(f.store().setSecret(key, stored));
        inLinkDesk(f, [&](QDialog* d) {
            // The reading is still shown, but 5.0 is under the 6.0 limit and gets no check mark.
            QCOMPARE(cellText(registerTable(d), 0, 2), QStringLiteral("5.0 dB (not verified)"));
            QCOMPARE(cellText(registerTable(d), 0, 4), QStringLiteral("\u2014"));
        });
    }

    void viewOnlyDisablesTheActionAndAQueuedClickStoresNothing()
    {
        PosFixture f;
        QVERIFY(f.open());
        // The role is set before the desk opens, so the dialog is built under it.
        QVERIFY(f.operateAs({{QStringLiteral("modules.use"), AccessLevel::ViewOnly}}));
        inAidDesk(f, [&](QDialog* d) {
            QPushButton* action = primaryButton(d);
            QVERIFY(!action->isEnabled());
            QCOMPARE(action->toolTip(), QStringLiteral("Restricted by RBAC: View-Only permission"));
            QVERIFY(closeButton(d)->isEnabled());
            // The form is filled so that the gate would pass; the refusal can then only come from
            // the missing permission.
            inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Mary"));
            inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KMPDC-1"));
            inputs<QComboBox>(d)[0]->setCurrentIndex(0);
            // Cleared first, so the warning found below belongs to this click.
            clearToastsOn(d->window());
            // click() does nothing on a disabled button, so the signal is emitted directly to
            // reach the handler behind it, as a click already queued would.
            emit action->clicked();
            QVERIFY(newestToastIsWarningOn(d->window()));
            QVERIFY(faceOf<HealthVault>(f.whole()).getAudiologyHearingAidOrders(PosFixture::kTenant).empty());
            // Nothing can be typed into a cell.
            QCOMPARE(registerTable(d)->editTriggers(), QAbstractItemView::NoEditTriggers);
        });
    }

    void anUnreadableListIsWarnedOfAndKept()
    {
        PosFixture f;
        QVERIFY(f.open());
        const QString key = QStringLiteral("audiology_hearing_aid_orders_") + PosFixture::kTenant;
        QVERIFY(f.store().setSecret(key, QStringLiteral("{bad")));
        inAidDesk(f, [&](QDialog* d) {
            // Polled, since the warning may appear only after the event loop has run.
            QTRY_VERIFY(toastTextsOn(d->window()).contains(QStringLiteral("Records unreadable")));
            QVERIFY(toastTextsOn(d->window()).join(u' ').contains(QStringLiteral("audiology_hearing_aid_orders_")));
            QCOMPARE(rowCount(registerTable(d)), 0);
            // All the evidence is given, so the gate has no objection. The toast keeps the gate's
            // title, but its text names the unreadable list.
            inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Mary"));
            inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KMPDC-1"));
            inputs<QComboBox>(d)[0]->setCurrentIndex(0);
            QCOMPARE(press(d), (QStringList{"Audiology Calibration Gate Blocked",
                                            "Stored records could not be read (audiology_hearing_aid_orders_); "
                                            "nothing was changed."}));
        });
        // The broken text must survive the attempted sale; a save would have replaced it with a
        // list holding just the new order.
        QCOMPARE(f.store().getSecret(key), QStringLiteral("{bad"));
    }
};

ZUVENIKA_TEST_MAIN(TstIndustryDesks)
#include "tst_industrydesks.moc"
