#pragma once
#include "DemoNetwork.h"
#include "DeviceDescription.h"

#include <QString>

// Fennick on a demo network node, in-process, for its tests: the network "Demo" with the node of
// demo/device.conf, of one of the four templates (its XIF file and template name), with the
// template's values, and a session opened on its node object as the command handling opens it,
// with Fennick's device hooks.
namespace fennicksupport {

// The four templates: neither optional CP, LED functions, emergency state, both.
enum class Template { Basic, Led, Emergency, Both };

plugintest::DeviceDescription demoDevice();
// The demo device of `kind`, its XIF file in `xifFolder`, without initial CP values.
plugintest::DeviceDescription nodeOf(Template kind, const QString &xifFolder);

plugintest::DemoNetwork createDemoNode(const QString &path, const plugintest::DeviceDescription &node);
// False when the chain could not be opened.
bool openNodeSession(const QString &iniPath, const plugintest::DeviceDescription &node);
void closeNodeSession();

} // namespace fennicksupport
