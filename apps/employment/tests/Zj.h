#pragma once
// What the employment program's screen tests share: the program opened as main() opens it, a
// line's projects opened through the toolbar, the screen on top by name, dates typed into a date
// control, and a project of the IL line.
#include "apps/employment/shell/MDISoZJ.h"
#include "apps/shared/Programa.h"
#include "controls/date/UCFecha.h"
#include "libs/employment/T_clsIL.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/PdfText.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/GridEX.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

namespace zjtest {

// Project `id` of the IL line of the test entity: action `acci` ("I" insertion, "C"
// contracting), name `dencor`, kind "CA". Not stored.
inline T_clsIL ProyectoIL(qint32 id, const QString &acci, const QString &dencor)
{
    T_clsIL p;
    p.QXZJ_NIF = qxtest::EntidadPrueba::NIF;
    p.QXZJ_DISCRIMI = qxtest::EntidadPrueba::DISCRIMI;
    p.QXZJ_IDPRO = id;
    p.QXZJ_SUBTIPO = QStringLiteral("IL");
    p.QXZJ_ACCI = acci;
    p.QXZJ_DENCOR = dencor;
    p.QXZJ_IN_TIPO = QStringLiteral("CA");
    return p;
}

// Project `id` of the IL line with its responsible person given whole, as screen 1 takes it to
// store: name, document, address in Arrigorria. Not stored.
inline T_clsIL ProyectoCompleto(qint32 id, const QString &acci, const QString &dencor)
{
    T_clsIL p = ProyectoIL(id, acci, dencor);
    p.QXZJ_DNIRESP = QStringLiteral("12345678");
    p.QXZJ_LETRARESP = QStringLiteral("Z");
    p.QXZJ_RESP = QStringLiteral("ANE");
    p.QXZJ_DOMRES = QStringLiteral("KALE 1");
    p.QXZJ_CPRES = QStringLiteral("48020");
    p.QXZJ_MUNRES = QStringLiteral("48020");
    return p;
}

// A new project's name and its responsible person typed on its screen 1, as a person types them
// (an address in Arrigorria), the responsible's name box left for the municipality's name.
inline void Teclear_Proyecto(const qxtest::Usuario &u, const QString &dencor)
{
    u.escribir(QStringLiteral("QXZJ_DENCOR"), dencor);
    u.escribir(QStringLiteral("QXZJ_DNIRESP"), QStringLiteral("12345678"));
    u.escribir(QStringLiteral("QXZJ_LETRARESP"), QStringLiteral("z"));
    u.escribir(QStringLiteral("QXZJ_RESP"), QStringLiteral("ane lasa"));
    u.escribir(QStringLiteral("QXZJ_DOMRES"), QStringLiteral("kale nagusia 1"));
    u.escribir(QStringLiteral("QXZJ_CPRES"), QStringLiteral("48020"));
    u.escribir(QStringLiteral("QXZJ_MUNRES"), QStringLiteral("48020"));
    u.enfocar(QStringLiteral("QXZJ_RESP"));
}

// The occupations' table as an administration's table may come: no key orders its rows, which
// stand with each code's titles last to first, so that a code's first title is found only by
// ordering its titles. Before the program opens.
inline bool Ocupaciones_En_Otro_Orden(const qxtest::Escenario &e)
{
    return e.sql(QStringLiteral("BASAX"),
                 QStringLiteral("ALTER TABLE DBQXCNO RENAME TO CNO_ANTES;"
                                " CREATE TABLE DBQXCNO (ID_CNO TEXT COLLATE NOCASE NOT NULL, CNO_T TEXT COLLATE NOCASE"
                                " NOT NULL, CNO_1 TEXT COLLATE NOCASE, CNO_2 TEXT COLLATE NOCASE, CNO_G TEXT COLLATE"
                                " NOCASE);"
                                " INSERT INTO DBQXCNO SELECT * FROM CNO_ANTES ORDER BY ID_CNO, CNO_T DESC;"
                                " DROP TABLE CNO_ANTES;"));
}

struct Zj {
    explicit Zj(const qxtest::Escenario &e) : e(e)
    {
        ventana = Programa::Abrir<MDISoZJ>(e.dir(), qxtest::EntidadPrueba::Argumento(), sesion);
        zj = static_cast<MDISoZJ *>(ventana.get());
        u.setVentana(zj);
    }
    // The line's option Barra(`linea`) on the chooser, opened first by the toolbar's PROYECTOS
    // when it is not open.
    void linea(int linea)
    {
        if (zj->accion(QStringLiteral("PROYECTOS"))->isEnabled())
            u.click(zj->accion(QStringLiteral("PROYECTOS")));
        u.click(QStringLiteral("Barra(%1)").arg(linea));
    }
    // The line's list, then its Nuevo (Boton(0)) or Modificar of the first row (Boton(1)): the
    // project's first screen `primera` shows.
    void abrir(int linea, bool nuevo, const QString &primera)
    {
        this->linea(linea);
        u.click(nuevo ? QStringLiteral("Boton(0)") : QStringLiteral("Boton(1)"));
        QVERIFY(pantalla(primera));
    }
    // Steps of a user, each a click on the control named, or: "@LIST" a click on row `fila` of
    // that list (0: its last), "#TABS:n" the tab n of that tabbed control, "=BOX:TEXT" the text
    // typed into that box, "^BOX" the focus moved there with a click.
    void pasos(const QStringList &pasos, int fila = 1) const
    {
        for (const QString &paso : pasos) {
            if (QTest::currentTestFailed())
                return;
            const QString resto = paso.mid(1);
            switch (paso.front().unicode()) {
            case u'@': {
                auto *g = u.w<GridEX>(resto);
                QVERIFY2(g, qPrintable(paso));
                u.celda(resto, fila ? fila : g->filas(), 1);
                break;
            }
            case u'#':
                u.pestana(resto.section(u':', 0, 0), resto.section(u':', 1).toInt());
                break;
            case u'=':
                u.escribir(resto.section(u':', 0, 0), resto.section(u':', 1));
                break;
            case u'^':
                u.enfocar(resto);
                break;
            default:
                u.click(paso);
                break;
            }
        }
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
    // A date typed into a date field as a person types it: a click into its day, then the digits
    // of "dd/mm/yyyy" (the field moves on by itself); an empty date deletes each part.
    void fecha(const QString &nombre, const QString &ddmmyyyy) const
    {
        auto *f = u.w<UCFecha>(nombre);
        QVERIFY2(f, qPrintable(nombre));
        u.click(f->caja(0));
        // A day already there is selected first, as a person retyping it selects it.
        if (!f->caja(0)->text().isEmpty() && f->caja(0)->selectedText() != f->caja(0)->text())
            qxtest::Usuario::tecla(Qt::Key_A, Qt::ControlModifier);
        if (QString(ddmmyyyy).remove(u'/').isEmpty()) {
            for (int i = 0; i < 3; ++i) {
                qxtest::Usuario::tecla(Qt::Key_Delete);
                if (i < 2)
                    qxtest::Usuario::tab();
            }
            return;
        }
        qxtest::Usuario::teclear(QString(ddmmyyyy).remove(u'/'));
    }
    // The occupation `codigo` chosen in its search, opened with the search button `boton`: its row
    // (with `titulo`, the row of that title of the code), then Seleccionar.
    void elegirOcupacion(const QString &boton, const QString &codigo, const QString &titulo = {}) const
    {
        qxtest::EnDialogo([codigo, titulo](QWidget *d) {
            qxtest::Usuario du(d);
            auto *g = d->findChild<GridEX *>(QStringLiteral("GridCNO"));
            QVERIFY(g);
            const int fila = titulo.isEmpty() ? g->buscarFila(2, codigo) : g->buscarFila(1, titulo);
            QVERIFY(fila > 0);
            QCOMPARE(g->valor(fila, 2).toString(), codigo);
            du.celda(QStringLiteral("GridCNO"), fila, 1);
            du.click(QStringLiteral("Boton(0)"));
        });
        u.click(boton);
    }
    // What the screen on top shows of each code box named in `cajas` ("code box/name box"), as
    // "code - name".
    QStringList nombres(const QString &pantalla, const QStringList &cajas) const
    {
        QStringList n;
        QWidget *p = this->pantalla(pantalla);
        if (!p)
            return {QStringLiteral("%1 not shown").arg(pantalla)};
        for (const QString &par : cajas) {
            const QStringList c = par.split(u'/');
            auto *codigo = p->findChild<QLineEdit *>(c.value(0));
            auto *nombre = p->findChild<QLineEdit *>(c.value(1));
            n << (codigo && nombre ? codigo->text() + QStringLiteral(" - ") + nombre->text() : par);
        }
        return n;
    }
    // The draft of the project list's current row, printed with Imprimir Borrador: the text of the
    // PDF written.
    QString borrador() const
    {
        const int antes = int(e.impresiones().jobs.size());
        u.click(QStringLiteral("Boton(3)"));
        if (int(e.impresiones().jobs.size()) != antes + 1 || e.impresiones().jobs.last().outputFile.isEmpty())
            return QString();
        return qxtest::pdfText(e.impresiones().jobs.last().outputFile);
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

} // namespace zjtest
