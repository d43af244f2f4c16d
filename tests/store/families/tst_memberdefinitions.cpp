// Every getter of the store's class is defined under its whole name, so that a search for
// "VaultCore::getX" (or a sector face's "HealthVault::getX") finds the line that defines it: a
// function written out, or a getter or operation macro that is handed the member's full name. A
// macro that pastes a member's name together would leave the search only the declaration and the
// callers; so would one that pastes a record's reader or writer ("stem##FromJson"), which are
// handed whole too.
#include "TestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QString memberSourceRoot()
{
    return QDir(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../src")).absolutePath();
}

QString readSource(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(f.readAll()) : QString();
}

// The text with its comments and string and character literals blanked, line breaks kept: a note
// or a message naming a member is not code.
QString codeOnly(const QString& text)
{
    QString out = text;
    const auto blank = [&out](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < out.size(); ++k)
            if (out[k] != u'\n')
                out[k] = u' ';
    };
    qsizetype i = 0;
    while (i < out.size()) {
        const QChar c = out[i];
        const QStringView rest = QStringView(text).mid(i);
        qsizetype end = i + 1;
        if (rest.startsWith(u"//")) {
            end = text.indexOf(u'\n', i);
        } else if (rest.startsWith(u"/*")) {
            end = text.indexOf(u"*/", i + 2);
            end = end < 0 ? -1 : end + 2;
        } else if (c == u'"' && i > 0 && text[i - 1] == u'R') {
            // A raw string runs to its own closing ")delimiter\"".
            const qsizetype open = text.indexOf(u'(', i);
            const QString close = u')' + text.mid(i + 1, open - i - 1) + u'"';
            end = open < 0 ? -1 : text.indexOf(close, open);
            end = end < 0 ? -1 : end + close.size();
        } else if (c == u'"' || c == u'\'') {
            // Up to the closing quote, past escaped characters; a line break ends it in any case.
            end = i + 1;
            while (end < text.size() && text[end] != c && text[end] != u'\n')
                end += text[end] == u'\\' ? 2 : 1;
            end = qMin(end + 1, text.size());
        } else {
            ++i;
            continue;
        }
        if (end < 0)
            end = text.size();
        blank(i, end);
        i = end;
    }
    return out;
}

// The index just past the bracket that closes the one at `open`, or -1.
qsizetype pastClosing(const QString& code, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < code.size(); ++i) {
        if (code[i] == u'(')
            ++depth;
        else if (code[i] == u')' && --depth == 0)
            return i + 1;
    }
    return -1;
}

// The faces of the store, by which its members are defined: the class every caller names, its core
// and each sector's face (read from the class header's bases by storeFaces()).
const QStringList kFacesInRows = {"VaultDatabase", "VaultCore", "HealthVault"};

// The members the code defines under their whole names: a function written out as
// "Type VaultCore::name(" (its type on the line before or in front of it), or a member handed as
// "HealthVault::name" to one of the house's macros invoked at the start of a line; each under one
// of the faces.
QSet<QString> definedMembers(const QString& text, const QStringList& faces)
{
    const QString code = codeOnly(text);
    QSet<QString> out;
    const QString face = QStringLiteral("(?:%1)").arg(faces.join(u'|'));
    const QRegularExpression written(
        QStringLiteral("^[ \\t]*(?:(?!return\\b)[A-Za-z_][\\w:<>,*& \\t]*[\\w>*&][ \\t]+)?(?<![\\w:])%1::(\\w+)\\s*\\(")
            .arg(face),
        QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& m : written.globalMatch(code))
        out.insert(m.captured(1));
    static const QRegularExpression macro(QStringLiteral("^[ \\t]*ZUVENIKA_[A-Z0-9_]+\\("),
                                          QRegularExpression::MultilineOption);
    const QRegularExpression named(QStringLiteral("^\\s*%1::(\\w+)\\s*$").arg(face));
    for (const QRegularExpressionMatch& m : macro.globalMatch(code)) {
        const qsizetype end = pastClosing(code, m.capturedEnd() - 1);
        if (end < 0)
            continue;
        // Its arguments, split at the commas outside their own brackets; the last ends at its ")".
        int depth = 0;
        qsizetype from = m.capturedEnd();
        for (qsizetype i = from; i < end; ++i) {
            const QChar c = code[i];
            if (i + 1 < end && (c == u'(' || c == u'<' || c == u'{')) {
                ++depth;
            } else if (i + 1 < end && (c == u')' || c == u'>' || c == u'}')) {
                depth = qMax(0, depth - 1);
            } else if (i + 1 == end || (c == u',' && depth == 0)) {
                const QRegularExpressionMatch arg = named.match(code.mid(from, i - from));
                if (arg.hasMatch())
                    out.insert(arg.captured(1));
                from = i + 1;
            }
        }
    }
    return out;
}

// The getters the store's class declares (every get… and shared… member of its body, of its faces'
// bodies and of the member lists included into them), those of them defined where declared, and
// the faces themselves: the class and its bases.
struct Declared
{
    QSet<QString> getters;
    QSet<QString> inPlace;
    QStringList faces;
};

const QRegularExpression& includeLine()
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    return include;
}

// The class's body and its bases' bodies, each found in the class header or a header it includes.
QStringList faceBodies(const QString& root, QStringList* faces)
{
    static const QRegularExpression klass(QStringLiteral("^class (\\w+)\\b([^;{]*)\\{(.*?)^\\};"),
                                          QRegularExpression::MultilineOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression base(QStringLiteral("\\bpublic\\s+(\\w+)"));
    const QString header = readSource(root + QStringLiteral("/store/VaultDatabase.h"));
    QStringList texts = {header};
    for (const QRegularExpressionMatch& m : includeLine().globalMatch(header))
        texts << readSource(root + u'/' + m.captured(1));
    QHash<QString, QString> bodyOf;
    for (const QString& text : texts)
        for (const QRegularExpressionMatch& m : klass.globalMatch(text))
            bodyOf.insert(m.captured(1), m.captured(3));
    const QRegularExpressionMatch store = klass.match(header);
    *faces = {store.captured(1)};
    for (const QRegularExpressionMatch& m : base.globalMatch(store.captured(2)))
        *faces << m.captured(1);
    QStringList bodies;
    for (const QString& face : *faces)
        bodies << bodyOf.value(face);
    return bodies;
}

Declared declaredGetters(const QString& root)
{
    Declared out;
    QStringList bodies = faceBodies(root, &out.faces);
    const QRegularExpression& include = includeLine();
    static const QRegularExpression getter(QStringLiteral("(?<![\\w.:>&~])((?:get|shared)[A-Z]\\w*)\\s*\\("));
    QSet<QString> read;
    for (qsizetype b = 0; b < bodies.size(); ++b) {
        for (const QRegularExpressionMatch& m : include.globalMatch(bodies[b])) {
            if (!read.contains(m.captured(1))) {
                read.insert(m.captured(1));
                bodies.append(readSource(root + u'/' + m.captured(1)));
            }
        }
        const QString code = codeOnly(bodies[b]);
        for (const QRegularExpressionMatch& m : getter.globalMatch(code)) {
            out.getters.insert(m.captured(1));
            // Defined in place when its parameters and qualifiers are followed by a body.
            const qsizetype end = pastClosing(code, m.capturedEnd() - 1);
            const qsizetype stop = end < 0 ? -1 : code.indexOf(QRegularExpression(QStringLiteral("[;{]")), end);
            if (stop >= 0 && code[stop] == u'{')
                out.inPlace.insert(m.captured(1));
        }
    }
    return out;
}

// The macros of the text that paste a member name of the class together ("VaultCore::get##Name")
// or a record's reader or writer ("stem##FromJson", "stem##ToJson").
QStringList pastingMacros(const QString& text)
{
    static const QRegularExpression definition(QStringLiteral("^#\\s*define\\s+(\\w+)((?:[^\\n]*\\\\\\n)*[^\\n]*)"),
                                               QRegularExpression::MultilineOption);
    static const QRegularExpression pasted(
        QStringLiteral("\\w*Vault\\w*::\\s*\\w*\\s*##|##\\s*(?:FromJson|ToJson)\\b"));
    QStringList out;
    for (const QRegularExpressionMatch& m : definition.globalMatch(codeOnly(text)))
        if (m.captured(2).contains(pasted))
            out << m.captured(1);
    return out;
}

} // namespace

class TstMemberDefinitions : public QObject
{
    Q_OBJECT

private slots:
    void definitionsAreToldFromOtherMentions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("defined");
        QTest::newRow("written out") << "std::vector<Tab> VaultCore::getTabs(const QString& tenantId) const\n{"
                                     << QStringList{"getTabs"};
        QTest::newRow("its type on the line before") << "const QList<Tab>&\nVaultDatabase::sharedTabs(const QString& t)"
                                                      << QStringList{"sharedTabs"};
        QTest::newRow("handed to a getter macro")
            << "ZUVENIKA_FAMILY_GETTERS(VaultCore::getTabs, VaultCore::sharedTabs, kTabs)"
            << QStringList{"getTabs", "sharedTabs"};
        QTest::newRow("a macro over two lines, with a template argument")
            << "ZUVENIKA_INDUSTRY_BILL(VaultCore::getTabs, VaultCore::sharedTabs,\n"
               "                       VaultCore::billTab, std::pair<int, int>{});"
            << QStringList{"getTabs", "sharedTabs", "billTab"};
        QTest::newRow("a pasted name") << "ZUVENIKA_FAMILY_GETTERS(Tabs, kTabs)" << QStringList{};
        QTest::newRow("the pasting macro itself")
            << "#define ZUVENIKA_FAMILY_GET(Name, spec) \\\n"
               "    std::vector<Tab> VaultCore::get##Name(const QString& tenantId) const \\"
            << QStringList{};
        QTest::newRow("taken by address") << "    .records = &VaultCore::getTabs};" << QStringList{};
        QTest::newRow("called") << "    return VaultCore::getTabs(tenantId);" << QStringList{};
        QTest::newRow("called into a variable") << "    const auto tabs = VaultCore::getTabs(tenant);"
                                                << QStringList{};
        QTest::newRow("an argument of a call") << "    show(VaultCore::getTabs(tenant));" << QStringList{};
        QTest::newRow("in a comment") << "// VaultCore::getTabs(tenantId) lists them\n"
                                         "/* ZUVENIKA_FAMILY_GET(VaultCore::getTabs, kTabs) */"
                                      << QStringList{};
        QTest::newRow("a core member written out") << "bool VaultCore::saveTab(const Tab& tab)\n{\n}\n"
                                                      "std::vector<Tab> VaultCore::getTabs(const QString& t) const"
                                                   << QStringList{"saveTab", "getTabs"};
        QTest::newRow("a sector face's member handed to a macro")
            << "ZUVENIKA_INDUSTRY_BILL(HealthVault::getTabs, HealthVault::sharedTabs, HealthVault::billTab, kTabs);"
            << QStringList{"getTabs", "sharedTabs", "billTab"};
        QTest::newRow("another class's member") << "QByteArray CryptoVault::getTabs(const QString& t) const\n"
                                                   "ZUVENIKA_FAMILY_GET(OtherHealthVault::getTabs, kTabs);"
                                                << QStringList{};
        QTest::newRow("in a string") << "    log(\"VaultCore::getTabs(\"); ZUVENIKA_X(\"VaultCore::getTabs\")"
                                     << QStringList{};
    }
    void definitionsAreToldFromOtherMentions()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, defined);
        QCOMPARE(definedMembers(text, kFacesInRows), QSet<QString>(defined.cbegin(), defined.cend()));
    }

    void pastedMemberNamesAreFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("macros");
        QTest::newRow("a getter pasted") << "#define ZUVENIKA_FAMILY_GET(Name, spec) \\\n"
                                            "    std::vector<R> VaultCore::get##Name(const QString& t) const \\\n"
                                            "    { return {}; }"
                                         << QStringList{"ZUVENIKA_FAMILY_GET"};
        QTest::newRow("a getter named in full") << "#define ZUVENIKA_FAMILY_GET(get, spec) \\\n"
                                                   "    std::vector<R> get(const QString& t) const { return {}; }"
                                                << QStringList{};
        QTest::newRow("a reader pasted") << "#define ZUVENIKA_NAMES(stem) \\\n"
                                            "    R stem##FromJson(const QJsonObject& o);"
                                         << QStringList{"ZUVENIKA_NAMES"};
        QTest::newRow("a writer pasted") << "#define ZUVENIKA_NAMES(stem) \\\n"
                                            "    QJsonObject stem ## ToJson(const R& r);"
                                         << QStringList{"ZUVENIKA_NAMES"};
        QTest::newRow("a reader and writer named in full")
            << "#define ZUVENIKA_NAMES(reader, writer) \\\n"
               "    R reader(const QJsonObject& o); \\\n    QJsonObject writer(const R& r)"
            << QStringList{};
    }
    void pastedMemberNamesAreFound()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, macros);
        QCOMPARE(pastingMacros(text), macros);
    }

    void everyGetterIsDefinedUnderItsWholeName()
    {
        const QString root = memberSourceRoot();
        const Declared declared = declaredGetters(root);
        QVERIFY2(declared.getters.size() > 300, qPrintable(root)); // the class and its member lists were read
        // The class header names the core and the eight sectors' faces as its bases.
        QVERIFY2(declared.faces.size() == 10, qPrintable(declared.faces.join(u' ')));
        QSet<QString> defined = declared.inPlace;
        QStringList pasting;
        QDirIterator it(root, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString text = readSource(path);
            defined.unite(definedMembers(text, declared.faces));
            for (const QString& macro : pastingMacros(text))
                pasting << QDir(root).relativeFilePath(path) + QStringLiteral(": ") + macro;
        }
        QStringList missing;
        for (const QString& name : declared.getters)
            if (!defined.contains(name))
                missing << name;
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 getters without a definition under their whole "
                                                              "name:\n")
                                                   .arg(missing.size())
                                               + missing.join(u'\n')));
        QVERIFY2(pasting.isEmpty(), qPrintable(u'\n' + pasting.join(u'\n')));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstMemberDefinitions)
#include "tst_memberdefinitions.moc"
