#pragma once

// The test programs of one layer are linked into one executable; each test file registers its
// entry under its area name ("tst_sale", or "families/tst_x" for a file in a subfolder), and the
// shared main runs the area named by the first argument:
//
//   tests_store tst_sale [Qt Test options]
//
// The area is the file's path under its layer's folder, without ".cpp". Several test files may be
// compiled as one unit, so the names the macros below define are made unique with __COUNTER__.

#include <QtTest/QTest>
#ifdef QT_WIDGETS_LIB
#include <QtWidgets/QApplication>
#endif

namespace zuvenika::test {

using TestEntry = int (*)(int argc, char** argv);

// Adds an area's entry; false (and a message) when the name is taken twice.
bool registerTest(const char* area, TestEntry entry);
// The same, for the test file at `sourcePath` (its __FILE__, under tests/<layer>/).
bool registerTestFile(const char* sourcePath, TestEntry entry);

// A step run before the area starts, in every area of the program that links it (for what only
// the programs above the store can set up); registered from a static initialiser.
bool addAreaSetUp(void (*setUp)());

// The area this process runs, as registered.
const char* currentTestArea();

// The arguments that start this same area again in a child process, followed by its own.
QStringList selfArguments(const QStringList& childArgs);

// Test stores wrap their keys and hash their PINs with light stretching: the full count would spend
// most of a test run on throwaway keys. Every test process and child helper that opens another's
// store calls it; a test whose store the real program opens puts the full count back first.
void useThrowawayStretching();

} // namespace zuvenika::test

#define ZUVENIKA_TEST_CAT_(a, b) a##b
#define ZUVENIKA_TEST_CAT(a, b) ZUVENIKA_TEST_CAT_(a, b)

#define ZUVENIKA_TEST_REGISTER(entry) ZUVENIKA_TEST_REGISTER_N(entry, __COUNTER__)
#define ZUVENIKA_TEST_REGISTER_N(entry, n)                                                                             \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool ZUVENIKA_TEST_CAT(zuvenikaTestRegistered, n) =                                         \
        ::zuvenika::test::registerTestFile(__FILE__, entry);                                                           \
    }

#define ZUVENIKA_TEST_ENTRY(TestObject, ...) ZUVENIKA_TEST_ENTRY_N(TestObject, __COUNTER__, __VA_ARGS__)
#define ZUVENIKA_TEST_ENTRY_N(TestObject, n, ...)                                                                      \
    namespace {                                                                                                        \
    int ZUVENIKA_TEST_CAT(zuvenikaTestEntry, n)(int argc, char** argv)                                                 \
    {                                                                                                                  \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                             \
        __VA_ARGS__                                                                                                    \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }                                                                                                                  \
    }                                                                                                                  \
    ZUVENIKA_TEST_REGISTER_N(ZUVENIKA_TEST_CAT(zuvenikaTestEntry, n), n)

// In place of QTEST_MAIN (a QApplication) and QTEST_GUILESS_MAIN (a QCoreApplication).
#ifdef QT_WIDGETS_LIB
#define ZUVENIKA_TEST_MAIN(TestObject)                                                                                 \
    ZUVENIKA_TEST_ENTRY(TestObject, QApplication app(argc, argv); app.setAttribute(Qt::AA_Use96Dpi, true);)
#endif
#define ZUVENIKA_TEST_GUILESS_MAIN(TestObject)                                                                         \
    ZUVENIKA_TEST_ENTRY(TestObject, QCoreApplication app(argc, argv); app.setAttribute(Qt::AA_Use96Dpi, true);)
