// Bank and mobile-money statements (OFX, and the Web Connect downloads that carry it): payments
// become paid expenses from the statement account, receipts deposit journals into it. The blocks
// and tags are found by forward scans, so a statement of blocks without their end tags reads in
// time linear in its size.
#include "services/quickbooks/QuickBooksImporter.h"

#include "services/quickbooks/ImportSkips.h"
#include "services/quickbooks/StatementRecords.h"
#include "services/quickbooks/TextTableReader.h"

#include <algorithm>

namespace zuvenika {

namespace {

// The value after the first "<TAG>" that has one: the text up to the next "<" or line break,
// trimmed, or the text of a CDATA section that follows the tag, trimmed. A tag followed at once by
// "<" or a line break has none, and a later one is looked at.
QString ofxTagValue(QStringView text, QLatin1String tag)
{
    static constexpr QStringView kCdata = u"<![CDATA[";
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    for (qsizetype at = TextTableReader::findIgnoringCase(text, open, 0); at >= 0;
         at = TextTableReader::findIgnoringCase(text, open, at + open.size())) {
        const qsizetype start = at + open.size();
        qsizetype from = start;
        while (from < text.size() && (text.at(from) == u' ' || text.at(from) == u'\t'))
            ++from;
        if (text.sliced(from).startsWith(kCdata)) {
            const qsizetype inner = from + kCdata.size();
            const qsizetype close = text.indexOf(u"]]>", inner);
            const QString value = text.sliced(inner, (close < 0 ? text.size() : close) - inner).trimmed().toString();
            if (!value.isEmpty())
                return value;
            continue;
        }
        qsizetype end = start;
        while (end < text.size() && text.at(end) != u'<' && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        if (end > start)
            if (const QStringView value = text.sliced(start, end - start).trimmed(); !value.isEmpty())
                return value.toString();
    }
    return QString();
}

// An amount as OFX writes it: the decimal separator a point or a comma, no group separator. A
// comma beside a point is taken as grouping all the same, so such a figure is not read 100 times
// too small.
QString ofxAmountText(QString text)
{
    if (!text.contains(u'.'))
        text.replace(u',', u'.');
    return text;
}

bool holdsDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

struct OfxBlocks
{
    QList<QStringView> blocks;
    int cut = 0; // transactions begun and never ended, left out
};

// The statement's transaction blocks. Closed blocks each end at the next end tag; a start tag with
// no end tag before the next start tag is a transaction cut short, left out and counted, and so is
// a last start tag that no end tag follows. When no block is closed (an SGML statement that never
// closes them), each start tag begins one that runs to the next start tag.
OfxBlocks ofxBlocks(QStringView text)
{
    static constexpr QStringView kStart = u"<STMTTRN>";
    static constexpr QStringView kEnd = u"</STMTTRN>";
    OfxBlocks found;
    qsizetype from = 0;
    for (;;) {
        qsizetype start = TextTableReader::findIgnoringCase(text, kStart, from);
        if (start < 0)
            break;
        const qsizetype end = TextTableReader::findIgnoringCase(text, kEnd, start + kStart.size());
        if (end < 0) {
            if (!found.blocks.isEmpty() || found.cut > 0) {
                // Nothing after this start is closed: every start tag left is a cut transaction.
                for (qsizetype at = start; at >= 0; at = TextTableReader::findIgnoringCase(text, kStart, at + 1))
                    ++found.cut;
            }
            break;
        }
        // A start tag inside the block: the one before it was never ended.
        for (qsizetype inner = TextTableReader::findIgnoringCase(text, kStart, start + kStart.size());
             inner >= 0 && inner < end; inner = TextTableReader::findIgnoringCase(text, kStart, start + kStart.size())) {
            ++found.cut;
            start = inner;
        }
        found.blocks.append(text.sliced(start + kStart.size(), end - start - kStart.size()));
        from = end + kEnd.size();
    }
    if (!found.blocks.isEmpty() || found.cut > 0)
        return found;
    // A statement that closes its values (OFX 2, XML) closes its blocks too: there, a block without
    // its end tag is cut short.
    static constexpr QStringView kClosedAmount = u"</TRNAMT>";
    qsizetype start = TextTableReader::findIgnoringCase(text, kStart, 0);
    while (start >= 0) {
        const qsizetype begin = start + kStart.size();
        const qsizetype next = TextTableReader::findIgnoringCase(text, kStart, begin);
        const QStringView block = text.sliced(begin, (next < 0 ? text.size() : next) - begin);
        if (TextTableReader::findIgnoringCase(block, kClosedAmount, 0) >= 0)
            ++found.cut;
        else
            found.blocks.append(block);
        start = next;
    }
    return found;
}

} // namespace

void QuickBooksImporter::parseOfxIntoBatch(const QString& content, const QString& currency,
                                           const QString& statementAccount, QuickBooksImportBatch& batch)
{
    batch.addDetectedFormat(QStringLiteral("QuickBooks Web Connect (.QBO / .OFX)"));
    const QString curdef = ofxTagValue(content, QLatin1String("CURDEF")).toUpper();
    const QString statementCurrency = curdef.isEmpty() ? currency : curdef;
    const OfxBlocks found = ofxBlocks(content);
    const qsizetype billsBefore = batch.expenseBills.size();
    const qsizetype journalsBefore = batch.journalEntries.size();
    ImportSkips skips;
    for (int i = 0; i < found.cut; ++i)
        skips.add(QStringLiteral("OFX transaction"), QStringLiteral("it has no end tag (the file may be cut short)"),
                  QStringLiteral("OFX transactions"));
    for (const QStringView block : found.blocks)
        importOfxTransaction(block.toString(), batch, statementAccount, statementCurrency, skips);
    skips.appendTo(batch.warnings);
    for (qsizetype i = billsBefore; i < batch.expenseBills.size(); ++i)
        batch.markCurrency(batch.expenseBills.at(i).id, statementCurrency, currency);
    for (qsizetype i = journalsBefore; i < batch.journalEntries.size(); ++i)
        batch.markCurrency(batch.journalEntries.at(i).id, statementCurrency, currency);
}

void QuickBooksImporter::importOfxTransaction(const QString& block, QuickBooksImportBatch& batch,
                                              const QString& statementAccount, const QString& statementCurrency,
                                              ImportSkips& skips)
{
    const QString amountText = ofxTagValue(block, QLatin1String("TRNAMT"));
    const double amount = parseImportAmount(ofxAmountText(amountText));
    if (qAbs(amount) < 0.005) {
        skips.add(QStringLiteral("OFX transaction"),
                  holdsDigit(amountText) ? QStringLiteral("its amount is 0") : QStringLiteral("it has no readable amount"),
                  QStringLiteral("OFX transactions"));
        return;
    }
    const StatementRecords statement(statementAccount);
    const QString date = parseImportDate(ofxTagValue(block, QLatin1String("DTPOSTED")));
    const QString fitid = ofxTagValue(block, QLatin1String("FITID"));
    const QString name = ofxTagValue(block, QLatin1String("NAME"));
    const QString memo = ofxTagValue(block, QLatin1String("MEMO"));
    const QString description =
        !name.isEmpty() ? name : (!memo.isEmpty() ? memo : QStringLiteral("Bank Feed Entry"));
    // The bank's own id, whole: it is unique within the account, so the same transaction in an
    // overlapping download (or the same file picked twice) is known again by it alone.
    const QString reference = fitid.isEmpty() ? QString() : QStringLiteral("QBO-") + fitid;
    const double value = qAbs(amount);

    if (amount < 0) {
        const QString code = classifyExpenseAccountCode(description + QLatin1Char(' ') + memo);
        batch.expenseBills.append(statement.payment(
            reference.isEmpty() ? QStringLiteral("QBO-EXP-%1").arg(batch.expenseBills.size() + 1) : reference,
            description, code, expenseAccountTitle(code), value, date, memo, statementCurrency));
        if (!fitid.isEmpty())
            batch.bankIdRecords.insert(batch.expenseBills.last().id, fitid);
        return;
    }
    batch.journalEntries.append(statement.deposit(
        reference.isEmpty() ? QStringLiteral("QBO-DEP-%1").arg(batch.journalEntries.size() + 1) : reference, date,
        memo.isEmpty() ? description : description + QStringLiteral(" — ") + memo, description, value));
    if (!fitid.isEmpty())
        batch.bankIdRecords.insert(batch.journalEntries.last().id, fitid);
}

} // namespace zuvenika
