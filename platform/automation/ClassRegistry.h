#pragma once
#include "automation/Dispatch.h"

#include <QString>
#include <functional>
#include <memory>

namespace qor {

// Creation of classes by their registered name ("Qor_StringUtility.Qor_StrUtl"). A shared library
// registers its class when it is loaded; a name that is not registered yet makes the registry load
// the library named after the part before the dot (lib<Qor_StringUtility>.so, looked up beside the
// running program first), the way an in-process server is found by its class identity.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<AutomationObject>()>;

    static ClassRegistry &instance();

    void registerClass(const QString &name, Factory factory);
    void unregisterClass(const QString &name);
    bool isRegistered(const QString &name) const;

    // A new object of the class; an unknown name raises 429 naming the class.
    std::shared_ptr<AutomationObject> create(const QString &name);
    // The factory registered for the class, its library loaded first if need be (tests put it
    // back after standing in for the class); an unknown name raises 429.
    Factory factory(const QString &name);

private:
    ClassRegistry() = default;
    bool loadLibraryFor(const QString &name);
    std::map<QString, Factory> m_factories; // compared without regard to case, like the platform
};

// CreateObject: a new object of a registered class, as the C++ interface T; 13 when the class is
// not a T.
template <class T>
std::shared_ptr<T> createObject(const QString &name)
{
    auto obj = ClassRegistry::instance().create(name);
    auto typed = std::dynamic_pointer_cast<T>(obj);
    if (!typed)
        raiseError(ErrNo::TypeMismatch, {}, QStringLiteral("Class %1 does not offer the expected interface").arg(name));
    return typed;
}

namespace detail {
struct ClassRegistration {
    ClassRegistration(const char *name, ClassRegistry::Factory f)
    {
        ClassRegistry::instance().registerClass(QString::fromLatin1(name), std::move(f));
    }
};
} // namespace detail

} // namespace qor

// Registers `Class` (default-constructible) under its registered name when its library loads.
#define QOR_REGISTER_CLASS(Class, RegisteredName)                                                  \
    static ::qor::detail::ClassRegistration qorClassRegistration_##Class(                          \
        RegisteredName, [] { return std::static_pointer_cast<::qor::AutomationObject>(std::make_shared<Class>()); })
