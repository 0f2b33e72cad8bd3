#pragma once
// What the form tests of XK04 share: the program started for the test entity as its main()
// starts it, the user's hands on it, and the ways a user answers its modal dialogs.
#include "apps/equipment/MDISoXK.h"
#include "apps/shared/Programa.h"
#include "libs/common/Textos.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/GridEX.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace xk04;

namespace pruebaxk {

using ModUtil::Carga_Texto;

// The program on a fresh program folder with the test entity; `sql` prepares its databases and
// `letra` ("C" or "E") is the user's language when given; `antes`, what happens to the folder
// (another program holding a file, a file made read-only) before the program starts.
struct ProgramaXK {
    explicit ProgramaXK(const QString &sqlXK = {}, const QString &letra = {}, const QString &sqlGeneral = {},
                        const std::function<void(const qxtest::Escenario &)> &antes = {})
        : e(true, sqlGeneral)
    {
        QVERIFY(e.ok);
        if (!sqlXK.isEmpty())
            QVERIFY(e.sql(QStringLiteral("BASXK"), sqlXK));
        if (!letra.isEmpty())
            QVERIFY(e.idioma(letra));
        if (antes)
            antes(e);
        auto w = ::Programa::Abrir<MDISoXK>(e.dir(), qxtest::EntidadPrueba::Argumento(), s);
        v.reset(static_cast<MDISoXK *>(w.release()));
        u.setVentana(v.get());
        QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    }
    ~ProgramaXK() { v.reset(); }

    // The screen of that name the user sees inside the main window (null when none).
    QWidget *pantalla(const QString &nombre) const
    {
        QApplication::processEvents();
        for (QWidget *w : v->findChildren<QWidget *>(nombre))
            if (w->isVisible())
                return w;
        return nullptr;
    }
    GridEX *grid(const QString &nombre) const { return u.w<GridEX>(nombre); }
    QString texto(const QString &caja) const
    {
        if (auto *p = u.w<QPlainTextEdit>(caja))
            return p->toPlainText();
        return u.texto(caja);
    }
    QString valor(const QString &consulta, const QVariantList &p = {}) const
    {
        return e.valor(QStringLiteral("BASXK"), consulta, p);
    }
    int cuenta(const QString &consulta, const QVariantList &p = {}) const
    {
        return e.cuenta(QStringLiteral("BASXK"), consulta, p);
    }

    qxtest::Escenario e;
    Sesion s;
    std::unique_ptr<MDISoXK> v;
    qxtest::Usuario u;
};

// Project 1 of the test entity for equipment with a row in each of its lists, project 2 for
// management costs with a family, both with the totals their rows give.
inline QString proyectosConFilas()
{
    return QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO,"
                          " QXPRNUMEXP, QXPRIDPRO, QXPRDESPRO, QXPRTISB, QXPRTOAD, QXPRTOAI, QXPRTOCU) VALUES"
                          " (%1, 1, 'Aula de robótica', 'E', 900, 900, 0), (%1, 2, 'Gestión', 'G', 0, 0, 3);"
                          "INSERT INTO DBQXXKF1 VALUES (%1, 1, '02', 10, NULL);"
                          "INSERT INTO DBQXXKAI VALUES (%1, 1, 1, 'A', 'Brazo robótico', 900);"
                          "INSERT INTO DBQXXKSC VALUES (%1, 1, 1, '2002', 'Gobierno', 1500, 1000);"
                          "INSERT INTO DBQXXKEP VALUES (%1, 1, 1, 'B2', 'Alfa', 'Zuriñe', '900');"
                          "INSERT INTO DBQXXKF2 VALUES (%1, 2, '05', 3, NULL, 0);")
        .arg(QStringLiteral("' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0"));
}

// Every stored row of the project tables, one line each.
inline QStringList guardado(const ProgramaXK &p)
{
    return qxtest::Foto(p.e, QStringLiteral("BASXK"),
                        {QStringLiteral("DBQXXKPR"), QStringLiteral("DBQXXKF1"), QStringLiteral("DBQXXKF2"),
                         QStringLiteral("DBQXXKAI"), QStringLiteral("DBQXXKSC"), QStringLiteral("DBQXXKEP")});
}

// Runs `f` on the modal dialog named `nombre` once it is open (the click that opens it follows
// this call).
inline void alAbrirse(const QString &nombre, std::function<void(QWidget *)> f)
{
    qxtest::EnDialogo([nombre, f](QWidget *d) {
        QCOMPARE(d->objectName(), nombre);
        f(d);
    });
}

// The user's hands on a dialog.
inline qxtest::Usuario en(QWidget *d)
{
    return qxtest::Usuario(d);
}

// The entries of a drop-down list, as the user reads them.
inline QStringList entradas(QWidget *d, const QString &lista)
{
    QStringList l;
    if (auto *c = d->findChild<QComboBox *>(lista))
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
    return l;
}

// Chooses, as the user does, the entry of a drop-down list that begins with `codigo`; false when
// the list offers none.
inline bool elegir(QWidget *d, const QString &lista, const QString &codigo)
{
    for (const QString &e : entradas(d, lista)) {
        if (e.startsWith(codigo + QStringLiteral(" - "))) {
            en(d).elegir(lista, e);
            return !QTest::currentTestFailed();
        }
    }
    return false;
}

// Types into a box of the window (one line or several) as the user does.
inline void escribirVarias(QWidget *ventana, const QString &caja, const QString &texto)
{
    en(ventana).escribir(caja, texto);
}

// What the user copied elsewhere, ready to be pasted.
inline void copiar(const QString &texto)
{
    auto *datos = new QMimeData;
    datos->setData(QStringLiteral("text/plain;charset=utf-8"), texto.toUtf8());
    QGuiApplication::clipboard()->setMimeData(datos);
}

// A new cost item, other subsidy or company typed into its dialog, not yet accepted.
inline void rellenaFila(QWidget *d)
{
    if (d->objectName() == u"FrmAI") {
        QVERIFY(elegir(d, QStringLiteral("cmboQXPRADIN"), QStringLiteral("A")));
        escribirVarias(d, QStringLiteral("QXPRDESC"), QStringLiteral("Torno"));
        en(d).escribir(QStringLiteral("QXPRIMPO"), QStringLiteral("100"));
    } else if (d->objectName() == u"FrmSC") {
        en(d).escribir(QStringLiteral("QXPREJER"), QStringLiteral("2003"));
        escribirVarias(d, QStringLiteral("QXPRORGA"), QStringLiteral("Fundación"));
        en(d).escribir(QStringLiteral("QXPRIMPS"), QStringLiteral("100"));
        en(d).escribir(QStringLiteral("QXPRIMPC"), QStringLiteral("0"));
    } else {
        en(d).escribir(QStringLiteral("QXPRECIF"), QStringLiteral("B3"));
        escribirVarias(d, QStringLiteral("QXPRENOM"), QStringLiteral("Gamma"));
        escribirVarias(d, QStringLiteral("QXPRPNOM"), QStringLiteral("Ane"));
        en(d).escribir(QStringLiteral("QXPRTCON"), QStringLiteral("944"));
    }
}

// The project list opened from the toolbar.
inline void abrirLista(ProgramaXK &p)
{
    p.u.click(p.v->accion(QStringLiteral("PROYECTOS")));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
}

// From the main window, the project of row `fila` of the list opened for a change: the first
// page of its path.
inline void abrirProyecto(ProgramaXK &p, int fila = 1)
{
    if (!p.pantalla(QStringLiteral("FrmProy")))
        abrirLista(p);
    p.u.celda(QStringLiteral("GridPro"), fila, 2);
    alAbrirse(QStringLiteral("FrmNuPro"), [](QWidget *d) { en(d).click(QStringLiteral("Boton(0)")); });
    p.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000));
}

// The project of list row `fila` opened on page `pagina` of its path (row 1 an equipment project,
// any other a management-costs one), from the main window, the list or a page, which is left
// without storing.
inline void abrirEnPagina(ProgramaXK &p, int fila, int pagina)
{
    for (const char *abierta : {"FrmPNE1", "FrmPNE2", "FrmPNE3", "FrmPNE4", "FrmPNE5", "FrmPNG1", "FrmPNG2"})
        if (p.pantalla(QLatin1String(abierta)))
            p.u.click(QStringLiteral("Boton(0)"));
    abrirProyecto(p, fila);
    const QString prefijo = fila == 1 ? QStringLiteral("FrmPNE") : QStringLiteral("FrmPNG");
    for (int i = 1; i < pagina; ++i) {
        QVERIFY(p.pantalla(prefijo + QString::number(i)));
        p.u.click(QStringLiteral("Boton(1)"));
    }
    QVERIFY(p.pantalla(prefijo + QString::number(pagina)));
}

// From the main window, a new project with that description and activity (0 equipment, 1
// management costs): the first page of its path.
inline void nuevoProyecto(ProgramaXK &p, const QString &descripcion, int actividad)
{
    if (!p.pantalla(QStringLiteral("FrmProy")))
        abrirLista(p);
    alAbrirse(QStringLiteral("FrmNuPro"), [=](QWidget *d) {
        en(d).escribir(QStringLiteral("Dato"), descripcion);
        en(d).click(QStringLiteral("optDato(%1)").arg(actividad));
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000));
}

// From the list, the current row's project deleted, both questions answered yes.
inline void borrarProyecto(ProgramaXK &p)
{
    alAbrirse(QStringLiteral("FrmNuPro"), [&p](QWidget *d) {
        p.e.msg().responder({3, 3});
        en(d).click(QStringLiteral("Boton(2)"));
    });
    p.u.click(QStringLiteral("Boton(2)"));
    QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000));
}

// Key after key into a box, as the user types: a click into it first unless it has the focus.
inline void teclas(QWidget *caja, const QString &texto)
{
    if (!caja->hasFocus())
        qxtest::Usuario(caja->window()).click(caja);
    qxtest::Usuario::teclear(texto);
}

// A text of exactly n characters as long data: accented capitals, "ñ" and an apostrophe (one word
// in an inventory's one-word rows).
inline QString textoLargo(int n)
{
    return qxtest::Texto_Largo(n, QStringLiteral("ÁREA d'ÉLITE ÑANDÚ pingüino Íñigo ÓPTICA ÚLTIMA "));
}

// A text as an SQL literal, its quotes doubled.
inline QString literal(QString texto)
{
    return u'\'' + texto.replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Waits until no dialog is open any more.
inline bool sinDialogo()
{
    return QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000);
}

// The modal dialogs that `accion` opens, each noted by name and left as a person leaves it, so
// an action that must open none never waits for one.
inline QStringList dialogosAbiertos(const std::function<void()> &accion)
{
    return qxtest::EnCadaDialogo(accion, [](QWidget *) {}, QStringLiteral("Boton(1)"));
}

} // namespace pruebaxk
