// Payment references of documents: a code stored by a sale or a split leg is found in its stored
// form, per tenant, newest document first; the keyed-hash index follows every metadata writer and
// deletions, survives a reopen, is filled for the documents of an older store, and a look-up still
// finds a code when the index could not be filled.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "RecordBuilders.h"
#include "TempStore.h"

#include "core/Clock.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/sales/PosCartItem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// An empty object becomes a null string instead of the text "{}", so a document built from it
// carries no metadata text at all.
QString compactJson(const QJsonObject& o)
{
    return o.isEmpty() ? QString() : QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Two legs, and just the second names a reference, so a reader of split_tenders has to go on past
// a leg without one. The phone number beside it is a value that must not be mistaken for the code.
QJsonObject splitMetadata(const QString& legReference)
{
    return QJsonObject{{"split_tenders", QJsonArray{QJsonObject{{"method", "Cash"}, {"amount", 50.0}},
                                                    QJsonObject{{"method", "M-Pesa Manual"},
                                                                {"amount", 70.0},
                                                                {"phone", "254712345678"},
                                                                {"reference", legReference}}}}};
}

// Goes with saveDocument and skips the sale path, which lets a test choose the tenant, number and
// creation time itself. Without createdAt the field stays null.
FinancialDocument plainDoc(const QString& tenant, const QString& number, const QJsonObject& meta,
                           const QString& createdAt = QString())
{
    FinancialDocument d;
    // A new id for each call keeps two documents naming the same code as separate rows; saving the
    // same object again reuses its id and so replaces the document.
    d.id = VaultCore::newUuid();
    d.tenant_id = tenant;
    d.doc_type = QStringLiteral("receipt");
    d.doc_number = number;
    d.created_at = createdAt;
    d.metadata = compactJson(meta);
    return d;
}

} // namespace

// Each test runs on a store of its own, made in init and dropped in cleanup, so the row counts
// below start from zero.
class TstPaymentReferences : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;
    // Made anew for each test with a stock of 50, the figure the last test compares against after
    // a refused sale.
    InventoryItem soap;

    // A one-line cash sale of tenant t1 with the metadata given; its number, empty when refused.
    QString sell(const QJsonObject& meta, QString* error = nullptr)
    {
        FinancialDocument d;
        d.tenant_id = QStringLiteral("t1");
        d.payment_method = QStringLiteral("M-Pesa Manual");
        d.metadata = compactJson(meta);
        PosCartItem line;
        line.item = soap;
        line.qty = 1;
        // completePosSale writes the new number into d, so it is read after the call and just on
        // success. A refused sale gives an empty string, with the reason in error when the caller
        // passed one.
        return t->store().completePosSale(d, {line}, error) ? d.doc_number : QString();
    }
    // Folds "no such code" and a failed look-up into one empty string. A test that needs the
    // returned bool itself calls the store directly.
    QString found(const QString& tenant, const QString& reference)
    {
        QString number;
        return t->store().findDocumentByPaymentReference(tenant, reference, &number) ? number : QString();
    }
    // Counts the entries of all tenants, reading the database file beside the store, so entries
    // that a look-up would not return still show up here.
    int indexRows()
    {
        RawSqlite raw(t->dbPath(), true);
        return raw.scalar("SELECT COUNT(*) FROM payment_references").toInt();
    }
    // The store as it was before references were indexed: no table, no marker, no trigger.
    void dropIndex()
    {
        // Needs the store closed, so that the next open meets the older schema. QVERIFY returns
        // from this helper alone: a failed drop is recorded, but the calling test runs on.
        RawSqlite raw(t->dbPath());
        QVERIFY(raw.exec("DROP TRIGGER payment_references_follow_documents; DROP TABLE payment_references; "
                         "DROP TABLE payment_references_filled;"));
    }

private slots:
    // The fixed time is shared by the whole process, which is why cleanupTestCase has to clear it
    // again. Sales made through sell have no date of their own and depend on it.
    void initTestCase() { Clock::setFixedNow(QDateTime(QDate(2026, 4, 2), QTime(10, 0), Qt::UTC)); }
    void cleanupTestCase() { Clock::clearFixedNow(); }
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
        soap = makeItem("t1", QString(), "Soap", 50, 120);
        QVERIFY(t->store().upsertInventoryItem(soap, false));
    }
    void cleanup() { t.reset(); }

    // Each row pairs the metadata as stored with the code as a person would type it; both sides
    // must come down to the same form for the look-up to match.
    void storedCodeFoundInStoredForm_data()
    {
        QTest::addColumn<QJsonObject>("meta");
        QTest::addColumn<QString>("typed");
        // Without spaces and dash and in upper case, " qhx7 y2k9-lm " becomes QHX7Y2K9LM, the
        // stored code.
        QTest::newRow("manual code, typed with spaces, dashes and lower case")
            << QJsonObject{{"payment_reference", "QHX7Y2K9LM"}, {"mpesa_mode", "manual"}} << " qhx7 y2k9-lm ";
        // The reverse of the row above: here the stored value holds the spaces, dash and lower
        // case, so the form has to be applied when the entry is written too, not just to the typed
        // text.
        QTest::newRow("older code stored as typed")
            << QJsonObject{{"payment_reference", " qhx7-y2k9lm "}} << "QHX7Y2K9LM";
        QTest::newRow("split leg") << splitMetadata("RKT55AB901") << "rkt55ab901";
        // JSON holds the number as a double; it must turn into the digits 88812345, with no
        // decimal point or exponent, or the typed code would hash to something else.
        QTest::newRow("reference stored as a number") << QJsonObject{{"payment_reference", 88812345.0}} << "88812345";
    }
    void storedCodeFoundInStoredForm()
    {
        QFETCH(QJsonObject, meta);
        QFETCH(QString, typed);
        QString error;
        const QString number = sell(meta, &error);
        QVERIFY2(!number.isEmpty(), qPrintable(error));
        QCOMPARE(found("t1", typed), number);
        // What the index keeps is a keyed hash, never the code itself.
        RawSqlite raw(t->dbPath(), true);
        // The pattern is the normalised code between two % signs, so a code embedded in a longer
        // value would be caught as well. LIKE ignores ASCII case in SQLite, so a lower-case copy
        // would match too.
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM payment_references WHERE ref_lookup LIKE ?",
                            {QStringLiteral("%") + VaultCore::paymentReferenceForm(typed) + "%"})
                     .toInt(),
                 0);
    }

    void otherCodesNotFound()
    {
        // promo_code looks just like a reference, letters and digits mixed, so the later check
        // shows that the key decides what is indexed and not the look of the value.
        QVERIFY(!sell(QJsonObject{{"payment_reference", "QHX7Y2K9LM"}, {"promo_code", "SAVE2026X"}}).isEmpty());
        FinancialDocument other = plainDoc("t2", "RCP-202604-0001", QJsonObject{{"payment_reference", "TZA1234567"}});
        QVERIFY(t->store().saveDocument(other, false));

        QVERIFY(found("t1", "TZA1234567").isEmpty());  // another business's code
        QVERIFY(found("t1", "SAVE2026X").isEmpty());   // not a payment reference
        QVERIFY(found("t1", "QHX7Y2K9L").isEmpty());   // a code one character short
        // Nothing is left of " - " once spaces and dashes are dropped; an empty code must match no
        // document.
        QVERIFY(found("t1", " - ").isEmpty());
        QCOMPARE(found("t2", "tza1234567"), QStringLiteral("RCP-202604-0001"));
        t->store().close();
        // The line before closing found this same code, so the false comes from the closed store
        // and not from a missing entry.
        QVERIFY(!t->store().findDocumentByPaymentReference("t2", "TZA1234567"));
    }

    // Saved in the order January, March, February: the expected March document is neither the
    // first nor the last written, so insertion order cannot give the right answer. It also names
    // the code in a split leg and in lower case, which puts both kinds of reference into one
    // comparison.
    void newestDocumentNamingTheCode()
    {
        const QJsonObject meta{{"payment_reference", "QHX7Y2K9LM"}};
        QVERIFY(t->store().saveDocument(plainDoc("t1", "RCP-202601-0007", meta, "2026-01-10T08:00:00.000Z"), false));
        QVERIFY(t->store().saveDocument(plainDoc("t1", "RCP-202603-0002", splitMetadata("qhx7y2k9lm"),
                                                 "2026-03-20T08:00:00.000Z"),
                                        false));
        QVERIFY(t->store().saveDocument(plainDoc("t1", "RCP-202602-0004", meta, "2026-02-10T08:00:00.000Z"), false));
        QCOMPARE(found("t1", "QHX7Y2K9LM"), QStringLiteral("RCP-202603-0002"));
    }

    // One document id runs through all the steps, so each writer has to remove the entries left by
    // the one before it as well as add its own.
    void indexFollowsMetadataWriters()
    {
        FinancialDocument d = plainDoc("t1", "INV-202604-0001", QJsonObject{{"payment_reference", "AAA111BBB2"}});
        QVERIFY(t->store().saveDocument(d, false));
        QCOMPARE(found("t1", "AAA111BBB2"), d.doc_number);

        // Saved again with another reference: only the new one names it.
        d.metadata = compactJson(QJsonObject{{"payment_reference", "CCC333DDD4"}});
        QVERIFY(t->store().saveDocument(d, false));
        QVERIFY(found("t1", "AAA111BBB2").isEmpty());
        QCOMPARE(found("t1", "CCC333DDD4"), d.doc_number);

        // The metadata replaced whole, as fiscal signing and payments do.
        QVERIFY(t->store().updateDocumentMetadata(d.id, compactJson(splitMetadata("EEE555FFF6"))));
        QVERIFY(found("t1", "CCC333DDD4").isEmpty());
        QCOMPARE(found("t1", "EEE555FFF6"), d.doc_number);

        // Keys from the cloud merged in: the legs stay, the new reference joins them.
        QVERIFY(t->store().storeCloudDocumentMetadata("t1", d.id, QJsonObject{{"payment_reference", "GGG777HHH8"}}));
        // One document now has two entries, one from its top-level reference and one from the
        // split leg that the merge kept.
        QCOMPARE(found("t1", "GGG777HHH8"), d.doc_number);
        QCOMPARE(found("t1", "EEE555FFF6"), d.doc_number);

        // With the metadata cleared, both entries must go. The count of 0 shows that they are
        // deleted, not merely passed over by the look-up.
        QVERIFY(t->store().updateDocumentMetadata(d.id, QString()));
        QVERIFY(found("t1", "GGG777HHH8").isEmpty());
        QCOMPARE(indexRows(), 0);
    }

    void deletedDocumentsTakeTheirEntries()
    {
        QVERIFY(t->store().saveDocument(plainDoc("t1", "RCP-7", QJsonObject{{"payment_reference", "QHX7Y2K9LM"}}), false));
        QVERIFY(t->store().saveDocument(plainDoc("t2", "RCP-1", QJsonObject{{"payment_reference", "TZA1234567"}}), false));
        QCOMPARE(indexRows(), 2);
        // The look-up could come back empty just because the document is gone, so the count is
        // compared too: 2 entries before, 1 after, and the one left belongs to t2.
        QVERIFY(t->store().flushTenantData("t1"));
        QVERIFY(found("t1", "QHX7Y2K9LM").isEmpty());
        QCOMPARE(indexRows(), 1);
        QCOMPARE(found("t2", "TZA1234567"), QStringLiteral("RCP-1"));
    }

    void indexSurvivesReopen()
    {
        const QString number = sell(splitMetadata("RKT55AB901"));
        QVERIFY(!number.isEmpty());
        QVERIFY(t->reopen());
        // The store's own integrity check passes over the index as it is stored.
        QVERIFY2(!t->store().recoveredOnLastOpen(), qPrintable(t->store().recoveryNotice()));
        // The entry was hashed before the reopen and the typed code is hashed after it, so this
        // holds only if both use the same key.
        QCOMPARE(found("t1", "RKT55AB901"), number);
    }

    void olderStoreIndexedWhenOpened()
    {
        const QString first = sell(QJsonObject{{"payment_reference", "qhx7-y2k9lm"}});
        const QString second = sell(splitMetadata("RKT55AB901"));
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        // A document whose metadata no longer decrypts holds up nothing.
        QVERIFY(t->store().saveDocument(plainDoc("t1", "RCP-X", QJsonObject{{"payment_reference", "ZZZ999YYY8"}}), false));
        // Closed before the file is edited from outside; the raw connection below has its own
        // block so that it too is gone before the store opens again.
        t->closeAndDestroy();
        {
            RawSqlite raw(t->dbPath());
            // The value has the prefix of a sealed field but was not sealed by this store, so
            // decrypting it fails.
            QVERIFY(raw.exec("UPDATE documents SET metadata_enc = 'ENC1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA' "
                             "WHERE doc_number = 'RCP-X';"));
        }
        dropIndex();
        QVERIFY(t->reopen());
        // A document that does not decrypt must not be taken for a damaged database, which would
        // set off recovery.
        QVERIFY(!t->store().recoveredOnLastOpen());
        // Three documents, two entries: RCP-X adds none. The marker is still written, so the fill
        // counts as finished and is not tried again for its sake.
        QCOMPARE(indexRows(), 2);
        RawSqlite raw(t->dbPath(), true);
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM payment_references_filled").toInt(), 1);
        QCOMPARE(found("t1", "QHX7Y2K9LM"), first);
        QCOMPARE(found("t1", "rkt55ab901"), second);
        QVERIFY(found("t1", "ZZZ999YYY8").isEmpty());
    }

    void lookUpFillsAnIndexLeftUnfilled()
    {
        const QString number = sell(QJsonObject{{"payment_reference", "QHX7Y2K9LM"}});
        {
            RawSqlite raw(t->dbPath());
            // Entries and marker are deleted while the store stays open, so the fill at opening
            // cannot help: the look-up itself has to notice the missing marker. The count of 1
            // afterwards shows that it refilled the table.
            QVERIFY(raw.exec("DELETE FROM payment_references; DELETE FROM payment_references_filled;"));
        }
        QCOMPARE(found("t1", "QHX7Y2K9LM"), number);
        QCOMPARE(indexRows(), 1);
    }

    void lookUpReadsDocumentsWhenTheFillIsRefused()
    {
        const QString number = sell(QJsonObject{{"payment_reference", "QHX7Y2K9LM"}});
        {
            RawSqlite raw(t->dbPath());
            // The trigger refuses the marker, not the entries, so a fill gets as far as writing
            // entries before it fails and has something to roll back.
            QVERIFY(raw.exec("DELETE FROM payment_references; DELETE FROM payment_references_filled; "
                             "CREATE TRIGGER refuse_fill BEFORE INSERT ON payment_references_filled "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        }
        QCOMPARE(found("t1", "qhx7y2k9lm"), number);
        // Reading the documents directly must still compare the code: one that no document names
        // finds nothing, even though a document is there.
        QVERIFY(found("t1", "RKT55AB901").isEmpty());
        QCOMPARE(indexRows(), 0); // the refused fill left nothing half-done
    }

    void saleNotCommittedWhenItsReferenceCannotBeIndexed()
    {
        {
            RawSqlite raw(t->dbPath());
            // Refuses the index entry in the middle of a sale, so the sale must fail as a whole
            // and give a reason in error.
            QVERIFY(raw.exec("CREATE TRIGGER refuse_reference BEFORE INSERT ON payment_references "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        }
        QString error;
        QVERIFY(sell(QJsonObject{{"payment_reference", "QHX7Y2K9LM"}}, &error).isEmpty());
        QVERIFY(!error.isEmpty());
        RawSqlite raw(t->dbPath(), true);
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM documents").toInt(), 0);
        // One piece was to be sold, so 49 here would mean that the stock change outlived the
        // refused sale.
        QCOMPARE(raw.scalar("SELECT stock_qty FROM inventory_items WHERE id = ?", {soap.id}).toDouble(), 50.0);
        // A sale naming no reference writes no entry, so it is not held up.
        QVERIFY(!sell(QJsonObject{{"customer_id", "c1"}}).isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPaymentReferences)
#include "tst_paymentreferences.moc"
