/*
 * Prepares the folder, data and recorders a form test runs on, gives the test access to the
 * folder's databases, and tells which controls a message box covers. Preparation stops at the
 * first statement that fails and leaves `ok` false, which the test has to check. Each database
 * helper opens a connection of its own.
 */
#include "platform/testsupport/Escenario.h"
#include "platform/db/Connection.h"
#include "platform/sys/SystemNames.h"
#include "platform/ui/Ventanas.h"

#include <QTest>
#include <QWidget>

#include <algorithm>

namespace qxtest {

Escenario::Escenario(bool conEntidad, const QString &sqlGeneral)
{
    m_pf = std::make_unique<ProgramFolder>();
    ok = m_pf->ok();
    if (ok && conEntidad) {
        // The values are fixed constants without quotes, so they can go straight into the
        // statement's text.
        ok = m_pf->sql(QStringLiteral("BASGEN"),
                       QStringLiteral("INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DATOSCOR)"
                                      " VALUES ('%1', '%2', '%3', '%4', 1)")
                           .arg(EntidadPrueba::FJURIDICA, EntidadPrueba::NIF, EntidadPrueba::DISCRIMI,
                                EntidadPrueba::RAZSOCIAL));
    }
    if (ok && !sqlGeneral.isEmpty())
        ok = m_pf->sql(QStringLiteral("BASGEN"), sqlGeneral);
    // The recorders are made even when `ok` is false, so the accessors that dereference them stay
    // valid.
    m_msg = std::make_unique<MensajesPrueba>();
    m_errores = std::make_unique<ErrorRecorder>();
    m_impresiones = std::make_unique<report::PrintJobRecorder>();
}

// Every message the test was shown stood inside the main window, centred across it, clear of the
// entry boxes behind it where it could be, and with its buttons clear of the controls behind it
// where a place also allowed that (MensajesPrueba::Lugar::fallo).
Escenario::~Escenario()
{
    // currentTestFunction() is null outside a running test, where there is nothing to mark as
    // failed.
    const QStringList mal = MensajesPrueba::malColocados();
    if (!mal.isEmpty() && QTest::currentTestFunction())
        QTest::qFail(qPrintable(QStringLiteral("messages placed wrongly: ") + mal.join(QStringLiteral("; "))),
                     __FILE__, __LINE__);
}

bool Escenario::ejecutar(const QString &clave, const QString &sentencia, const QVariantList &parametros) const
{
    db::Connection c;
    return c.open(m_pf->base(clave)) && c.exec(sentencia, parametros);
}

QString Escenario::valor(const QString &clave, const QString &consulta, const QVariantList &parametros) const
{
    db::Connection c;
    if (!c.open(m_pf->base(clave)))
        return {};
    return c.scalar(consulta, parametros).toString();
}

bool Escenario::idioma(const QString &letra) const
{
    return ejecutar(QStringLiteral("BASGEN"), QStringLiteral("INSERT INTO CONFIGURA (USUARIO, IDIOMA, NEGRITA) VALUES (?, ?, 0)"),
                    {NombresSistema::Obtener_Usuario(), letra});
}

QStringList Tapadas(const MensajesPrueba::Mostrado &m, const QList<QWidget *> &controles)
{
    QStringList tapadas;
    // `caja` is in screen coordinates, so each control is mapped to the screen first.
    for (const QWidget *c : controles)
        if (QRect(c->mapToGlobal(QPoint(0, 0)), c->size()).intersects(m.lugar.caja))
            tapadas << c->objectName();
    return tapadas;
}

QStringList Bajo_Botones(const MensajesPrueba::Mostrado &m, const QList<QWidget *> &controles)
{
    QStringList bajo;
    for (const QWidget *c : controles) {
        const QRect r(c->mapToGlobal(QPoint(0, 0)), c->size());
        // The buttons' rectangles count from the box's corner: a button at (10,50) in a box at
        // (300,200) is compared at (310,250).
        if (std::any_of(m.lugar.botones.begin(), m.lugar.botones.end(),
                        [&](const QRect &b) { return r.intersects(b.translated(m.lugar.caja.topLeft())); }))
            bajo << c->objectName();
    }
    return bajo;
}

QList<QWidget *> Pulsables(QWidget *ventana)
{
    QList<QWidget *> r;
    for (QWidget *w : ventana->findChildren<QWidget *>()) {
        // findChildren also returns the controls of dialogs owned by the window; comparing
        // window() leaves them out.
        if (w->window() == ventana && w->isVisible() && Ventanas::Es_Pulsable(w))
            r << w;
    }
    return r;
}

} // namespace qxtest
