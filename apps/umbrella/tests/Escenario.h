#pragma once
// What the tests of the umbrella program share: the suite's test scenario (program folder,
// recorders) with the program's state read from it, the main window when asked, the user's hands
// on it, and the queries that check what was stored.
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/FrmDatos.h"
#include "apps/umbrella/FrmEntid.h"
#include "apps/umbrella/MDIQX04.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Textos.h"
#include "libs/entity/clsDG.h"
#include "platform/db/Connection.h"
#include "platform/db/SharedConnections.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/Clics.h"
#include "platform/ui/GridEX.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QToolButton>
#include <QTest>

#include <memory>

using qxtest::Texto_Largo;

// A text as an SQL literal, its quotes doubled.
inline QString Literal(const QString &t)
{
    return u'\'' + QString(t).replace(u'\'', QStringLiteral("''")) + u'\'';
}

class Escenario : public qxtest::Escenario, public qxtest::Usuario {
public:
    enum class Ventana { Ninguna, Principal };

    // The program's state for a fresh program folder, `sqlGeneral` run on its general database:
    // its texts and settings, a test user working in Spanish, no current entity and nothing
    // chosen for a submission; with `ventana`, the main window shown and active.
    explicit Escenario(const QString &sqlGeneral = {}, Ventana ventana = Ventana::Principal)
        : qxtest::Escenario(false, sqlGeneral)
    {
        ModUtil::Usar_Textos(QStringLiteral("QX04"));
        ModVaCo::gtEntidad = T_clsDG{};
        ModVaCo::gcRegistro.Abierto();
        ModVaCo::gcSolicitudes.clear();
        ModVaCo::gsNombreEnvio.clear();
        Arranque::Leer_Configuracion(dir());
        ModVaCo::gtAjustes.usuario = QStringLiteral("prueba");
        Arranque::Fijar_Idioma(1);
        if (ventana == Ventana::Principal) {
            Arranque::Leer_Idioma();
            abrirVentana();
        }
    }
    ~Escenario()
    {
        Cerrar_Tras_Fallo();
        // The program's start gives its messages the main window as their owner, which goes now.
        if (ModVaCo::gcMensaje)
            ModVaCo::gcMensaje->setPropietario(nullptr);
        m_mdi.reset();
    }

    MDIQX04 *mdi() const { return m_mdi.get(); }
    // A new main window in place of the one open, shown and active, as a new start opens it.
    void abrirVentana()
    {
        m_mdi.reset();
        Clics::Ignorar_Tras_Cambio_De_Pantalla(); // as the program's start installs it
        m_mdi = std::make_unique<MDIQX04>();
        setVentana(m_mdi.get());
        m_mdi->show();
        ok = ok && QTest::qWaitForWindowActive(m_mdi.get());
    }
    // The program started on its folder as the user starts it, its databases' first-start checks
    // included, in place of the window open; shown and active.
    void arrancar()
    {
        m_mdi.reset();
        m_mdi = Arranque::Abrir(dir());
        setVentana(m_mdi.get());
        ok = ok && QTest::qWaitForWindowActive(m_mdi.get());
    }
    // The main window closed, for a test that starts the program itself.
    void cerrarVentana() { m_mdi.reset(); }

    // The general-data screen of the entity, opened as the user opens it: the entity chosen in the
    // list, then "Introducir Datos Generales" on the side bar.
    FrmDatos *abrirDatos(const QString &nif = QStringLiteral(" 12345674"), const QString &discri = QStringLiteral("ZZ"))
    {
        if (!elegirEntidad(nif, discri))
            return nullptr;
        click(QStringLiteral("Barra(1,1)"));
        return w<FrmDatos>(QStringLiteral("FrmDatos"));
    }
    // Page `pagina` (0 .. 5) of the general-data screen shown with Siguiente and Anterior.
    void paginaDatos(int pagina) const
    {
        auto *d = w<FrmDatos>(QStringLiteral("FrmDatos"));
        QVERIFY(d);
        for (int pasos = 0; d->Ventana() != pagina; ++pasos) {
            QVERIFY2(pasos < 6 && !QTest::currentTestFailed(),
                     qPrintable(QStringLiteral("page %1 not reached").arg(pagina)));
            click(d->Ventana() < pagina ? QStringLiteral("Boton(1)") : QStringLiteral("Boton(0)"));
        }
    }

    // The entity of that key chosen as a person chooses it: the entity list (from the toolbar once
    // an entity is chosen, as the program shows it at start otherwise), a click on the entity's row,
    // "Seleccionar". False when the list has no such row.
    bool elegirEntidad(const QString &nif, const QString &discri)
    {
        FrmEntid *lista = m_mdi->findChild<FrmEntid *>();
        if (!lista || !lista->isVisible()) {
            if (m_mdi->boton(3)->isEnabled())
                click(QStringLiteral("Barra(3)"));
            else
                m_mdi->Mostrar_Entidades();
        }
        auto *grid = w<GridEX>(QStringLiteral("Entidades"));
        if (!grid)
            return false;
        for (int f = 1; f <= grid->filas(); ++f) {
            if (grid->valor(f, 2).toString() == nif && grid->valor(f, 3).toString() == discri) {
                celda(QStringLiteral("Entidades"), f, 2);
                click(QStringLiteral("Boton(0)"));
                return !QTest::currentTestFailed();
            }
        }
        return false;
    }

    // A list of the open general-data screen left unread as a person can leave it: the delete of
    // its first row (the editor's `botones`(2), answered yes) tried while another program holds
    // the general database, the lock question answered Cancelar; read again in the same action,
    // the list says it could not be read. Answers the other program, still holding the file.
    std::unique_ptr<qxtest::Bloqueo> listaSinLeer(const QString &lista, const QString &botones) const
    {
        celda(lista, 1, 3);
        auto bloqueo = std::make_unique<qxtest::Bloqueo>(carpeta().general());
        if (!bloqueo->ok)
            return nullptr;
        msg().responder({clsMensaje::Si, clsMensaje::Cancelar});
        click(botones + QStringLiteral("(2)"));
        const auto *grid = w<GridEX>(lista);
        return grid && !grid->leida() ? std::move(bloqueo) : nullptr;
    }

    // Statements on the general database, on the auxiliary one, or on the database of a settings
    // key (BASKW, BASZJ ...).
    bool sql(const QString &s) const { return qxtest::Escenario::sql(QStringLiteral("BASGEN"), s); }
    bool sqlAux(const QString &s) const { return qxtest::Escenario::sql(QStringLiteral("BASAX"), s); }
    using qxtest::Escenario::sql;
    // First value of a query on the general database, as text ("" for none or Null), and as a
    // number.
    QString valor(const QString &s, const QVariantList &p = {}) const
    {
        return qxtest::Escenario::valor(QStringLiteral("BASGEN"), s, p);
    }
    int cuenta(const QString &s, const QVariantList &p = {}) const { return valor(s, p).toInt(); }
    // A count on the database of a settings key.
    int cuentaEn(const QString &clave, const QString &s) const { return qxtest::Escenario::cuenta(clave, s); }
    // Every row of a query on the general database, each as its values' texts.
    QList<QStringList> filas(const QString &s) const
    {
        QList<QStringList> filas;
        db::Connection c;
        if (!c.open(carpeta().general()))
            return filas;
        QSqlQuery q(c.database());
        if (!c.query(q, s))
            return filas;
        while (q.next()) {
            QStringList fila;
            for (int i = 0; i < q.record().count(); ++i)
                fila << q.value(i).toString();
            filas << fila;
        }
        return filas;
    }

private:
    // A row that failed ends there, and only there: what it left open goes with it. A dialog it
    // left shown is left as a person leaves it (qxtest::Dejar), and a wait for a dialog that never
    // opened (qxtest::EnDialogo, which looks for one for 3 seconds) runs out while no dialog is
    // shown, so its steps, which may hold the row's own variables, never act on a dialog of the
    // rows after it.
    static void Cerrar_Tras_Fallo()
    {
        if (!QTest::currentTestFailed())
            return;
        QElapsedTimer reloj;
        reloj.start();
        do {
            for (QWidget *ventana : QApplication::topLevelWidgets()) {
                if (auto *dialogo = qobject_cast<QDialog *>(ventana); dialogo && dialogo->isVisible())
                    qxtest::Dejar(dialogo);
            }
            QTest::qWait(20);
        } while (reloj.elapsed() < 3500);
    }

    std::unique_ptr<MDIQX04> m_mdi;
};

// Another copy of the program changes the rows of the entity ZZ as its editors do: the statements
// (separated by ';'), then the entity's completeness judged again, in one user action of its own.
inline bool Otra_Copia_Cambia_Filas(const Escenario &e, const QString &sql)
{
    const QString base = e.carpeta().general();
    return qxtest::En_Otra_Copia([&] {
        db::UserAction accion(base);
        bool bien = accion.active();
        for (const QString &s : sql.split(u';', Qt::SkipEmptyParts))
            bien = bien && accion.connection().exec(s);
        bool correctos = false;
        return bien && clsDG().Revisar_Datos_Correctos(QStringLiteral(" 12345674"), QStringLiteral("ZZ"), base, correctos)
            && accion.commit();
    });
}
