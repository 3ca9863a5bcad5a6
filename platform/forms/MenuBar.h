#pragma once
#include "forms/Collections.h"

class QMenu;
class QMenuBar;

namespace qor::forms {

// A tool of a menu band: reached by its name; Caption ("&" marks the mnemonic), Checked, Enabled.
// A tool with a sub-band drops that band down.
class MenuTool : public CollectionItem {
public:
    explicit MenuTool(std::function<void()> changed);
    const QString &name() const { return key(); }
    QString caption;
    QString toolTipText;
    QString subBand;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

class MenuBand : public CollectionItem {
public:
    MenuBand(std::function<void()> changed);
    const QString &name() const { return key(); }
    ItemCollection<MenuTool> &tools() { return *m_tools; }
    QString caption;
    int16_t type = 0; // 0 normal, 1 menu bar, 2 pop-up

private:
    std::shared_ptr<ItemCollection<MenuTool>> m_tools;
};

// The answer object of event 29: a Boolean the host sets.
class BoolHolder : public DispatchObject {
public:
    BoolHolder();
    bool value = false;
};

// The menu-bar stand-in: bands of tools by name, drawn as the form's menu bar. The band of type
// 1 (or the one named "MainMenu") is the bar itself. Late-bound members as the plug-ins use them:
// 131 the band collection, 98/99 key-down/key-up forwarding (KeyCode, Shift by reference; True
// when the bar used the key: Alt + a mnemonic of the bar, F10), 162 the layout method called on the
// first paint, which raises event 29 with an answer object. Click hands over the chosen tool.
class MenuBar : public Control {
public:
    enum : DispId { IdKeyDown = 98, IdKeyUp = 99, IdBands = 131, IdRecalcLayout = 162, EventAnswer = 29 };
    MenuBar(Form &form, const QString &name, int16_t index, Control *container);
    ItemCollection<MenuBand> &bands() { return *m_bands; }
    MenuBand &addBand(const QString &name, int16_t type = 2);
    MenuTool &addTool(const QString &band, const QString &name, const QString &caption, const QString &subBand = {});
    MenuBand &band(const QString &name) { return *m_bands->itemRef(Variant(name)); }
    MenuTool &tool(const QString &band, const QString &name) { return *this->band(band).tools().itemRef(Variant(name)); }
    bool keyDown(int16_t &keyCode, int16_t &shift);
    bool keyUp(int16_t &keyCode, int16_t &shift);
    void recalcLayout();
    // Chooses the tool of that name from the bar's menus as a user does; false when no enabled,
    // visible entry of that name is reachable.
    bool chooseTool(const QString &name);
    bool hostAnswered() const { return m_hostAnswered; }
    QMenuBar *menuBar() const { return m_bar; }

    // Every change rebuilds the drawn bar. Changes made while a batch is open (a menu designed or
    // captioned tool by tool) build it once, when the last batch closes.
    class Batch {
    public:
        explicit Batch(MenuBar &bar);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        std::shared_ptr<Control> m_bar;
    };

    std::function<void(MenuTool &tool)> ToolClick;
    // Event 29: the handler sets answer.value.
    std::function<void(BoolHolder &answer)> AnswerTrue;

protected:
    void applyGeometry() override {}
    bool takesFocus() const override { return false; }

private:
    void rebuild();
    void fill(QMenu *menu, MenuBand &band, int depth);
    void addEntry(QWidget *menu, const std::shared_ptr<MenuTool> &tool, int depth);
    MenuBand *mainBand();
    std::shared_ptr<ItemCollection<MenuBand>> m_bands;
    QMenuBar *m_bar;
    std::vector<QPointer<QObject>> m_entries;
    int16_t m_usedKey = 0;
    bool m_hostAnswered = false;
    int m_batches = 0;
    bool m_rebuildDue = false;
};

} // namespace qor::forms
