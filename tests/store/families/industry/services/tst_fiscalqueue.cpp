// The fiscal invoice queue: the entry's code keyed with the tenant's code key (never the bare digest
// of data anyone holds), the link only with a configured base address, the local status words, and
// a batch that marks the queue signed in one write, with no network call anywhere.
#include "../../StockFamilyChecks.h"
#include "LoopbackHttpServer.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/StatutoryFiscalQueueEntry.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Queues and signs invoices through the store and recomputes their codes independently to compare.
// init() gives each test and data row its own store, so queue numbers start at FSC-QRY-0001 and
// there is no code key until an invoice is accepted. enqueueOrSignFiscalInvoice() fills in the
// entry it is given, with its flag choosing between queued and signed, and
// retryOfflineFiscalQueueBatch() later signs what was queued. The tests read the entry, the stored
// queue, the secrets and the audit summaries to see what each call left behind.
class TstFiscalQueue : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // Sets just the three fields a caller must supply; the store fills in the number, the status
    // and the code when the entry is queued.
    static StatutoryFiscalQueueEntry invoice(const QString& reference, double taxable, double vat)
    {
        StatutoryFiscalQueueEntry e;
        e.invoice_doc_number = reference;
        e.taxable_amount = taxable;
        e.vat_amount = vat;
        return e;
    }
    // The code as the tenant's key makes it from the entry's text.
    QString keyedCodeOf(const QString& text)
    {
        const QByteArray key = db().getSecret(QStringLiteral("industry_code_key_t1")).toUtf8();
        return QStringLiteral("CU-SIG-")
            + QString::fromLatin1(QMessageAuthenticationCode::hash(text.toUtf8(), key, QCryptographicHash::Sha256)
                                      .toHex()
                                      .left(16))
                  .toUpper();
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void anInvoiceNeedsItsReferenceAndAmount_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<double>("taxable");
        QTest::addColumn<double>("vat");
        QTest::addColumn<bool>("accepted");
        // The gross decides, not the taxable amount: 0 + 0.01 is enough.
        QTest::newRow("VAT of a cent alone") << "INV-1" << 0.0 << 0.01 << true;
        // 0.003 + 0.002 = 0.005 is positive, yet refused as less than a cent.
        QTest::newRow("a gross of half a cent") << "INV-1" << 0.003 << 0.002 << false;
        QTest::newRow("a reference of spaces") << "   " << 1000.0 << 160.0 << false;
    }
    void anInvoiceNeedsItsReferenceAndAmount()
    {
        QFETCH(QString, reference);
        QFETCH(double, taxable);
        QFETCH(double, vat);
        QFETCH(bool, accepted);
        StatutoryFiscalQueueEntry e = invoice(reference, taxable, vat);
        QString error;
        QCOMPARE(faceOf<ServicesVault>(t->whole()).enqueueOrSignFiscalInvoice("", e, false, &error), accepted);
        // A refused entry must not be kept in the queue, not even as a draft.
        QCOMPARE(faceOf<ServicesVault>(t->whole()).getStatutoryFiscalQueue("t1").size(), size_t(accepted ? 1 : 0));
        if (!accepted) {
            QCOMPARE(error, QStringLiteral("Enter invoice reference number and positive invoice amount."));
            QCOMPARE(eventsOf(db(), "fiscal_invoice_signature"), 0);
            QVERIFY(db().getSecret("industry_code_key_t1").isEmpty()); // a refusal makes no key
        }
    }

    // The code is keyed: the trimmed reference in the text, the buyer out of it, the same data giving
    // the same code under one key and another under another, and never the bare digest.
    void theCodeIsKeyed()
    {
        StatutoryFiscalQueueEntry e = invoice(" INV-0042 ", 1000, 160);
        // The time is part of the signed text, so it is fixed here. The code expected below holds
        // only if the store keeps a time it is given.
        e.created_at = QStringLiteral("2026-03-01T10:00:00.000Z");
        QString error;
        QVERIFY2(faceOf<ServicesVault>(t->whole()).enqueueOrSignFiscalInvoice("", e, false, &error), qPrintable(error));
        // The reference is trimmed for the code alone; the entry and the stored queue keep the
        // spaces as typed.
        QCOMPARE(e.invoice_doc_number, QStringLiteral(" INV-0042 "));
        QCOMPARE(faceOf<ServicesVault>(t->whole()).getStatutoryFiscalQueue("t1").front().invoice_doc_number,
                 QStringLiteral(" INV-0042 "));
        QCOMPARE(e.customer_name, QStringLiteral("Retail Tax Buyer"));
        QVERIFY(QRegularExpression("^CU-SIG-[0-9A-F]{16}$").match(e.control_unit_signature_hash).hasMatch());
        // Tenant, queue number, trimmed reference, gross with two decimals (1000 + 160 = 1160.00)
        // and creation time, joined by bars. A change in the order or the format of these parts
        // gives another code for the same invoice.
        const QString text = QStringLiteral("t1|FSC-QRY-0001|INV-0042|1160.00|2026-03-01T10:00:00.000Z");
        QCOMPARE(e.control_unit_signature_hash, keyedCodeOf(text));
        // The same text, cut and case without the key: anyone who holds the invoice data could
        // compute this one.
        const QString bare = QStringLiteral("CU-SIG-")
            + QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(16))
                  .toUpper();
        QVERIFY(e.control_unit_signature_hash != bare);
        // The same data for another buyer, under the same key: the same code.
        StatutoryFiscalQueueEntry again = invoice("INV-0042", 1000, 160);
        // Number and time are copied from the first entry because both are in the signed text; the
        // buyer is then the one difference left that could change the code.
        again.fiscal_queue_number = QStringLiteral("FSC-QRY-0001");
        again.created_at = e.created_at;
        again.customer_name = QStringLiteral("Jumbo Traders");
        QVERIFY(faceOf<ServicesVault>(t->whole()).enqueueOrSignFiscalInvoice("", again, false, nullptr));
        QCOMPARE(again.control_unit_signature_hash, e.control_unit_signature_hash);
        // Under another key: another code.
        QVERIFY(db().setSecret("industry_code_key_t1", QString(64, QLatin1Char('7'))));
        StatutoryFiscalQueueEntry other = again;
        // The copy is queued without the id it may have brought along, while the fields that go
        // into the code stay the same.
        other.id.clear();
        QVERIFY(faceOf<ServicesVault>(t->whole()).enqueueOrSignFiscalInvoice("", other, false, nullptr));
        QVERIFY(other.control_unit_signature_hash != e.control_unit_signature_hash);
        // The helper now reads the replaced key, so this shows that the store took up the new key
        // as well, not merely that the code differs.
        QCOMPARE(other.control_unit_signature_hash, keyedCodeOf(text));
        // The key is in no text the queue keeps or writes.
        const QString key = db().getSecret("industry_code_key_t1");
        // The key is looked for in the stored queue and, below, in the audit summaries, the two
        // places where these calls leave text.
        QVERIFY(!db().getSecret("statutory_fiscal_queue_t1").contains(key));
        for (const QString& summary : summariesOf(db(), "fiscal_invoice_signature"))
            QVERIFY(!summary.contains(key));
    }

    void theLinkNeedsAConfiguredAddress_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("none configured") << "";
        QTest::newRow("configured") << "https://verify.example.test";
    }
    void theLinkNeedsAConfiguredAddress()
    {
        QFETCH(QString, base);
        if (!base.isEmpty())
            QVERIFY(db().setSecret("fiscal_queue_verify_base_url", base));
        // The entry is queued, not signed, and still gets its code and its link.
        StatutoryFiscalQueueEntry e = invoice("INV-7", 100, 16);
        QVERIFY(faceOf<ServicesVault>(t->whole()).enqueueOrSignFiscalInvoice("", e, true, nullptr));
        // The path is added to the base address as it stands, so the address configured here has
        // no slash at its end. Without an address the link stays empty instead of pointing
        // nowhere.
        QCOMPARE(e.qr_verification_url,
                 base.isEmpty() ? QString() : base + "/zuvenika/verify?cu=" + e.control_unit_signature_hash);
    }

    // Queued and signed entries say what happened locally, and the batch marks the queue signed
    // once, with one event; a peer at the configured address hears nothing throughout.
    void theBatchMarksTheQueueSigned()
    {
        // A real listener on this machine is set as the verify address, so a request sent there
        // would be counted.
        LoopbackHttpServer peer;
        QVERIFY(peer.listen());
        QVERIFY(db().setSecret("fiscal_queue_verify_base_url", peer.baseUrl()));
        // Four entries, of which the second is signed at once. That leaves three for the batch and
        // makes FSC-QRY-0002 the entry it must pass over.
        for (const bool offline : {true, false, true, true}) {
            StatutoryFiscalQueueEntry e = invoice("INV-9", 500, 80);
            QVERIFY(faceOf<ServicesVault>(t->whole()).enqueueOrSignFiscalInvoice("", e, offline, nullptr));
            QCOMPARE(e.status, offline ? QStringLiteral("queued_local") : QStringLiteral("signed_local"));
        }
        // Looks at the stored text before the batch runs: a queued or signed entry must not claim
        // to have been sent.
        const QString before = db().getSecret("statutory_fiscal_queue_t1");
        QVERIFY(!before.contains("transmitted"));
        for (const QString& summary : summariesOf(db(), "fiscal_invoice_signature"))
            QVERIFY2(!summary.contains("transmitted"), qPrintable(summary));
        // Made after the four entries are stored, so it counts the batch's own signal: one for
        // three entries, as they are saved together.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        int count = -1;
        QVERIFY(faceOf<ServicesVault>(t->whole()).retryOfflineFiscalQueueBatch("", &count));
        QCOMPARE(count, 3);
        QCOMPARE(changed.count(), 1);
        const std::vector<StatutoryFiscalQueueEntry> queue = faceOf<ServicesVault>(t->whole()).getStatutoryFiscalQueue("t1");
        for (const StatutoryFiscalQueueEntry& e : queue) {
            QCOMPARE(e.status, QStringLiteral("signed_local"));
            // The batch adds an attempt to the entries it signs; the one signed earlier stays at
            // 0.
            QCOMPARE(e.retry_attempts, e.fiscal_queue_number == "FSC-QRY-0002" ? 0 : 1);
        }
        QCOMPARE(summariesOf(db(), "fiscal_offline_queue_retransmitted"),
                 QStringList{"Signed locally 3 queued fiscal invoice signature(s); nothing was transmitted"});
        // With nothing left in the queue the call still succeeds, but adds neither a signal nor an
        // event to those of the first run.
        QVERIFY(faceOf<ServicesVault>(t->whole()).retryOfflineFiscalQueueBatch("", &count));
        QCOMPARE(count, 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(eventsOf(db(), "fiscal_offline_queue_retransmitted"), 1);
        // Lets the event loop run for a moment, so that a request started in the background would
        // reach the listener before the count is read.
        QTest::qWait(100);
        QCOMPARE(peer.requestCount(), 0);
    }

    void anUnreadableQueueIsNotMarked()
    {
        // This text is not valid JSON. Treating it as an empty queue and saving would destroy the
        // stored entries, so the batch must refuse and leave the text exactly as it was.
        QVERIFY(db().setSecret("statutory_fiscal_queue_t1", "{bad"));
        int count = -1;
        QString error;
        QVERIFY(!faceOf<ServicesVault>(t->whole()).retryOfflineFiscalQueueBatch("", &count, &error));
        // The count is set to 0 on failure as well, replacing the -1 from above.
        QCOMPARE(count, 0);
        QCOMPARE(error, QStringLiteral("Stored records could not be read (statutory_fiscal_queue_); nothing was changed."));
        QCOMPARE(db().getSecret("statutory_fiscal_queue_t1"), QStringLiteral("{bad"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFiscalQueue)
#include "tst_fiscalqueue.moc"
