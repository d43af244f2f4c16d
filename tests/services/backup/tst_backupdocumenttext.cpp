// A document's backup text is written straight from the record; it must be, byte for byte, the
// compact text of the document's backup object, whatever the document holds: no lines, every
// optional member of a line, amounts with and without fractions, and texts that need escapes.
#include "TestRegistry.h"

#include "services/backup/BackupRecordJson.h"
#include "store/documents/FinancialDocument.h"

#include <QJsonDocument>
#include <QTest>

using namespace zuvenika;

namespace {

// The members not set here keep their defaults, so this is the line in its shortest form. "every
// line member" sets the others on a copy of it.
DocumentLineItem plainLine()
{
    DocumentLineItem line;
    line.item_id = QStringLiteral("item-1");
    line.name = QStringLiteral("Sugar 2 kg");
    line.quantity = 3;
    line.unit_price = 250;
    return line;
}

FinancialDocument document(const QString& kind)
{
    // The kinds build on one another: "no lines" returns before a line is added, and a kind that
    // matches no branch, such as "plain", comes out with the one plain line.
    FinancialDocument d;
    d.id = QStringLiteral("doc-1");
    d.tenant_id = QStringLiteral("tenant-1");
    d.doc_number = QStringLiteral("INV-0000001");
    d.created_at = QStringLiteral("2026-03-04T09:30:15.000Z");
    d.customer_name = QStringLiteral("Customer 7");
    if (kind == QLatin1String("no lines"))
        return d;
    d.line_items.append(plainLine());
    if (kind == QLatin1String("every line member")) {
        DocumentLineItem full = plainLine();
        full.variant_id = QStringLiteral("variant-9");
        full.unit = QStringLiteral("box");
        full.discount_percent = 12.5;
        full.tax_rate = 8;
        full.serial_numbers = {QStringLiteral("SN-1"), QStringLiteral("SN-2")};
        full.warranty_months = 12;
        full.warranty_expires_at = QStringLiteral("2027-03-04");
        full.unit_cost = 199.99;
        d.line_items.append(full);
        // A line with a null name and a cost set to 0.0 rather than left alone: both writers must
        // agree on whether such members appear and how.
        DocumentLineItem noItem;
        noItem.name = QString();
        noItem.unit_cost = 0.0;
        d.line_items.append(noItem);
    } else if (kind == QLatin1String("fractions")) {
        d.line_items[0].quantity = 0.333;
        d.line_items[0].unit_price = 19.99;
        // A whole number among fractions: it is held as a double as well and must come out in the
        // same form from both writers.
        d.line_items[0].discount_percent = 3;
        d.subtotal = 6.4634;
        d.tax_total = 1.034144;
        d.discount_amt = 0.1;
        d.grand_total = 7.497544;
    } else if (kind == QLatin1String("texts with escapes")) {
        d.customer_name = QStringLiteral("Mama \"Njeri\" \u00e9\u20ac \\ shop");
        d.customer_phone = QStringLiteral("+254 700\t000");
        d.customer_email = QStringLiteral("njeri@example.com");
        // Holds a newline, a character made of a surrogate pair, a high surrogate without its
        // partner and a control character. The space after \xd800 matters: it ends the hex escape,
        // which would otherwise take in the "e" that follows.
        d.notes = QString::fromUtf16(u"line one\nline two \U0001F600 \xd800 end\x01");
        d.metadata = QStringLiteral("{\"source\":\"pos\",\"till\":2}");
        d.status = QStringLiteral("paid");
        d.line_items[0].name = QStringLiteral("Ugali \u00bd kg / \"fresh\"");
    }
    return d;
}

} // namespace

// The object made by fromDocument serves as the reference. A member added to one writer and not to
// the other fails here, provided one of the kinds gives it a value.
class TstBackupDocumentText : public QObject
{
    Q_OBJECT

private slots:
    void sameBytesAsTheObject_data()
    {
        QTest::addColumn<QString>("kind");
        // These names are compared as text in document(). One spelled differently there would
        // quietly test the plain line again.
        for (const char* kind : {"no lines", "plain", "every line member", "fractions", "texts with escapes"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void sameBytesAsTheObject()
    {
        QFETCH(QString, kind);
        const FinancialDocument d = document(kind);
        // The buffer starts with one byte in it, as when a document follows the opening of a list.
        // The text must be appended after that byte, and mid(1) takes it off again for the
        // comparison.
        QByteArray direct("[");
        backupjson::appendDocumentText(direct, d);
        QCOMPARE(direct.mid(1), QJsonDocument(backupjson::fromDocument(d)).toJson(QJsonDocument::Compact));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBackupDocumentText)
#include "tst_backupdocumenttext.moc"
