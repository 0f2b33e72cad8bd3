#pragma once
// The business-centre program started for the test entity, driven as a user drives it.
#include "apps/centres/MDISoWQ.h"
#include "apps/centres/PaginaWQ.h"
#include "apps/shared/Programa.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/GridEX.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMimeData>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace wqtest {

using wq04::PaginaWQ;

// Runs the user's steps on the modal dialog about to open, through the user's hands on it; a
// dialog a failed step left open is closed, so the test goes on.
inline void EnDialogo(std::function<void(qxtest::Usuario &)> pasos)
{
    qxtest::EnDialogo([pasos](QWidget *dialogo) {
        qxtest::Usuario u(dialogo);
        pasos(u);
    });
}

// The application window the program opens again by itself (its pages left for an application
// another copy of the program deleted), once the action under way is over: the user's steps on it.
inline void EnLaSolicitud(std::function<void(qxtest::Usuario &)> pasos)
{
    auto *espera = new QTimer;
    espera->setInterval(10);
    auto intentos = std::make_shared<int>(0);
    QObject::connect(espera, &QTimer::timeout, [espera, intentos, pasos] {
        QWidget *dialogo = QApplication::activeModalWidget();
        if (!(dialogo && dialogo->objectName() == u"FrmProy") && ++*intentos < 1000)
            return;
        espera->stop();
        espera->deleteLater();
        EnDialogo(pasos);
    });
    espera->start();
}

// Name of the control that has the focus; empty for none.
inline QString Foco()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// The descriptions of page 5's other documents, as the list shows them.
inline QStringList Descripciones(GridEX *grid)
{
    QStringList l;
    for (int f = 1; f <= grid->filas(); ++f)
        l << grid->valor(f, 11).toString();
    return l;
}

// What the user copied in another program, ready for Ctrl+V.
inline void Copiado(const QString &texto)
{
    auto *datos = new QMimeData;
    datos->setData(QStringLiteral("text/plain"), texto.toUtf8());
    QGuiApplication::clipboard()->setMimeData(datos);
}

// The program's folder, with the test entity (and what `sql` adds to the business-centre
// database, `sqlGeneral` to the general one), the program started and shown; `letra` ("C" or
// "E"), when given, is the user's language; `antes`, what happens to the folder before the start.
struct ProgramaWQ {
    explicit ProgramaWQ(const QString &sql = {}, const QString &letra = {}, const QString &sqlGeneral = {},
                        const std::function<bool(const qxtest::Escenario &)> &antes = {})
        : e(true, sqlGeneral)
    {
        if (!e.ok || (!sql.isEmpty() && !e.sql(QStringLiteral("BASWQ"), sql)) || (!letra.isEmpty() && !e.idioma(letra))
            || (antes && !antes(e)))
            return;
        ventana = Programa::Abrir<MDISoWQ>(e.dir(), qxtest::EntidadPrueba::Argumento(), s);
        v = static_cast<MDISoWQ *>(ventana.get());
        u.setVentana(v);
        v->show();
        ok = QTest::qWaitForWindowActive(v);
    }

    // The page the user sees, and its number (0 for none).
    PaginaWQ *pagina() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return v->paginas().Actual();
    }
    int numeroPagina() const { return pagina() ? pagina()->numero() : 0; }

    // "PROYECTOS", then the steps on the application window; the main window is active again
    // once it closes, as the desktop makes it.
    void proyectos(std::function<void(qxtest::Usuario &)> pasos)
    {
        EnDialogo(std::move(pasos));
        u.click(v->accion(QStringLiteral("PROYECTOS")));
        u.activar();
    }
    // A click on a button of the page that opens a dialog, then the steps on the dialog.
    void conDialogo(const QString &boton, std::function<void(qxtest::Usuario &)> pasos)
    {
        EnDialogo(std::move(pasos));
        u.click(boton);
        u.activar();
    }
    // A new application of the company type given ("N" or "E"): page 1 opens.
    void nueva(const QString &tipo = QStringLiteral("N"))
    {
        proyectos([tipo](qxtest::Usuario &d) {
            d.click(tipo == u"N" ? QStringLiteral("optDato(0)") : QStringLiteral("optDato(1)"));
            d.click(QStringLiteral("Boton(0)"));
        });
    }
    // The stored application opened on page 1.
    void modificar()
    {
        proyectos([](qxtest::Usuario &d) { d.click(QStringLiteral("Boton(1)")); });
    }
    // Goes on page by page until page k.
    void hastaPagina(int k)
    {
        while (numeroPagina() && numeroPagina() < k) {
            const int antes = numeroPagina();
            u.click(QStringLiteral("Boton(1)"));
            QVERIFY2(numeroPagina() != antes, qPrintable(QStringLiteral("page %1 does not go on").arg(antes)));
        }
    }
    // The stored application opened, then page by page until page k.
    void abrirEnPagina(int k)
    {
        modificar();
        hastaPagina(k);
    }

    // The tab of page 5 the user clicks.
    void pestana(int indice)
    {
        u.pestana(QStringLiteral("Pestanas"), indice);
        QCOMPARE(u.w<QTabWidget>(QStringLiteral("Pestanas"))->currentIndex(), indice);
    }
    // The toolbar button the user clicks ("PROYECTOS", "IMPRIMIR", "SALIR").
    void barra(const QString &clave) { u.click(v->accion(clave)); }

    QString valor(const QString &consulta) const { return e.valor(QStringLiteral("BASWQ"), consulta); }
    int filas(const QString &tabla) const
    {
        return e.cuenta(QStringLiteral("BASWQ"), QStringLiteral("SELECT count(*) FROM ") + tabla);
    }
    QStringList textos() const { return e.textos(); }
    bool barraActiva() const { return v->accion(QStringLiteral("SALIR"))->isEnabled(); }

    qxtest::Escenario e;
    Sesion s;
    std::unique_ptr<VentanaPrograma> ventana;
    MDISoWQ *v = nullptr;
    qxtest::Usuario u;
    bool ok = false;
};

// A stored application of the test entity, company type N, number 1, with the fact given and the
// data of all three facts filled in (so that clearing shows).
inline QString Solicitud(int hecho, bool validada = false)
{
    return QStringLiteral(
               "INSERT INTO DBQXWQPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO, QXPRNUMEXP,"
               " QXPRIDPRO, QXPRSITEMP, QXPRCONS02, QXPRHESUBV01, QXPRHESUBV02, QXPRHESUBV03,"
               " QXPR51WQN, QXPR51NMO, QXPR51SUP, QXPR51TRA, QXPR51VOL, QXPR51FFC, QXPR51IMF,"
               " QXPR52WQN, QXPR52NMO, QXPR52SUP, QXPR52DIR, QXPR52MUN, QXPR52FFC, QXPR52TRA, QXPR52FTR, QXPR52IMF,"
               " QXPR53DIR, QXPR53MUN, QXPR53FPA, QXPR53VOL, QXPR53IAE, QXPR53TRA, QXPR53SOC, QXPR53FCA,"
               " QXPR53IFA, QXPR53IFO, QXPRDOC11, QXPRDOC21, QXPRDOC24, QXPRDOC28, QXPRCOMEN, QXPRVALIDADO)"
               " VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0, 1, 'N', 1, %1, %2, %3,"
               " 'WUQUEN ARRIGORRIA', 'M-12', 120, 4, 250000, '2004-03-15', 3000.5,"
               " 'WUQUEN ERLEIBIDE', 'B-3', 80, 'KALE NAGUSIA 1', '48020', '2004-02-01', 6, '2004-04-01', 1234.56,"
               " 'PLAZA BERRIA 2', '48101', '2003', 90000, '2003-06-01', 2, 3, '2003-07-01',"
               " 1000, 250, 1, 1, 1, 1, 'Hau oharra da', %4);")
        .arg(int(hecho == 1)).arg(int(hecho == 2)).arg(int(hecho == 3)).arg(validada ? 1 : 0);
}

// The stored application with its other documents 1 "BALANCE 2003" and 2 "ESCRITURAS".
inline QString Con_Documentos()
{
    return Solicitud(1)
        + QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0, 1, 1, 1,"
                         " 'BALANCE 2003');"
                         "INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0, 1, 2, 1,"
                         " 'ESCRITURAS');");
}

// The stored application with its documents 1 and 2 (Con_Documentos) open on page 5, its tab of
// other documents shown.
struct EnDocumentos {
    EnDocumentos() : p(Con_Documentos())
    {
        if (!p.ok)
            return;
        p.abrirEnPagina(5);
        if (p.numeroPagina() != 5)
            return;
        p.pestana(2);
        g = p.u.w<GridEX>("GridOD");
        ok = g != nullptr;
    }
    ProgramaWQ p;
    GridEX *g = nullptr;
    bool ok = false;
};

} // namespace wqtest
