// The error dialog's form: its layout, its buttons and the adapter through which QorOnError
// fills and shows it.
#include "frmError.h"

#include "DialogActions.h"
#include "PassOver.h"

#include "forms/Buttons.h"
#include "forms/Labels.h"
#include "forms/PictureBox.h"

#include <QApplication>
#include <QPainter>

using namespace qor::forms;

namespace {
constexpr int16_t kFixedDialog = 3;
constexpr int16_t kAlignRight = 4;

// The error symbol: a red disc with a white diagonal cross and a grey shadow.
PictureRef errorSymbol()
{
    // A new QImage holds undefined pixels, so it is filled with transparency before anything is
    // drawn.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 128));
    // The shadow lies two pixels right of and below the disc and must be drawn first, so that the
    // disc covers all but its edge.
    p.drawEllipse(QRectF(3, 3, 28, 28));
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QRectF(1, 1, 28, 28));
    // The discs needed no outline, the cross is nothing but outline. Its lines run from 9.5 to
    // 20.5 and so meet at 15, the centre of the disc (1 + 28 / 2).
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 9.5), QPointF(20.5, 20.5));
    p.drawLine(QPointF(20.5, 9.5), QPointF(9.5, 20.5));
    // Painting has to end before the image is handed on, while the painter no longer holds it.
    p.end();
    return pictureFromImage(image);
}

Label &row(Form &f, const char *name, int16_t i) { return f.ctl<Label>(QString::fromLatin1(name), i); }
} // namespace

frmError::frmError(const kestrom::DialogState &state) : Form(QStringLiteral("frmError")), m_state(state) {}

void frmError::design()
{
    setBorderStyle(kFixedDialog);
    setControlBox(true);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    // The design gives the inner width; the window's width is its outer size.
    move(0, 0, kInnerWidth, kCompactHeight);
    // The move above set the outer width to kInnerWidth, so the inner width is now too small by
    // the frame. That difference is added back: with a frame of 60 the window becomes 4275 wide
    // and 4215 remain inside.
    setWidth(kInnerWidth + (width() - scaleWidth()));

    auto &picture = add<PictureBox>(QStringLiteral("Picture1"));
    picture.setBorderStyle(0);
    picture.move(105, 105, 480, 480);
    picture.setPicture(errorSymbol());

    auto &text = add<Label>(QStringLiteral("lblText"));
    text.move(945, 105, 1890, 735);
    text.setWordWrap(true);
    // The row tops are 1050, 1260, 1470 and 1680. The last row ends at 1875, which the detail
    // height of 2310 has room for and the compact height of 1365 does not.
    for (int16_t i = 0; i < 4; ++i) {
        const float top = 1050 + 210 * i;
        add<Label>(QStringLiteral("lblErrTitel"), i).move(105, top, 840, 195);
        add<Label>(QStringLiteral("lblError"), i).move(945, top, 1890, 195);
    }

    // The panel ends at 2955 + 1260 = 4215, the inner width. The buttons are its children, so
    // their positions count from its corner.
    auto &panel = add<PictureBox>(QStringLiteral("picButtons"));
    panel.setBorderStyle(0);
    panel.move(2955, 0, 1260, scaleHeight());
    panel.setAlign(kAlignRight);
    struct Button {
        const char *name;
        float top;
        void (frmError::*click)();
    };
    // The order here is the tab order, 0 to 3. The tops decide what the compact view shows:
    // Details ends at 525 + 340 = 865, Print at 1390 and thus below the compact height.
    const Button buttons[] = {{"cmdGoFurther", 105, &frmError::cmdGoFurther_Click},
                              {"cmdDetails", 525, &frmError::cmdDetails_Click},
                              {"cmdPrint", 1050, &frmError::cmdPrint_Click},
                              {"cmdSave", 1470, &frmError::cmdSave_Click}};
    int16_t tabIndex = 0;
    for (const Button &b : buttons) {
        auto &button = add<CommandButton>(QString::fromLatin1(b.name), -1, &panel);
        button.move(0, b.top, 1155, 340);
        button.setTabIndex(tabIndex++);
        // The member pointer is copied into the handler because the `buttons` array is gone once
        // design() returns.
        button.Click = [this, click = b.click](int16_t) { (this->*click)(); };
    }
}

// Like the close box: the window goes, and the modal wait of QorOnError ends.
void frmError::cmdGoFurther_Click() { unload(); }

// Sets a fixed height instead of toggling, so a second click changes nothing. The way back to the
// compact view is prepare().
void frmError::cmdDetails_Click() { setHeight(kDetailHeight); }

// `m_state` is a reference, so the protocol printed is the one held at the time of the click.
void frmError::cmdPrint_Click() { kestrom::printProtocol(m_state); }

void frmError::cmdSave_Click() { kestrom::saveProtocol(m_state); }

namespace kestrom {

frmError &FormErrorDialog::window()
{
    // Without an application object a window cannot exist; creating one would end the process.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        qor::raiseError(qor::ErrNo::CantCreateObject, QStringLiteral("frmError"),
                        QStringLiteral("The error dialog needs an application with windows"));
    // The form object is built once and kept after it is unloaded. Later errors reuse it, which is
    // why prepare() has to reset what the last user left.
    if (!m_form) {
        m_form = std::make_shared<frmError>(state);
        if (m_texts)
            applyTexts(*m_form, *m_texts);
    }
    return *m_form;
}

// Asks without calling window(), so the question neither builds the form nor fails where there is
// no application object.
bool FormErrorDialog::isShown() const { return m_form && m_form->isModal(); }

void FormErrorDialog::prepare(const std::array<QString, 4> &rows)
{
    frmError &f = window();
    // The kept form may still have the detail height from the error before.
    f.setHeight(frmError::kCompactHeight);
    for (int16_t i = 0; i < 4; ++i)
        row(f, "lblError", i).setCaption(rows[i]);
}

qor::ObjectRef FormErrorDialog::form()
{
    // Called for its effect: it fills `m_form`, so the reference returned is not empty.
    window();
    return m_form;
}

void FormErrorDialog::localise(const DialogTexts &t)
{
    // Stored even when the window exists, and replaces the texts of an earlier call.
    m_texts = t;
    if (m_form)
        applyTexts(*m_form, t);
}

void FormErrorDialog::applyTexts(frmError &f, const DialogTexts &t)
{
    // Each text gets a passOver call of its own, which keeps the settings separate attempts rather
    // than one block.
    passOver([&] { f.setCaption(t.caption); });
    passOver([&] { f.ctl<Label>(QStringLiteral("lblText")).setCaption(t.message); });
    for (int16_t i = 0; i < 4; ++i)
        passOver([&] { row(f, "lblErrTitel", i).setCaption(t.rowTitles[i]); });
    const std::pair<const char *, const QString *> buttons[] = {
        {"cmdGoFurther", &t.goFurther}, {"cmdDetails", &t.details}, {"cmdPrint", &t.print}, {"cmdSave", &t.save}};
    // The names are captured as copies under their own name because a lambda could not capture
    // structured bindings directly before C++20.
    for (const auto &[name, caption] : buttons)
        passOver([&f, name = name, caption = caption] { f.ctl<CommandButton>(QString::fromLatin1(name)).setCaption(*caption); });
    for (int16_t i = 0; i < 4; ++i) {
        passOver([&] { row(f, "lblError", i).setToolTipText(t.rowTip); });
        passOver([&] { row(f, "lblErrTitel", i).setToolTipText(t.rowTip); });
    }
    const std::pair<const char *, const QString *> tips[] = {{"cmdGoFurther", &t.goFurtherTip},
                                                             {"cmdDetails", &t.detailsTip},
                                                             {"cmdPrint", &t.printTip},
                                                             {"cmdSave", &t.saveTip}};
    // An empty tip is set like any other, which clears the tip of an earlier call.
    for (const auto &[name, tip] : tips)
        passOver([&f, name = name, tip = tip] { f.control(QString::fromLatin1(name)).setToolTipText(*tip); });
}

void FormErrorDialog::showModal() { window().show(1); }

FormErrorDialog &errorDialog()
{
    // Never destroyed: its window must not outlive the application object at exit.
    static FormErrorDialog *dialog = new FormErrorDialog();
    return *dialog;
}

} // namespace kestrom
