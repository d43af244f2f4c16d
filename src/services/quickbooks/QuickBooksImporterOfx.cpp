// Bank and mobile-money statements (OFX, and the Web Connect downloads that carry it): payments
// become paid expenses from the statement account, receipts deposit journals into it. The blocks
// and tags are found by forward scans, so a statement of blocks without their end tags reads in
// time linear in its size.
#include "services/quickbooks/QuickBooksImporter.h"

#include "services/quickbooks/StatementRecords.h"
#include "services/quickbooks/TextTableReader.h"

namespace zuvenika {

namespace {

// The value after the first "<TAG>" that has one: the text up to the next "<" or line break,
// trimmed. A tag followed at once by "<" or a line break has none, and a later one is looked at.
QString ofxTagValue(QStringView text, QLatin1String tag)
{
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    for (qsizetype at = TextTableReader::findIgnoringCase(text, open, 0); at >= 0;
         at = TextTableReader::findIgnoringCase(text, open, at + open.size())) {
        const qsizetype start = at + open.size();
        qsizetype end = start;
        while (end < text.size() && text.at(end) != u'<' && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        if (end > start)
            return text.sliced(start, end - start).trimmed().toString();
    }
    return QString();
}

// The statement's transaction blocks. Closed blocks each end at the next end tag (a start tag
// without one before it joins the block); when no block is closed, each start tag begins one that
// runs to the next start tag.
QList<QStringView> ofxBlocks(QStringView text)
{
    static constexpr QStringView kStart = u"<STMTTRN>";
    static constexpr QStringView kEnd = u"</STMTTRN>";
    QList<QStringView> blocks;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = TextTableReader::findIgnoringCase(text, kStart, from);
        if (start < 0)
            break;
        const qsizetype end = TextTableReader::findIgnoringCase(text, kEnd, start + kStart.size());
        if (end < 0)
            break; // nothing after this start can be closed either
        blocks.append(text.sliced(start + kStart.size(), end - start - kStart.size()));
        from = end + kEnd.size();
    }
    if (!blocks.isEmpty())
        return blocks;
    qsizetype start = TextTableReader::findIgnoringCase(text, kStart, 0);
    while (start >= 0) {
        const qsizetype begin = start + kStart.size();
        const qsizetype next = TextTableReader::findIgnoringCase(text, kStart, begin);
        blocks.append(text.sliced(begin, (next < 0 ? text.size() : next) - begin));
        start = next;
    }
    return blocks;
}

} // namespace

void QuickBooksImporter::parseOfxIntoBatch(const QString& content, const QString& currency,
                                           const QString& statementAccount, QuickBooksImportBatch& batch)
{
    batch.addDetectedFormat(QStringLiteral("QuickBooks Web Connect (.QBO / .OFX)"));
    const QString curdef = ofxTagValue(content, QLatin1String("CURDEF")).toUpper();
    const QString statementCurrency = curdef.isEmpty() ? currency : curdef;
    for (const QStringView block : ofxBlocks(content))
        importOfxTransaction(block.toString(), batch, statementAccount, statementCurrency);
}

void QuickBooksImporter::importOfxTransaction(const QString& block, QuickBooksImportBatch& batch,
                                              const QString& statementAccount, const QString& statementCurrency)
{
    const double amount = parseImportAmount(ofxTagValue(block, QLatin1String("TRNAMT")));
    if (qAbs(amount) < 0.005)
        return;
    const StatementRecords statement(statementAccount);
    const QString date = parseImportDate(ofxTagValue(block, QLatin1String("DTPOSTED")));
    const QString fitid = ofxTagValue(block, QLatin1String("FITID"));
    const QString name = ofxTagValue(block, QLatin1String("NAME"));
    const QString memo = ofxTagValue(block, QLatin1String("MEMO"));
    const QString description =
        !name.isEmpty() ? name : (!memo.isEmpty() ? memo : QStringLiteral("Bank Feed Entry"));
    // The bank's own id, so the same transaction in an overlapping download is known again.
    const QString reference = fitid.isEmpty() ? QString() : QStringLiteral("QBO-") + fitid.right(8);
    const double value = qAbs(amount);

    if (amount < 0) {
        const QString code = classifyExpenseAccountCode(description + QLatin1Char(' ') + memo);
        batch.expenseBills.append(statement.payment(
            reference.isEmpty() ? QStringLiteral("QBO-EXP-%1").arg(batch.expenseBills.size() + 1) : reference,
            description, code, expenseAccountTitle(code), value, date, memo, statementCurrency));
        return;
    }
    batch.journalEntries.append(statement.deposit(
        reference.isEmpty() ? QStringLiteral("QBO-DEP-%1").arg(batch.journalEntries.size() + 1) : reference, date,
        memo.isEmpty() ? description : description + QStringLiteral(" — ") + memo, description, value));
}

} // namespace zuvenika
