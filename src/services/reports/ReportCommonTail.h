#pragma once

namespace zuvenika {

struct TypesetDocument;

// What the report builder does after every kind's body: a kind that charts nothing gets the plain
// rows of its first table (at most five slices) or else its first four tiles as the chart; a
// document without notes gets the audit certification note; then the seal, the QR text and the
// page count of its layout.
class ReportCommonTail
{
public:
    ReportCommonTail() = delete;

    // booksNote (may be empty) is a note the statement adds after its own.
    static void finish(TypesetDocument& document, const QString& booksNote = QString());
};

} // namespace zuvenika
