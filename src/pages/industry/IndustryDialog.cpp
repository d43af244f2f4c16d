/*
 * Supplies the parts of the industry dialogs that need no template: the guards asked before one
 * opens, the texts of its cells, the way of paying and the hand-over to RecordRunner.
 * runRecordRegister sets a guard and passes the register on through run. paidInputs adds the list
 * of ways of paying under the name by which chosenMethod looks it up at the click.
 */
#include "pages/industry/IndustryDialog.h"
#include "pages/industry/DeskDefinition.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "ui/registers/RecordRunner.h"

#include <QComboBox>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zuvenika::industry {

bool storePresent(VaultDatabase&, QWidget*)
{
    return true;
}

bool storeOpen(VaultDatabase& db, QWidget*)
{
    return RegisterDialog::storeReady(&db);
}

QString evidenceMark(const QString& evidence, bool passes)
{
    const QString mark = passes ? QStringLiteral("\u2713") : QStringLiteral("(not verified)");
    // Evidence of blanks alone counts as none; any other is shown as given, not trimmed.
    return evidence.trimmed().isEmpty() ? mark : evidence + u' ' + mark;
}

QString measuredMark(double value, int decimals, const char* unit, bool passes)
{
    // A measurement stored as none is said so, never shown as a figure of 0.
    if (std::isnan(value))
        return evidenceMark(QStringLiteral("not measured"), passes);
    // The unit follows the figure directly, so one that needs a space before it must bring its
    // own.
    return evidenceMark(moneyText(value, {.decimals = decimals, .grouped = false}) + QString::fromUtf8(unit), passes);
}

QString documentMark(const QString& number)
{
    return number.isEmpty() ? QStringLiteral("\u2014") : QStringLiteral("\u2713 ") + number;
}

QString dayCount(const QString& isoDate)
{
    const QDate date = QDate::fromString(isoDate.trimmed(), Qt::ISODate);
    if (!date.isValid())
        return QStringLiteral(" (date?)");
    return QStringLiteral(" (%1d)").arg(Clock::today().daysTo(date));
}

QString chosenMethod(const RegisterDialog& d, const char* fallback)
{
    if (const QComboBox* modes = d.findChild<QComboBox*>(QString::fromLatin1(kPayModeName)))
        if (!modes->currentText().isEmpty())
            return modes->currentText();
    return textOrNone(fallback);
}

QString documentMethod(const RegisterDialog& d, const char* docType, const QString& number)
{
    FinancialDocument doc;
    // An empty number is answered without asking the store.
    if (number.isEmpty() || !d.face<VaultCore>().findDocumentByNumber(d.tenant(), QString::fromLatin1(docType), number, &doc))
        return QString();
    return doc.payment_method;
}

QString money(double amount, const QString& currency, int decimals)
{
    return moneyText(amount, {.currency = currency, .decimals = decimals});
}

int run(const RecordRunner::Kind& kind, const void* reg, VaultDatabase* db, QWidget* page,
        void (*refreshPage)(QWidget*))
{
    std::function<void()> pageChanged;
    // Without a refresh hook pageChanged stays an empty function, which holds no call to make.
    if (refreshPage)
        pageChanged = [refreshPage, page] { refreshPage(page); };
    return RecordRunner::run(kind, reg, db, page, std::move(pageChanged));
}

} // namespace zuvenika::industry

namespace zuvenika {

// Moves the action to a new last row, after a stretch and the ways of paying: client and amount on
// row 0 with their action become those two, then stretch, list and action on row 1.
std::vector<RegisterField> paidInputs(std::span<const RegisterField> inputs, const char* payMode)
{
    std::vector<RegisterField> out(inputs.begin(), inputs.end());
    const auto action = std::find_if(out.begin(), out.end(),
                                     [](const RegisterField& f) { return f.kind == RegisterField::Kind::Action; });
    // Copied before the erase, which invalidates the iterator.
    RegisterField button = action == out.end() ? RegisterField{} : *action;
    if (action != out.end())
        out.erase(action);
    const int row = 1 + std::max_element(out.begin(), out.end(), [](const RegisterField& a, const RegisterField& b) {
                            return a.row < b.row;
                        })->row;
    out.push_back(industry::paidByRoom(row));
    // A string_view must not be made from a null pointer, so no method becomes an empty view, for
    // which payModes puts M-Pesa first.
    out.push_back(industry::payModeField(payMode ? std::string_view(payMode) : std::string_view(), industry::kPaidBy, row));
    if (button.kind == RegisterField::Kind::Action) {
        button.row = row;
        out.push_back(button);
    }
    return out;
}

} // namespace zuvenika
