#pragma once
#include "forms/Control.h"
#include "forms/Form.h"
#include "forms/Forms.h"

#include <QStringList>
#include <QTest>
#include <QTimer>

// A user in front of the real error manager's dialog: whenever the dialog stands open, they read
// its error rows and click its Continue button with the mouse, as one does to go on. The dialog is
// modal, so this runs from the dialog's own event loop.
class ErrorDialogUser {
public:
    ErrorDialogUser()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answerOpenDialog(); });
        m_timer.start();
    }

    // The error numbers of the dialogs answered so far.
    const QStringList &answered() const { return m_answered; }
    // Each answered dialog's rows: module, procedure, line and number, joined by "|".
    const QStringList &answeredRows() const { return m_rows; }

private:
    void answerOpenDialog()
    {
        qor::forms::Form *dialog = qor::forms::Forms::find(QStringLiteral("frmError"));
        if (!dialog || !dialog->isModal())
            return;
        QWidget *button = dialog->control(QStringLiteral("cmdGoFurther")).widget();
        if (!button || !button->isVisible())
            return;
        // Row 4 of the dialog holds the error's number.
        m_answered << dialog->control(QStringLiteral("lblError"), 3).get(QStringLiteral("Caption")).toString();
        QStringList rows;
        for (int16_t i = 0; i < 4; ++i)
            rows << dialog->control(QStringLiteral("lblError"), i).get(QStringLiteral("Caption")).toString();
        m_rows << rows.join(QLatin1Char('|'));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QTimer m_timer;
    QStringList m_answered;
    QStringList m_rows;
};
