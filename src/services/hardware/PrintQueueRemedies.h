#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace zuvenika {

class PrintingSystem;

// What the printing system's socket backend was seen doing to a queue's jobs, and what to change in
// the queue's address: a printer that keeps each job's connection open (the backend then holds the
// queue until the printer hangs up, so a drawer pulse cannot go with the sale and the next receipt
// waits), and a backend that asks the printer for its status before each job (a look-up that keeps
// the job from a printer that does not answer it for seconds). Kept for the run of the program, from
// any thread; a job on the queue that ends in time takes the queue off the list again.
//
// The texts name the queue's address as the system's queue tool accepts it
// ("socket://host:port/?name=value&name=value"), keeping what else the address already says.
class PrintQueueRemedies
{
public:
    enum class Trait
    {
        HoldsConnection,
        AsksFirst,
    };

    PrintQueueRemedies() = delete;

    // deviceUri: the queue's printer address ("socket://192.168.1.50:9100"), empty when unknown.
    // The backend's question to the printer switched off too when alsoAsks, so that a queue that
    // both holds and asks is given one address in every text.
    static QString holdsConnection(const QString& queue, const QString& deviceUri, bool alsoAsks);
    // With the backend's wait for the printer's close switched off too when alsoHolds.
    static QString asksFirst(const QString& queue, const QString& deviceUri, bool alsoHolds);
    // Whether the backend asks the printer first on this queue: one with a driver (a raw queue has
    // no description of the printer's supplies to ask about) on an address that lets it.
    static bool backendAsksFirst(const QString& queue, const QString& deviceUri, const PrintingSystem& printing);
    // Whether the address already has what the trait's text asks for (a socket:// address with
    // the look-up, or the wait for the close, switched off).
    static bool addressCures(const QString& deviceUri, Trait trait);
    // A socket:// address whose backend asks the printer first: a job late on it is late for that.
    static bool addressAsksFirst(const QString& deviceUri);

    static void note(const QString& queue, Trait trait);
    static void clear(const QString& queue, Trait trait);
    static bool known(const QString& queue, Trait trait);

    // What was seen, as the text a store keeps ({"<queue>": ["holds_connection", "asks_first"]}),
    // so that a restart still names a queue; taken back, it adds to what this run has seen.
    static QString seenText();
    static void restoreSeen(const QString& text);
    // Told the new text whenever what was seen changes, on the thread that saw it; the number
    // given back takes the keeper away again (waiting for a call under way to end).
    static int addKeeper(std::function<void(const QString& seen)> keeper);
    static void removeKeeper(int id);
    // Tests: nothing seen, as at the start of a run.
    static void forgetAll();
    // The texts of what was seen of the queue, made against its address now: none for what the
    // address no longer does. The printing system is asked for the address only when something
    // was seen.
    static QStringList remediesFor(const QString& queue, const PrintingSystem& printing);
};

} // namespace zuvenika
