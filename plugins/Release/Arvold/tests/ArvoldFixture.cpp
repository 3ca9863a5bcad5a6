#include "ArvoldFixture.h"

namespace arvoldtest {

namespace {
void app()
{
    static int argc = 1;
    static char name[] = "Arvold_tests";
    static char *argv[] = {name, nullptr};
    // Never destroyed: at the program's exit Qt's own globals go first, and an application
    // destroyed after them crashes on what events left behind (the mouse's pointing device).
    static QApplication *instance = new QApplication(argc, argv);
    (void)instance;
}
} // namespace

void ArvoldFixture::SetUp()
{
    app();
    ASSERT_TRUE(dir.isValid());
    network = arvoldsupport::createDemoNetwork(dir.filePath(QStringLiteral("demo.qlns")),
                                               QStringLiteral(ARVOLD_SOURCE_DIR "/Arvold.xif"));
    model = network.model.get();
    deviceId = network.deviceIds.front();
    ASSERT_TRUE(arvoldsupport::openDemoSession(QStringLiteral(ARVOLD_SOURCE_DIR "/Arvold.ini")));
    plugIn().gSplScr = splash;
    setMainDialog(&dialog);
    setErrorHandler([this](int32_t, const VbError &e, const QString &, const QString &) {
        reported.push_back(e.number());
        return answer;
    });
}

void ArvoldFixture::TearDown()
{
    setErrorHandler({});
    setMainDialog(nullptr);
    arvoldsupport::closeDemoSession();
}

lns::CpRow ArvoldFixture::deviceCp(const QString &name)
{
    for (const auto &o : model->deviceObjects(deviceId))
        for (const auto &c : model->cps(o.id))
            if (c.name == name)
                return c;
    ADD_FAILURE() << "no CP " << name.toStdString();
    return {};
}

void ArvoldFixture::setDeviceRaw(const QString &name, const QByteArray &raw)
{
    model->setCpRaw(deviceCp(name).id, raw, "test");
}

QStringList ArvoldFixture::splashProgress() const
{
    return splash->setsOf("QorSplashProgressBarValue").replaceInStrings("QorSplashProgressBarValue=", "");
}

QStringList ArvoldFixture::journalKinds(const QString &kind)
{
    QStringList out;
    for (const auto &row : model->journalRows())
        if (row.kind == kind)
            out << row.detail;
    return out;
}

} // namespace arvoldtest
