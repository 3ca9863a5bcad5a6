#pragma once
#include "automation/Dispatch.h"
#include "forms/ClassMembers.h"

#include <QFont>
#include <functional>
#include <memory>

namespace qor::forms {

// A font object, shared by reference: every element that holds it shows a change of Name, Size,
// Bold, ... at once. Faces of the original system ("MS Sans Serif", "Arial", ...) are drawn with
// installed metric-compatible faces. Every control holds one: the late-bound members stand in one
// table for all fonts.
class FontObject : public Dispatch {
public:
    FontObject(const QString &name = QStringLiteral("MS Sans Serif"), float size = 8.25f, bool bold = false);
    static std::shared_ptr<FontObject> create(const QString &name = QStringLiteral("MS Sans Serif"),
                                              float size = 8.25f, bool bold = false);
    std::shared_ptr<FontObject> clone() const;
    QString typeName() const override { return QStringLiteral("Font"); }
    std::optional<DispId> memberId(const QString &name) const override;
    Variant invoke(DispId id, InvokeKind kind, Args &args) override;

    const QString &name() const { return m_name; }
    float size() const { return m_size; }
    bool bold() const { return m_bold; }
    bool italic() const { return m_italic; }
    bool underline() const { return m_underline; }
    bool strikethrough() const { return m_strike; }
    void setName(const QString &name);
    void setSize(float points);
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setStrikethrough(bool on);

    // The Qt font that draws this font.
    QFont qfont() const;

    // Elements that show the font subscribe; the id unsubscribes.
    int subscribe(std::function<void()> changed);
    void unsubscribe(int id);

private:
    static const ClassMembers &members();
    void changed();
    QString m_name;
    float m_size;
    bool m_bold;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strike = false;
    int m_nextId = 1;
    std::vector<std::pair<int, std::function<void()>>> m_listeners;
};

// The installed face that draws a face name of the original system.
QString mapFaceName(const QString &face);

using FontRef = std::shared_ptr<FontObject>;

} // namespace qor::forms
