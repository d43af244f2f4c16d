// The fuzz targets as plain programs, for builds without libFuzzer: each input file (or every file
// of a folder) named on the command line is fed once to the target, then mutations of them, made
// from a fixed seed so every run feeds the same inputs, until --mutations=N (default 2000) or
// --seconds=S (default 3) runs out. Exit status 0 when every input came back.
#include "FuzzEntry.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Fragments that parsers of JSON, numbers and codes tend to stumble on.
const char* const kTokens[] = {
    "{",     "}",      "[",     "]",     "\"",    ":",     ",",        "null",  "true",  "false",
    "-1",    "0",      "1e309", "-1e309", "1e-320", "9223372036854775807", "9223372036854775808",
    "-9223372036854775809", "18446744073709551616", "4294967296", "2147483648", "1.5", "NaN",
    "\\u0000", "\\ud800", "\xff",  "\n",    "    ",
};

QByteArray mutate(QByteArray input, const std::vector<QByteArray>& inputs, std::mt19937& random)
{
    const auto below = [&](qsizetype n) { return n <= 0 ? qsizetype(0) : qsizetype(random() % quint32(n)); };
    const int steps = 1 + int(random() % 6);
    for (int s = 0; s < steps; ++s) {
        switch (random() % 7) {
        case 0: // flip a bit
            if (!input.isEmpty())
                input[below(input.size())] ^= char(1u << (random() % 8));
            break;
        case 1: // set a byte
            if (!input.isEmpty())
                input[below(input.size())] = char(random() % 256);
            break;
        case 2: // insert a byte
            input.insert(below(input.size() + 1), char(random() % 256));
            break;
        case 3: { // drop a run
            if (input.isEmpty())
                break;
            const qsizetype at = below(input.size());
            input.remove(at, 1 + below(std::min<qsizetype>(16, input.size() - at)));
            break;
        }
        case 4: { // insert a token
            const char* token = kTokens[random() % (sizeof(kTokens) / sizeof(kTokens[0]))];
            input.insert(below(input.size() + 1), QByteArray(token));
            break;
        }
        case 5: { // repeat a run
            if (input.isEmpty() || input.size() > 1 << 16)
                break;
            const qsizetype at = below(input.size());
            const QByteArray run = input.mid(at, 1 + below(std::min<qsizetype>(64, input.size() - at)));
            input.insert(below(input.size() + 1), run);
            break;
        }
        default: { // splice in a piece of another input
            const QByteArray& other = inputs[size_t(random() % inputs.size())];
            if (other.isEmpty())
                break;
            const qsizetype at = below(other.size());
            input.insert(below(input.size() + 1), other.mid(at, 1 + below(other.size() - at)));
            break;
        }
        }
    }
    return input;
}

bool readInputs(const QString& path, std::vector<QByteArray>* inputs)
{
    const QFileInfo info(path);
    QStringList files;
    if (info.isDir()) {
        for (const QFileInfo& f : QDir(path).entryInfoList(QDir::Files, QDir::Name))
            files << f.filePath();
    } else if (info.isFile()) {
        files << path;
    } else {
        std::fprintf(stderr, "replay: no such input: %s\n", qPrintable(path));
        return false;
    }
    for (const QString& file : files) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "replay: cannot read %s\n", qPrintable(file));
            return false;
        }
        inputs->push_back(f.readAll());
    }
    return true;
}

int feed(const QByteArray& input)
{
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
}

} // namespace

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    long mutations = 2000;
    double seconds = 3;
    std::vector<QByteArray> inputs;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--mutations=")))
            mutations = arg.mid(12).toLong();
        else if (arg.startsWith(QLatin1String("--seconds=")))
            seconds = arg.mid(10).toDouble();
        else if (arg.startsWith(QLatin1Char('-')))
            continue; // a libFuzzer option: the replay has no use for it
        else if (!readInputs(arg, &inputs))
            return 2;
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s [--mutations=N] [--seconds=S] FILE|FOLDER...\n", argv[0]);
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    for (const QByteArray& input : inputs)
        feed(input);
    std::mt19937 random(0x5eed);
    long done = 0;
    while (done < mutations && clock.elapsed() < qint64(seconds * 1000)) {
        feed(mutate(inputs[size_t(random() % inputs.size())], inputs, random));
        ++done;
    }
    std::printf("replay: %zu input(s) and %ld mutation(s) in %.1f s, no failure\n", inputs.size(), done,
                double(clock.elapsed()) / 1000.0);
    return 0;
}
