/*
 * Keeps the name, size and style of one font, lets code read and set them directly or by
 * late-bound name, and calls its subscribers after a set. Late-bound writes pass through the same
 * setters as direct calls, so both get the same checks and the same notice. The notice carries no
 * details: a subscriber has to read the font again, for instance through qfont(), which also swaps
 * the face name for an installed one.
 */
#include "forms/FontObject.h"

#include "runtime/Numbers.h"

namespace qor::forms {

namespace {
enum : DispId { IdName = 0, IdSize = 2, IdBold = 3, IdItalic = 4, IdUnderline = 5, IdStrike = 6, IdWeight = 7 };
}

FontObject::FontObject(const QString &name, float size, bool bold) : m_name(name), m_size(size), m_bold(bold) {}

const ClassMembers &FontObject::members()
{
    // Built once, on the first call. The accessors capture nothing and get the font as an
    // argument, which is what lets one table serve all instances.
    static const ClassMembers table = [] {
        ClassMembers t;
        MemberBuilder<FontObject> m(t);
        m.prop(IdName, "Name", [](FontObject &f) { return Variant(f.m_name); },
               [](FontObject &f, const Variant &v) { f.setName(v.toString()); });
        m.prop(IdSize, "Size", [](FontObject &f) { return Variant(f.m_size); },
               [](FontObject &f, const Variant &v) { f.setSize(v.toSingle()); });
        m.prop(IdBold, "Bold", [](FontObject &f) { return Variant(f.m_bold); },
               [](FontObject &f, const Variant &v) { f.setBold(bool(v.toBool())); });
        m.prop(IdItalic, "Italic", [](FontObject &f) { return Variant(f.m_italic); },
               [](FontObject &f, const Variant &v) { f.setItalic(bool(v.toBool())); });
        m.prop(IdUnderline, "Underline", [](FontObject &f) { return Variant(f.m_underline); },
               [](FontObject &f, const Variant &v) { f.setUnderline(bool(v.toBool())); });
        m.prop(IdStrike, "Strikethrough", [](FontObject &f) { return Variant(f.m_strike); },
               [](FontObject &f, const Variant &v) { f.setStrikethrough(bool(v.toBool())); });
        // Weight has no field of its own and is derived from bold: writing 500 clears bold and
        // reads back as 400, writing 600 sets it and reads back as 700.
        m.prop(IdWeight, "Weight", [](FontObject &f) { return Variant(int16_t(f.m_bold ? 700 : 400)); },
               [](FontObject &f, const Variant &v) { f.setBold(v.toInt16() >= 600); });
        return t;
    }();
    return table;
}

std::optional<DispId> FontObject::memberId(const QString &name) const { return members().idOf(name); }

Variant FontObject::invoke(DispId id, InvokeKind kind, Args &args) { return members().invoke(*this, id, kind, args); }

std::shared_ptr<FontObject> FontObject::create(const QString &name, float size, bool bold)
{
    return std::make_shared<FontObject>(name, size, bold);
}

// Copies the attributes but not the subscribers, so a change to the copy is not announced to those
// of the original.
std::shared_ptr<FontObject> FontObject::clone() const
{
    auto f = create(m_name, m_size, m_bold);
    f->m_italic = m_italic;
    f->m_underline = m_underline;
    f->m_strike = m_strike;
    return f;
}

void FontObject::setName(const QString &name) { m_name = name; changed(); }
void FontObject::setSize(float points)
{
    // Checked before anything is stored: a refused size leaves the old one in place and notifies
    // nobody. 2160 itself is accepted.
    if (points <= 0 || points > 2160)
        raiseError(ErrNo::InvalidPropertyValue);
    m_size = points;
    changed();
}
void FontObject::setBold(bool on) { m_bold = on; changed(); }
void FontObject::setItalic(bool on) { m_italic = on; changed(); }
void FontObject::setUnderline(bool on) { m_underline = on; changed(); }
void FontObject::setStrikethrough(bool on) { m_strike = on; changed(); }

QFont FontObject::qfont() const
{
    QFont f(mapFaceName(m_name));
    f.setPointSizeF(m_size);
    f.setBold(m_bold);
    f.setItalic(m_italic);
    f.setUnderline(m_underline);
    f.setStrikeOut(m_strike);
    return f;
}

int FontObject::subscribe(std::function<void()> fn)
{
    m_listeners.emplace_back(m_nextId, std::move(fn));
    return m_nextId++;
}

void FontObject::unsubscribe(int id)
{
    std::erase_if(m_listeners, [id](const auto &l) { return l.first == id; });
}

void FontObject::changed()
{
    // A listener removed during this round is still called once from the copy.
    const auto listeners = m_listeners; // a listener may unsubscribe while we run
    for (const auto &l : listeners)
        l.second();
}

QString mapFaceName(const QString &face)
{
    // Only the comparison uses the trimmed, lower-case form: " ARIAL " finds Liberation Sans,
    // while an unlisted face is returned exactly as given.
    const QString f = face.trimmed().toLower();
    if (f == "ms sans serif" || f == "arial" || f == "helvetica" || f == "microsoft sans serif")
        return QStringLiteral("Liberation Sans");
    if (f == "times new roman" || f == "ms serif" || f == "times")
        return QStringLiteral("Liberation Serif");
    if (f == "courier new" || f == "courier")
        return QStringLiteral("Liberation Mono");
    if (f == "tahoma" || f == "verdana" || f == "ms shell dlg" || f.isEmpty())
        return QStringLiteral("DejaVu Sans");
    return face;
}

} // namespace qor::forms
