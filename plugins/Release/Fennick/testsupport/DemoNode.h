#pragma once
#include "DeviceDescription.h"

#include <QString>

// Fennick's demo device for its tests, the demo and the benchmarks: the node of demo/device.conf,
// of one of the four templates (its XIF file and template name).
namespace fennicksupport {

// The four templates: neither optional CP, LED functions, emergency state, both.
enum class Template { Basic, Led, Emergency, Both };

plugintest::DeviceDescription demoDevice();
// The demo device of `kind`, its XIF file in `xifFolder`, without initial CP values.
plugintest::DeviceDescription nodeOf(Template kind, const QString &xifFolder);

} // namespace fennicksupport
