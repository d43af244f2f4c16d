#pragma once

#include "VaultDatabaseTestAccess.h"

#include "store/VaultDatabase.h"
#include "store/frame/FamilyList.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "BenchTiming.h"
#include "OperationsBench.h"
#include "RegisterOpening.h"

#include "ui/registers/RegisterDialog.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace zuvenika::bench {

// What the industry dialogs' benchmarks share: a family's list seeded through its own writer in one
// write, and a body run inside the modal dialog an opener shows, the dialog closed after it.
class IndustryDialogBench
{
public:
    IndustryDialogBench() = delete;

    // n records made by `make(i)`, stored newest first (record n - 1 first).
    template <typename R>
    static bool seed(VaultDatabase& store, const FamilySpec<R>& spec, const QString& tenant, int n,
                     const std::function<R(int)>& make)
    {
        return VaultDatabaseTestAccess::writeTransaction(store, [&] {
            FamilyList<R> list(store, spec.family, spec.codec, tenant);
            for (int i = 0; i < n; ++i)
                list.insertFront(make(i));
            return list.save(store);
        });
    }

    // A dialog's refills timed against its family's getter: the first opening, then each round a
    // refill of the open dialog and a read of the list, in turn.
    struct Refills
    {
        double firstMs = 0;
        std::vector<double> us, getterUs;
    };
    // False unless it opened each time and every read gave `listed` records.
    static bool refills(QWidget& page, const std::function<void()>& open, const std::function<std::size_t()>& read,
                        std::size_t listed, Refills& out)
    {
        int shown = 0;
        out.firstMs = RegisterOpening::openUs(page, open, &shown) / 1000.0;
        std::size_t seen = 0;
        return inDialog(&page, open,
                        [&](QDialog* d) {
                            for (int round = 0; round < 11; ++round) {
                                out.us.push_back(
                                    medianUsPerCall(1, 1, [&] { static_cast<RegisterDialog*>(d)->refill(); }));
                                out.getterUs.push_back(medianUsPerCall(1, 1, [&] { seen += read(); }));
                            }
                        })
            && shown == 1 && seen == 11 * listed;
    }

    // A dialog's openings timed against its family's getter: the first opening, then each round an
    // opening (shown modal, closed at once) and a read of the list, in turn. False unless it opened
    // each time and every read gave `listed` records.
    static bool openings(QWidget& page, const std::function<void()>& open, const std::function<std::size_t()>& read,
                         std::size_t listed, Refills& out)
    {
        int shown = 0;
        out.firstMs = RegisterOpening::openUs(page, open, &shown) / 1000.0;
        std::size_t seen = 0;
        for (int round = 0; round < 11; ++round) {
            out.us.push_back(RegisterOpening::openUs(page, open, &shown));
            out.getterUs.push_back(medianUsPerCall(1, 1, [&] { seen += read(); }));
        }
        return shown == 12 && seen == 11 * listed;
    }

    // The whole of a benchmark that opens a register over `n` records made by `make(i)` against the
    // family's getter of the same warm list (`openings`): a fresh store named `name`, the records
    // seeded, `open(store, page)` timed in turn with the getter, `described` printed with the count,
    // the opening's median and first time in ms and the getter's median in ms, then the ratio line.
    // The benchmark's exit code.
    template <typename R, typename Face>
    static int openedAgainstGetter(const QString& name, const FamilySpec<R>& spec, int n,
                                   const std::function<R(int)>& make,
                                   std::vector<R> (Face::*getter)(const QString& tenant) const,
                                   const std::function<void(VaultDatabase*, QWidget*)>& open,
                                   const char* notOpened, const char* described, const char* ratioName)
    {
        auto store = OperationsBench::freshStore(name);
        if (!store || !seed<R>(*store, spec, QString(), n, make)
            || ((*store).*getter)(QString()).size() != std::size_t(n)) {
            std::printf("setup failed\n");
            return 1;
        }
        QWidget page;
        page.resize(1360, 800);
        Refills opened;
        if (!openings(
                page, [&] { open(store.get(), &page); }, [&] { return ((*store).*getter)(QString()).size(); },
                std::size_t(n), opened)) {
            std::printf("%s\n", notOpened);
            return 1;
        }
        const double d = medianOf(opened.us) / 1000.0, g = medianOf(opened.getterUs) / 1000.0;
        std::printf(described, n, d, opened.firstMs, g);
        std::printf("ratio %s = %.2f (target <= 3)\n", ratioName, d / g);
        return 0;
    }

    // Runs `open`, then `body` on its dialog once it shows; false when no dialog showed.
    static bool inDialog(QObject* context, const std::function<void()>& open, const std::function<void(QDialog*)>& body)
    {
        bool shown = false;
        QTimer::singleShot(0, context, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = true;
                body(d);
                d->reject();
            }
        });
        open();
        return shown;
    }

    // A desk's live line typed into over a long list and a short one: the desk over the long list
    // (`openMany`, over the page) stays open while the one over the short list opens above it
    // (`openFew`, over the first); each round then runs `type` on each desk's box in turn, timed.
    // False unless both showed with their box and line, and the two lines read alike at the end.
    struct Typing
    {
        std::vector<double> manyUs, fewUs;
        QString lastShown;
        int listedMany = 0; // the rows the desk over the long list shows
    };
    template <typename Box, typename Line>
    static bool typedInTurn(QWidget& page, const std::function<void(QWidget* over)>& openMany,
                            const std::function<void(QWidget* over)>& openFew, Box* (*boxOf)(QDialog*),
                            Line* (*lineOf)(QDialog*), const std::function<void(Box*, int round)>& type, Typing& out)
    {
        bool typed = false;
        const bool shown = inDialog(
            &page, [&] { openMany(&page); },
            [&](QDialog* manyDesk) {
                inDialog(
                    &page, [&] { openFew(manyDesk); },
                    [&](QDialog* fewDesk) {
                        Box* manyBox = boxOf(manyDesk);
                        Box* fewBox = boxOf(fewDesk);
                        if (!manyBox || !fewBox || !lineOf(manyDesk) || !lineOf(fewDesk))
                            return;
                        out.listedMany = static_cast<RegisterDialog*>(manyDesk)->table()->model()->rowCount();
                        for (int round = 0; round < 11; ++round) {
                            out.manyUs.push_back(msOf([&] { type(manyBox, round); }) * 1000.0);
                            out.fewUs.push_back(msOf([&] { type(fewBox, round); }) * 1000.0);
                        }
                        out.lastShown = lineOf(manyDesk)->text();
                        typed = lineOf(fewDesk)->text() == out.lastShown;
                    });
            });
        return shown && typed;
    }
};

} // namespace zuvenika::bench
