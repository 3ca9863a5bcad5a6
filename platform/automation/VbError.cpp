/*
 * Builds run-time errors and keeps the last one. A VbError completes its own description when
 * constructed, so every route that throws or converts carries the same texts. The free
 * raiseError() only throws, while the member of ErrObject also records the error before throwing.
 * Frame::onFailure() in ErrorFrame.h fills and clears the shared Err() object around failing
 * statements.
 */
#include "automation/VbError.h"

#include <new>
#include <stdexcept>

namespace qor {

QString standardDescription(int32_t number)
{
    switch (number) {
    case ErrNo::InvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case ErrNo::Overflow: return QStringLiteral("Overflow");
    case ErrNo::OutOfMemory: return QStringLiteral("Out of memory");
    case ErrNo::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case ErrNo::TypeMismatch: return QStringLiteral("Type mismatch");
    case ErrNo::BadFileNameOrNumber: return QStringLiteral("Bad file name or number");
    case ErrNo::FileNotFound: return QStringLiteral("File not found");
    case ErrNo::BadFileMode: return QStringLiteral("Bad file mode");
    case ErrNo::FileAlreadyOpen: return QStringLiteral("File already open");
    case ErrNo::DeviceIoError: return QStringLiteral("Device I/O error");
    case ErrNo::DiskFull: return QStringLiteral("Disk full");
    case ErrNo::InputPastEnd: return QStringLiteral("Input past end of file");
    case ErrNo::PermissionDenied: return QStringLiteral("Permission denied");
    case ErrNo::PathFileAccessError: return QStringLiteral("Path/File access error");
    case ErrNo::PathNotFound: return QStringLiteral("Path not found");
    case ErrNo::ObjectNotSet: return QStringLiteral("Object variable or With block variable not set");
    case ErrNo::InvalidUseOfNull: return QStringLiteral("Invalid use of Null");
    case ErrNo::ObjectRequired: return QStringLiteral("Object required");
    case ErrNo::InvalidPictureOrResource: return QStringLiteral("Resource with identifier not found");
    case ErrNo::InvalidPropertyValue: return QStringLiteral("Invalid property value");
    case ErrNo::CantCreateObject: return QStringLiteral("ActiveX component can't create object");
    case ErrNo::NotSupported: return QStringLiteral("Object doesn't support this property or method");
    case ErrNo::ElementNotFound: return QStringLiteral("Element not found");
    case ErrNo::KeyNotUnique: return QStringLiteral("Key is not unique in collection");
    case ErrNo::MissingResourceString: return QStringLiteral("String resource not found");
    case ErrNo::CancelError: return QStringLiteral("Cancel was selected.");
    // This number has its top bit set and is negative as an int32_t (-2147024882), so an error
    // must be tested with != 0 and not with > 0, as isSet() does.
    case ErrNo::SystemOutOfMemory: return QStringLiteral("Not enough storage is available to complete this operation.");
    case ErrNo::ReadOnlyProperty: return QStringLiteral("Write not supported. This property is read-only");
    // Numbers without a text, such as UserError, give an empty string; whoever raises them has to
    // pass a description.
    default: return {};
    }
}

VbError::VbError(int32_t number, QString source, QString description)
    : m_number(number), m_source(std::move(source)),
      m_description(description.isEmpty() ? standardDescription(number) : std::move(description))
{
    // Built in advance because what() is noexcept and returns a pointer that must live as long as
    // the error. VbError(6) gives "Run-time error 6: Overflow".
    m_what = QStringLiteral("Run-time error %1: %2").arg(m_number).arg(m_description).toStdString();
}

void raiseError(int32_t number, const QString &source, const QString &description)
{
    // Err() is not touched here; it changes only if a frame that handles or ignores errors catches
    // the throw.
    throw VbError(number, source, description);
}

void ErrObject::set(const VbError &e)
{
    m_number = e.number();
    m_source = e.source();
    m_description = e.description();
}

void ErrObject::clear()
{
    // Zero is what isSet() takes as "no error", so no real error may use that number.
    m_number = 0;
    m_source.clear();
    m_description.clear();
}

void ErrObject::raiseError(int32_t number, const QString &source, const QString &description)
{
    // Constructed before set() for two reasons: an empty description is filled in for both the
    // record and the throw, and the arguments may refer to this object's own strings, which set()
    // overwrites.
    VbError e(number, source, description);
    set(e);
    throw e;
}

ErrObject &Err()
{
    // One instance for the whole process, created on first use and not protected by a lock, hence
    // tied to a single thread.
    static ErrObject err;
    return err;
}

VbError toVbError(std::exception_ptr e)
{
    try {
        // Rethrowing is the way to learn the type behind the pointer. The pointer must not be
        // null, as std::rethrow_exception requires.
        std::rethrow_exception(e);
    } catch (const VbError &v) {
        return v;
    } catch (const std::bad_alloc &) {
        // VbError and std::bad_alloc both derive from std::exception, so their handlers must stay
        // ahead of the general one, or their numbers would turn into 5.
        return VbError(ErrNo::OutOfMemory);
    } catch (const std::exception &x) {
        return VbError(ErrNo::InvalidCall, {}, QString::fromLocal8Bit(x.what()));
    }
}

} // namespace qor
