#pragma once
#include "apps/umbrella/tests/Preparar.h"
// What the form tests of the umbrella program share: a program folder with its databases, the
// message seam, the running main window, and the user's hands (find, type, click, leave a box).
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/MDIQX04.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Textos.h"
#include "platform/db/Connection.h"
#include "platform/testsupport/ProgramFolder.h"
#include "platform/ui/clsMensaje.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <memory>

class Escenario {
public:
    explicit Escenario(const QString &sqlGeneral = {})
    {
        m_pf = std::make_unique<qxtest::ProgramFolder>();
        ok = m_pf->ok() && (sqlGeneral.isEmpty() || m_pf->sql(QStringLiteral("BASGEN"), sqlGeneral));
        m_msg = std::make_unique<MensajesPrueba>();
        Preparar_Programa(m_pf->dir());
        Arranque::Leer_Idioma();
        m_mdi = std::make_unique<MDIQX04>();
        m_mdi->show();
        ok = ok && QTest::qWaitForWindowActive(m_mdi.get());
    }
    ~Escenario()
    {
        m_mdi.reset();
        m_msg.reset();
    }

    MDIQX04 *mdi() const { return m_mdi.get(); }
    MensajesPrueba &msg() const { return *m_msg; }
    bool sql(const QString &s) const { return m_pf->sql(QStringLiteral("BASGEN"), s); }
    bool sqlAux(const QString &s) const { return m_pf->sql(QStringLiteral("BASAX"), s); }

    // First value of a query on the general database, as text ("" for none or Null).
    QString valor(const QString &s, const QVariantList &p = {}) const
    {
        db::Connection c;
        c.open(ModVaCo::Base_General());
        return c.scalar(s, p).toString();
    }
    int cuenta(const QString &s, const QVariantList &p = {}) const { return valor(s, p).toInt(); }

    // The control of that name on the form the user sees (a hidden form's controls come last).
    template <typename T = QWidget>
    T *w(const QString &nombre) const
    {
        const QList<T *> todos = m_mdi->findChildren<T *>(nombre);
        for (T *x : todos) {
            if (x->window() == m_mdi.get() && Visible(x))
                return x;
        }
        return todos.isEmpty() ? nullptr : todos.first();
    }
    static bool Visible(QWidget *x)
    {
        for (QWidget *p = x->parentWidget(); p; p = p->parentWidget()) {
            if (p->isWindow())
                break;
            if (p->isHidden() && !qobject_cast<QTabWidget *>(p->parentWidget())
                && p->inherits("QMdiSubWindow"))
                return false;
        }
        return true;
    }
    void click(const QString &nombre) const
    {
        auto *b = w<QAbstractButton>(nombre);
        QVERIFY2(b, qPrintable(nombre));
        QVERIFY2(b->isEnabled() && b->isVisibleTo(b->window()), qPrintable(nombre));
        // A user's click never arrives in the same turn of the event loop as what came before.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Types into a box as a user does: focus, select all, type (the box's key filter applies).
    void escribir(const QString &nombre, const QString &texto) const
    {
        auto *e = w<QLineEdit>(nombre);
        QVERIFY2(e, qPrintable(nombre));
        activar();
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        bool ascii = true;
        for (QChar c : texto)
            ascii = ascii && c.unicode() < 128;
        if (texto.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else if (ascii)
            QTest::keyClicks(e, texto);
        else
            e->insert(texto); // the test keyboard types ASCII only

    }
    QString texto(const QString &nombre) const
    {
        auto *e = w<QLineEdit>(nombre);
        return e ? e->text() : QStringLiteral("<none>");
    }
    // The main window active again (a modal dialog may have taken it), as the user's next
    // click would make it.
    void activar() const
    {
        if (!m_mdi->isActiveWindow()) {
            m_mdi->activateWindow();
            QApplication::setActiveWindow(m_mdi.get());
            (void)QTest::qWaitForWindowActive(m_mdi.get());
        }
    }
    // Moves the focus to another control, so the box that had it is left.
    void enfocar(const QString &nombre) const
    {
        activar();
        QWidget *x = w(nombre);
        QVERIFY2(x, qPrintable(nombre));
        x->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QStringList textos() const { return m_msg->textos(); }
    QString ultimo() const { return m_msg->cuenta() ? m_msg->ultimo().texto : QString(); }

    bool ok = false;

private:
    std::unique_ptr<qxtest::ProgramFolder> m_pf;
    std::unique_ptr<MensajesPrueba> m_msg;
    std::unique_ptr<MDIQX04> m_mdi;
};
