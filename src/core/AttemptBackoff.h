#pragma once

#include <QDateTime>
#include <QString>

namespace zuvenika {

// Counts failed attempts at a secret (PIN, code, passphrase) and says how long the next attempt
// must wait: a number of free failures, then a wait that starts at firstWaitSeconds and doubles
// with every further failure up to longestWaitSeconds (equal values give a fixed wait). Time comes
// from Clock, so tests move it without sleeping. The state can be kept as compact JSON text.
class AttemptBackoff
{
public:
    struct Policy
    {
        int freeFailures = 5;
        int firstWaitSeconds = 30;
        int longestWaitSeconds = 3600;
    };

    explicit AttemptBackoff(Policy policy);
    AttemptBackoff(Policy policy, const QString& storedJson);

    // Seconds until the next attempt may be made; 0 when it may be made now.
    int secondsToWait() const;
    // Counts one more failure; returns the wait it starts (0 while failures are still free).
    int recordFailure();
    void reset();

    int failures() const { return failureCount; }
    QDateTime waitUntil() const { return until; }
    QString toJson() const;

    // The wait that follows the given number of failures in a row under this policy.
    int waitAfter(int failuresInARow) const;

private:
    Policy policy;
    int failureCount = 0;
    QDateTime until;
};

} // namespace zuvenika
