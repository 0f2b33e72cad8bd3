#pragma once
// What the employment program's screen tests share: the program opened as main() opens it, the
// screen on top by name, dates typed into a date control, and answers to a modal dialog.
#include "apps/employment/shell/MDISoZJ.h"
#include "apps/shared/Programa.h"
#include "controls/date/UCFecha.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/LayoutCheck.h"
#include "platform/testsupport/Usuario.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace zjtest {

struct Zj {
    explicit Zj(const qxtest::Escenario &e) : e(e)
    {
        ventana = Programa::Abrir<MDISoZJ>(e.dir(), qxtest::EntidadPrueba::Argumento(), sesion);
        zj = static_cast<MDISoZJ *>(ventana.get());
        u.setVentana(zj);
    }
    // The screen shown on top, by name; null when it is not shown.
    QWidget *pantalla(const QString &nombre) const
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget *w : zj->findChildren<QWidget *>(nombre))
            if (qxtest::Usuario::Visible(w) && w->isVisible())
                return w;
        return nullptr;
    }
    void fecha(const QString &nombre, const QString &ddmmyyyy)
    {
        auto *f = u.w<UCFecha>(nombre);
        QVERIFY(f);
        for (int i = 0; i < 3; ++i) {
            f->caja(i)->setFocus();
            f->caja(i)->selectAll();
            QTest::keyClicks(f->caja(i), ddmmyyyy.section(u'/', i, i));
        }
    }
    // The screen on top shows every text whole (the date controls' own boxes aside); a picture
    // of it is kept under the screen's name and the language letter.
    void disposicion(const QString &nombre, const QString &letra)
    {
        QVERIFY2(pantalla(nombre), qPrintable(nombre));
        auto fallos = [this] {
            QStringList f = qxtest::layoutFaults(zj);
            f.removeIf([this](const QString &x) {
                for (UCFecha *fecha : zj->findChildren<UCFecha *>())
                    if (x.contains(u'/' + fecha->objectName() + u'/'))
                        return true;
                return false;
            });
            return f;
        };
        QTRY_VERIFY2(fallos().isEmpty(), qPrintable(nombre + u'\n' + fallos().join(u'\n')));
        qxtest::saveScreenshot(zj, QStringLiteral("zj04-%1-%2").arg(nombre, letra));
    }
    QString base() const { return zj->estado().Base_ZJ(); }
    int cuenta(const char *tabla) const
    {
        return e.cuenta("BASZJ", QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabla)));
    }

    const qxtest::Escenario &e;
    Sesion sesion;
    std::unique_ptr<VentanaPrograma> ventana;
    MDISoZJ *zj = nullptr;
    qxtest::Usuario u;
};

// Runs `accion` on the modal dialog that the next action opens, as soon as it shows; a dialog
// the action leaves open is cancelled, so no test waits for ever.
inline void enDialogo(std::function<void(QDialog *)> accion)
{
    auto *reloj = new QTimer;
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, [reloj, accion] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d)
            return;
        reloj->stop();
        reloj->deleteLater();
        accion(d);
        if (d->isVisible())
            d->reject();
    });
    reloj->start();
}

} // namespace zjtest
