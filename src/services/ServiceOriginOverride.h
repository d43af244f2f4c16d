#pragma once

#include <QString>

namespace zuvenika {

// For one run, the environment may point the program at a cloud and a registration-code service on
// this computer (the practice cloud, a test's stand-in): ZUVENIKA_CLOUD_ORIGIN and
// ZUVENIKA_REGISTRATION_CODE_ORIGIN, each an origin such as "http://127.0.0.1:47615". A value that is
// taken wins over the stored and the built-in addresses. Only an origin on this computer is taken;
// any other value is ignored with one line on standard error, and the usual address is used.
class ServiceOriginOverride
{
public:
    static constexpr const char* kCloudVariable = "ZUVENIKA_CLOUD_ORIGIN";
    static constexpr const char* kRegistrationCodeVariable = "ZUVENIKA_REGISTRATION_CODE_ORIGIN";

    // The cloud API's base address under the taken origin ("<origin>/zuvenika/api"); empty when none.
    static QString cloudBaseUrl();
    // The registration-code service's taken origin; empty when none.
    static QString registrationCodeBaseUrl();

    // This run talks to a cloud on this computer (the practice cloud) rather than the real one: the
    // window's title and the code dialogs say so, and where its codes are.
    static bool practiceRun();
    // " — Practice (cloud on this computer)" for a practice run, empty otherwise: after a title.
    static QString practiceTitleSuffix();
    // Where the practice cloud's codes are, which it prints instead of e-mailing them.
    static QString practiceCodeNote();
    // What a window's body says of a practice run: where its business, accounts and codes are.
    static QString practiceRunNote();

    // The origin a value names when it is one on this computer: http or https, "localhost" or a
    // literal loopback address, an optional port, nothing else (no user, path, query or fragment).
    // Empty otherwise, with the reason in why.
    static QString loopbackOrigin(const QString& value, QString* why = nullptr);

private:
    static QString fromEnvironment(const char* variable, const char* service);
};

} // namespace zuvenika
