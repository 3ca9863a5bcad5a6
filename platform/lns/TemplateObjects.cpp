/*
 * Gives callers the device templates of one system as objects whose members are registered as
 * lambdas in the constructors. Control goes down by lookup: the collection finds a template, the
 * template's Interface leads through a holder to its LonMark objects, and those lead to component
 * applications, each step passing on the session and guard it was given. The objects keep ids,
 * labels and little else, and most gets read the row from the model again, so they show what is
 * stored at that moment. Import hands over to importXif, which fills in the interface that the
 * lower levels walk.
 */
#include "lns/LnsError.h"
#include "lns/Objects.h"
#include "lns/Xif.h"

namespace qor::lns {

TemplateCollection::TemplateCollection(std::shared_ptr<Session> s, Guard g, int64_t systemId)
    : LnsObject(s, g, QStringLiteral("templates"), systemId, QStringLiteral("The device-template collection")), m_systemId(systemId)
{
    m_typeName = QStringLiteral("DeviceTemplates");
    // Counted from a freshly loaded list on each get, so it follows additions and removals made
    // elsewhere.
    prop(2, QStringLiteral("Count"), [this](Args &) { return Variant(int32_t(model().templates(m_systemId).size())); });
    Getter item = [this](Args &a) -> Variant {
        const Variant &key = arg(a, 0, label());
        std::optional<TemplateRow> row;
        // Text is looked up as a name; anything else is converted to a position counted from 1.
        // With three templates, key 3 gives all[2], while 0 and 4 leave the row empty and end in
        // noItem.
        if (key.isString()) {
            row = model().findTemplate(m_systemId, key.toString());
        } else {
            auto all = model().templates(m_systemId);
            int n = key.toInt32();
            if (n >= 1 && n <= int(all.size()))
                row = all[size_t(n - 1)];
        }
        // noItem has to leave by raising: the next statement dereferences the row.
        if (!row)
            noItem(label(), key);
        return Variant(templateObject(*row));
    };
    prop(DispIdValue, QStringLiteral("Item"), item);
    prop(7, QStringLiteral("Item"), item);
    method(4, QStringLiteral("Add"), [this](Args &a) {
        // The new row is read back by its id, so the object returned is built from what was stored
        // and not from the argument.
        QString name = arg(a, 0, label()).toString();
        int64_t id = model().createTemplate(m_systemId, name);
        return Variant(templateObject(model().templateRow(id)));
    });
    method(5, QStringLiteral("Remove"), [this](Args &a) {
        // Removal goes by name alone: the key is turned into text, so a position that Item accepts
        // does not work as one here.
        model().removeTemplate(m_systemId, arg(a, 0, label()).toString());
        return Variant();
    });
}

// Makes a new object on each call instead of asking the session's handOut for an earlier one. Two
// lookups of one template therefore give two objects, which agree because both read the same row.
ObjectRef TemplateCollection::templateObject(const TemplateRow &t)
{
    return std::make_shared<TemplateObject>(session(), guard(), t.id, t.systemId, t.name);
}

// The label is fixed here with the name given, while the Name member reads the row, so after a
// rename messages built from the label still show the earlier name.
TemplateObject::TemplateObject(std::shared_ptr<Session> s, Guard g, int64_t id, int64_t systemId, QString name)
    : LnsObject(s, g, QStringLiteral("template"), id, QStringLiteral("The device template '%1'").arg(name)), m_id(id),
      m_systemId(systemId)
{
    m_typeName = QStringLiteral("DeviceTemplate");
    Getter programId = [this](Args &) { return Variant(model().templateRow(m_id).programId); };
    prop(12, QStringLiteral("_ProgramId12"), programId);
    namedProp(QStringLiteral("ProgramId"), programId);
    namedProp(QStringLiteral("Name"), [this](Args &) { return Variant(model().templateRow(m_id).name); });
    prop(15, QStringLiteral("Interface"), [this](Args &) -> Variant {
        auto s = session();
        Guard g = guard();
        // The lambdas below take copies of the session, guard, id and text instead of this,
        // because the holder and the collection it returns may be kept after this template object
        // is gone.
        int64_t templateId = m_id;
        QString where = QStringLiteral("The LonMark-object collection of %1").arg(label());
        auto holder = std::make_shared<HolderObject>(s, g, QStringLiteral("template-interface"), m_id, label());
        holder->addNamed(QStringLiteral("LonMarkObjects"), [s, g, templateId, where](Args &) -> Variant {
            return Variant(std::make_shared<ItemCollection>(s, g, QStringLiteral("template-objects"), templateId, where, 4,
                [s, g, templateId, where](const Variant &key) -> ObjectRef {
                    // Stored indexes start at 0 and keys at 1, so key 1 matches the object with
                    // index 0. A text key must equal the name exactly, case included.
                    for (const ObjectRow &o : s->model().templateObjects(templateId))
                        if (key.isString() ? o.name == key.toString() : o.index + 1 == key.toInt32())
                            return std::make_shared<TemplateLonMarkObject>(s, g, o, where + '/' + o.name);
                    noItem(where, key);
                },
                [s, templateId] { return int32_t(s->model().templateObjects(templateId).size()); }));
        });
        return Variant(holder);
    });
    method(26, QStringLiteral("Import"), [this](Args &a) {
        // The system id goes along because the import compares the program id with those of the
        // system's other templates.
        importXif(model(), m_systemId, m_id, arg(a, 0, label()).toString());
        return Variant();
    });
}

namespace {
// The component-application collection: Item(name) finds, 5 adds.
class ComponentAppCollection : public ItemCollection {
public:
    ComponentAppCollection(std::shared_ptr<Session> s, Guard g, int64_t tobjectId, QString where)
        : ItemCollection(s, g, QStringLiteral("component-apps"), tobjectId, where, DispIdValue,
                         [s, g, tobjectId, where](const Variant &key) -> ObjectRef {
                             // Only text finds an application; a number gives an empty row and so
                             // goes to noItem, unlike in the collections above, which also take
                             // positions.
                             auto row = key.isString() ? s->model().findComponentApp(tobjectId, key.toString()) : std::nullopt;
                             if (!row)
                                 noItem(where, key);
                             return std::make_shared<ComponentAppObject>(s, g, row->id, where + '/' + row->name);
                         })
    {
        method(5, QStringLiteral("Add"), [this, tobjectId, where](Args &a) -> Variant {
            // The three arguments are converted before the row is added, so an error raised by a
            // conversion leaves no half-filled application behind.
            QString name = arg(a, 0, label()).toString();
            QString progId = arg(a, 1, label()).toString();
            int16_t objectClass = arg(a, 2, label()).toInt16();
            int64_t id = model().addComponentApp(tobjectId, name, progId, objectClass);
            return Variant(std::make_shared<ComponentAppObject>(session(), guard(), id, where + '/' + name));
        });
    }
};
} // namespace

TemplateLonMarkObject::TemplateLonMarkObject(std::shared_ptr<Session> s, Guard g, const ObjectRow &row, QString label)
    : LnsObject(s, g, QStringLiteral("template-object"), row.id, label)
{
    m_typeName = QStringLiteral("TemplateLonMarkObject");
    int64_t tobjectId = row.id;
    // The name is copied from the row at construction and stays as it was then, whereas the
    // template's own Name is read on each get.
    prop(2, QStringLiteral("Name"), [name = row.name](Args &) { return Variant(name); });
    // The constructor's parameter hides the method of the same name, hence this->label() inside.
    // Holding the session strongly makes no ownership cycle through its table of handed-out
    // objects, as that keeps weak pointers.
    prop(21, QStringLiteral("ComponentApps"), [this, s, g, tobjectId](Args &) {
        return Variant(std::make_shared<ComponentAppCollection>(s, g, tobjectId, QStringLiteral("The component applications of ") + this->label()));
    });
}

ComponentAppObject::ComponentAppObject(std::shared_ptr<Session> s, Guard g, int64_t id, QString label)
    : LnsObject(s, g, QStringLiteral("component-app"), id, label)
{
    m_typeName = QStringLiteral("ComponentApp");
    // Registers one text member: the get goes through the pointer to the row's field and the put
    // through the column name, so both must stand for the same value. The column is captured as a
    // bare pointer, which is enough for string literals but would dangle for a temporary string.
    auto text = [this, id](DispId member, const QString &name, const char *column, QString ComponentAppRow::*field) {
        prop(member, name, [this, id, field](Args &) { return Variant(model().componentApp(id).*field); },
             [this, id, column](Args &, const Variant &v) { model().setComponentAppField(id, column, v.toString(), 0); });
    };
    text(1, QStringLiteral("Name"), "name", &ComponentAppRow::name);
    text(2, QStringLiteral("ProgId"), "prog_id", &ComponentAppRow::progId);
    text(5, QStringLiteral("Description"), "description", &ComponentAppRow::description);
    text(9, QStringLiteral("Version"), "version", &ComponentAppRow::version);
    text(10, QStringLiteral("ManufacturerId"), "manufacturer_id", &ComponentAppRow::manufacturerId);
    // Number fields pass an empty text and the value last, the reverse of the text members, which
    // pass their text and 0.
    prop(3, QStringLiteral("ObjectClass"), [this, id](Args &) { return Variant(int16_t(model().componentApp(id).objectClass)); },
         [this, id](Args &, const Variant &v) { model().setComponentAppField(id, "object_class", {}, v.toInt16()); });
    prop(6, QStringLiteral("Enabled"), [this, id](Args &) { return Variant(model().componentApp(id).enabled); },
         [this, id](Args &, const Variant &v) { model().setComponentAppField(id, "enabled", {}, v.toBool().isTrue()); });
    prop(7, QStringLiteral("CommandId"), [this, id](Args &) { return Variant(model().componentApp(id).commandId); },
         [this, id](Args &, const Variant &v) { model().setComponentAppField(id, "command_id", {}, v.toInt32()); });
}

} // namespace qor::lns
