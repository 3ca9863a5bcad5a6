#include "ArvoldProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <csignal>

using namespace outproc_test;

namespace arvoldsupport {

namespace {
bool served()
{
    auto *bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(QLatin1String(kClassId)).value();
}
} // namespace

ArvoldProcess::ArvoldProcess()
    : m_database(m_dir.filePath(QStringLiteral("demo.qlns"))), m_env(QProcessEnvironment::systemEnvironment()),
      m_forms(std::make_unique<qor::forms::RemoteFormsClient>(QLatin1String(kClassId)))
{
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_env.insert(QStringLiteral("QOR_LNS_DATABASE"), m_database);
    m_env.insert(QStringLiteral("QOR_REGISTRY_FILE"), filePath(QStringLiteral("registry.reg")));
    m_env.insert(QStringLiteral("QOR_DIALOG_ANSWERS"), filePath(QStringLiteral("answers.txt")));
    m_env.insert(QStringLiteral("QOR_DIALOG_RECORD"), filePath(QStringLiteral("shown.jsonl")));
    m_env.insert(QStringLiteral("QOR_FORMS_AUTOMATION"), QStringLiteral("1"));
}

ArvoldProcess::~ArvoldProcess()
{
    if (m_pid > 0 && !processEnded(m_pid)) {
        ::kill(pid_t(m_pid), SIGKILL);
        waitForProgramEnd(5000);
    }
}

QString ArvoldProcess::program(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

ToolResult ArvoldProcess::nettool(const QStringList &args, int timeoutMs) const
{
    return runTool(program(QStringLiteral("qor-nettool")), args, timeoutMs, m_env);
}

QString ArvoldProcess::createDemoNetwork() const
{
    const QString xif = program(QStringLiteral("Arvold.xif"));
    const QList<QStringList> steps{
        {"network-create", "Demo", "Floor 1"},
        {"template-import", "Demo", "Arvold Light Controller", xif},
        {"device-add", "Demo/Floor 1", "Controller 1", "Arvold Light Controller"}};
    for (const QStringList &step : steps) {
        const ToolResult r = nettool(step);
        if (r.exitCode != 0)
            return step.join(u' ') + QStringLiteral(": ") + r.err;
    }
    return {};
}

bool ArvoldProcess::setCp(const QString &cp, const QString &raw) const
{
    return nettool({QStringLiteral("cp-set"), QLatin1String(kDemoItemPrefix) + cp, raw}).exitCode == 0;
}

QString ArvoldProcess::cp(const QString &cp) const
{
    return nettool({QStringLiteral("cp-get"), QLatin1String(kDemoItemPrefix) + cp}).out.trimmed();
}

void ArvoldProcess::scriptAnswers(const QStringList &answers) const
{
    QFile f(filePath(QStringLiteral("answers.txt")));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        f.write((answers.join(u'\n') + u'\n').toUtf8());
}

ToolResult ArvoldProcess::configure()
{
    if (served()) {
        ToolResult r;
        r.err = QStringLiteral("%1 is already served by another process").arg(QLatin1String(kClassId));
        return r;
    }
    const ToolResult r = nettool({QStringLiteral("configure"), QLatin1String(kClassId), QLatin1String(kDemoObject),
                                  QStringLiteral("--program"), program(QStringLiteral("Arvold"))});
    if (auto *bus = QDBusConnection::sessionBus().interface())
        if (const auto pid = bus->servicePid(QLatin1String(kClassId)); pid.isValid())
            m_pid = pid.value();
    return r;
}

QJsonArray ArvoldProcess::shownDialogs() const
{
    QJsonArray out;
    QFile f(filePath(QStringLiteral("shown.jsonl")));
    if (f.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QByteArray &line : f.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                out.append(QJsonDocument::fromJson(line).object());
    return out;
}

QStringList ArvoldProcess::messages() const
{
    QStringList out;
    for (const QJsonValue &d : shownDialogs())
        if (d[QLatin1String("kind")].toString() == QLatin1String("MsgBox"))
            out << d[QLatin1String("text")].toString().replace(QLatin1String("\r\n"), QLatin1String("|"));
    return out;
}

QJsonArray ArvoldProcess::journal(qint64 afterId) const
{
    const ToolResult r = nettool({QStringLiteral("journal"), QStringLiteral("--json"), QStringLiteral("--after"), QString::number(afterId)});
    return QJsonDocument::fromJson(r.out.toUtf8()).array();
}

qint64 ArvoldProcess::lastJournalId() const
{
    const QJsonArray rows = journal();
    return rows.isEmpty() ? 0 : rows.last()[QLatin1String("id")].toInteger();
}

bool ArvoldProcess::waitForProgramEnd(int timeoutMs) const
{
    return waitUntil([this] { return !served() && (m_pid <= 0 || processEnded(m_pid)); }, timeoutMs);
}

} // namespace arvoldsupport
