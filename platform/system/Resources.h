#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// The resources of a program or library: its string table, its custom resources (pictures of
// type "PIC") and its icons, looked up by number. They lie below one root, normally compiled in
// through Qt's resource system (a .qrc file added to the target; with CMake's AUTORCC it is
// compiled in and registered when the program or shared library loads):
//
//   <root>/strings.txt        the string table (StringTable.h)
//   <root>/PIC/100.gif        custom resource 100 of type "PIC" (any extension, or none)
//   <root>/ICON/90.ico        icon 90
//
// The root is ":/<Name>" for compiled-in resources, or a folder.
namespace qor::sys {

class ResourceSet {
public:
    explicit ResourceSet(QString root) : m_root(std::move(root)) {}
    const QString &root() const { return m_root; }

    // The text of entry `id` exactly as stored; nothing when the table lacks it.
    std::optional<QString> findString(int id) const;
    // As findString, but a missing entry raises ErrNo::MissingResourceString (never 7 or 326,
    // which callers treat as running out of memory), its description naming the number and table.
    QString loadString(int id) const;

    // The bytes of custom resource `id` of `type`; nothing when there is none.
    std::optional<QByteArray> customResource(const QString &type, int id) const;
    // Custom resource `id` of type "PIC" as a picture; a null image when missing or unreadable.
    QImage picture(int id) const;
    // Icon `id`: of its sizes the one whose width is nearest `size` (0: the largest); a null image
    // when missing.
    QImage icon(int id, int size = 0) const;

private:
    QString m_root;
};

} // namespace qor::sys
