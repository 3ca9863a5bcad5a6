// Runs a fuzz target once over its inputs without libFuzzer: each argument is a file or a folder
// of files (sorted by name). Prints how many inputs ran; a fault aborts, as under libFuzzer.
#include "FuzzSupport.h"

#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>
#include <vector>

int main(int argc, char **argv)
{
    std::vector<QString> inputs;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1Char('-')))
            continue; // libFuzzer options mean nothing here
        if (QFileInfo(arg).isDir()) {
            QDirIterator it(arg, QDir::Files | QDir::Hidden);
            std::vector<QString> files;
            while (it.hasNext())
                files.push_back(it.next());
            std::sort(files.begin(), files.end());
            inputs.insert(inputs.end(), files.begin(), files.end());
        } else {
            inputs.push_back(arg);
        }
    }
    for (const QString &path : inputs) {
        const QByteArray bytes = fuzz::readFile(path);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    }
    std::printf("%zu inputs ran\n", inputs.size());
    return inputs.empty() ? 1 : 0;
}
