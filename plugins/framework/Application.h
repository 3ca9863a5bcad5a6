#pragma once
#include "automation/Dispatch.h"
#include "automation/VbBool.h"

#include <QString>
#include <cstdint>

namespace qor::framework {

// The automation class Application through which the host drives the plug-in: its properties
// (window properties acting on the main dialog) and SendCommand, by name or dispatch id.
//
// A plug-in process serves one session. The first object prepares it (InitApp: the splash window
// is shown); objects created while it is open join it; once it has ended (EndApp), creating an
// object raises 429. The first SendCommand takes the session; a further one, or one arriving while
// a command runs, is refused with 0x80010001.
class Application : public DispatchObject {
public:
    Application();
    ~Application() override;
    QString typeName() const override { return QStringLiteral("Application"); }

    int32_t Height();
    void Height(int32_t lngNewHeight);
    QString LcaVersion();
    void LcaVersion(const QString &strNewLcaVersion);
    int32_t Left();
    void Left(int32_t lngNewLeft);
    QString ManufacturerId();
    void ManufacturerId(const QString &strNewManufacturerID);
    QString ManufacturerName();
    void ManufacturerName(const QString &strNewManufacturerName);
    VbBool Minimized();
    void Minimized(VbBool blnNewMinimized);
    QString Name();
    void Name(const QString &strNewName);
    QString NetworkInterfaceName();
    void NetworkInterfaceName(const QString &strNewNetworkInterfaceName);
    QString NetworkName();
    void NetworkName(const QString &strNewNetworkName);
    VbBool Remote();
    void Remote(VbBool blnRemote);
    int32_t Top();
    void Top(int32_t lngNewTop);
    QString Version();
    void Version(const QString &strNewVersion);
    VbBool Visible();
    void Visible(VbBool blnNewVisible);
    int32_t Width();
    void Width(int32_t lngNewWidth);
    void SendCommand(int32_t &CommandId, int16_t &ClassId, QString &ObjectName);

private:
    void describeMembers();
    // The window state before Minimized made the dialog minimised.
    int16_t m_rememberedWindowState = 0;
};

// What the program does when the host has released its last object: when no command took the
// session, the session ends (its splash window would otherwise keep the process alive).
void lastApplicationReleased();

} // namespace qor::framework
