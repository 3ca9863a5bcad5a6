/*
 * Serves the program's forms over D-Bus. The node receives a message on the bus's side, answers
 * introspection at once and queues the rest to the application's thread, where answer() checks
 * interface, member and signature before it touches a form. It then resolves the form and control
 * from the leading arguments and passes the action to UserInput, or reads a property path. Errors
 * thrown on the way become D-Bus error replies. One node, created on first request, serves the
 * whole process.
 */
#include "forms/RemoteForms.h"

#include "forms/Form.h"
#include "forms/Forms.h"
#include "forms/UserInput.h"

#include "outproc/DBusErrors.h"
#include "outproc/DBusValues.h"
#include "outproc/NodeDescriptions.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <map>

namespace qor::forms {

namespace {
const QString kInterface = QLatin1String(RemoteFormsInterface);

// Must agree with the signature table in answer(): callers read the types here, but the table
// decides which calls are accepted.
const char *const kInterfaceXml =
    "  <interface name=\"qor.Forms\">\n"
    "    <method name=\"Forms\"><arg name=\"forms\" type=\"a(sb)\" direction=\"out\"/></method>\n"
    "    <method name=\"Get\"><arg name=\"form\" type=\"s\" direction=\"in\"/><arg name=\"control\" type=\"s\" direction=\"in\"/>"
    "<arg name=\"index\" type=\"n\" direction=\"in\"/><arg name=\"property\" type=\"s\" direction=\"in\"/>"
    "<arg name=\"value\" type=\"v\" direction=\"out\"/></method>\n"
    "    <method name=\"SetText\"><arg name=\"form\" type=\"s\" direction=\"in\"/><arg name=\"control\" type=\"s\" direction=\"in\"/>"
    "<arg name=\"index\" type=\"n\" direction=\"in\"/><arg name=\"text\" type=\"s\" direction=\"in\"/></method>\n"
    "    <method name=\"SetValue\"><arg name=\"form\" type=\"s\" direction=\"in\"/><arg name=\"control\" type=\"s\" direction=\"in\"/>"
    "<arg name=\"index\" type=\"n\" direction=\"in\"/><arg name=\"value\" type=\"v\" direction=\"in\"/></method>\n"
    "    <method name=\"Click\"><arg name=\"form\" type=\"s\" direction=\"in\"/><arg name=\"control\" type=\"s\" direction=\"in\"/>"
    "<arg name=\"index\" type=\"n\" direction=\"in\"/><arg name=\"item\" type=\"s\" direction=\"in\"/></method>\n"
    "    <method name=\"Unload\"><arg name=\"form\" type=\"s\" direction=\"in\"/><arg name=\"closed\" type=\"b\" direction=\"out\"/></method>\n"
    "  </interface>\n";

// The arguments of a call that names a control: form, control, index.
struct Target {
    Form &form;
    Control *control; // nullptr: the form itself
};

// An empty control name selects the form itself, and the index is then not looked at.
Target targetOf(const QVariantList &a)
{
    Form &form = UserInput::loadedForm(a.value(0).toString());
    const QString control = a.value(1).toString();
    if (control.isEmpty())
        return {form, nullptr};
    return {form, &UserInput::controlOf(form, control, a.value(2).value<int16_t>())};
}

// A property or a path of properties through the objects they return, each step a name with an
// optional index, which a collection takes through its Item: "Text", "ListItems(2).SubItems(3)".
Variant propertyPath(Dispatch &start, const QString &path)
{
    Variant value;
    // Owns the object of the step just taken. The raw pointer below refers into it, so without
    // this reference an object created for the path could vanish before the next step reads it.
    ObjectRef held;
    Dispatch *object = &start;
    const QStringList steps = path.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString &step = steps[i];
        const qsizetype open = step.indexOf(QLatin1Char('('));
        Args args;
        // For "ListItems(2)" the bracket is at 9 and the size is 12, so mid(10, 1) gives "2". Text
        // that is no number becomes index 0. A step starting with a bracket is taken whole as a
        // name.
        if (open > 0 && step.endsWith(QLatin1Char(')')))
            args.push_back(Variant(int32_t(step.mid(open + 1, step.size() - open - 2).toInt())));
        // The property itself gets the index first. Only if it returns an object is the same index
        // used again, on that object; a plain value stands as it is.
        value = object->get(open > 0 ? step.left(open) : step, args);
        // A collection property takes its index through the collection's Item ("ListItems(2)").
        if (!args.empty() && value.isObject())
            if (ObjectRef collection = value.toObject())
                value = collection->get(QStringLiteral("Item"), args);
        // Only a step with another after it must yield an object; the last may return a plain
        // value or an empty reference.
        if (i + 1 < steps.size()) {
            held = value.toObject();
            if (!held)
                raiseError(ErrNo::ObjectNotSet);
            object = held.get();
        }
    }
    return value;
}

// SetText, SetValue and Click go through here, so an empty control name, which Get accepts, is an
// error for them.
Control &controlTarget(const QVariantList &a)
{
    Target t = targetOf(a);
    if (!t.control)
        raiseError(ErrNo::InvalidCall, kInterface, QStringLiteral("The call needs a control of %1").arg(t.form.name()));
    return *t.control;
}

// Runs on the application's thread and produces exactly one reply, a result or an error. Protocol
// mistakes are turned away with the standard D-Bus errors before the try block; failures inside it
// come back as run-time errors.
QDBusMessage answer(const QDBusMessage &msg)
{
    // D-Bus lets a caller leave the interface out, so an empty one is accepted.
    if (!msg.interface().isEmpty() && msg.interface() != kInterface)
        return msg.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
                                    QStringLiteral("%1 has no interface %2").arg(QLatin1String(RemoteFormsPath), msg.interface()));
    static const std::map<QString, QString> signatures{{"Forms", ""}, {"Get", "ssns"}, {"SetText", "ssns"},
                                                       {"SetValue", "ssnv"}, {"Click", "ssns"}, {"Unload", "s"}};
    const QString member = msg.member();
    const auto expected = signatures.find(member);
    if (expected == signatures.end())
        return msg.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                    QStringLiteral("%1 has no method %2").arg(kInterface, member));
    // Past this check the number and types of the arguments are settled, which is why the code
    // below reads them by position without testing them. A new method needs an entry in the table,
    // in the XML and a branch below.
    if (msg.signature() != expected->second)
        return msg.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                    QStringLiteral("%1 takes (%2), not (%3)").arg(member, expected->second, msg.signature()));
    const QVariantList a = msg.arguments();
    try {
        if (member == QLatin1String("Forms")) {
            QList<RemoteFormState> forms;
            // The window is tested for null before it is asked, and a form that is not loaded is
            // listed as not visible.
            for (Form *f : Forms::all())
                forms.append({f->name(), f->isLoaded() && f->window() && f->window()->isVisible()});
            return msg.createReply(QVariant::fromValue(forms));
        }
        if (member == QLatin1String("Get")) {
            Target t = targetOf(a);
            Dispatch &object = t.control ? static_cast<Dispatch &>(*t.control) : static_cast<Dispatch &>(t.form);
            // The wrapper makes the reply a D-Bus variant, the "v" the interface declares,
            // whatever type the property has.
            return msg.createReply(QVariant::fromValue(QDBusVariant(outproc::toDBusNatural(propertyPath(object, a.value(3).toString())))));
        }
        if (member == QLatin1String("SetText")) {
            const QString text = a.value(3).toString();
            // Checked before the control is looked up, so a refused text has no effect on the
            // form. 4096 characters pass, 4097 do not; the size counts UTF-16 units.
            if (text.size() > kRemoteTextMax)
                raiseError(ErrNo::InvalidCall, kInterface,
                           QStringLiteral("SetText types at most %1 characters, not %2").arg(kRemoteTextMax).arg(text.size()));
            UserInput::typeText(controlTarget(a), text);
        }
        else if (member == QLatin1String("SetValue"))
            UserInput::setValue(controlTarget(a), outproc::fromDBus(a.value(3)));
        else if (member == QLatin1String("Click"))
            UserInput::click(controlTarget(a), a.value(3).toString());
        else
            return msg.createReply(QVariant(UserInput::closeForm(UserInput::loadedForm(a.value(0).toString()))));
        // Sent for SetText, SetValue and Click once the UserInput call has returned: an empty
        // reply is the caller's sign of success.
        return msg.createReply();
    } catch (...) {
        // Nothing may escape into the event loop that runs this call, and the caller is waiting
        // for a reply. An error without a source is given the interface name as its source.
        const VbError e = toVbError(std::current_exception());
        return outproc::errorReply(msg, e.source().isEmpty() ? VbError(e.number(), kInterface, e.description()) : e);
    }
}
} // namespace

// Writes name, then visible, as one structure: the "(sb)" of the interface. The reading operator
// must keep the same order.
QDBusArgument &operator<<(QDBusArgument &arg, const RemoteFormState &s)
{
    arg.beginStructure();
    arg << s.name << s.visible;
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, RemoteFormState &s)
{
    arg.beginStructure();
    arg >> s.name >> s.visible;
    arg.endStructure();
    return arg;
}

void registerRemoteFormTypes()
{
    // A static's initializer runs once even if several threads arrive together. The list is
    // registered besides its element because Forms() sends it as a type of its own.
    static const bool registered = [] {
        qDBusRegisterMetaType<RemoteFormState>();
        qDBusRegisterMetaType<QList<RemoteFormState>>();
        return true;
    }();
    (void)registered;
}

RemoteFormsNode::RemoteFormsNode() { registerRemoteFormTypes(); }

QString RemoteFormsNode::introspect(const QString &) const { return outproc::introspectNode(QLatin1String(kInterfaceXml)); }

// Returning true claims the message, false leaves it to others. Other paths and anything but a
// method call are declined.
bool RemoteFormsNode::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage || message.path() != QLatin1String(RemoteFormsPath))
        return false;
    // The queued call runs after this function has returned, so it captures its own handle to the
    // connection rather than the caller's reference.
    QDBusConnection bus = connection;
    // Answered right here, as the description is fixed text and needs no form.
    if (message.member() == QLatin1String("Introspect")
        && (message.interface().isEmpty() || message.interface() == QLatin1String("org.freedesktop.DBus.Introspectable"))) {
        bus.send(message.createReply(introspect(message.path())));
        return true;
    }
    // The forms live on the application's thread; the bus may call from its own.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [bus, message]() mutable { bus.send(answer(message)); },
                              Qt::QueuedConnection);
    // The message is taken, though its reply is sent only when the application's event loop gets
    // to the queued call.
    return true;
}

bool remoteFormsRequested() { return qEnvironmentVariable("QOR_FORMS_AUTOMATION") == QLatin1String("1"); }

RemoteFormsNode *remoteFormsNode()
{
    if (!remoteFormsRequested())
        return nullptr;
    // Lives as long as the process: the bus may still hold it while the application ends.
    static RemoteFormsNode *node = new RemoteFormsNode;
    return node;
}

// SingleNode limits the node to this exact path, without the paths below it. The result is also
// false when the bus refuses the registration.
bool serveRemoteForms(QDBusConnection bus)
{
    RemoteFormsNode *node = remoteFormsNode();
    return node && bus.registerVirtualObject(QLatin1String(RemoteFormsPath), node, QDBusConnection::SingleNode);
}

} // namespace qor::forms
