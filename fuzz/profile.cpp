// The profile (INI) reader and the plug-in INI library's lookups on any file: every section and
// key the file names is looked up; a value is at most 254 characters without NUL, and the
// library's lookups raise only run-time errors.
#include "FuzzSupport.h"
#include "Qor_IniFil.h"
#include "automation/ClassRegistry.h"
#include "automation/VbError.h"
#include "runtime/Cp1252.h"
#include "system/ProfileReader.h"

#include <QRegularExpression>
#include <QStringList>

using namespace qor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::shared_ptr<Qor_IniFil> ini = createObject<Qor_IniFil>(QStringLiteral("Qor_IniFile.Qor_IniFil"));
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString path = fuzz::workFolder() + QStringLiteral("/plugin.ini");
    fuzz::writeFile(path, bytes);
    ini->setIniFilename(path);

    // The names the file itself uses, a few of each, so that lookups find what is there.
    QStringList sections{QString()}, keys{QStringLiteral("Missing")};
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    for (const QString &line : cp1252::decode(bytes).split(lineEnd)) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')) && sections.size() < 4)
            sections << t.mid(1, t.size() - 2);
        else if (t.contains(QLatin1Char('=')) && keys.size() < 6)
            keys << t.section(QLatin1Char('='), 0, 0);
    }
    // Each library lookup raises at most a run-time error: 6 for a number beyond 16 bits, 13 for
    // a value that is no number, the library's own answers to a bad file.
    auto lookup = [](auto call) {
        try {
            call();
        } catch (const VbError &) {
        }
    };
    for (QString section : sections) {
        for (QString key : keys) {
            const QString v = sys::getProfileString(section, key, QStringLiteral("(default)"), path);
            fuzz::check(v.size() <= sys::kProfileValueMax && !v.contains(QChar(0)), "a profile value is too long or holds NUL");
            lookup([&] { (void)ini->QorIniGetString2(section, key); });
            lookup([&] {
                int16_t position = int16_t(key.size() % 4);
                (void)ini->QorIniGetString(section, key, &position);
            });
            lookup([&] {
                int16_t position = int16_t(key.size() % 4);
                (void)ini->QorIniGetIndex(section, key, &position);
            });
        }
    }
    // The device-template entries and registrations, whose names the library makes itself.
    for (int16_t templateIndex = 0; templateIndex < 3; ++templateIndex) {
        lookup([&] {
            QString programId;
            ini->QorIniReadDvTEntry10(templateIndex, programId);
        });
        for (int16_t regIndex = 0; regIndex < 3; ++regIndex)
            lookup([&] { (void)ini->QorIniGetLmOIndex10(regIndex, templateIndex); });
    }
    return 0;
}
