/*
 * Turns a ProtocolFacts into the report text: buildProtocol writes the sections in a fixed order
 * through Lines, with rules between them, and takes most labels by number from Texts. The error,
 * time, history and version arrive in the facts, so the caller gathers them first.
 */
#include "Protocol.h"

#include "runtime/Cp1252.h"
#include "runtime/TimeFormats.h"

namespace kestrom {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kRule(70, QLatin1Char('-'));
const QString kIndent(10, QLatin1Char(' '));

// Collects the lines of a protocol, each ended by CR LF.
class Lines {
public:
    void line(const QString &s) { m_text += s + kCrLf; }
    void rule() { line(kRule); }
    void heading(const QString &s) { line(qor::cp1252::upper(s)); }
    // No blank stands around the TAB, and printLines breaks only after blanks, so the end of a
    // label stays with the start of its value.
    void labelled(const QString &label, const QString &value) { line(kIndent + label + QLatin1Char('\t') + value); }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

QString platformName(uint32_t id)
{
    switch (id) {
    case 0: return QStringLiteral("Win32s");
    case 1: return QStringLiteral("Windows 95");
    case 2: return QStringLiteral("Windows NT");
    // An unknown id leaves the value empty; the label is still printed.
    default: return {};
    }
}

void systemInfo(Lines &out, const qor::sys::VersionInfo &v)
{
    out.line(QStringLiteral("SYSTEMINFO:"));
    out.labelled(QStringLiteral("Plattform:"), platformName(v.platformId));
    out.labelled(QStringLiteral("Version:"), QStringLiteral("%1.%2").arg(v.major).arg(v.minor));
    // Only the low 16 bits of the build are shown: 0x040A08AE prints as 2222 (0x08AE).
    out.labelled(QStringLiteral("Build:"),
                 QString::number(v.build & 0xFFFFu) + QStringLiteral("   ") + cutAtNull(v.servicePack));
}
} // namespace

QString cutAtNull(const QString &text)
{
    qsizetype nul = text.indexOf(QChar(0));
    // A NUL in first place gives the empty text.
    return nul < 0 ? text : text.left(nul);
}

QString buildProgramInfo(const ProtocolFacts &facts, const Texts &text)
{
    QString info = QStringLiteral("%1 %2.%3.%4").arg(facts.productName).arg(facts.major).arg(facts.minor).arg(facts.revision);
    if (!facts.serialNumber.isEmpty())
        info += QStringLiteral(", ") + text(57) + QLatin1Char(' ') + facts.serialNumber;
    return info;
}

QString buildProtocol(const ProtocolFacts &facts, const Texts &text)
{
    Lines out;
    out.rule();
    out.line(text(6) + QStringLiteral("  ") + facts.productName);
    out.rule();
    out.heading(text(26));
    out.line(facts.supportHeader.isEmpty() ? text(5) : facts.supportHeader);
    out.rule();
    out.heading(text(25));
    const UserInfo &u = facts.user;
    // The text numbers do not follow the printed order: the country has 56 but stands between town
    // (53) and telephone (54), so a running counter cannot replace the pairs.
    const std::pair<int16_t, const QString *> user[] = {{50, &u.name},    {51, &u.company},   {52, &u.street},
                                                        {53, &u.town},    {56, &u.country},   {54, &u.telephone},
                                                        {55, &u.fax}};
    for (const auto &[n, value] : user)
        out.labelled(text(n), *value);
    out.rule();
    out.heading(text(13));
    out.line(kIndent + buildProgramInfo(facts, text));
    out.rule();
    out.heading(text(12));
    const ErrorFields &e = facts.error;
    // Tied to text 15 by position: part k labels fields[k - 1], so part 4 labels the number. The
    // dialog takes its row titles from parts 1 to 4 of the same text, so a new order has to be
    // made in both places.
    const QString *fields[] = {&e.module, &e.procedure, &e.line, &e.number, &e.description};
    for (int16_t k = 1; k <= 5; ++k)
        out.labelled(text(15, k), *fields[k - 1]);
    out.labelled(text(7), qor::rt::formatDateTime(facts.when));
    out.rule();
    out.heading(text(14));
    // With an empty history the heading is followed directly by the closing rule.
    for (const QString &entry : facts.history)
        out.line(kIndent + entry);
    out.rule();
    systemInfo(out, facts.version);
    out.rule();
    return out.text();
}

} // namespace kestrom
