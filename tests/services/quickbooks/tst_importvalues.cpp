// Import values: dates in every form the readers meet (month first, and day first for a column
// that shows it), amounts with their signs and separators, expense accounts from descriptions,
// and where an imported account lands in the chart.
#include "TestRegistry.h"

#include "QuickBooksImporterTestAccess.h"
#include "core/Clock.h"
#include "services/quickbooks/ImportTable.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace zuvenika;

namespace {

using Importer = QuickBooksImporterTestAccess;

// "Today" while the clock is fixed (09:00 UTC is noon in the tests' time zone).
const QString kToday = QStringLiteral("2026-05-20");

// Joined to the end of both lists below, so a month-name form is tried only after the numeric
// patterns have failed. A pattern with a blank in it is matched against the whole text, one
// without only against the part before the first blank.
const QStringList kWordPatterns = {"d MMM yyyy",  "d MMMM yyyy", "MMMM d, yyyy", "MMM d yyyy",
                                   "MMMM d yyyy", "d-MMM-yyyy",  "d-MMM-yy",     "yyyy-MMM-d"};
// Order decides the reading, because the first pattern that gives a valid date wins. 03/04/2024
// stops at MM/dd/yyyy as 4 March, while 31/01/2024 has no month 31 and falls through to
// dd/MM/yyyy.
const QStringList kMonthFirstPatterns = QStringList{"yyyy-MM-dd", "MM/dd/yyyy",  "M/d/yyyy",    "dd/MM/yyyy",  "d/M/yyyy",
                                                    "MM-dd-yyyy", "dd-MM-yyyy",  "MM/dd/yy",    "M/d/yy",      "dd/MM/yy",
                                                    "yyyy/MM/dd", "dd MMM yyyy", "MMM d, yyyy", "MMM dd, yyyy"}
    + kWordPatterns;
// The same numeric forms with the day-first ones ahead of their month-first twins. There is no
// d/M/yy here, so 3/4/24 fails dd/MM/yy, which needs two digits for the day, and is read by M/d/yy
// as 4 March. The dates rows expect exactly that.
const QStringList kDayFirstPatterns = QStringList{"yyyy-MM-dd", "dd/MM/yyyy",  "d/M/yyyy",    "dd-MM-yyyy",  "dd/MM/yy",
                                                  "MM/dd/yyyy", "M/d/yyyy",    "MM-dd-yyyy",  "MM/dd/yy",    "M/d/yy",
                                                  "yyyy/MM/dd", "dd MMM yyyy", "MMM d, yyyy", "MMM dd, yyyy"}
    + kWordPatterns;

// The date reading with every pattern handed to the toolkit's parser as it is, for comparison.
QString referenceDate(const QString& text, const QStringList& patterns)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return kToday;
    // A stamp is read from its first eight digits and whatever follows them is ignored, so a zone
    // in the tail never shifts the day. Eight digits that form no date, such as 20241331, are not
    // rejected here but go on to the patterns.
    if (trimmed.size() >= 8 && QRegularExpression("^[0-9]{8}$").match(trimmed.left(8)).hasMatch()) {
        const QDate d = QDate::fromString(trimmed.left(8), "yyyyMMdd");
        if (d.isValid())
            return d.toString(Qt::ISODate);
    }
    // Cuts a time off at the first blank or at a T: both "03/04/2024 14:30" and
    // "2024-01-31T10:00:00Z" keep only their date part.
    const QString dateText = trimmed.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('T'), 0, 0);
    // A four-digit field may hold a short year: 0024 becomes 2024. Adding 2000, a multiple of 400,
    // keeps the leap years in step, so 29 February survives the move. A year still outside 1 to
    // 9999 afterwards, as a negative one can be, counts as unread.
    const auto sound = [](QDate d) {
        if (d.isValid() && d.year() <= 99)
            d = d.addYears(2000);
        return d.isValid() && d.year() >= 1 && d.year() <= 9999 ? d : QDate();
    };
    for (const QString& pattern : patterns) {
        // Patterns in words need the blanks between day, month and year, so they get the full
        // text; the others would fail on a trailing time and get the shortened one.
        const QString candidate = pattern.contains(' ') ? trimmed : dateText;
        QDate d;
        // The toolkit reads yy as 19yy, so the century is chosen here and the text is parsed with
        // a four-digit year instead. That also lets 02/29/00 through, since 1900 had no leap day
        // and 2000 had one.
        if (pattern.endsWith("yy") && !pattern.endsWith("yyyy")) {
            // The last two digits must stand alone. Without this, the 24 at the end of 2024 would
            // be taken for a two-digit year.
            if (QRegularExpression("(^|[^0-9])[0-9]{2}$").match(candidate).hasMatch())
            {
                const int yy = candidate.right(2).toInt();
                // With the clock fixed in 2026 the limit is 2046: 46 gives 2046, 47 gives 1947.
                const QString century = 2000 + yy <= Clock::today().year() + 20 ? "20" : "19";
                // 7/16/98 with M/d/yy becomes 7/16/1998 with M/d/yyyy. The year is already in
                // full, so the short-year correction is not needed on this branch.
                d = QDate::fromString(candidate.chopped(2) + century + candidate.right(2), pattern + "yy");
            }
        } else {
            d = sound(QDate::fromString(candidate, pattern));
        }
        if (d.isValid())
            return d.toString(Qt::ISODate);
    }
    // Last resort on the whole trimmed text, time included; if this fails too, the result is
    // today's date and not an empty string.
    const QDate iso = sound(QDate::fromString(trimmed, Qt::ISODate));
    return iso.isValid() ? iso.toString(Qt::ISODate) : kToday;
}

// Date-like texts: groups of digits of every width, signed or not, with every separator, mostly
// in the shapes the patterns read.
QStringList dateLikeTexts()
{
    // Repeated entries are drawn more often, which tilts the mix towards plausible values. The
    // rest are edge cases: empty, zero, 32, three digits, a plus sign and a leading blank.
    const QStringList dayOrMonth = {"",   "0",   "1",  "3",  "9", "00", "03", "12", "13", "29", "30", "31",
                                    "32", "123", "+3", " 4", "1", "3",  "03", "07", "12", "13", "28", "31"};
    const QStringList years = {"", "2", "00", "24", "99", "0024", "2000", "2024", "02024", "-2024", "2024", "24"};
    const QStringList separators = {"/", "-", "/", "-", " ", ".", ""};
    QStringList texts;
    // A fixed seed gives the same texts on every run, so a failing text can be reproduced.
    quint32 seed = 20260520;
    const auto pick = [&seed](const QStringList& from) {
        // Unsigned arithmetic wraps at 32 bits by definition, which the generator relies on. The
        // low eight bits are dropped before the remainder is taken because they repeat with short
        // periods. The list must not be empty, or the remainder would divide by zero.
        seed = seed * 1664525u + 1013904223u;
        return from.at(int((seed >> 8) % quint32(from.size())));
    };
    for (int i = 0; i < 3000; ++i) {
        // Each pick advances the seed, so the picks stand in statements of their own. Inside one
        // expression their order would not be fixed, and the texts could differ between compilers.
        const QString first = pick(dayOrMonth);
        const QString separator = pick(separators);
        const QString second = pick(dayOrMonth);
        const QString year = pick(years);
        // Year first, or day and month first; the second separator mostly the first one.
        const QString other = i % 8 ? separator : pick(separators);
        // Every fifth text puts the year first, 600 of the 3000. The outer parentheses are
        // required, as the stream operator binds tighter than the conditional.
        texts << (i % 5 == 0 ? year + separator + first + other + second : first + separator + second + other + year);
    }
    // The generated texts hold no month names, so these are added by hand, together with
    // impossible days and an unknown month that must fail in both readings.
    texts << "Jan 31, 2024"
          << "31 Jan 2024"
          << "5 Jan 2024"
          << "5 January 2024"
          << "7-Oct-2024"
          << "Feb 30, 2024"
          << "31 Foo 2024"
          << "2024-02-30T10:00:00Z";
    return texts;
}

} // namespace

// Each test slot runs once per row of the _data slot that shares its name, with the row's columns
// fetched by name; datesReadAsTheToolkitReadsThem has no rows and loops over its own texts. The
// importer is reached through the Importer alias.
class TstImportValues : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The rows depend on this moment twice: unreadable dates are
    // expected as kToday, and the century limit follows the year. Fixed in 2027, the row for
    // 1/2/47 would expect 2047.
    void initTestCase() { Clock::setFixedNow(QDateTime(QDate(2026, 5, 20), QTime(9, 0), Qt::UTC)); }
    // Releases the clock so that the fixed time does not outlast these tests.
    void cleanupTestCase() { Clock::clearFixedNow(); }

    void dates_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        // Both expected columns hold ISO dates, one for each reader. They differ only where day
        // and month can be swapped and both results exist.
        QTest::addColumn<QString>("monthFirst");
        QTest::addColumn<QString>("dayFirst");
        QTest::newRow("empty") << "" << kToday << kToday;
        QTest::newRow("blanks only") << "   " << kToday << kToday;
        QTest::newRow("not a date") << "next Tuesday" << kToday << kToday;
        // The 14-digit stamp with its zone still yields the date written in it.
        QTest::newRow("OFX stamp") << "20240131120000.000[-3:EAT]" << "2024-01-31" << "2024-01-31";
        QTest::newRow("eight digits, month 13") << "20241331" << kToday << kToday;
        QTest::newRow("ISO with time and zone") << "2024-01-31T10:00:00Z" << "2024-01-31" << "2024-01-31";
        QTest::newRow("ISO with a blank and time") << " 2024-01-31 10:00 " << "2024-01-31" << "2024-01-31";
        QTest::newRow("reads both ways") << "03/04/2024" << "2024-03-04" << "2024-04-03";
        QTest::newRow("only day first") << "31/01/2024" << "2024-01-31" << "2024-01-31";
        QTest::newRow("only month first") << "01/31/2024" << "2024-01-31" << "2024-01-31";
        QTest::newRow("single digits") << "3/4/2024" << "2024-03-04" << "2024-04-03";
        QTest::newRow("dashes") << "03-04-2024" << "2024-03-04" << "2024-04-03";
        QTest::newRow("dashes, day first only") << "31-01-2024" << "2024-01-31" << "2024-01-31";
        QTest::newRow("year first with slashes") << "2024/01/31" << "2024-01-31" << "2024-01-31";
        QTest::newRow("day and month name") << "31 Jan 2024" << "2024-01-31" << "2024-01-31";
        QTest::newRow("month name first") << "Jan 31, 2024" << "2024-01-31" << "2024-01-31";
        QTest::newRow("month name, one digit day") << "Feb 5, 2024" << "2024-02-05" << "2024-02-05";
        QTest::newRow("slashes with a time") << "03/04/2024 14:30" << "2024-03-04" << "2024-04-03";
        // A two-digit year is 20yy up to twenty years past this year (2026 here), else 19yy; the leap
        // day of 2000 included.
        QTest::newRow("two-digit year") << "03/04/24" << "2024-03-04" << "2024-04-03";
        QTest::newRow("two-digit year, one digit parts") << "3/4/24" << "2024-03-04" << "2024-03-04";
        QTest::newRow("two-digit year, day first only") << "31/01/24" << "2024-01-31" << "2024-01-31";
        QTest::newRow("two-digit year 00, leap day") << "02/29/00" << "2000-02-29" << "2000-02-29";
        QTest::newRow("two-digit year 99") << "12/31/99" << "1999-12-31" << "1999-12-31";
        QTest::newRow("two-digit year 98, a cash sale of 1998") << "7/16/98" << "1998-07-16" << "1998-07-16";
        QTest::newRow("two-digit year 46: twenty years ahead") << "1/2/46" << "2046-01-02" << "2046-01-02";
        QTest::newRow("two-digit year 47: 1947") << "1/2/47" << "1947-01-02" << "1947-01-02";
        QTest::newRow("two-digit year in words") << "5-Oct-85" << "1985-10-05" << "1985-10-05";
        // Here the year field is four digits wide, so the two-digit century rule does not apply;
        // 0024 is moved forward by 2000.
        QTest::newRow("four-digit field holding 0024") << "03/04/0024" << "2024-03-04" << "2024-04-03";
        QTest::newRow("no such day") << "31/31/2024" << kToday << kToday;
        // A date in words reads as that date, whatever the form of the day and the month's name.
        QTest::newRow("5 Jan 2024") << "5 Jan 2024" << "2024-01-05" << "2024-01-05";
        QTest::newRow("5 January 2024") << "5 January 2024" << "2024-01-05" << "2024-01-05";
        QTest::newRow("January 5, 2024") << "January 5, 2024" << "2024-01-05" << "2024-01-05";
        QTest::newRow("Jan 5 2024") << "Jan 5 2024" << "2024-01-05" << "2024-01-05";
        QTest::newRow("05-Jan-2024") << "05-Jan-2024" << "2024-01-05" << "2024-01-05";
        QTest::newRow("5-Oct-24") << "5-Oct-24" << "2024-10-05" << "2024-10-05";
        QTest::newRow("2024-Oct-05") << "2024-Oct-05" << "2024-10-05" << "2024-10-05";
        // clang-format on
    }
    void dates()
    {
        QFETCH(QString, text);
        QFETCH(QString, monthFirst);
        QFETCH(QString, dayFirst);
        QCOMPARE(Importer::parseImportDate(text), monthFirst);
        QCOMPARE(Importer::parseImportDateDayFirst(text), dayFirst);
    }

    // The shape check in front of the toolkit's parser never turns away a text the parser reads.
    void datesReadAsTheToolkitReadsThem()
    {
        int dates = 0;
        for (const QString& text : dateLikeTexts()) {
            // Kept in a variable because it serves both the comparison and the count below.
            const QString monthFirst = referenceDate(text, kMonthFirstPatterns);
            QCOMPARE(Importer::parseImportDate(text), monthFirst);
            QCOMPARE(Importer::parseImportDateDayFirst(text), referenceDate(text, kDayFirstPatterns));
            dates += monthFirst != kToday;
        }
        // Guards against an empty success: if the texts were all unreadable, both sides would
        // return today and agree. More than 200 must therefore give some other date.
        QVERIFY2(dates > 200, qPrintable(QString::number(dates)));
    }

    void amounts_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("amount");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("parentheses, thousands") << "(1,234.50)" << -1234.5;
        QTest::newRow("CR dropped, sign kept") << "1,234.50 CR" << 1234.5;
        QTest::newRow("dr dropped in lower case") << "1,234.50 dr" << 1234.5;
        QTest::newRow("trailing minus") << "500-" << -500.0;
        QTest::newRow("leading minus") << "-75.25" << -75.25;
        QTest::newRow("currency code") << "KES 2,000" << 2000.0;
        // The parentheses and the minus do not cancel out: the result is -5, not 5.
        QTest::newRow("two negative marks stay negative") << "(-5)" << -5.0;
        QTest::newRow("two points") << "1.2.3" << 0.0;
        // Read by itself, a text has its commas removed, so 1.234,56 turns into 1.23456 and 1,5
        // into 15. The decimal comma is recognised only per column, in amountColumns.
        QTest::newRow("comma is no decimal") << "1.234,56" << 1.23456;
        QTest::newRow("comma alone") << "1,5" << 15.0;
        QTest::newRow("no digits") << "n/a" << 0.0;
        QTest::newRow("a point alone") << "." << 0.0;
        // 400 nines exceed the range of a double; the expected result is 0, not infinity.
        QTest::newRow("beyond a double") << QString(400, QLatin1Char('9')) << 0.0;
        // clang-format on
    }
    void amounts()
    {
        QFETCH(QString, text);
        QFETCH(double, amount);
        const double got = Importer::parseImportAmount(text);
        QVERIFY(std::isfinite(got));
        QCOMPARE(got, amount);
    }

    // One number form per table column: a column read with a decimal comma when a value ends in a
    // comma and one or two digits and none in a point and one or two digits.
    void amountColumns_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<bool>("decimalComma");
        QTest::addColumn<QList<double>>("amounts");
        QTest::newRow("decimal commas, points and blanks group")
            << QStringList{"12,5", "1.234,56", "1 234,56", "-45,50", "(7,00)", "300"} << true
            << QList<double>{12.5, 1234.56, 1234.56, -45.5, -7, 300};
        // One cell ending in a point and two digits settles the whole column, so 12,50 beside it
        // reads as 1250.
        QTest::newRow("a point form among them keeps the usual reading")
            << QStringList{"12,50", "1,234.56"} << false << QList<double>{1250, 1234.56};
        // Three digits follow each comma, which marks a thousands group and not a fraction.
        QTest::newRow("thousands commas alone are no decimal")
            << QStringList{"1,234", "2,500", "12"} << false << QList<double>{1234, 2500, 12};
        QTest::newRow("no-break and narrow blanks group")
            << QStringList{QString::fromUtf8("1\u00a0234,56"), QString::fromUtf8("2\u202f000,5")} << true
            << QList<double>{1234.56, 2000.5};
        // The trailing minus or CR does not hide the comma ending when the column is judged.
        QTest::newRow("a sign or CR after the figure")
            << QStringList{"45,50-", "10,00 CR"} << true << QList<double>{-45.5, 10};
        QTest::newRow("empty cells decide nothing") << QStringList{"", "5"} << false << QList<double>{0, 5};
    }
    void amountColumns()
    {
        QFETCH(QStringList, cells);
        QFETCH(bool, decimalComma);
        QFETCH(QList<double>, amounts);
        // The first row is the header and must not come back as data, or the list read below would
        // be one longer than the expected one. The amounts stand in column 1.
        QList<QStringList> rows{{"Date", "Amount"}};
        for (const QString& c : cells)
            rows.append(QStringList{"2025-01-01", c});
        const ImportTable table(rows);
        QCOMPARE(table.readsDecimalComma(1), decimalComma);
        QList<double> read;
        // The form found for the column is passed along with each cell, so a cell such as 300 that
        // shows no form is read like its neighbours.
        for (const QStringList* row : table.dataRows())
            read << Importer::parseImportAmountAs(ImportTable::value(*row, 1), table.readsDecimalComma(1));
        QCOMPARE(read, amounts);
    }

    void expenseAccounts_data()
    {
        // clang-format off
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::newRow("utilities") << "KPLC token" << "6100" << "Utilities, Power & Internet";
        // Keywords match inside words: "Current" contains "rent", and that wins over the fee.
        QTest::newRow("current holds rent") << "Current account fee" << "6000" << "Rent & Lease";
        // Two keywords could apply here; delivery is expected to win over printing.
        QTest::newRow("transport before office") << "Printing of delivery notes" << "6300" << "Transport, Delivery & Fuel";
        QTest::newRow("purchases") << "Supplier payment" << "5000" << "Cost of Goods Sold (Purchases)";
        QTest::newRow("nothing known") << "Misc" << "6600" << "Repairs, Maintenance & Misc";
        QTest::newRow("upper case") << "MONTHLY SALARIES" << "6200" << "Staff Salaries & Wages";
        QTest::newRow("marketing") << "Radio advert" << "6400" << "Office Supplies & Marketing";
        QTest::newRow("charges") << "M-Pesa charge" << "6500" << "Bank & Mobile Money Charges";
        // clang-format on
    }
    void expenseAccounts()
    {
        QFETCH(QString, description);
        QFETCH(QString, code);
        QFETCH(QString, title);
        // The title is looked up from the expected code, not from the classified one, so this slot
        // checks the two functions independently of each other.
        QCOMPARE(Importer::classifyExpenseAccountCode(description), code);
        QCOMPARE(Importer::expenseAccountTitle(code), title);
    }

    void titlesOfOtherCodes_data()
    {
        // clang-format off
        QTest::addColumn<QString>("code");
        QTest::newRow("6600") << "6600";
        QTest::newRow("outside the table") << "7000";
        QTest::newRow("with a leading blank") << " 6600";
        // Codes are compared as they are, without trimming: " 6000" does not find Rent & Lease and
        // gets the fallback title.
        QTest::newRow("a known code with a blank") << " 6000";
        QTest::newRow("empty") << "";
        // clang-format on
    }
    void titlesOfOtherCodes()
    {
        QFETCH(QString, code);
        QCOMPARE(Importer::expenseAccountTitle(code), QStringLiteral("Repairs, Maintenance & Misc"));
    }

    void placements_data()
    {
        // clang-format off
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        // Account type, subtype and code prefix, joined by blanks in that order.
        QTest::addColumn<QString>("placed");
        QTest::newRow("bank, mobile money") << "BANK" << "M-Pesa Till" << "Asset MobileMoney 102";
        QTest::newRow("bank, petty cash") << "BANK" << "Petty Cash" << "Asset Cash 100";
        // The type is matched without regard to case or surrounding blanks.
        QTest::newRow("bank") << " bank " << "Equity Bank" << "Asset Bank 101";
        // A type of expense or income outweighs the word cash in the name; with a bank type, an
        // asset type or none, as for Petty Cash, the name selects the cash account.
        QTest::newRow("expense named cash") << "EXP" << "Cash Discounts" << "Expense OperatingExpense 600";
        QTest::newRow("income named cash") << "INC" << "Cash Sales" << "Income Sales 400";
        QTest::newRow("no type, petty cash") << "" << "Petty Cash" << "Asset Cash 100";
        QTest::newRow("no type, checking") << "" << "Main Checking" << "Asset Bank 101";
        QTest::newRow("other asset, petty cash") << "OCASSET" << "Petty Cash" << "Asset Cash 100";
        QTest::newRow("receivable") << "AR" << "Debtors" << "Asset AccountsReceivable 110";
        QTest::newRow("fixed asset") << "FIXASSET" << "Motor Vehicles" << "Asset CurrentAsset 130";
        QTest::newRow("stock") << "OCASSET" << "Stock on hand" << "Asset Inventory 120";
        QTest::newRow("payable") << "AP" << "Trade creditors" << "Liability AccountsPayable 200";
        QTest::newRow("tax liability") << "OCLIAB" << "VAT Payable" << "Liability TaxPayable 210";
        // The type is decisive: payable in it outranks the VAT in the name, whereas OCLIAB leaves
        // the choice to the name.
        QTest::newRow("payable before tax") << "Accounts Payable" << "VAT" << "Liability AccountsPayable 200";
        QTest::newRow("credit card") << "Credit Card" << "Visa" << "Liability CurrentLiability 230";
        QTest::newRow("equity") << "EQUITY" << "Owner's capital" << "Equity Equity 300";
        QTest::newRow("retained earnings") << "Retained Earnings" << "" << "Equity Equity 300";
        QTest::newRow("other income") << "EXINC" << "Interest earned" << "Income Sales 400";
        QTest::newRow("cost of goods sold") << "Cost of Goods Sold" << "" << "COGS CostOfGoodsSold 500";
        // With neither type nor name the account lands under operating expenses.
        QTest::newRow("nothing") << "" << "" << "Expense OperatingExpense 600";
        // clang-format on
    }
    void placements()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, placed);
        const ImportedAccountMapping m = Importer::mapImportedAccountType(type, name);
        // One comparison covers three fields, and an empty field would still leave its blank
        // behind and fail.
        QCOMPARE(QStringList({m.accountType, m.subType, m.codePrefix}).join(QLatin1Char(' ')), placed);
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it.
ZUVENIKA_TEST_GUILESS_MAIN(TstImportValues)
#include "tst_importvalues.moc"
