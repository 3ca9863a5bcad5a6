#include "HemlarFixture.h"

namespace hemlartest {

void HemlarFixture::SetUp()
{
    start([](const QString &path) {
        return hemlarsupport::createDemoOccupancySensor(path, QStringLiteral(HEMLAR_SOURCE_DIR "/Hemlar.xif"));
    }, [] { return hemlarsupport::openOccupancySession(QStringLiteral(HEMLAR_SOURCE_DIR "/Hemlar.ini")); },
          &hemlarsupport::closeOccupancySession);
}

void HemlarFixture::setDeviceRaw(const QString &name, int32_t raw)
{
    const char bytes[] = {char((raw >> 8) & 0xFF), char(raw & 0xFF)};
    model->setCpRaw(deviceCp(name).id, QByteArray(bytes, 2), "test");
}

int32_t HemlarFixture::deviceRaw(const QString &name)
{
    const QByteArray raw = deviceCp(name).raw;
    return raw.size() == 2 ? (uint8_t(raw[0]) << 8) | uint8_t(raw[1]) : -1;
}

} // namespace hemlartest
