#pragma once

#include <QByteArray>
#include <QString>

namespace zuvenika {

// A character code table of ESC/POS receipt printers: its number for ESC t and the characters of
// its upper half. Text is sent one byte per printed character, so widths counted in bytes are
// widths on paper. Chosen by the setting receipt_code_page.
class EscPosCodePage
{
public:
    enum class Table { Pc437, Pc850, Pc858, Wpc1252 };

    constexpr EscPosCodePage(Table t = Table::Pc850)
        : table(t)
    {
    }
    static constexpr EscPosCodePage defaultPage() { return EscPosCodePage(); }
    // "pc437", "pc850", "pc858" or "wpc1252", in any case; anything else gives the default.
    static EscPosCodePage fromSetting(const QString& name);

    QString name() const;
    // ESC t and the table's number.
    QByteArray selectCommand() const;
    // The text in this table. A character the table lacks is sent in a plain form (the letter
    // without its accents, ASCII dashes and quotes, "EUR") or as "?"; control characters become
    // spaces, so no text can carry a printer command.
    QByteArray encode(const QString& text) const;

    Table table;

private:
    bool appendChar(char32_t c, QByteArray& out) const;
};

} // namespace zuvenika
