#pragma once

#include <QString>

namespace zuvenika {

// The outcome of one fiscal signing, handed once to the caller's callback.
struct FiscalSignResult
{
    bool success = false;  // signed (live or simulated) and written onto the stored document
    QString controlCode;   // for a simulated signature: the sandbox notice, never a code
    QString invoiceNumber;
    QString qrCodeUrl;
    QString fiscalRegime;  // the profile's authority label
    QString message;       // a sentence for the user
    bool simulated = false;     // made up locally in sandbox mode: not a fiscal receipt
    bool alreadySigned = false; // refused because the document holds a control code; the caller may
                                // ask the user and sign again with the re-signing confirmed
};

} // namespace zuvenika
