/*
 * Turns the "bench." entries of a device description into checks and steps, and runs them on a
 * program's main form through RemoteFormsClient. readDialogDrive picks a parser by key; the list
 * parsers split at ";" and hand each item on to be split into a control and its text. Malformed
 * text is reported by throwing BadValue, which readDialogDrive catches and turns into its error
 * string. The functions that read or drive the form keep no state, so their results depend on what
 * the program shows at that moment.
 */
#include "DialogDrive.h"

#include <QRegularExpression>
#include <QStringList>
#include <stdexcept>

namespace bench {

namespace {
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void bad(const QString &what) { throw BadValue(what.toStdString()); }

// "<name>", "<name>(<index>)", either followed by ".<member>".
Control control(const QString &text)
{
    // The name cannot cross a dot and the last group takes the rest, so
    // "lvwLatestCommand.ListItems(2).SubItems(2)" gives the name "lvwLatestCommand", no index, and
    // the member "ListItems(2).SubItems(2)".
    static const QRegularExpression form(QStringLiteral(R"(^(\w+)(?:\((\d+)\))?(?:\.(.+))?$)"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        bad(QStringLiteral("\"%1\" is not a control (name, name(index), name.member)").arg(text.trimmed()));
    Control c{m.captured(1), -1, m.captured(3)};
    if (m.hasCaptured(2)) {
        bool ok = false;
        const int index = m.captured(2).toInt(&ok);
        // The index is stored as int16_t, so anything above 32767 would change in the cast below.
        // A number too long for int fails through ok. The pattern takes digits only, which keeps
        // -1 free to mean "no index".
        if (!ok || index > 32767)
            bad(QStringLiteral("\"%1\": the index is out of range").arg(text.trimmed()));
        c.index = int16_t(index);
    }
    return c;
}

// "<control>=<text>"
std::pair<Control, QString> assignment(const QString &text)
{
    const qsizetype eq = text.indexOf(u'=');
    // Refuses a missing "=" as well as one with nothing before it. Only the first "=" splits, so
    // the text may hold more of them, and it may be empty: "TextBox(0)=" checks for an empty
    // control.
    if (eq <= 0)
        bad(QStringLiteral("\"%1\" is not <control>=<text>").arg(text.trimmed()));
    return {control(text.left(eq)), text.mid(eq + 1).trimmed()};
}

// The parts of a list, ";" between them; blank parts are left out.
QStringList parts(const QString &text)
{
    QStringList out;
    for (const QString &part : text.split(u';'))
        if (!part.trimmed().isEmpty())
            out << part.trimmed();
    return out;
}

QList<Check> checks(const QString &text)
{
    QList<Check> out;
    for (const QString &part : parts(text)) {
        const auto [c, shows] = assignment(part);
        out.append({c, shows});
    }
    // An empty list has to be an error: firstMismatch finds nothing wrong in a list without
    // checks, so it would pass without looking at the dialog.
    if (out.isEmpty())
        bad(QStringLiteral("no check"));
    return out;
}

QList<Step> steps(const QString &text)
{
    QList<Step> out;
    for (const QString &step : parts(text)) {
        if (step.startsWith(QLatin1String("click ")))
            out.append({true, control(step.mid(6)), {}});
        else if (step.startsWith(QLatin1String("set "))) {
            const auto [c, typed] = assignment(step.mid(4));
            out.append({false, c, typed});
        } else
            bad(QStringLiteral("\"%1\" is neither \"set <control>=<text>\" nor \"click <control>\"").arg(step));
    }
    if (out.isEmpty())
        bad(QStringLiteral("no step"));
    return out;
}

QByteArray rawBytes(const QString &text)
{
    // Decimal numbers parted by spaces, one per byte: "101 1" gives two bytes, 101 and then 1.
    QByteArray raw;
    for (const QString &b : text.split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint v = b.toUInt(&ok);
        if (!ok || v > 255)
            bad(QStringLiteral("\"%1\" is not a byte (0 to 255)").arg(b));
        raw.append(char(v));
    }
    if (raw.isEmpty())
        bad(QStringLiteral("no value"));
    return raw;
}

QString name(const Control &c)
{
    QString out = c.name;
    if (c.index >= 0)
        out += QStringLiteral("(%1)").arg(c.index);
    return c.member.isEmpty() ? out : out + u'.' + c.member;
}
} // namespace

QString DialogDrive::missing() const
{
    QStringList out;
    if (filled.isEmpty())
        out << QStringLiteral("bench.filled");
    if (send.isEmpty())
        out << QStringLiteral("bench.send");
    if (liveNv.isEmpty())
        out << QStringLiteral("bench.live.nv");
    return out.join(QStringLiteral(", "));
}

DialogDrive readDialogDrive(const plugintest::DeviceDescription &device, const QString &file, QString *error)
{
    DialogDrive d;
    QString problem;
    // The first bad entry ends the loop and leaves d partly filled, so a caller must look at the
    // error before using the result. Keys come without their "bench." prefix; the message puts it
    // back.
    for (const auto &[key, value] : device.bench) {
        try {
            if (key == QLatin1String("filled"))
                d.filled = checks(value);
            else if (key == QLatin1String("send"))
                d.send = steps(value);
            else if (key == QLatin1String("send.writes")) {
                bool ok = false;
                d.sendWrites = value.toInt(&ok);
                if (!ok || d.sendWrites < 0)
                    bad(QStringLiteral("not a count"));
            } else if (key == QLatin1String("live.nv")) {
                const qsizetype slash = value.indexOf(u'/');
                // Without a slash, indexOf gives -1, so mid(slash + 1) below is the whole value
                // and the block is the device's own.
                d.liveBlock = slash < 0 ? device.block : value.left(slash);
                d.liveNv = value.mid(slash + 1);
                if (d.liveBlock.isEmpty() || d.liveNv.isEmpty())
                    bad(QStringLiteral("not <nv> or <block>/<nv>"));
            } else if (key == QLatin1String("live.value")) {
                const qsizetype arrow = value.indexOf(QLatin1String("->"));
                if (arrow < 0)
                    bad(QStringLiteral("not <raw value> -> <checks>"));
                d.live.append({rawBytes(value.left(arrow)), value.left(arrow).trimmed(), checks(value.mid(arrow + 2))});
            } else
                bad(QStringLiteral("unknown key"));
        } catch (const BadValue &e) {
            problem = QStringLiteral("%1: \"bench.%2\": %3").arg(file, key, QString::fromStdString(e.what()));
            break;
        }
    }
    // Refuses an NV without values and values without an NV. A single value is not enough either:
    // liveUpdates needs each value to be absent from the dialog before it is written, which a
    // repeated value would not be.
    if (problem.isEmpty() && (d.hasLive() != !d.live.isEmpty() || d.live.size() == 1))
        problem = QStringLiteral("%1: a live NV needs \"bench.live.nv\" and two or more \"bench.live.value\"").arg(file);
    if (error)
        *error = problem;
    return d;
}

QString shown(qor::forms::RemoteFormsClient &forms, const Control &c)
{
    return forms.get(kMainForm, c.name, c.index, c.member.isEmpty() ? QStringLiteral("Text") : c.member).toString();
}

QString firstMismatch(qor::forms::RemoteFormsClient &forms, const QList<Check> &checks)
{
    // Each check asks the program anew, and the first failure ends the loop, so later controls are
    // not read.
    for (const Check &c : checks)
        if (const QString now = shown(forms, c.control); now != c.text)
            return QStringLiteral("%1 shows \"%2\" instead of \"%3\"").arg(name(c.control), now, c.text);
    return {};
}

void perform(qor::forms::RemoteFormsClient &forms, const Step &step)
{
    // The member matters only for a click, where it names a menu item; setting a text ignores it.
    if (step.click)
        forms.click(kMainForm, step.control.name, step.control.index, step.control.member);
    else
        forms.setText(kMainForm, step.control.name, step.control.index, step.text);
}

} // namespace bench
