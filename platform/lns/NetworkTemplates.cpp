/*
 * Reads and changes device templates in the network database, together with the objects, CPs, NVs
 * and component applications that belong to them. Lookups by name answer an empty optional when
 * nothing matches, while lookups by id raise the item-not-found error. Creating a template or an
 * application checks the name first, then looks for a duplicate and inserts within one
 * transaction. An import works from the top down: the template must exist before its objects, and
 * the id returned for an object is what its CPs and NVs are attached to.
 */
#include "lns/NetworkModel.h"

#include "lns/LnsError.h"

namespace qor::lns {

namespace {
// Reads by position, and the braces fill TemplateRow in declaration order. TEMPLATE_COLUMNS, this
// function and the struct therefore have to change together.
TemplateRow readTemplate(Statement &s)
{
    return TemplateRow{s.intAt(0), s.intAt(1), s.textAt(2), s.textAt(3), s.textAt(4)};
}

// Positions follow APP_COLUMNS, which orders the columns differently from ComponentAppRow:
// object_class is column 4, but the struct declares objectClass after the texts. That is why the
// fields are assigned by name.
ComponentAppRow readApp(Statement &s)
{
    ComponentAppRow r;
    r.id = s.intAt(0);
    r.objectId = s.intAt(1);
    r.name = s.textAt(2);
    r.progId = s.textAt(3);
    r.objectClass = int(s.intAt(4));
    r.description = s.textAt(5);
    r.enabled = s.intAt(6) != 0;
    r.commandId = int32_t(s.intAt(7));
    r.version = s.textAt(8);
    r.manufacturerId = s.textAt(9);
    return r;
}
// These are macros so that the compiler joins them with the neighbouring literals into one
// constant SQL text.
#define TEMPLATE_COLUMNS "id, system_id, name, program_id, xif_path"
#define APP_COLUMNS "id, tobject_id, name, prog_id, object_class, description, enabled, command_id, version, manufacturer_id"
} // namespace

std::vector<TemplateRow> NetworkModel::templates(int64_t systemId)
{
    std::vector<TemplateRow> out;
    Statement &s = m_db.prepare("SELECT " TEMPLATE_COLUMNS " FROM template WHERE system_id = ?1 ORDER BY id").bind(1, systemId);
    while (s.step())
        out.push_back(readTemplate(s));
    return out;
}

// The callback runs only when there is a row, so without a match the optional stays empty.
std::optional<TemplateRow> NetworkModel::findTemplate(int64_t systemId, const QString &name)
{
    std::optional<TemplateRow> row;
    firstRow(m_db.prepare("SELECT " TEMPLATE_COLUMNS " FROM template WHERE system_id = ?1 AND name = ?2").bind(1, systemId).bind(2, name),
             [&](Statement &s) { row = readTemplate(s); });
    return row;
}

TemplateRow NetworkModel::templateRow(int64_t id)
{
    // While reads share a snapshot, a second request for the same id is answered from
    // m_templateRows without a query; otherwise each call reads the database. A missing row raises
    // inside the read, before anything is kept.
    return snapshotRow(m_templateRows, id, [&] {
        return requiredRow<TemplateRow>(m_db.prepare("SELECT " TEMPLATE_COLUMNS " FROM template WHERE id = ?1").bind(1, id), readTemplate,
                                        QStringLiteral("The device template no longer exists in the network database."));
    });
}

int64_t NetworkModel::createTemplate(int64_t systemId, const QString &name)
{
    if (name.isEmpty())
        raiseLns(LnsErr::InvalidValue, QStringLiteral("A device template needs a name."));
    return m_db.transaction([&] {
        // Names are unique within one system, so the same name may exist in another. The error is
        // raised before anything is written.
        if (findTemplate(systemId, name))
            raiseLns(LnsErr::DuplicateName, QStringLiteral("A device template named '%1' exists already.").arg(name));
        // Sets system and name only; the program id and XIF path follow through
        // setTemplateInterface.
        m_db.prepare("INSERT INTO template(system_id, name) VALUES(?1, ?2)").bind(1, systemId).bind(2, name).run();
        return m_db.lastInsertId();
    });
}

void NetworkModel::removeTemplate(int64_t systemId, const QString &name)
{
    m_db.transaction([&] {
        auto t = findTemplate(systemId, name);
        if (!t)
            raiseLns(LnsErr::ItemNotFound, QStringLiteral("There is no device template named '%1'.").arg(name));
        // Only the existence of a row matters here, hence the empty callback and the LIMIT 1. One
        // device built on the template is enough to refuse the removal.
        bool used = firstRow(m_db.prepare("SELECT 1 FROM device WHERE template_id = ?1 LIMIT 1").bind(1, t->id), [](Statement &) {});
        if (used)
            raiseLns(LnsErr::AccessRefused, QStringLiteral("The device template '%1' is in use by a device.").arg(name));
        m_db.prepare("DELETE FROM template WHERE id = ?1").bind(1, t->id).run();
    });
}

// ownerId holds the template's id here, since ObjectRow serves devices as well. The order is by
// idx, which counts from 0, so idx 0 is item number 1.
std::vector<ObjectRow> NetworkModel::templateObjects(int64_t templateId)
{
    std::vector<ObjectRow> out;
    Statement &s = m_db.prepare("SELECT id, template_id, idx, name FROM template_object WHERE template_id = ?1 ORDER BY idx")
                       .bind(1, templateId);
    while (s.step())
        out.push_back(ObjectRow{s.intAt(0), s.intAt(1), int(s.intAt(2)), s.textAt(3)});
    return out;
}

// For an id that is not in the table the UPDATE matches no row and changes nothing.
void NetworkModel::setTemplateInterface(int64_t templateId, const QString &programId, const QString &xifPath)
{
    m_db.prepare("UPDATE template SET program_id = ?1, xif_path = ?2 WHERE id = ?3")
        .bind(1, programId).bind(2, xifPath).bind(3, templateId).run();
}

// The index counts from 0, unlike that of CPs and NVs. The returned id is the tobjectId that the
// calls adding CPs, NVs and component applications expect.
int64_t NetworkModel::addTemplateObject(int64_t templateId, int index, const QString &name)
{
    m_db.prepare("INSERT INTO template_object(template_id, idx, name) VALUES(?1, ?2, ?3)")
        .bind(1, templateId).bind(2, int64_t(index)).bind(3, name).run();
    return m_db.lastInsertId();
}

// Stores the default bytes as given, so the caller has to supply size * elements of them: a CP
// with 8 elements of 2 bytes needs 16. The index is the item number, from 1.
void NetworkModel::addTemplateCp(int64_t tobjectId, int index, const QString &name, int size, int elements, const QByteArray &defaultRaw)
{
    m_db.prepare("INSERT INTO template_cp(tobject_id, idx, name, size, elements, default_raw) VALUES(?1, ?2, ?3, ?4, ?5, ?6)")
        .bind(1, tobjectId).bind(2, int64_t(index)).bind(3, name).bind(4, int64_t(size)).bind(5, int64_t(elements))
        .bind(6, defaultRaw).run();
}

// An NV has no element count, so size is its whole length in bytes. The direction is stored as the
// text passed in, "input" or "output".
void NetworkModel::addTemplateNv(int64_t tobjectId, int index, const QString &name, int size, const QString &direction,
                                 const QByteArray &defaultRaw)
{
    m_db.prepare("INSERT INTO template_nv(tobject_id, idx, name, size, direction, default_raw) VALUES(?1, ?2, ?3, ?4, ?5, ?6)")
        .bind(1, tobjectId).bind(2, int64_t(index)).bind(3, name).bind(4, int64_t(size)).bind(5, direction)
        .bind(6, defaultRaw).run();
}

std::optional<ComponentAppRow> NetworkModel::findComponentApp(int64_t tobjectId, const QString &name)
{
    std::optional<ComponentAppRow> row;
    firstRow(m_db.prepare("SELECT " APP_COLUMNS " FROM component_app WHERE tobject_id = ?1 AND name = ?2").bind(1, tobjectId).bind(2, name),
             [&](Statement &s) { row = readApp(s); });
    return row;
}

// Reads the database on every call; application rows are not kept per snapshot as template rows
// are.
ComponentAppRow NetworkModel::componentApp(int64_t id)
{
    return requiredRow<ComponentAppRow>(m_db.prepare("SELECT " APP_COLUMNS " FROM component_app WHERE id = ?1").bind(1, id), readApp,
                                        QStringLiteral("The component application no longer exists in the network database."));
}

int64_t NetworkModel::addComponentApp(int64_t tobjectId, const QString &name, const QString &progId, int objectClass)
{
    if (name.isEmpty())
        raiseLns(LnsErr::InvalidValue, QStringLiteral("A component application needs a name."));
    // As in createTemplate, lookup and insert share one transaction, but here a name is unique
    // within one template object. The columns not listed in the INSERT are filled later through
    // setComponentAppField.
    return m_db.transaction([&] {
        if (findComponentApp(tobjectId, name))
            raiseLns(LnsErr::DuplicateName, QStringLiteral("A component application named '%1' exists already.").arg(name));
        m_db.prepare("INSERT INTO component_app(tobject_id, name, prog_id, object_class) VALUES(?1, ?2, ?3, ?4)")
            .bind(1, tobjectId).bind(2, name).bind(3, progId).bind(4, int64_t(objectClass)).run();
        return m_db.lastInsertId();
    });
}

// The column decides which of the two values is stored; the other one is ignored, so a caller may
// pass anything for it.
void NetworkModel::setComponentAppField(int64_t id, const char *column, const QString &text, int64_t number)
{
    // One fixed statement per column: the column name never reaches the SQL text from outside.
    static const std::pair<const char *, const char *> kStatements[] = {
        {"name", "UPDATE component_app SET name = ?1 WHERE id = ?2"},
        {"prog_id", "UPDATE component_app SET prog_id = ?1 WHERE id = ?2"},
        {"description", "UPDATE component_app SET description = ?1 WHERE id = ?2"},
        {"version", "UPDATE component_app SET version = ?1 WHERE id = ?2"},
        {"manufacturer_id", "UPDATE component_app SET manufacturer_id = ?1 WHERE id = ?2"},
        {"object_class", "UPDATE component_app SET object_class = ?1 WHERE id = ?2"},
        {"enabled", "UPDATE component_app SET enabled = ?1 WHERE id = ?2"},
        {"command_id", "UPDATE component_app SET command_id = ?1 WHERE id = ?2"},
    };
    for (size_t i = 0; i < std::size(kStatements); ++i) {
        if (qstrcmp(kStatements[i].first, column) != 0)
            continue;
        Statement &s = m_db.prepare(kStatements[i].second);
        // The table's order carries the type: the first five entries are text columns, the rest
        // numbers. "version" at index 3 binds the text, "enabled" at index 6 the number. A new
        // text column has to go before "object_class", and the 5 has to grow with it.
        if (i < 5)
            s.bind(1, text);
        else
            s.bind(1, number);
        s.bind(2, id).run();
        return;
    }
    // Reached only when no entry matched. The comparison is exact, so "Name" is refused where
    // "name" is accepted.
    raiseLns(LnsErr::InvalidValue, QStringLiteral("A component application has no field '%1'.").arg(QLatin1String(column)));
}

} // namespace qor::lns
