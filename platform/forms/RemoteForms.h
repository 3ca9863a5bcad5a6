#pragma once
#include <QDBusArgument>
#include <QDBusVirtualObject>
#include <QList>
#include <QMetaType>
#include <QString>

// The remote way into a program's forms, as a desktop's UI automation gives it: another process
// (a test, a benchmark, a user's script) lists the loaded forms, reads control properties by name
// and acts on the controls as a user does. Opt-in: nothing is served unless the environment
// variable QOR_FORMS_AUTOMATION is 1.
//
// One object on the program's bus connection, path /qor/Forms, interface qor.Forms:
//   Forms() -> a(sb)                           the loaded forms: name, visible
//   Get(s form, s control, n index, s property) -> v
//                                              a property by name, or a path through the objects
//                                              properties return ("ListItems(2).SubItems(3)");
//                                              control "" is the form itself, index -1 a control
//                                              that is no array element
//   SetText(s form, s control, n index, s text)   clicks into a text box and types the text (at
//                                                 most kRemoteTextMax characters: each is a key
//                                                 press with its events)
//   SetValue(s form, s control, n index, v value) sets Value as a user's choice does
//   Click(s form, s control, n index, s item)     a mouse click; item: a menu tool's name, a tab's
//                                                 number, else ""
//   Unload(s form) -> b                        the close box; false when QueryUnload refused
// Each call is answered when the events it raised have run. A run-time error comes back as the
// D-Bus error of the automation transport (qor.Automation.Error.E<number>).
namespace qor::forms {

inline constexpr char RemoteFormsPath[] = "/qor/Forms";
inline constexpr char RemoteFormsInterface[] = "qor.Forms";
inline constexpr qsizetype kRemoteTextMax = 4096;

struct RemoteFormState {
    QString name;
    bool visible = false;
};
QDBusArgument &operator<<(QDBusArgument &arg, const RemoteFormState &s);
const QDBusArgument &operator>>(const QDBusArgument &arg, RemoteFormState &s);
// Registers the D-Bus type of Forms()'s answer (once; both sides call it).
void registerRemoteFormTypes();

// The node that answers the calls. Its calls run on the thread of the application object.
class RemoteFormsNode : public QDBusVirtualObject {
public:
    RemoteFormsNode();
    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
};

// True when QOR_FORMS_AUTOMATION is 1.
bool remoteFormsRequested();
// The process's node when the remote way in is requested, else nullptr: for a program whose bus
// connection already has a node of its own at "/" (the automation server), which hands it the
// messages for RemoteFormsPath.
RemoteFormsNode *remoteFormsNode();
// Registers the node at RemoteFormsPath on `bus` (when requested); false when nothing is served.
bool serveRemoteForms(QDBusConnection bus);

} // namespace qor::forms

Q_DECLARE_METATYPE(qor::forms::RemoteFormState)
