#include "ArvoldFixture.h"

namespace arvoldtest {

namespace {
void app()
{
    static int argc = 1;
    static char name[] = "Arvold_tests";
    static char *argv[] = {name, nullptr};
    static QApplication instance(argc, argv);
}

ObjectRef itemOf(const ObjectRef &collection, DispId member, const Variant &key)
{
    Args a{key};
    return collection->get(member, a).toObject();
}

} // namespace

void ArvoldFixture::SetUp()
{
    app();
    ASSERT_TRUE(dir.isValid());
    const QString dbPath = dir.filePath(QStringLiteral("demo.qlns"));
    qputenv(lns::NetworkDb::kPathVariable, dbPath.toLocal8Bit());
    db = std::make_unique<lns::NetworkDb>(dbPath, lns::NetworkDb::OpenMode::Create);
    model = std::make_unique<lns::NetworkModel>(*db);
    model->createNetwork("Demo", "Sys", {"Floor"});
    int64_t systemId = *model->systemByNumber(*model->findNetwork("Demo"), 1);
    int64_t templateId = model->createTemplate(systemId, "Arvold Light Controller");
    lns::importXif(*model, systemId, templateId, QStringLiteral(ARVOLD_SOURCE_DIR "/Arvold.xif"));
    deviceId = model->addDevice(*model->findSubsystem(systemId, "Floor"), "Controller", templateId);

    resetPlugIn();
    CpMirrorVar() = {};
    PlugInSettings settings;
    settings.projectName = "VarnelArvold";
    settings.programName = "Arvold";
    settings.productName = "Light Controller";
    settings.headerName = "Varnel Arvold";
    installPlugIn(settings);
    M_PlugInState &s = plugIn();
    s.gStrUtl = createObject<Qor_StrUtl>("Qor_StringUtility.Qor_StrUtl");
    s.gIniFil = createObject<Qor_IniFil>("Qor_IniFile.Qor_IniFil");
    QString ini = QStringLiteral(ARVOLD_SOURCE_DIR "/Arvold.ini");
    s.gIniFil->setIniFilename(ini);
    s.gSplScr = splash;
    s.gObjectServer = frmLNS().lns();
    setMainDialog(&dialog);
    setErrorHandler([this](int32_t, const VbError &e, const QString &, const QString &) {
        reported.push_back(e.number());
        return answer;
    });

    LcaOpenServer(VbFalse);
    ASSERT_TRUE(LcaOpenNetwork("Demo").isTrue());
    ASSERT_TRUE(LcaFindSubsystem(s.gSubsystems, "Floor", s.gSubsystem, s.gAppDevices).isTrue());
    s.gAppDevice = itemOf(s.gAppDevices, 8, Variant("Controller"));
    s.gLonMarkObjects = s.gAppDevice->get(9).toObject()->get("LonMarkObjects").toObject();
    s.gLonMarkObject = itemOf(s.gLonMarkObjects, 4, Variant("LightController"));
    s.gDeviceTemplate = s.gAppDevice->get(16).toObject();
}

void ArvoldFixture::TearDown()
{
    setErrorHandler({});
    setMainDialog(nullptr);
    releaseCps();
    LcaCloseSessionChain();
    resetPlugIn();
    frmLNS().unload();
    qunsetenv(lns::NetworkDb::kPathVariable);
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
