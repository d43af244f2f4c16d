#pragma once

#include <QString>

namespace zuvenika {

// The printing system's client library (libcups), loaded the first time a queue or a job is asked
// about instead of with the program: most launches print nothing, and the library with the dozen
// others it pulls in made every start-up wait for it. Only the calls the printing system makes are
// declared here, under the library's own names, with the few values of the Internet Printing
// Protocol they take, as the protocol numbers them.
class CupsLibrary
{
public:
    // The library's request and attribute, known to us only by address.
    struct Message;
    struct Attribute;

    // Attribute groups and value kinds.
    enum Tag : int { TagZero = 0x00, TagOperation = 0x01, TagBoolean = 0x22, TagKeyword = 0x44, TagUri = 0x45 };
    enum Operation : int { GetJobAttributes = 0x0009, GetPrinterAttributes = 0x000B };
    enum Status : int { StatusOk = 0x0000, StatusOkConflicting = 0x0002, StatusNotFound = 0x0406 };
    enum PrinterState : int { PrinterProcessing = 4, PrinterStopped = 5 };
    enum JobState : int {
        JobHeld = 4,
        JobProcessing = 5,
        JobStopped = 6,
        JobCanceled = 7,
        JobAborted = 8,
        JobCompleted = 9
    };
    // How httpAssembleURIf encodes: every part of the address.
    static constexpr int kUriCodingAll = 0x0F;
    static constexpr int kMaxUri = 1024;

    // The loaded library, or null when it cannot be loaded here (why in loadError()). Loaded once;
    // safe from any thread.
    static const CupsLibrary* get();
    static QString loadError();

    // A null connection is the library's own to the server it is configured for.
    Message* (*cupsDoRequest)(void* connection, Message* request, const char* resource) = nullptr;
    int (*cupsCancelJob2)(void* connection, const char* queue, int jobId, int purge) = nullptr;
    int (*cupsLastError)() = nullptr;
    const char* (*cupsLastErrorString)() = nullptr;
    int (*httpAssembleURIf)(int coding, char* uri, int size, const char* scheme, const char* user, const char* host,
                            int port, const char* resourceFormat, ...) = nullptr;
    Message* (*ippNewRequest)(int operation) = nullptr;
    void (*ippDelete)(Message* message) = nullptr;
    Attribute* (*ippAddString)(Message* message, int group, int valueTag, const char* name, const char* language,
                               const char* value) = nullptr;
    Attribute* (*ippAddStrings)(Message* message, int group, int valueTag, const char* name, int count,
                                const char* language, const char* const* values) = nullptr;
    Attribute* (*ippFindAttribute)(Message* message, const char* name, int valueTag) = nullptr;
    int (*ippGetStatusCode)(Message* message) = nullptr;
    const char* (*ippGetString)(Attribute* attribute, int element, const char** language) = nullptr;
    int (*ippGetInteger)(Attribute* attribute, int element) = nullptr;
    int (*ippGetBoolean)(Attribute* attribute, int element) = nullptr;
    int (*ippGetCount)(Attribute* attribute) = nullptr;
    int (*ippContainsString)(Attribute* attribute, const char* value) = nullptr;

private:
    CupsLibrary() = default;
    bool load(QString* error);
};

} // namespace zuvenika
