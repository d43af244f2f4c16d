// What a description's bindings may name: the check that refuses a description as it compiles,
// asked here at run time, where it answers instead (a description made at run time, such as a
// desk's register with its ways of paying, is checked the same way).
#include "TestRegistry.h"

#include "ui/registers/RecordRegister.h"

#include <QtTest/QTest>

using namespace zuvenika;

namespace {

// One member of each type that a binding may point to, so that the rows can set text, number and
// flag against every kind of field.
struct Slip
{
    QString name;
    double amount = 0;
    bool paid = false;
};

constexpr RegisterChoice kKinds[] = {{"Cash"}, {"Card"}};
constexpr RegisterAction kSave{"Save"};
// The rows below name these fields by position: 0 Text, 1 Number, 2 Choice, 3 Date, 4 Check, 5
// Label, 6 Action, 7 Editable. Add new kinds at the end, and move the row that expects 8 to lie
// past the last field.
constexpr RegisterField kFields[] = {
    {.kind = FieldKind::Text},   {.kind = FieldKind::Number},   {.kind = FieldKind::Choice, .choices = kKinds},
    {.kind = FieldKind::Date},   {.kind = FieldKind::Check},    {.kind = FieldKind::Label, .text = "Paid by"},
    {.kind = FieldKind::Action, .action = &kSave}, {.kind = FieldKind::Editable}};
// Nine fields, one more than the form has. Index 8 is thus valid only here, which lets a test tell
// which of the two lists a binding was checked against. That last field is Money, so the numeric
// amount fits it.
constexpr RegisterField kSheetFields[] = {{.kind = FieldKind::Text}, {.kind = FieldKind::Text},
                                          {.kind = FieldKind::Text}, {.kind = FieldKind::Text},
                                          {.kind = FieldKind::Text}, {.kind = FieldKind::Text},
                                          {.kind = FieldKind::Text}, {.kind = FieldKind::Text},
                                          {.kind = FieldKind::Money}};
constexpr RegisterSheet kSheet{.title = "Amount", .form = {.fields = kSheetFields}};

// Pointers to members of different types cannot share one data column, so the rows carry a word
// and it is turned into the pointer here. Any word other than "number" and "flag" gives the text
// member.
RecordBinding<Slip> binding(int field, const QString& member, RecordRead read)
{
    if (member == QLatin1String("number"))
        return {field, &Slip::amount, read};
    if (member == QLatin1String("flag"))
        return {field, &Slip::paid, read};
    return {field, &Slip::name, read};
}

} // namespace

class TstBindingsFit : public QObject
{
    Q_OBJECT

private slots:
    void bindingAgainstTheFields_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("member"); // text, number or flag
        QTest::addColumn<int>("read");
        QTest::addColumn<bool>("fits");
        // The enum values go through the table as plain ints and are cast back in the test, which
        // spares a meta type for RecordRead.
        const int value = int(RecordRead::Value), shown = int(RecordRead::Shown), matched = int(RecordRead::Matched);
        QTest::newRow("text of a line edit") << 0 << "text" << value << true;
        QTest::newRow("number of a number box") << 1 << "number" << value << true;
        // A number may go into a Text field as well as a Number field, but the rows further down
        // refuse it for a list and for a date.
        QTest::newRow("number typed into a line edit") << 0 << "number" << value << true;
        QTest::newRow("flag of a check") << 4 << "flag" << value << true;
        QTest::newRow("date as text") << 3 << "text" << value << true;
        QTest::newRow("a list's shown text") << 2 << "text" << shown << true;
        QTest::newRow("an editable list's matched entry") << 7 << "text" << matched << true;
        // A RecordSource takes the place of a field's index here and must be accepted, while a
        // negative number with no such meaning, like the -2 below, is refused.
        QTest::newRow("the register's currency") << int(RecordSource::Currency) << "text" << value << true;
        QTest::newRow("one past the last field") << 8 << "text" << value << false;
        QTest::newRow("below the fields") << -2 << "text" << value << false;
        QTest::newRow("a label") << 5 << "text" << value << false;
        QTest::newRow("the action's button") << 6 << "text" << value << false;
        QTest::newRow("number of a list") << 2 << "number" << value << false;
        QTest::newRow("flag of an editable list") << 7 << "flag" << value << false;
        QTest::newRow("number of a date") << 3 << "number" << value << false;
        // How a value is read must suit the field too: the same text member fits field 0 when read
        // as Value, but not as Shown, which the rows accept for a list.
        QTest::newRow("shown text of a line edit") << 0 << "text" << shown << false;
        QTest::newRow("matched entry of a number box") << 1 << "text" << matched << false;
    }
    void bindingAgainstTheFields()
    {
        QFETCH(int, field);
        QFETCH(QString, member);
        QFETCH(int, read);
        QFETCH(bool, fits);
        const RecordBinding<Slip> b = binding(field, member, RecordRead(read));
        // The check takes a span of bindings, so the single one is passed as a span of length 1
        // over the local variable.
        QCOMPARE(record_register::bindingsFit<Slip>(kFields, std::span(&b, 1)), fits);
    }

    // An action's sheet binds to the sheet's own fields, not to the form's.
    void sheetBindingsAgainstTheSheet_data()
    {
        QTest::addColumn<bool>("withSheet");
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("fits");
        // Index 8 is the sheet's ninth field, but lies past the form's eight. The row fails if the
        // binding is checked against the form by mistake.
        QTest::newRow("a sheet field past the form's") << true << 8 << true;
        QTest::newRow("past the sheet's fields") << true << 9 << false;
        // Field 0 exists in both lists, so an index out of range cannot be what refuses this row.
        QTest::newRow("a sheet binding without a sheet") << false << 0 << false;
    }
    void sheetBindingsAgainstTheSheet()
    {
        QFETCH(bool, withSheet);
        QFETCH(int, field);
        QFETCH(bool, fits);
        // This binding fits the form in every row, so that the outcome hangs on the sheet's
        // binding alone.
        const RecordBinding<Slip> form[] = {{0, &Slip::name}};
        const RecordBinding<Slip> sheet[] = {{field, &Slip::amount}};
        // The first action answers the form's Save button, which kFields refers to by the same
        // address. The second brings the sheet, or a null sheet that still has bindings, which
        // must be refused.
        const RecordAction<Slip> actions[] = {{.button = &kSave}, {.sheet = withSheet ? &kSheet : nullptr, .sheetForm = sheet}};
        QCOMPARE(record_register::formsFit<Slip>(kFields, form, actions), fits);
    }
};

ZUVENIKA_TEST_MAIN(TstBindingsFit)
#include "tst_bindingsfit.moc"
