// A Qt Widgets program serving Application whose SendCommand does nothing; started with
// -Embedding --class NAME by the benchmark.
#include "automation/Dispatch.h"
#include "outproc/AutomationServer.h"

#include <QApplication>

namespace {
class NoOpApplication : public qor::DispatchObject {
public:
    NoOpApplication() { addMethod(qor::outproc::ApplicationMember::SendCommand, "SendCommand", [](qor::Args &) { return qor::Variant(); }); }
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--class"));
    qor::outproc::ServerClass cls;
    cls.classId = at > 0 && at + 1 < args.size() ? args[at + 1] : QStringLiteral("QorBench.Application");
    cls.initialize = [] { return std::make_shared<NoOpApplication>(); };
    cls.windowOpen = [] { return !QApplication::topLevelWidgets().isEmpty(); };
    qor::outproc::AutomationServer server(cls);
    server.start();
    return app.exec();
}
