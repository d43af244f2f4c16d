#pragma once

#include <QList>

#include <functional>

class QWidget;

namespace zuvenika {

struct Customer;
struct CustomerMembershipPass;
class RegisterDialog;
class VaultDatabase;

// The membership register: a customer enrolled on a plan (with its receipt), every pass of the
// tenant with its state today, a visit checked in on a pack and a pass renewed with one click.
class MembershipsDialog
{
public:
    // Runs the register on the page (nothing at no access to its key, after the "Restricted"
    // warning; nothing without a saved customer, after its own warning). `changed` runs after an
    // enrolment or renewal (the page refreshes); `openAcademy` opens the academy fee register on top.
    static void run(VaultDatabase& db, QWidget* page, const std::function<void()>& changed,
                    const std::function<void()>& openAcademy);

    // Whether the pass may be used on that day: not cancelled, a visit left and not past its expiry.
    static bool activeOn(const CustomerMembershipPass& pass, const QDate& day);

private:
    MembershipsDialog(RegisterDialog& dialog, std::function<void()> changed, QList<Customer> customers);
    void fill();
    void enrol();
    void renew(const CustomerMembershipPass& row);
    void checkIn(const CustomerMembershipPass& row);

    RegisterDialog& dialog;
    std::function<void()> changed;
    QList<Customer> customers;
};

} // namespace zuvenika
