// The status words of the industry records, read from the sources: a record names each status it
// stores once, as a constant in its header, and its operations, its policy and its page read that
// constant. A word quoted anywhere else in the record's files (its operations source, the pages that
// include its header) is a second spelling that can drift from the stored one. The same reading as
// scripts/industry-status-words.py, which lists them.
#include "TestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

using Sources = QHash<QString, QString>; // path under src/ -> text

// Paths in this test are relative to src/, so this prefix and the paths inside include lines can
// be compared as plain text. Its three slashes also serve isRecordHeader as a measure of depth.
const QString kRecords = QStringLiteral("store/families/industry/");
// Group 1 is the bare word. It starts with a lower-case letter and goes on in lower case, digits
// and underscores, so "pressed" is taken and "Cash" is not. A pattern that puts this behind a
// prefix must keep its own groups non-capturing, or wordsIn would read the wrong group.
const QString kWord = QStringLiteral("\"([a-z][a-z0-9_]*)\"");

// Block comments go first and leave a space, so the tokens on either side do not join. Line
// comments then go up to the newline, which stays, because the callers split the result into
// lines.
QString withoutComments(QString text)
{
    // The dot has to match newlines here for a comment of several lines, and the lazy quantifier
    // ends each match at the nearest closing mark.
    static const QRegularExpression block(QStringLiteral("/\\*.*?\\*/"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression line(QStringLiteral("//[^\\n]*"));
    return text.replace(block, QStringLiteral(" ")).replace(line, QString());
}

// Collects group 1 of each match, so the pattern passed in must have one. A repeated word is kept
// once.
QSet<QString> wordsIn(const QString& text, const QRegularExpression& re)
{
    // The result is a set because callers add and subtract these words while they look for new
    // ones.
    QSet<QString> out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out.insert(it.next().captured(1));
    return out;
}

// Takes its line by value because the audit type is cut out of it before the words are read.
QSet<QString> quotedWords(QString line)
{
    // An audit type can share a line with a status. Left in, its quoted text would be gathered as
    // a status word.
    static const QRegularExpression audit(QStringLiteral("\\.auditType\\s*=\\s*\"[^\"]*\""));
    static const QRegularExpression word(kWord);
    return wordsIn(line.remove(audit), word);
}

// A line that sets or compares a status: `.status = …`, `status == …`, a setter's new status, a
// ternary on the status.
bool setsOrComparesStatus(const QString& line)
{
    // The first alternative reads a status on the left, as in `t.status = x` or `newStatus == x`.
    // The second reads it on the right of a comparison, as in `x == t.status`. The others read a
    // ternary on the status, with or without a closing bracket before the question mark, and a
    // call such as `setTicketStatus(`.
    static const QRegularExpression re(QStringLiteral(
        "\\b(status|newStatus|[A-Za-z]*Status)\\b\\s*(==|!=|=[^=]|\\?)|(==|!=)\\s*[A-Za-z_.]*\\bstatus\\b"
        "|\\bstatus\\b\\)?\\s*\\?|set[A-Za-z]*Status\\("));
    return re.match(line).hasMatch();
}

bool isRecordHeader(const QString& path)
{
    // The slash count admits headers exactly one directory below the prefix:
    // "store/families/industry/hospitality/PressTicket.h" has four slashes against the prefix's
    // three. A header directly in industry/ has three and is passed over.
    return path.startsWith(kRecords) && path.endsWith(QLatin1String(".h"))
        && path.count(u'/') == kRecords.count(u'/') + 1;
}

// The record's own files: its operations source and every file including its header, with the
// source beside a header that does.
QStringList filesOf(const QString& header, const Sources& sources)
{
    QStringList files;
    // The include is looked for as text, in its quoted form with the full path under src/. A file
    // that reaches the header by another path is not found this way.
    const QString include = QStringLiteral("#include \"%1\"").arg(header);
    // Unknown paths and repeats are dropped here, so the calls below may offer a source name that
    // does not exist.
    const auto add = [&](const QString& path) {
        if (sources.contains(path) && !files.contains(path))
            files << path;
    };
    // Dropping the last two characters removes ".h", so PressTicket.h leads to PressTicket.cpp
    // whether or not that source has the include line.
    add(header.chopped(2) + QLatin1String(".cpp"));
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        // The header is left out of its own list, since it is the one place where the words may be
        // quoted.
        if (it.key() == header || !it.value().contains(include))
            continue;
        add(it.key());
        // A source often includes just its own header and gets the record through it, so it would
        // be missed by the include search alone.
        if (it.key().endsWith(QLatin1String(".h")))
            add(it.key().chopped(2) + QLatin1String(".cpp"));
    }
    // A QHash has no fixed order; sorting keeps the findings in the same order from run to run.
    files.sort();
    return files;
}

// "Record word file" for every status word of a record quoted outside its header.
QStringList spellings(const Sources& sources)
{
    static const QRegularExpression statusField(QStringLiteral("ZUVENIKA_INDUSTRY_TAIL\\(|F\\(Text,\\s*status,"));
    // Matches a default status quoted in the field list itself, such as `ZUVENIKA_INDUSTRY_TAIL(F,
    // "pressed"`. A default given as a constant does not match here and is read by the constant
    // pattern below.
    static const QRegularExpression quotedDefault(
        QStringLiteral("(?:ZUVENIKA_INDUSTRY_TAIL\\(F,|F\\(Text,\\s*status,)\\s*") + kWord);
    // For each record the words are gathered in three steps: from its header, from status lines in
    // its industry files, and from lines that hold a word or constant already known. The gathered
    // words are then searched for in the record's files.
    QStringList found;
    QStringList headers;
    for (auto it = sources.cbegin(); it != sources.cend(); ++it)
        if (isRecordHeader(it.key()))
            headers << it.key();
    headers.sort();
    for (const QString& header : std::as_const(headers)) {
        const QString code = withoutComments(sources.value(header));
        // A header without a status field has no words to guard.
        if (!statusField.match(code).hasMatch())
            continue;
        const QString record = header.section(u'/', -1).chopped(2);
        // For PressTicket this reads "pressed" from `inline constexpr char kPressTicketPressed[] =
        // "pressed"`.
        const QRegularExpression constant(QStringLiteral("inline constexpr char k%1\\w*\\[\\] = ").arg(record) + kWord);
        // The capital letter after the record's name marks one of its constants:
        // kPressTicketCollected matches, kPressTickets does not.
        const QRegularExpression named(QStringLiteral("\\bk%1[A-Z]\\w*").arg(record));
        QSet<QString> words = wordsIn(code, quotedDefault) + wordsIn(code, constant);
        const QStringList files = filesOf(header, sources);
        QHash<QString, QStringList> lines;
        for (const QString& f : files)
            lines[f] = withoutComments(sources.value(f)).split(u'\n');
        // The words are gathered from the industry files only: a board elsewhere that includes the
        // header may compare the statuses of other records too.
        QStringList gathered;
        for (const QString& f : files)
            if (f.contains(QLatin1String("/industry/")))
                gathered << f;
        for (const QString& f : std::as_const(gathered))
            for (const QString& line : std::as_const(lines[f]))
                if (setsOrComparesStatus(line))
                    words += quotedWords(line);
        // A word on a line with one of the record's statuses (a ternary, a list of them) is one too.
        for (bool grown = true; grown;) {
            // Rounds repeat until one adds nothing, because a word found in a later file can bring
            // in a line of an earlier one. The set only grows and the text is finite, so the loop
            // ends.
            grown = false;
            for (const QString& f : std::as_const(gathered))
                for (const QString& line : std::as_const(lines[f])) {
                    // The known word is compared with its quotes on, so "press" does not match a
                    // line that holds "pressed".
                    const bool onStatusLine = named.match(line).hasMatch()
                        || std::any_of(words.cbegin(), words.cend(),
                                       [&](const QString& w) { return line.contains(u'"' + w + u'"'); });
                    // Words already known are subtracted; otherwise the same line would count as
                    // growth in each round and the loop would not end.
                    const QSet<QString> more = onStatusLine ? quotedWords(line) - words : QSet<QString>();
                    if (!more.isEmpty()) {
                        words += more;
                        grown = true;
                    }
                }
        }
        QStringList sorted(words.cbegin(), words.cend());
        sorted.sort();
        // This pass reads the boards outside industry/ too, but only for words gathered above, so
        // another record's status on a board is not reported.
        for (const QString& f : files) {
            const QString text = lines[f].join(u'\n');
            for (const QString& w : std::as_const(sorted))
                if (text.contains(u'"' + w + u'"'))
                    found << QStringLiteral("%1 %2 %3").arg(record, w, f);
        }
    }
    return found;
}

// Keys are relative to the root, in the form that kRecords and the include lines use. A file that
// cannot be opened is left out, and the caller checks the number of files read.
Sources sourcesUnder(const QString& root)
{
    Sources out;
    QDirIterator it(root, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            out.insert(QDir(root).relativeFilePath(path), QString::fromUtf8(file.readAll()));
    }
    return out;
}

// These paths need not exist on disk: the table hands spellings() a map of path to text. The page
// lies under an industry/ directory and the board does not, which decides whether new words are
// gathered from them.
const QString kHeader = QStringLiteral("store/families/industry/hospitality/PressTicket.h");
const QString kOperations = QStringLiteral("store/families/industry/hospitality/PressTicket.cpp");
const QString kPage = QStringLiteral("pages/pos/industry/hospitality/PressTicketsDesk.cpp");
const QString kBoard = QStringLiteral("dialogs/displays/PressBoard.cpp");

// A header as the rule wants it: both words are constants, and the default status names one of
// them.
const QString kNamedHeader =
    QStringLiteral("inline constexpr char kPressTicketPressed[] = \"pressed\";\n"
                   "inline constexpr char kPressTicketCollected[] = \"collected\";\n"
                   "#define PRESS(F) F(Text, id) ZUVENIKA_INDUSTRY_TAIL(F, kPressTicketPressed)\n");
const QString kNamedOperations = QStringLiteral("#include \"%1\"\n"
                                                "    t.status = QString::fromLatin1(kPressTicketCollected);\n")
                                     .arg(kHeader);

} // namespace

// The search is tried first on small made-up source maps with known findings, then run over the
// real tree, where it must find nothing.
class TstIndustryStatusWords : public QObject
{
    Q_OBJECT

private slots:
    void aSecondSpellingIsFound_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("operations");
        QTest::addColumn<QString>("at"); // where the third file stands
        QTest::addColumn<QString>("third");
        QTest::addColumn<QStringList>("expected");
        const QString include = QStringLiteral("#include \"%1\"\n").arg(kHeader);
        // No status is named on this line, so "rewashed" can be found only through the constant
        // beside it, in the growing step.
        const QString ternary =
            QStringLiteral("next = due ? QStringLiteral(\"rewashed\") : QLatin1String(kPressTicketCollected);");
        QTest::newRow("every word read from the header")
            << kNamedHeader << kNamedOperations << kPage
            << include + "return t.status == QLatin1String(kPressTicketPressed);" << QStringList();
        QTest::newRow("the page compares a quoted word")
            << kNamedHeader << kNamedOperations << kPage << include + "return t.status == QLatin1String(\"collected\");"
            << QStringList{"PressTicket collected " + kPage};
        // "returned" is gathered from the assignment in the operations source. The empty third
        // text means that there is no page in this row.
        QTest::newRow("the operations set a word the header never names")
            << kNamedHeader << include + "    t.status = QStringLiteral(\"returned\");" << kPage << QString()
            << QStringList{"PressTicket returned " + kOperations};
        // The quoted default makes "pressed" a known word without being reported itself, since the
        // header is not among the files searched.
        QTest::newRow("the default quoted in the header and again in the page")
            << QStringLiteral("#define PRESS(F) F(Text, id) ZUVENIKA_INDUSTRY_TAIL(F, \"pressed\")\n") << QString()
            << kPage << include + "const bool fresh = t.status == QLatin1String(\"pressed\");"
            << QStringList{"PressTicket pressed " + kPage};
        QTest::newRow("a word beside a named status in a ternary")
            << kNamedHeader << kNamedOperations << kPage << include + ternary
            << QStringList{"PressTicket rewashed " + kPage};
        QTest::newRow("a word in a comment is prose")
            << kNamedHeader << kNamedOperations << kPage << include + "// once \"collected\" the ticket is closed"
            << QStringList();
        QTest::newRow("a board elsewhere compares another record's word")
            << kNamedHeader << kNamedOperations << kBoard << include + "return card.status == QLatin1String(\"ready\");"
            << QStringList();
        QTest::newRow("a board elsewhere spells the record's word")
            << kNamedHeader << kNamedOperations << kBoard
            << include + "return t.status == QLatin1String(\"collected\");"
            << QStringList{"PressTicket collected " + kBoard};
        // Without the include line the page does not belong to the record, although it quotes one
        // of its words.
        QTest::newRow("a file not of the record is not read")
            << kNamedHeader << kNamedOperations << kPage
            << QStringLiteral("return t.status == QLatin1String(\"collected\");") << QStringList();
    }
    void aSecondSpellingIsFound()
    {
        QFETCH(QString, header);
        QFETCH(QString, operations);
        QFETCH(QString, at);
        QFETCH(QString, third);
        QFETCH(QStringList, expected);
        Sources sources{{kHeader, header}};
        // An empty text stands for an absent file, not an empty one.
        if (!operations.isEmpty())
            sources.insert(kOperations, operations);
        if (!third.isEmpty())
            sources.insert(at, third);
        QCOMPARE(spellings(sources), expected);
    }

    void everyStatusIsSpelledInItsHeaderOnly()
    {
        const QString root = QDir(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../src")).absolutePath();
        const Sources sources = sourcesUnder(root);
        // An empty map would yield no findings and pass, so the count guards against a wrong root.
        QVERIFY2(sources.size() > 100, qPrintable(root)); // the tree was found and read
        const QStringList found = spellings(sources);
        QVERIFY2(found.isEmpty(), qPrintable(u'\n' + found.join(u'\n')));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstIndustryStatusWords)
#include "tst_industrystatuswords.moc"
