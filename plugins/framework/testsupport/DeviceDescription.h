#pragma once
#include <QList>
#include <QPair>
#include <QString>

// What a plug-in program's folder supplies so that its tests, its benchmarks and the demo can
// build a network with its device and start the program (plugins/Release/<Program>/):
//
//   <Program>.xif             the device's interface, imported as the device's template
//   resources/strings.txt     the program's own texts; the build puts the framework's shared
//                             texts in front of them (qor_plugin_strings in cmake/Qor.cmake)
//   demo/device.conf          the demo device, one "key=value" a line ("#" begins a comment):
//
//     program=Arvold                          the program's file in the build's bin folder
//     class=VarnelArvold.Application          its class identity (bus name, service file)
//     xif=Arvold.xif                          the XIF file, in the bin folder unless absolute
//     template=Arvold Light Controller        the template's name in the network
//     subsystem=Floor 1                       where the device stands (network "Demo")
//     device=Controller 1                     the device's name
//     block=LightController                   the LonMark object the dialog configures
//     pictures=*EachTabShowsItsPage*          optional: the <Program>_tests cases that draw the
//                                             dialog's pages for the demo
//     cp.DefaultOn=0 80                       optional, any number: a CP's raw value (decimal
//                                             bytes, as "qor-nettool cp-set" takes it)
//     bench.<name>=<value>                    optional, any number: what the cross-process
//                                             benchmark drives in the dialog (bench/plugins/
//                                             DialogDrive.h says which names and what they mean)
//
// scripts/demo-network and scripts/demo read the same file.
namespace plugintest {

struct DeviceDescription {
    QString program;
    QString classId;
    QString xif;
    QString templateName;
    QString subsystem;
    QString device;
    QString block;
    QString pictures;
    QList<QPair<QString, QString>> cps; // name, raw value, in the file's order
    QList<QPair<QString, QString>> bench = {}; // "bench." keys without it, value, in the file's order

    // The block as "qor-nettool configure" names it: "Demo/<system>/<subsystem>/<device>/<block>".
    QString configurePath(const QString &system = QStringLiteral("System")) const;
    // An item of the block as the network tool's CP and NV commands name it:
    // "Demo/<subsystem>/<device>/<block>/<item>".
    QString itemPath(const QString &item) const;
    // An item of another LonMark object of the device: "Demo/<subsystem>/<device>/<object>/<item>".
    QString objectItemPath(const QString &object, const QString &item) const;
    // The XIF file's path: absolute as given, else in the folder of the running program (bin).
    QString xifPath() const;
};

inline constexpr char kDemoNetwork[] = "Demo";

// Reads a device description. On a missing file, an unknown key, a line without "=" or a missing
// required key, `error` says which and where, and the result is incomplete.
DeviceDescription readDeviceDescription(const QString &path, QString *error);
// The same, raising run-time error 5 with that text when the description is damaged.
DeviceDescription readDeviceDescription(const QString &path);

// A program's unit-test device: its demo device's template and block under the names the tests
// use (subsystem "Floor", device `device`), imported from `xif`, with the template's own values.
DeviceDescription unitTestDevice(DeviceDescription demo, const QString &xif, const QString &device);

} // namespace plugintest
