#include "TestRegistry.h"
#include "FreeLoopbackPorts.h"
#include "TempStore.h"

#include "store/engine/CryptoVault.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace zuvenika::test {

namespace {

std::map<std::string, TestEntry>& entries()
{
    static std::map<std::string, TestEntry> all;
    return all;
}

std::string& current()
{
    static std::string area;
    return area;
}

} // namespace

bool registerTest(const char* area, TestEntry entry)
{
    if (!entries().emplace(area, entry).second) {
        std::fprintf(stderr, "test area registered twice: %s\n", area);
        return false;
    }
    return true;
}

bool registerTestFile(const char* sourcePath, TestEntry entry)
{
    // The path may be absolute or relative to the build folder: the area follows the layer's
    // folder after the last "tests/" in it.
    const std::string path = std::string("/") + sourcePath; // so a relative "tests/" is found too
    const std::size_t at = path.rfind("/tests/");
    const std::size_t layerEnd = at == std::string::npos ? at : path.find('/', at + 7);
    std::string area = layerEnd == std::string::npos ? std::string(sourcePath) : path.substr(layerEnd + 1);
    if (area.size() > 4 && area.compare(area.size() - 4, 4, ".cpp") == 0)
        area.resize(area.size() - 4);
    return registerTest(area.c_str(), entry);
}

const char* currentTestArea()
{
    return current().c_str();
}

QStringList selfArguments(const QStringList& childArgs)
{
    return QStringList{QString::fromStdString(current())} + childArgs;
}

void useThrowawayStretching()
{
    CryptoVault::setStretchingForTests(1000);
}

namespace {
std::vector<void (*)()>& areaSetUps()
{
    static std::vector<void (*)()> steps;
    return steps;
}
} // namespace

bool addAreaSetUp(void (*setUp)())
{
    areaSetUps().push_back(setUp);
    return true;
}

// Called by the shared main: runs the named area with the arguments after its name.
int runRegisteredTest(int argc, char** argv)
{
    const auto list = [] {
        for (const auto& [name, entry] : entries())
            std::printf("%s\n", name.c_str());
    };
    if (argc >= 2 && std::string(argv[1]) == "--list") {
        list();
        return 0;
    }
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s <area> [Qt Test options]; --list names the areas\n", argv[0]);
        return 2;
    }
    const auto it = entries().find(argv[1]);
    if (it == entries().end()) {
        std::fprintf(stderr, "no test area \"%s\" in %s; these are:\n", argv[1], argv[0]);
        list();
        return 2;
    }
    current() = it->first;
    // Before anything listens: the servers this process and the programs it starts put on ports
    // of their choosing (the program's LAN range among them) take them from a block of its own.
    QString why;
    if (!FreeLoopbackPorts::claimForProcess(&why)) {
        std::fprintf(stderr, "%s: no loopback ports of its own: %s\n", argv[0], qPrintable(why));
        return 1;
    }
    useThrowawayStretching();
    checkStoreKeysOnClose();
    for (void (*setUp)() : areaSetUps())
        setUp();
    // Qt Test sees the program name followed by its own options.
    std::vector<char*> args;
    args.push_back(argv[0]);
    for (int i = 2; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    return it->second(int(args.size()) - 1, args.data());
}

} // namespace zuvenika::test
